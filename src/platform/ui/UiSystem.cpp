#include "platform/ui/UiSystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectWidget.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

PointerHandler* handlerOf(Component& c, unsigned bit) {
    if (c.destroyed() || !c.isActiveAndEnabled()) return nullptr;
    auto* h = dynamic_cast<PointerHandler*>(&c);
    return h && (h->pointerEvents() & bit) ? h : nullptr;
}

// The first object from o up through its parents with a component that
// wants the event.
GameObject* handlerObject(GameObject* o, unsigned bit) {
    for (; o; o = o->parent()) {
        for (const auto& c : o->components())
            if (handlerOf(*c, bit)) return o;
    }
    return nullptr;
}

// Every component of the object that wants the event.
template <class F> void deliver(GameObject* o, unsigned bit, F&& f) {
    if (!o || o->pendingDestroy()) return;
    // Indexing: a handler may add components.
    for (std::size_t i = 0; i < o->components().size(); ++i)
        if (PointerHandler* h = handlerOf(*o->components()[i], bit)) f(*h);
}

bool enabledCanvasOn(const GameObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled();
}

// Whether a breadth-first search of the world over active objects, stopping at each enabled
// canvas (an object's first), meets this one.
bool isTopCanvas(const World& world, const Canvas& c) {
    const GameObject& o = c.gameObject();
    if (&o.world() != &world || c.destroyed() || !c.enabled() || o.getComponent<Canvas>() != &c ||
        !o.activeAndNotRemoved())
        return false;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (enabledCanvasOn(*p)) return false;
    return true;
}

int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        ++d;
    return d;
}

std::size_t indexAmong(std::span<const std::unique_ptr<GameObject>> siblings, const GameObject& o) {
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &o) return i;
    return siblings.size();
}

// Whether a breadth-first search of the world meets a before b: shallower first; at one depth,
// by the order of the first ancestors that are siblings.
bool foundBefore(const World& world, const GameObject& a, const GameObject& b) {
    const int da = depthOf(a), db = depthOf(b);
    if (da != db) return da < db;
    const GameObject* x = &a;
    const GameObject* y = &b;
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (x == y) return false;
    const auto siblings = x->parent() ? x->parent()->children() : world.roots();
    return indexAmong(siblings, *x) < indexAmong(siblings, *y);
}

// Whether a search of the world meets component a before b: by their objects, and on one object
// in the order of its components.
bool heardBefore(const World& world, const Component& a, const Component& b) {
    const GameObject& o = a.gameObject();
    if (&o != &b.gameObject()) return foundBefore(world, o, b.gameObject());
    for (const auto& c : o.components()) {
        if (c.get() == &a) return true;
        if (c.get() == &b) return false;
    }
    return false;
}

} // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    queue_.reserve(64);
    processing_.reserve(64);
    canvases_.reserve(8);
    scratch_.reserve(256);
    listeners_.reserve(8);
}

void UiSystem::setScreenSize(Vec2 window, Vec2 output) {
    if (window.x <= 0 || window.y <= 0 || output.x <= 0 || output.y <= 0) return; // minimised
    CanvasSpace s;
    s.window = window;
    s.output = output;
    if (s == space_) return;
    space_ = s;
    // Every canvas, hidden ones too, so they are right when shown.
    scratch_.clear();
    for (const auto& r : world_.roots())
        scratch_.push_back(r.get());
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        GameObject* o = scratch_[i];
        if (Canvas* c = o->getComponent<Canvas>()) c->setSpace(space_);
        for (const auto& ch : o->children())
            scratch_.push_back(ch.get());
    }
}

void UiSystem::setScreenSize(Size window, Size output) {
    setScreenSize(Vec2{static_cast<float>(window.w), static_cast<float>(window.h)},
                  Vec2{static_cast<float>(output.w), static_cast<float>(output.h)});
}

void UiSystem::feed(const InputEvent& e) {
    queue_.push_back(e);
}

void UiSystem::beforeUpdate() {
    processing_.swap(queue_);
    for (const InputEvent& e : processing_)
        handle(e);
    processing_.clear();
}

void UiSystem::beforeSceneUnload() {
    // The objects the pointers hold are going; the fingers start afresh.
    for (PointerState& p : pointers_)
        p = PointerState{};
    queue_.clear();
}

