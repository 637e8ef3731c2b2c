/*
 * Keeps lists of the enabled drawables, cameras, effects and listeners as bare pointers and runs
 * them through each frame. After update the drawables advance; after lateUpdate the cameras are
 * reset, effects shift them, listeners follow and the drawables settle. drawWorld then sorts the
 * drawables and draws them back to front, with the overlays last. Components must remove
 * themselves before they go, since the lists own nothing.
 */
#include "platform/scene2d/RenderSystem.h"

#include "platform/render/Renderer.h"
#include "platform/scene2d/Camera.h"
#include "platform/scene2d/Drawable.h"
#include "platform/scene2d/SortingLayers.h"

#include <algorithm>

namespace gb {
namespace {

// A pointer already listed is left alone, so a component that registers twice is still updated and
// drawn once.
template <class T> void addOnce(std::vector<T*>& v, T* p) {
    if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
}
template <class T> void removeFrom(std::vector<T*>& v, T* p) {
    if (auto it = std::find(v.begin(), v.end(), p); it != v.end()) v.erase(it);
}

} // namespace

RenderSystem::RenderSystem(World& world) : world_(world) {
    drawables_.reserve(256);
    scratch_.reserve(256);
    sorted_.reserve(256);
    occluders_.reserve(16);
    hidden_.reserve(16);
    // Components enabled before the system existed.
    std::vector<GameObject*> queue;
    for (const auto& r : world.roots())
        queue.push_back(r.get());
    // Walks by index because the queue grows inside the loop, and push_back may move its storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* o = queue[i];
        for (const auto& ch : o->children())
            queue.push_back(ch.get());
        for (const auto& c : o->components()) {
            // Whatever is off now is left out; its onEnable registers it later.
            if (!c->isActiveAndEnabled() || c->destroyed()) continue;
            // Separate tests, not else-if: one component may be of several kinds and then goes
            // into each list.
            if (auto* d = dynamic_cast<Drawable*>(c.get())) add(*d);
            if (auto* cam = dynamic_cast<Camera*>(c.get())) add(*cam);
            if (auto* e = dynamic_cast<CameraEffect*>(c.get())) add(*e);
            if (auto* l = dynamic_cast<CameraListener*>(c.get())) addListener(*l);
        }
    }
}

void RenderSystem::add(Drawable& d) {
    addOnce(drawables_, &d);
}
void RenderSystem::remove(Drawable& d) {
    removeFrom(drawables_, &d);
}
void RenderSystem::add(Camera& c) {
    addOnce(cameras_, &c);
}
void RenderSystem::remove(Camera& c) {
    removeFrom(cameras_, &c);
}
void RenderSystem::add(CameraEffect& e) {
    addOnce(effects_, &e);
}
void RenderSystem::remove(CameraEffect& e) {
    removeFrom(effects_, &e);
}
void RenderSystem::addListener(CameraListener& l) {
    addOnce(listeners_, &l);
}
void RenderSystem::removeListener(CameraListener& l) {
    removeFrom(listeners_, &l);
}

