#include "platform/ui/Focus.h"

#include "platform/core/AwakeList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gb {
namespace {

Vec2 centreOf(const GameObject& o) {
    const Rect r = rectOnCanvas(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

bool inside(Vec2 p, const Rect& r) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// The scroll view whose content holds the object, if any.
ScrollView* scrollerOf(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent()) {
        if (auto* sv = p->getComponent<ScrollView>())
            if (GameObject* c = sv->content.get(); c && (c == &o || o.isDescendantOf(c))) return sv;
    }
    return nullptr;
}

// On the canvas and inside every mask above it. A cell of a scrolling list
// counts as visible wherever it is: focusing it scrolls it into view.
bool visible(const GameObject& o) {
    const Rect r = rectOnCanvas(o);
    if (r.w <= 0.5f || r.h <= 0.5f) return false;
    if (scrollerOf(o)) return true;
    const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    const Vec2 size = canvasSpaceOf(o).size();
    if (!inside(c, {0, 0, size.x, size.y})) return false;
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<RectMask>() && !inside(c, rectOnCanvas(*p))) return false;
    return true;
}

bool reachable(const GameObject& o) {
    if (const Button* b = o.getComponent<Button>(); b && b->isInteractable()) return true;
    if (const Slider* s = o.getComponent<Slider>(); s && s->isInteractable()) return true;
    return false;
}

// Pre-order over active objects.
template <class F> void walk(GameObject& o, F&& f) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    f(o);
    for (const auto& c : o.children())
        walk(*c, f);
}

// A scope slid out of sight (a screen waiting beside the canvas) takes no keys.
bool scopeOnScreen(const GameObject& o) {
    if (!o.getComponent<RectWidget>()) return true; // a canvas: the whole screen
    const Rect r = rectOnCanvas(o);
    const Vec2 size = canvasSpaceOf(o).size();
    return r.x < size.x && r.y < size.y && r.x + r.w > 0 && r.y + r.h > 0;
}

// Whether a pre-order walk of a tree holding both meets a before b.
bool walkedBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    if (b.isDescendantOf(&a)) return true;
    if (a.isDescendantOf(&b)) return false;
    // The children of the lowest object above both that lead to each.
    const GameObject* x = &a;
    while (x->parent() && !b.isDescendantOf(x->parent()))
        x = x->parent();
    const GameObject* y = &b;
    while (y->parent() != x->parent())
        y = y->parent();
    if (!x->parent()) return false; // not in one tree
    for (const auto& c : x->parent()->children()) {
        if (c.get() == x) return true;
        if (c.get() == y) return false;
    }
    return false;
}

} // namespace

FocusScope::~FocusScope() {
    AwakeList<FocusScope>::remove(this);
}

void FocusScope::fields(Fields& f) {
    f("firstFocus", firstFocus);
    actionListField(f, "onBack", onBack);
}

void FocusScope::awake() {
    AwakeList<FocusScope>::add(this);
}

FocusScope* FocusNavigator::topScope() const {
    UiSystem* ui = UiSystem::of(world_);
    if (!ui) return nullptr;
    // Drawn lowest sort order first; within one canvas, later in the tree is on top: the last
    // scope a walk of the canvases in that order would meet, found among the scopes that have
    // woken instead of by walking every widget.
    const std::span<Canvas* const> canvases = ui->canvasesInDrawOrder();
    FocusScope* top = nullptr;
    std::size_t topCanvas = 0;
    for (FocusScope* s : AwakeList<FocusScope>::all()) {
        const GameObject& o = s->gameObject();
        if (&o.world() != &world_ || s->destroyed() || !s->enabled() || o.getComponent<FocusScope>() != s ||
            !o.activeAndNotRemoved())
            continue;
        std::size_t k = 0;
        while (k < canvases.size() && &canvases[k]->gameObject() != &o &&
               !o.isDescendantOf(&canvases[k]->gameObject()))
            ++k;
        if (k == canvases.size() || !scopeOnScreen(o)) continue;
        if (top && (k < topCanvas || (k == topCanvas && walkedBefore(o, top->gameObject())))) continue;
        top = s;
        topCanvas = k;
    }
    return top;
}

void FocusNavigator::candidates(std::vector<GameObject*>& out) const {
    candidatesIn(topScope(), out);
}

void FocusNavigator::candidatesIn(FocusScope* scope, std::vector<GameObject*>& out) {
    out.clear();
    if (!scope) return;
    walk(scope->gameObject(), [&](GameObject& o) {
        if (reachable(o) && visible(o)) out.push_back(&o);
    });
}

GameObject* FocusNavigator::defaultFocus(FocusScope* scope, const std::vector<GameObject*>& reach) const {
    if (reach.empty()) return nullptr;
    if (scope) {
        if (GameObject* first = scope->firstFocus.get();
            first && std::find(reach.begin(), reach.end(), first) != reach.end())
            return first;
    }
    return reach.front();
}