void UiSystem::handle(const InputEvent& e) {
    using T = InputEventType;
    switch (e.type) {
    case T::PointerDown:
        if (e.id != 0) lastInput_ = InputKind::Touch;
        pointerDown(e.id, space_.windowToCanvas(e.position));
        break;
    case T::PointerMove:
        pointerMove(e.id, space_.windowToCanvas(e.position));
        break;
    case T::PointerUp:
        pointerUp(e.id, space_.windowToCanvas(e.position), false);
        break;
    case T::Resized: {
        const Vec2 ratio = space_.window.x > 0
                               ? Vec2{space_.output.x / space_.window.x, space_.output.y / space_.window.y}
                               : Vec2{1, 1};
        setScreenSize(e.size, Vec2{e.size.x * ratio.x, e.size.y * ratio.y});
        break;
    }
    case T::FocusLost:
        // Fingers lifted while away never report it: call every press off.
        for (PointerState& p : pointers_)
            if (p.down) pointerUp(p.id, p.position, true);
        deliverKey(e);
        break;
    case T::KeyDown:
        lastInput_ = InputKind::Keyboard;
        deliverKey(e);
        break;
    case T::GamepadButtonDown:
    case T::GamepadConnected:
        lastInput_ = InputKind::Gamepad;
        deliverKey(e);
        break;
    case T::GamepadAxis:
        if (e.value != 0) lastInput_ = InputKind::Gamepad;
        deliverKey(e);
        break;
    case T::GamepadDisconnected:
        if (e.value == 0 && lastInput_ == InputKind::Gamepad) lastInput_ = InputKind::Keyboard;
        deliverKey(e);
        break;
    case T::KeyUp:
    case T::GamepadButtonUp:
    case T::FocusGained:
        deliverKey(e);
        break;
    case T::Quit:
        break;
    }
}

UiSystem::PointerState* UiSystem::findDown(int id) {
    for (PointerState& p : pointers_)
        if (p.down && p.id == id) return &p;
    return nullptr;
}

std::optional<Vec2> UiSystem::pointerPosition(int pointerId) const {
    for (const PointerState& p : pointers_)
        if (p.down && p.id == pointerId) return p.position;
    return std::nullopt;
}

int UiSystem::pointersDown() const {
    int n = 0;
    for (const PointerState& p : pointers_)
        n += p.down ? 1 : 0;
    return n;
}

PointerEvent UiSystem::eventFor(const PointerState& s) const {
    PointerEvent e;
    e.pointerId = s.id;
    e.position = s.position;
    e.worldPosition = space_.canvasToWorld(s.position);
    e.pressPosition = s.pressPosition;
    e.pressWorldPosition = space_.canvasToWorld(s.pressPosition);
    e.delta = s.delta;
    e.dragging = s.dragging;
    return e;
}

void UiSystem::pointerDown(int id, Vec2 pos) {
    if (findDown(id)) pointerUp(id, pos, true); // a down we never saw end
    PointerState* slot = nullptr;
    for (PointerState& p : pointers_) {
        if (!p.down) {
            slot = &p;
            break;
        }
    }
    if (!slot) return; // more pointers than we follow
    PointerState& s = *slot;
    s = PointerState{};
    s.id = id;
    s.down = true;
    s.position = s.pressPosition = pos;
    s.eligibleForClick = true;
    ++pressCount_;

    GameObject* hit = raycast(pos);
    const PointerEvent ev = eventFor(s);
    GameObject* downObj = handlerObject(hit, kPointerDown);
    GameObject* clickObj = handlerObject(hit, kPointerClick);
    GameObject* dragObj = handlerObject(hit, kDrag);
    s.press = downObj ? downObj : clickObj;
    s.click = clickObj;
    s.drag = dragObj;
    deliver(dragObj, kDrag,
            [&](PointerHandler& h) { s.noThreshold = s.noThreshold || !h.usesDragThreshold(); });
    deliver(downObj, kPointerDown, [&](PointerHandler& h) { h.onPointerDown(ev); });
}

void UiSystem::pointerMove(int id, Vec2 pos) {
    PointerState* sp = findDown(id);
    if (!sp) return;
    PointerState& s = *sp;
    s.delta = pos - s.position;
    s.position = pos;
    if (s.delta == Vec2{}) return;
    GameObject* drag = s.drag.get();
    if (!drag) return;
    if (!s.dragging) {
        const Vec2 d = pos - s.pressPosition;
        if (!s.noThreshold && d.x * d.x + d.y * d.y < dragThreshold * dragThreshold) return;
        s.dragging = true;
        const PointerEvent ev = eventFor(s);
        deliver(drag, kBeginDrag, [&](PointerHandler& h) { h.onBeginDrag(ev); });
    }
    // A drag taken over by another object ends the press: no click then.
    if (GameObject* press = s.press.get(); press != drag) {
        const PointerEvent ev = eventFor(s);
        if (press) deliver(press, kPointerUp, [&](PointerHandler& h) { h.onPointerUp(ev); });
        s.press = {};
        s.eligibleForClick = false;
    }
    const PointerEvent ev = eventFor(s);
    deliver(s.drag.get(), kDrag, [&](PointerHandler& h) { h.onDrag(ev); });
}

