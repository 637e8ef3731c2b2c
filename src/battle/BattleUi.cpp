/*
 * Passes the battle's interface and camera calls on to whichever components the referenced objects
 * carry. The ui calls resolve the reference anew each time and test for each component type they
 * support, so a caller need not know whether it holds an interface widget or a world sprite. The
 * camera calls keep no state either: controller() finds the camera controller again for every
 * call, which lets them work while the scene is still waking. Only screenShake goes round the
 * controller, to the separate ScreenShake request.
 */
#include "battle/BattleUi.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/CameraController.h"
#include "platform/scene2d/ScreenShake.h"
#include "platform/scene2d/SpriteRenderer.h"
#include "platform/scene2d/TextRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gb {
namespace ui {

// The two checks are independent, so an object with both components has both updated. The world
// renderer is given just the sprite's name.
void setSprite(const ObjectRef& image, const SpriteRef& sprite) {
    GameObject* o = image.get();
    if (!o) return;
    if (Image* i = o->getComponent<Image>()) i->setSprite(sprite);
    if (SpriteRenderer* s = o->getComponent<SpriteRenderer>()) s->setSprite(sprite.name);
}

void setNativeSize(const ObjectRef& image) {
    GameObject* o = image.get();
    if (!o) return;
    if (Image* i = o->getComponent<Image>()) i->setNativeSize();
    if (SpriteRenderer* s = o->getComponent<SpriteRenderer>()) {
        if (s->tiled) {
            // A repeating layer keeps its span and shows its tiles as drawn.
            s->tileSize = {};
            // Only the height is cleared; size.x holds the span the tiles repeat across and must
            // stay.
            s->size.y = 0;
        } else {
            // A plain sprite drops any size set earlier, and so returns to its native one.
            s->size = {};
        }
    }
}

void setFill(const ObjectRef& image, float fill) {
    if (GameObject* o = image.get())
        if (Image* i = o->getComponent<Image>()) i->setFillAmount(fill);
}

void setText(const ObjectRef& text, const std::string& s) {
    GameObject* o = text.get();
    if (!o) return;
    if (Text* t = o->getComponent<Text>()) t->setText(s);
    if (TextRenderer* t = o->getComponent<TextRenderer>()) t->setText(s);
}

// Interface images and texts are both reached through Graphic, so one lookup serves the two; world
// sprites and texts have their colour written directly.
void setColor(const ObjectRef& graphic, Color32 c) {
    GameObject* o = graphic.get();
    if (!o) return;
    if (Graphic* g = o->getComponent<Graphic>()) g->setColor(c);
    if (SpriteRenderer* s = o->getComponent<SpriteRenderer>()) s->color = c;
    if (TextRenderer* t = o->getComponent<TextRenderer>()) t->color = c;
}

void setInteractable(const ObjectRef& button, bool on) {
    if (GameObject* o = button.get())
        if (Button* b = o->getComponent<Button>()) b->setInteractable(on);
}

bool interactable(const ObjectRef& button) {
    if (GameObject* o = button.get())
        if (const Button* b = o->getComponent<Button>()) return b->interactable;
    return false;
}

// Without a button the action is dropped and never runs.
void onClick(const ObjectRef& button, std::function<void()> action) {
    if (GameObject* o = button.get())
        if (Button* b = o->getComponent<Button>()) b->onClick(std::move(action));
}

void tweenFill(const ObjectRef& image, float from, float to, float seconds, std::function<void()> done) {
    GameObject* o = image.get();
    Image* img = o ? o->getComponent<Image>() : nullptr;
    // The starting value is shown at once, without waiting for the tween's first step.
    if (img) img->setFillAmount(from);
    // A world without a tween system takes this immediate path too. `done` runs even when there is
    // no image, so a caller that continues its work there is not left waiting.
    if (!img || seconds <= 0 || !TweenSystem::of(o->world())) {
        if (img) img->setFillAmount(to);
        if (done) done();
        return;
    }
    // The tween belongs to the image's object and ends with it.
    ComponentRef<Image> ref = img->refAs(img);
    // The step holds a reference, not the raw pointer, and resolves it each time, so an Image that
    // has gone is skipped.
    TweenHandle h = tween::value(*o, from, to, seconds, [ref](float v) {
        if (Image* i = ref.get()) i->setFillAmount(v);
    });
    h.ease(Ease::OutQuad);
    if (done) h.onComplete(std::move(done));
}

} // namespace ui

namespace camera {
namespace {

// The camera package on the main camera; before the cameras have announced
// themselves (the battle sets up while its scene is still waking), the first
// one in the scene.
CameraController* controller() {
    // A main camera without a controller also falls through to the search below.
    if (Camera* c = Camera::main())
        if (auto* ctl = c->gameObject().getComponent<CameraController>()) return ctl;
    // Checked before World::current() is asked for, so a call made with no world simply finds no
    // controller.
    if (!World::hasCurrent()) return nullptr;
    return World::current().findObjectOfType<CameraController>();
}

} // namespace

void addTarget(const ObjectRef& target) {
    CameraController* ctl = controller();
    if (!ctl || !target) return;
    ctl->addTarget(target, 1, 1, 0, {0, 0});
    // Comes after the add, so that the new target counts when the view is centred.
    ctl->centerOnTargets();
}

void enterTransition() {
    if (CameraController* ctl = controller()) ctl->enterTransition();
}

void zoom(float amount, float seconds) {
    if (CameraController* ctl = controller()) ctl->zoom(amount, seconds, Ease::InQuad);
}

void shake(const ShakePreset& preset) {
    if (CameraController* ctl = controller()) ctl->shake(preset);
}

void screenShake(float x, float y, float z) {
    ScreenShake::request({x, y, z});
}

} // namespace camera
} // namespace gb
