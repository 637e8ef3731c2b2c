#pragma once
// The battle controller talks to its interface objects through these few
// calls, so it does not depend on how each widget draws itself. An empty
// reference (or an object without the component a call needs) is ignored.
//
// Images are interface Images or world SpriteRenderers (the two background
// layers are world sprites); texts are interface Texts or world TextRenderers.

#include "platform/core/AssetRefs.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/ShakeStack.h"

#include <functional>
#include <string>

namespace gb {

namespace ui {
void setSprite(const ObjectRef& image, const SpriteRef& sprite);
// The image at its sprite's own pixel size (one canvas pixel per sprite
// pixel; a world sprite at 100 px per unit, a tiled one with native tiles
// across its width).
void setNativeSize(const ObjectRef& image);
void setFill(const ObjectRef& image, float fill);
void setText(const ObjectRef& text, const std::string& s);
// The colour of an image, a text or a world sprite.
void setColor(const ObjectRef& graphic, Color32 c);
void setInteractable(const ObjectRef& button, bool on);
// False for an empty reference or an object without a button.
bool interactable(const ObjectRef& button);
void onClick(const ObjectRef& button, std::function<void()> action);
// The image's fill tweened from `from` to `to` over game time (out-quad);
// `done` runs when it ends. With no time (or no image to tween) the fill is
// set and `done` runs at once.
void tweenFill(const ObjectRef& image, float from, float to, float seconds, std::function<void()> done);
} // namespace ui

// The battle camera: the camera package on the main camera. Without one the
// calls do nothing.
namespace camera {
// Follows `target` with weight 1 on both axes, at once, and starts on it.
void addTarget(const ObjectRef& target);
void enterTransition();
// The view's half-height grows by `amount` over `seconds` of game time, easing in.
void zoom(float amount, float seconds);
void shake(const ShakePreset& preset);
// The effect pack's screen shake: nothing happens without one on the camera.
void screenShake(float x, float y, float z);
} // namespace camera

} // namespace gb
