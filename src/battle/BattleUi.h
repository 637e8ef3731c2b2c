#pragma once
// The battle controller talks to its interface objects through these few
// calls, so it does not depend on how each widget draws itself. An empty
// reference is ignored.

#include <functional>
#include <string>

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace gb {

struct ShakePreset;

namespace ui {
void setSprite(const ObjectRef& image, const SpriteRef& sprite);
void setNativeSize(const ObjectRef& image);
void setFill(const ObjectRef& image, float fill);
void setText(const ObjectRef& text, const std::string& s);
// The colour of an image or a sprite.
void setColor(const ObjectRef& graphic, Color32 c);
void setInteractable(const ObjectRef& button, bool on);
bool interactable(const ObjectRef& button);
void onClick(const ObjectRef& button, std::function<void()> action);
// The image's fill tweened from `from` to `to` over game time (out-quad).
void tweenFill(const ObjectRef& image, float from, float to, float seconds, std::function<void()> done);
} // namespace ui

// The battle camera.
struct ShakePreset {
    float strength = 0.25f;
    float duration = 0.3f;
    float frequency = 25;
};

namespace camera {
void addTarget(const ObjectRef& target);
void enterTransition();
void zoom(float amount, float seconds);
void shake(const ShakePreset& preset);
// The effect pack's screen shake: nothing happens without one on the camera.
void screenShake(float x, float y, float z);
} // namespace camera

} // namespace gb
