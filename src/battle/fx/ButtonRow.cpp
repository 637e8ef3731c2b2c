/*
 * Notes which children are active and, when that set differs from the last layout, spreads them
 * evenly about the row's centre.
 */
#include "battle/fx/ButtonRow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectWidget.h"

namespace gb {

void ButtonRow::fields(Fields& f) {
    f("spacing", spacing);
}

void ButtonRow::lateUpdate() {
    const GameObject& row = gameObject();
    std::uint32_t shown = 0;
    int count = 0;
    // One bit per child, so those past the 32nd are not laid out.
    for (std::size_t i = 0; i < row.children().size() && i < 32; ++i) {
        if (row.child(i)->activeSelf()) {
            shown |= 1u << i;
            ++count;
        }
    }
    if (shown == shown_) return;
    shown_ = shown;
    // Three shown at 150 start at -150, two at -75.
    float x = -spacing * static_cast<float>(count - 1) / 2;
    for (std::size_t i = 0; i < row.children().size() && i < 32; ++i) {
        if (!(shown & (1u << i))) continue;
        if (RectWidget* w = row.child(i)->getComponent<RectWidget>()) {
            const Vec2 at = w->anchoredPosition();
            w->setAnchoredPosition({x, at.y});
        }
        x += spacing;
    }
}

} // namespace gb
