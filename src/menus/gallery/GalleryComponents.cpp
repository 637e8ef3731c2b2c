/*
 * Adds this folder's components to the shared registry; a new component type here needs its own
 * line below.
 */
#include "menus/gallery/GalleryComponents.h"

#include "menus/gallery/AnimationCycle.h"
#include "menus/gallery/FillSweep.h"
#include "menus/gallery/Gallery.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerGalleryComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<AnimationCycle>();
    r.add<FillSweep>();
    r.add<Gallery>();
}

} // namespace gb
