/*
 * Keeps a key cap's visibility, label and width in step with the input device last used. update
 * polls the device kind each frame and does the work only when it differs from shown_; start
 * merely logs an unknown action name.
 */
#include "heroes/controls/KeyHint.h"

#include "heroes/controls/KeyBindings.h"
#include "platform/core/Log.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace gb {
namespace {

// Code points, not bytes: the arrows are three bytes each.
std::size_t glyphs(std::string_view s) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so an arrow counts as 1.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Text* firstText(GameObject& o) {
    if (Text* t = o.getComponent<Text>()) return t;
    for (const auto& c : o.children())
        if (Text* t = firstText(*c)) return t;
    return nullptr;
}

} // namespace

void KeyHint::fields(Fields& f) {
    f("action", action);
}

void KeyHint::start() {
    if (!actionNamed(action))
        logError("KeyHint on " + gameObject().name() + ": no action \"" + action + "\"");
}

void KeyHint::update() {
    const UiSystem* ui = UiSystem::of(gameObject().world());
    const auto kind = ui ? ui->lastInput() : UiSystem::InputKind::Keyboard;
    if (static_cast<int>(kind) == shown_) return;
    // Stored before the checks below, so a missing cap or unknown action is not tried again until
    // the device kind changes.
    shown_ = static_cast<int>(kind);
    GameObject* cap = gameObject().child(0);
    const auto a = actionNamed(action);
    if (!cap || !a) return;
    cap->setActive(kind != UiSystem::InputKind::Touch);
    if (kind == UiSystem::InputKind::Touch) return;
    const KeyBinding& b = bindingOf(*a);
    const std::string_view label = kind == UiSystem::InputKind::Gamepad ? b.padLabel : b.keyLabel;
    if (Text* t = firstText(*cap)) t->setText(label);
    if (RectWidget* w = cap->getComponent<RectWidget>()) {
        // About a cap per letter, never narrower than it is tall.
        const Vec2 size = w->size();
        // "Space" gives 14 + 13 x 5 = 79; "J" gives 27, or the cap's height if that is more.
        w->setSize({std::max(size.y, 14.f + 13.f * static_cast<float>(glyphs(label))), size.y});
    }
}

} // namespace gb
