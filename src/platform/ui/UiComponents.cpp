/*
 * Puts the interface's component types into the shared component registry in one pass. A new
 * component type of this module that scene files should be able to use gets its own add line here,
 * with its header included above.
 */
#include "platform/ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace gb {

void registerUiComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Canvas>();
    r.add<RectWidget>();
    r.add<Image>();
    r.add<Text>();
    r.add<Button>();
    r.add<Slider>();
    r.add<ScrollView>();
    r.add<SkeletonGraphic>();
    r.add<CanvasGroup>();
    r.add<RectMask>();
    r.add<FocusScope>();
}

} // namespace gb