// With several cameras enabled, the one registered first wins.
Camera* RenderSystem::mainCamera() const {
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

void RenderSystem::setScreenSize(Size window, Size output) {
    window_ = window;
    output_ = output;
    for (Camera* c : cameras_)
        c->setScreenSize(window, output);
}

WorldView RenderSystem::currentView() const {
    if (const Camera* cam = mainCamera()) return cam->outputView();
    WorldView v;
    v.width = static_cast<float>(output_.w);
    v.height = static_cast<float>(output_.h);
    // A 720 pixel high output gives 72 pixels per unit, so ten units fit from top to bottom.
    v.ppu = v.height / 10.f;
    return v;
}

void RenderSystem::afterUpdate() {
    const float dt = world_.time().deltaTime;
    // Animation events and particle triggers run game code, which may show,
    // hide or create drawables: walk a copy.
    scratch_.assign(drawables_.begin(), drawables_.end());
    // A drawable switched off by an earlier callback in this walk is skipped; one created during
    // it first advances next frame.
    for (Drawable* d : scratch_)
        if (!d->destroyed() && d->isActiveAndEnabled()) d->advance(dt);
}

void RenderSystem::afterLateUpdate() {
    const float dt = world_.time().deltaTime;
    const float realDt = world_.time().unscaledDeltaTime;
    for (Camera* c : cameras_) {
        c->setScreenSize(window_, output_);
        // Effects add to the offset, so it must start from zero each frame or the shakes would
        // pile up.
        c->setViewOffset({});
    }
    for (CameraEffect* e : effects_) {
        if (!e->isActiveAndEnabled()) continue;
        if (Camera* cam = e->gameObject().getComponent<Camera>()) e->cameraStep(*cam, dt, realDt);
    }
    listenerScratch_.assign(listeners_.begin(), listeners_.end());
    // An earlier listener may have removed this one. The search compares pointers only and touches
    // the listener just when it is still listed.
    for (CameraListener* l : listenerScratch_)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->afterCameraMoved();
    scratch_.assign(drawables_.begin(), drawables_.end());
    // Settling comes last so that a pose is taken where the listeners have left its object.
    for (Drawable* d : scratch_)
        if (!d->destroyed() && d->isActiveAndEnabled()) d->settle(dt);
}

// The name is built only the first time a layer and kind meet. FillTag keeps kind as a view, so
// its text must outlive this system; layer must be a valid index into kSortingLayers.
int RenderSystem::fillTagOf(Renderer& r, int layer, std::string_view kind) {
    for (const FillTag& t : fillTags_)
        if (t.layer == layer && t.kind == kind) return t.tag;
    std::string name(kSortingLayers[static_cast<std::size_t>(layer)]);
    name.append(" ").append(kind);
    fillTags_.push_back({layer, kind, r.fillTag(name)});
    return fillTags_.back().tag;
}

Color RenderSystem::backgroundColor() const {
    const Camera* cam = mainCamera();
    const Color background = cam ? Color(cam->backgroundColor) : Color{0, 0, 0, 1};
    return Color{background.r, background.g, background.b, 1};
}

void RenderSystem::drawWorld(Renderer& r, Backdrop backdrop) {
    // Must come before currentView(), which takes its numbers from these sizes.
    setScreenSize(r.windowSize(), r.outputSize());
    const WorldView view = currentView();
    Camera* cam = mainCamera();
    if (backdrop == Backdrop::Fill && r.fillAccounting()) r.setFillTag(r.fillTag("backdrop"));
    if (backdrop == Backdrop::Fill) r.fillRect({0, 0, view.width, view.height}, backgroundColor());

    sorted_.clear();
    for (Drawable* d : drawables_) {
        if (!d->isActiveAndEnabled()) continue;
        sorted_.push_back(
            {d->sortingLayerIndex(), d->sortingOrder, d->gameObject().position().z, d->creationSerial(), d});
    }
    // std::sort does not keep equal elements in order, so the serial settles ties; without it,
    // overlapping drawables could swap from frame to frame. Within one layer and order, z 5 is
    // drawn before z 1 and ends up behind it.
    std::sort(sorted_.begin(), sorted_.end(), [](const SortEntry& a, const SortEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z; // further back first
        return a.serial < b.serial;
    });
    DrawContext ctx{r, view, world_.time().deltaTime};
    // What each drawable hides of those drawn before it (the ground, the near hills' foot).
    occluders_.clear();
    // Collected in drawing order, so the indices rise, which the single forward walk below relies
    // on.
    for (std::size_t i = 0; i < sorted_.size(); ++i)
        if (auto rows = sorted_[i].drawable->opaqueRows(ctx)) occluders_.push_back({i, *rows});
    hidden_.clear();
    for (const Occluder& o : occluders_)
        hidden_.push_back(o.rows);
    std::size_t nextOccluder = 0;
    const bool accountFill = r.fillAccounting();
    for (std::size_t i = 0; i < sorted_.size(); ++i) {
        // Only what is drawn later hides this one.
        while (nextOccluder < occluders_.size() && occluders_[nextOccluder].index <= i)
            ++nextOccluder;
        // A view into hidden_, entry for entry parallel to occluders_; hidden_ must not change
        // while drawables are drawn.
        ctx.hidden = std::span<const ScreenRows>(hidden_).subspan(nextOccluder);
        if (accountFill) r.setFillTag(fillTagOf(r, sorted_[i].layer, sorted_[i].drawable->typeName()));
        sorted_[i].drawable->draw(ctx);
    }
    lastDrawn_ = sorted_.size();

    if (cam) {
        if (accountFill) r.setFillTag(r.fillTag("camera overlays"));
        // cameraStep ran for effects on every camera, but only those on the main camera's object
        // may draw over the picture.
        for (CameraEffect* e : effects_)
            if (e->isActiveAndEnabled() && &e->gameObject() == &cam->gameObject()) e->drawOverlay(r, output_);
    }
}

} // namespace gb