void UiSystem::pointerUp(int id, Vec2 pos, bool cancelled) {
    PointerState* sp = findDown(id);
    if (!sp) return;
    PointerState& s = *sp;
    s.delta = pos - s.position;
    s.position = pos;
    PointerEvent ev = eventFor(s);
    ev.cancelled = cancelled;
    deliver(s.press.get(), kPointerUp, [&](PointerHandler& h) { h.onPointerUp(ev); });
    if (!cancelled && s.eligibleForClick) {
        if (GameObject* click = s.click.get(); click && handlerObject(raycast(pos), kPointerClick) == click)
            deliver(click, kPointerClick, [&](PointerHandler& h) { h.onPointerClick(ev); });
    }
    if (s.dragging) deliver(s.drag.get(), kEndDrag, [&](PointerHandler& h) { h.onEndDrag(ev); });
    s = PointerState{};
}

void UiSystem::deliverKey(const InputEvent& e) {
    // The listeners a search of the world from the top meets, in that order (an object's in the
    // order of its components), found among the listeners instead of among every component.
    listeners_.clear();
    for (KeyListener* l : KeyListener::all()) {
        auto* c = dynamic_cast<Component*>(l);
        if (c && c->isActiveAndEnabled() && &c->gameObject().world() == &world_ &&
            c->gameObject().activeAndNotRemoved())
            listeners_.push_back(c);
    }
    for (std::size_t i = 1; i < listeners_.size(); ++i) {
        for (std::size_t j = i; j > 0 && heardBefore(world_, *listeners_[j], *listeners_[j - 1]); --j)
            std::swap(listeners_[j], listeners_[j - 1]);
    }
    for (Component* c : listeners_)
        if (!c->destroyed() && c->isActiveAndEnabled()) dynamic_cast<KeyListener*>(c)->onKeyEvent(e);
}

void UiSystem::collectCanvases() {
    // The canvases a search of the world from the top would meet (what lies below a canvas
    // belongs to it), found among those that have woken instead of among every object.
    canvases_.clear();
    for (Canvas* c : Canvas::awakeCanvases())
        if (isTopCanvas(world_, *c)) canvases_.push_back(c);
    // In the order that search meets them (an insertion sort, as below).
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        for (std::size_t j = i;
             j > 0 && foundBefore(world_, canvases_[j]->gameObject(), canvases_[j - 1]->gameObject()); --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    }
    // By sort order, equal ones in the order found: an insertion sort, stable and with no buffer
    // of its own (a scene holds a handful of canvases).
    for (std::size_t i = 1; i < canvases_.size(); ++i) {
        for (std::size_t j = i; j > 0 && canvases_[j]->sortOrder < canvases_[j - 1]->sortOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    }
}

GameObject* UiSystem::raycast(Vec2 canvasPx) {
    collectCanvases();
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (GameObject* hit = raycastObject((*it)->gameObject(), canvasPx)) return hit;
    return nullptr;
}

GameObject* UiSystem::raycastObject(GameObject& o, Vec2 p) {
    if (!o.activeSelf() || o.pendingDestroy()) return nullptr;
    if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts)
        return nullptr;
    const RectMask* mask = o.getComponent<RectMask>();
    const bool childrenVisible = !(mask && mask->enabled()) || hits(o, p, true);
    if (childrenVisible) {
        const auto kids = o.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (GameObject* hit = raycastObject(**it, p)) return hit;
    }
    return isTarget(o) && hits(o, p, false) ? &o : nullptr;
}

bool UiSystem::isTarget(const GameObject& o) const {
    bool anyGraphic = false;
    for (const auto& c : o.components()) {
        if (c->destroyed() || !c->enabled()) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get())) {
            anyGraphic = true;
            if (g->raycastTarget) return true;
        }
    }
    if (anyGraphic) return false;
    // A widget with pointer handlers and nothing drawn is still pressable.
    if (!o.getComponent<RectWidget>()) return false;
    for (const auto& c : o.components())
        if (!c->destroyed() && c->enabled() && dynamic_cast<const PointerHandler*>(c.get())) return true;
    return false;
}

bool UiSystem::hits(const GameObject& o, Vec2 p, bool exact) const {
    const RectWidget* w = o.getComponent<RectWidget>();
    if (!w) return false;
    const float k = 1 / CanvasSpace::kPixelsPerUnit;
    const Affine2 m = space_.worldToCanvasMatrix() * o.worldMatrix() * Affine2{k, 0, 0, k, 0, 0};
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (sx < 1e-6f || sy < 1e-6f) return false; // scaled away
    Rect r = w->localRect();
    if (!exact) {
        // Small widgets answer a finger-sized area around them.
        const float minW = minTouchSize / sx, minH = minTouchSize / sy;
        if (r.w < minW) {
            r.x -= (minW - r.w) / 2;
            r.w = minW;
        }
        if (r.h < minH) {
            r.y -= (minH - r.h) / 2;
            r.h = minH;
        }
    }
    return r.contains(m.inverse().apply(p));
}

} // namespace gb
