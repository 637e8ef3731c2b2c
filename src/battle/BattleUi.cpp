#include "battle/BattleUi.h"

#include "platform/core/GameObject.h"

// Until the interface and camera modules land, these reach objects through
// named messages only.

namespace gb {
namespace ui {

void setSprite(const ObjectRef& image, const SpriteRef& sprite) {
    if (GameObject* o = image.get()) o->sendMessage("SetSprite", sprite.name);
}
void setNativeSize(const ObjectRef& image) {
    if (GameObject* o = image.get()) o->sendMessage("SetNativeSize");
}
void setFill(const ObjectRef& image, float fill) {
    if (GameObject* o = image.get()) o->sendMessage("SetFill", fill);
}
void setText(const ObjectRef& text, const std::string& s) {
    if (GameObject* o = text.get()) o->sendMessage("SetText", s);
}
void setColor(const ObjectRef& graphic, Color32 c) {
    (void)graphic;
    (void)c;
}
void setInteractable(const ObjectRef& button, bool on) {
    if (GameObject* o = button.get()) o->sendMessage("SetInteractable", on ? 1 : 0);
}
bool interactable(const ObjectRef&) { return true; }
void onClick(const ObjectRef&, std::function<void()>) {}
void tweenFill(const ObjectRef& image, float, float to, float, std::function<void()> done) {
    setFill(image, to);
    if (done) done();
}

} // namespace ui

namespace camera {
void addTarget(const ObjectRef&) {}
void enterTransition() {}
void zoom(float, float) {}
void shake(const ShakePreset&) {}
void screenShake(float, float, float) {}
} // namespace camera

} // namespace gb