bool FocusNavigator::settle() {
    const GameObject* before = focus_.get();
    FocusScope* scope = topScope();
    candidatesIn(scope, scratch_); // the scope looked for once: the search walks the whole world
    if (scope_.get() != scope) {
        // A dialog opened or closed: remember where the focus was, and come
        // back to where it was in the scope now on top.
        if (FocusScope* old = scope_.get()) {
            auto it = std::find_if(remembered_.begin(), remembered_.end(),
                                   [&](const auto& e) { return e.first.get() == old; });
            if (it != remembered_.end()) {
                it->second = focus_;
            } else {
                remembered_.emplace_back(scope_, focus_);
            }
        }
        std::erase_if(remembered_, [](const auto& e) { return !e.first; });
        scope_ = scope ? scope->refAs(scope) : ComponentRef<FocusScope>();
        focus_ = {};
        for (const auto& [s, f] : remembered_)
            if (s.get() == scope) focus_ = f;
    }
    if (!focus_ || std::find(scratch_.begin(), scratch_.end(), focus_.get()) == scratch_.end())
        focus_ = defaultFocus(scope, scratch_);
    if (GameObject* now = focus_.get(); now && now != before) reveal(*now);
    return static_cast<bool>(focus_);
}

void FocusNavigator::move(Direction d) {
    if (!shown_) {
        shown_ = true;
        settle();
        placeFrame();
        return;
    }
    if (!settle()) return;
    GameObject* from = focus_.get();
    if (auto* s = from->getComponent<Slider>(); s && (d == Direction::Left || d == Direction::Right)) {
        const float step = (s->maxValue - s->minValue) / 10;
        s->setValue(s->value() + (d == Direction::Right ? step : -step));
        return;
    }
    const Vec2 c = centreOf(*from);
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (GameObject* o : scratch_) {
        if (o == from) continue;
        const Vec2 p = centreOf(*o) - c; // canvas pixels, y down
        float along = 0, across = 0;
        switch (d) {
        case Direction::Up:
            along = -p.y, across = p.x;
            break;
        case Direction::Down:
            along = p.y, across = p.x;
            break;
        case Direction::Left:
            along = -p.x, across = p.y;
            break;
        case Direction::Right:
            along = p.x, across = p.y;
            break;
        }
        // That way means within about sixty degrees of it.
        if (along < 1 || along < 0.5f * std::fabs(across)) continue;
        // Nearest that way, straight ahead before off to the side.
        const float score = along + 2.5f * std::fabs(across);
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    if (best) {
        focus_ = best;
        reveal(*best);
    }
    placeFrame();
}

void FocusNavigator::reveal(GameObject& o) {
    ScrollView* sv = scrollerOf(o);
    if (!sv) return;
    // A pager beside the scroll view turns to the page instead.
    ScrollReveal* how = sv;
    for (const auto& c : sv->gameObject().components())
        if (auto* r = dynamic_cast<ScrollReveal*>(c.get()); r && c.get() != sv && c->enabled()) how = r;
    how->reveal(o);
}

void FocusNavigator::press() {
    if (!shown_) {
        move(Direction::Up); // shows the focus without moving it
        return;
    }
    if (!settle()) return;
    if (auto* b = focus_->getComponent<Button>()) b->click();
}

void FocusNavigator::back() {
    if (FocusScope* s = topScope()) invokeActions(s->onBack);
}

GameObject* FocusNavigator::frameObject() {
    if (GameObject* f = frame_.get()) return f;
    GameObject* root = world_.createObject("FocusFrame");
    root->setKeepAlive(true);
    root->addComponent<Canvas>()->sortOrder = 98;
    GameObject* f = world_.createObject("Frame", root);
    auto* w = f->addComponent<RectWidget>();
    w->setAnchors({0, 1}, {0, 1});
    w->setPivot({0, 1});
    auto* img = f->addComponent<Image>();
    img->setSprite(frameSprite);
    img->imageType = Image::Type::Sliced;
    img->border = {22, 22, 22, 22};
    img->raycastTarget = false;
    frame_ = f;
    return f;
}

void FocusNavigator::placeFrame() {
    GameObject* f = frameObject();
    GameObject* target = shown_ ? focus_.get() : nullptr;
    f->parent()->setActive(target != nullptr);
    if (!target) return;
    const Rect r = rectOnCanvas(*target);
    auto* w = f->getComponent<RectWidget>();
    w->setSize({r.w + 2 * frameMargin, r.h + 2 * frameMargin});
    w->setAnchoredPosition({r.x - frameMargin, -(r.y - frameMargin)});
    // A slow glow, on real time, so it breathes while the game is paused too.
    const float glow = 0.5f + 0.5f * std::sin(static_cast<float>(world_.time().unscaledTime) * 5);
    f->getComponent<Image>()->setColor({255, 255, 255, static_cast<std::uint8_t>(185 + 70 * glow)});
}

void FocusNavigator::afterLateUpdate() {
    if (UiSystem* ui = UiSystem::of(world_)) {
        // A touch or a click puts the keys' frame away.
        if (ui->pressCount() != pressesSeen_) {
            pressesSeen_ = ui->pressCount();
            shown_ = false;
        }
    }
    if (!shown_) {
        if (GameObject* f = frame_.get(); f && f->parent()->activeSelf()) f->parent()->setActive(false);
        return;
    }
    settle();
    placeFrame();
}

void FocusNavigator::beforeSceneUnload() {
    focus_ = {};
    scope_ = {};
    remembered_.clear();
}

} // namespace gb
