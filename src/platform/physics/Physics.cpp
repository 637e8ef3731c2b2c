#include "platform/physics/Physics.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReader.h"

#include <algorithm>
#include <bit>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

namespace gb {
namespace {

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

// A motion the physics can take: finite and far below where its sums
// overflow (a knock-back or a jump is a few tens of units).
bool usable(Vec2 v) {
    constexpr float kMost = 1e9f;
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kMost && std::fabs(v.y) < kMost;
}
Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// The component a body was made for (none for a collider's own static body).
Rigidbody2D* ownerOf(b2Body* b) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);
}

PhysicsSystem* systemOf(const Component& c) {
    return PhysicsSystem::of(c.gameObject().world());
}

struct ContactEvent {
    Collider2D* a;
    Collider2D* b;
    HandleId ha, hb;
    bool begin;
    bool trigger;
};

} // namespace

struct PhysicsSystem::Impl : b2ContactListener {
    World& world;
    b2World b2{b2Vec2(0, -9.81f)};
    std::array<std::uint32_t, Layers::kMax> masks{};
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<ContactEvent> events;
    std::vector<ContactEvent> dispatching;
    std::vector<Vec2> scratch;
    std::vector<Vec2> localScratch;
    Timing timing;
    // The colliders with a fixture, by the layer their fixture's category names (as of the last
    // step): a query for a layer few colliders are on tests them one by one.
    std::array<std::vector<Collider2D*>, Layers::kMax> byLayer;

    explicit Impl(World& w) : world(w) {
        masks.fill(0xffffffffu);
        b2.SetContactListener(this);
        b2.SetAllowSleeping(false); // re-enabled hit boxes must always meet sleeping victims
    }

    static Collider2D* colliderOf(b2Fixture* f) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
        return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    }

    void queue(b2Contact* c, bool begin) {
        Collider2D* a = colliderOf(c->GetFixtureA());
        Collider2D* b = colliderOf(c->GetFixtureB());
        if (!a || !b) return;
        const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        events.push_back({a, b, a->handle(), b->handle(), begin, trigger});
    }
    void BeginContact(b2Contact* c) override { queue(c, true); }
    // A walking body slides over the ground at its own speed: friction would take some of each
    // step's walk.
    void PreSolve(b2Contact* c, const b2Manifold*) override {
        if (walks(c->GetFixtureA()->GetBody()) || walks(c->GetFixtureB()->GetBody())) {
            c->SetFriction(0);
        } else if (c->GetFriction() == 0) {
            c->ResetFriction();
        }
    }
    static bool walks(b2Body* b) {
        const Rigidbody2D* rb = ownerOf(b);
        return rb && rb->walking();
    }
    void EndContact(b2Contact* c) override {
        // Fixtures destroyed outside a step report their end at once; the
        // collider may be on its way out, so only queue while both live.
        queue(c, false);
    }

    std::uint32_t categoryOf(const Collider2D& c) const {
        return 1u << static_cast<unsigned>(std::clamp(c.gameObject().layer(), 0, Layers::kMax - 1));
    }
    std::uint32_t maskOf(const GameObject& o) const {
        return masks[static_cast<std::size_t>(std::clamp(o.layer(), 0, Layers::kMax - 1))];
    }

    // The fixture's layer filter and trigger flag as the collider says now; it is listed by layer.
    void keepFilter(Collider2D& c, const GameObject& self) {
        const std::uint32_t category = categoryOf(c);
        const std::uint32_t mask = maskOf(self);
        b2Filter filter = c.fixture_->GetFilterData();
        if (filter.categoryBits != (category & 0xffff) || filter.maskBits != (mask & 0xffff)) {
            filter.categoryBits = static_cast<std::uint16_t>(category & 0xffff);
            filter.maskBits = static_cast<std::uint16_t>(mask & 0xffff);
            c.fixture_->SetFilterData(filter);
        }
        if (c.fixture_->IsSensor() != c.isTrigger) c.fixture_->SetSensor(c.isTrigger);
        byLayer[static_cast<std::size_t>(std::countr_zero(category))].push_back(&c);
    }

    // Few colliders on the layers of `mask` (the hero's, the ground's) are tested one by one, in
    // place of walking the broad phase past everything else: `visit` sees each whose box meets
    // `box` (a monster far from the hero tests nothing), until it answers false. False when they
    // are too many for that.
    template <class Visit> bool visitFew(std::uint32_t mask, const b2AABB& box, Visit&& visit) const {
        constexpr std::size_t kDirectAtMost = 8;
        std::size_t candidates = 0;
        for (std::uint32_t bits = mask; bits; bits &= bits - 1)
            candidates += byLayer[static_cast<std::size_t>(std::countr_zero(bits))].size();
        if (candidates > kDirectAtMost) return false;
        for (std::uint32_t bits = mask; bits; bits &= bits - 1) {
            for (Collider2D* c : byLayer[static_cast<std::size_t>(std::countr_zero(bits))]) {
                if (c->fixture_ && b2TestOverlap(c->fixture_->GetAABB(0), box) && !visit(c->fixture_))
                    return true;
            }
        }
        return true;
    }
};

// ---- Rigidbody2D -----------------------------------------------------------

void Rigidbody2D::fields(Fields& f) {
    f("bodyType", bodyType)("mass", mass)("gravityScale", gravityScale)("linearDrag", linearDrag)(
        "freezeRotation", freezeRotation)("bullet", bullet);
    if (!f.loading()) return;
    // Past these the physics' sums overflow to infinity and its solver asserts.
    if (!(mass > 0 && mass <= kMaxBodyMass)) {
        f.problem("mass",
                  "must be above 0 and at most " + formatNumber(kMaxBodyMass) + ", is " + formatNumber(mass));
    }
    if (!(std::fabs(gravityScale) <= kMaxGravityScale)) {
        f.problem("gravityScale", "must be from -" + formatNumber(kMaxGravityScale) + " to " +
                                      formatNumber(kMaxGravityScale) + ", is " + formatNumber(gravityScale));
    }
    if (!(linearDrag >= 0 && linearDrag <= kMaxBodyMass)) {
        f.problem("linearDrag",
                  "must be from 0 to " + formatNumber(kMaxBodyMass) + ", is " + formatNumber(linearDrag));
    }
}

void Rigidbody2D::onEnable() {
    if (auto* s = systemOf(*this)) s->addBody(*this);
}
void Rigidbody2D::onDisable() {
    if (auto* s = systemOf(*this)) s->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? fromB2(body_->GetLinearVelocity()) : Vec2{};
}
void Rigidbody2D::setVelocity(Vec2 v) {
    if (body_ && usable(v)) body_->SetLinearVelocity(toB2(v));
}
void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_ && usable(impulse)) body_->ApplyLinearImpulseToCenter(toB2(impulse), true);
}
void Rigidbody2D::addImpulseAtNextStep(Vec2 impulse) {
    if (body_) pendingImpulse_ += impulse;
}
void Rigidbody2D::addForce(Vec2 force) {
    if (body_ && usable(force)) body_->ApplyForceToCenter(toB2(force), true);
}
void Rigidbody2D::wakeUp() {
    if (body_) body_->SetAwake(true);
}
void Rigidbody2D::walk(float vx) {
    if (!body_ || !usable({vx, 0})) return;
    const b2Vec2 v = body_->GetLinearVelocity();
    body_->SetLinearVelocity({vx, v.y});
    walking_ = true;
}
void Rigidbody2D::stopWalking() {
    if (!walking_) return;
    walking_ = false;
    if (body_) body_->SetLinearVelocity({0, body_->GetLinearVelocity().y});
}

// ---- Colliders -------------------------------------------------------------

void Collider2D::commonFields(Fields& f) {
    f("isTrigger", isTrigger)("offset", offset);
}

void Collider2D::onEnable() {
    if (auto* s = systemOf(*this)) s->addCollider(*this);
}
void Collider2D::onDisable() {
    if (auto* s = systemOf(*this)) s->removeCollider(*this);
}

GameObject* Collider2D::attachedBodyObject() const {
    if (Rigidbody2D* rb = rigidbody_.get()) return &rb->gameObject();
    return &gameObject();
}

namespace {
bool extentFits(float v) {
    return std::isfinite(v) && std::fabs(v) >= kMinColliderExtent && std::fabs(v) <= kMaxColliderExtent;
}
std::string extentRange() {
    return "from " + formatNumber(kMinColliderExtent) + " to " + formatNumber(kMaxColliderExtent) + " units";
}
} // namespace

void BoxCollider2D::fields(Fields& f) {
    commonFields(f);
    f("size", size);
    if (f.loading() && !(extentFits(size.x) && extentFits(size.y))) {
        f.problem("size", "each side must be " + extentRange() + ", is [" + formatNumber(size.x) + ", " +
                              formatNumber(size.y) + "]");
    }
}

void BoxCollider2D::shapeInLocal(std::vector<Vec2>& points, float& radius) const {
    const Vec2 h = size * 0.5f;
    points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
              offset + Vec2{-h.x, h.y}};
    radius = 0;
}

void CircleCollider2D::fields(Fields& f) {
    commonFields(f);
    f("radius", radius);
    if (f.loading() && !(std::isfinite(radius) && radius > 0 && radius <= kMaxColliderExtent)) {
        f.problem("radius", "must be above 0 and at most " + formatNumber(kMaxColliderExtent) +
                                " units, is " + formatNumber(radius));
    }
}

void CircleCollider2D::shapeInLocal(std::vector<Vec2>& points, float& r) const {
    points = {offset};
    r = radius;
}

// ---- System ----------------------------------------------------------------

PhysicsSystem::PhysicsSystem(World& world) : impl_(std::make_unique<Impl>(world)) {}

PhysicsSystem::~PhysicsSystem() {
    // Fixtures reference colliders: let Box2D go first, quietly.
    impl_->b2.SetContactListener(nullptr);
}

void PhysicsSystem::setGravity(Vec2 g) {
    impl_->b2.SetGravity(toB2(g));
}
Vec2 PhysicsSystem::gravity() const {
    return fromB2(impl_->b2.GetGravity());
}

void PhysicsSystem::setIgnore(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= Layers::kMax || b >= Layers::kMax) return;
    auto& m = impl_->masks;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

bool PhysicsSystem::collides(int a, int b) const {
    return (impl_->masks[a] >> b) & 1u;
}

bool PhysicsSystem::configure(const nlohmann::json& j, JsonReader& reader) {
    const int errorsBefore = reader.errors();
    if (!reader.expectObject(j, "")) return false;
    Layers& layers = impl_->world.layers();
    if (auto it = j.find("layers"); it != j.end() && reader.expectArray(*it, "/layers")) {
        if (it->size() > Layers::kMax) {
            reader.error("/layers", "names " + std::to_string(it->size()) + " layers; there can be at most " +
                                        std::to_string(Layers::kMax));
        }
        for (std::size_t i = 0; i < it->size() && i < Layers::kMax; ++i) {
            std::string name;
            if (reader.toString((*it)[i], childPath("/layers", i), name))
                layers.set(static_cast<int>(i), name);
        }
    }
    if (auto it = j.find("gravity"); it != j.end()) {
        Vec2 g;
        if (!it->is_array() || it->size() != 2) {
            reader.error("/gravity", "expected [x, y]");
        } else {
            const bool x = reader.toFloat((*it)[0], "/gravity/0", g.x);
            const bool y = reader.toFloat((*it)[1], "/gravity/1", g.y);
            if (x && y) setGravity(g);
        }
    }
    if (auto it = j.find("ignore"); it != j.end() && reader.expectArray(*it, "/ignore")) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& pair = (*it)[i];
            const std::string p = childPath("/ignore", i);
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                reader.error(p, "expected [layer, layer]");
                continue;
            }
            const int a = layers.index(pair[0].get_ref<const std::string&>());
            const int b = layers.index(pair[1].get_ref<const std::string&>());
            if (a < 0 || b < 0) {
                reader.error(childPath(p, a < 0 ? 0 : 1), "unknown layer");
                continue;
            }
            setIgnore(a, b);
        }
    }
    return reader.errors() == errorsBefore;
}

std::size_t PhysicsSystem::bodyCount() const {
    return static_cast<std::size_t>(impl_->b2.GetBodyCount());
}

void PhysicsSystem::addBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    GameObject& o = rb.gameObject();
    b2BodyDef def;
    def.type = rb.bodyType == Rigidbody2D::BodyType::Dynamic     ? b2_dynamicBody
               : rb.bodyType == Rigidbody2D::BodyType::Kinematic ? b2_kinematicBody
                                                                 : b2_staticBody;
    const Vec3 p = o.position();
    def.position = {p.x, p.y};
    def.angle = o.rotation() * kDegToRad;
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.linearDrag;
    def.fixedRotation = rb.freezeRotation;
    def.bullet = rb.bullet;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = impl_->b2.CreateBody(&def);
    if (def.type == b2_dynamicBody) {
        // Its own mass from the start, so an impulse given before the first
        // step (a shot pushed as it is spawned) changes the velocity by
        // impulse / mass, as later ones do.
        b2MassData md;
        rb.body_->GetMassData(&md);
        md.mass = std::max(rb.mass, 0.0001f);
        md.center = b2Vec2(0, 0);
        rb.body_->SetMassData(&md);
    }
    rb.lastPos_ = {p.x, p.y};
    rb.lastAngle_ = def.angle;
    impl_->bodies.push_back(&rb);
    // Colliders below it that were on a static body of their own move over.
    for (Collider2D* c : impl_->colliders) {
        if (c->gameObject().isDescendantOf(&o) || &c->gameObject() == &o) {
            if (c->fixture_) {
                (c->ownStaticBody_ ? c->ownStaticBody_ : c->fixture_->GetBody())->DestroyFixture(c->fixture_);
                c->fixture_ = nullptr;
            }
            if (c->ownStaticBody_) {
                impl_->b2.DestroyBody(c->ownStaticBody_);
                c->ownStaticBody_ = nullptr;
            }
        }
    }
}

void PhysicsSystem::removeBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    // Its colliders lose their fixtures; they re-attach on the next step.
    for (Collider2D* c : impl_->colliders)
        if (c->fixture_ && c->fixture_->GetBody() == rb.body_) c->fixture_ = nullptr;
    impl_->b2.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.pendingImpulse_ = {}; // a body made again starts at rest
    rb.walking_ = false;
    auto& v = impl_->bodies;
    v.erase(std::remove(v.begin(), v.end(), &rb), v.end());
}

void PhysicsSystem::addCollider(Collider2D& c) {
    if (std::find(impl_->colliders.begin(), impl_->colliders.end(), &c) == impl_->colliders.end())
        impl_->colliders.push_back(&c);
    c.builtKey_.fill(std::nanf(""));
    c.fittedCount_ = 0;
}

void PhysicsSystem::removeCollider(Collider2D& c) {
    if (c.fixture_) {
        c.fixture_->GetBody()->DestroyFixture(c.fixture_);
        c.fixture_ = nullptr;
    }
    if (c.ownStaticBody_) {
        impl_->b2.DestroyBody(c.ownStaticBody_);
        c.ownStaticBody_ = nullptr;
    }
    c.rigidbody_ = {};
    auto& v = impl_->colliders;
    v.erase(std::remove(v.begin(), v.end(), &c), v.end());
    for (auto& layer : impl_->byLayer)
        layer.erase(std::remove(layer.begin(), layer.end(), &c), layer.end());
    // End contacts reported by the fixture's removal must not reach a collider
    // that is being disabled or destroyed: drop them.
    auto& e = impl_->events;
    e.erase(std::remove_if(e.begin(), e.end(),
                           [&](const ContactEvent& ev) { return !ev.begin && (ev.a == &c || ev.b == &c); }),
            e.end());
}

void PhysicsSystem::objectDestroyed(GameObject& o) {
    for (const auto& comp : o.components()) {
        if (auto* c = dynamic_cast<Collider2D*>(comp.get())) removeCollider(*c);
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get())) removeBody(*rb);
    }
}

namespace {

// The collider's shape in its body's frame; the key says when it changed.
void shapeInBody(const Collider2D& c, const GameObject& bodyObj, const std::vector<Vec2>& local, float radius,
                 std::vector<Vec2>& out, float& outRadius, std::array<float, 9>& key) {
    const Vec3 bp = bodyObj.position();
    const Affine2 bodyFrame = Affine2::trs(bp.xy(), bodyObj.rotation(), {1, 1});
    const Affine2 rel = bodyFrame.inverse() * c.gameObject().worldMatrix();
    out.clear();
    for (Vec2 p : local)
        out.push_back(rel.apply(p));
    const Vec2 sx = rel.applyVector({1, 0});
    const Vec2 sy = rel.applyVector({0, 1});
    outRadius = radius * std::max(std::sqrt(sx.x * sx.x + sx.y * sx.y), std::sqrt(sy.x * sy.x + sy.y * sy.y));
    key = {rel.a,
           rel.b,
           rel.c,
           rel.d,
           rel.tx,
           rel.ty,
           outRadius,
           local.empty() ? 0.f : local[0].x,
           local.size() > 2 ? local[2].y : radius};
}

// Box2D asserts on a polygon whose corners it merges (closer than its slop)
// and on coordinates that overflow; such a shape (a collider scaled to
// nothing, say) gets no fixture until it is sound again.
bool shapeIsSound(const std::vector<Vec2>& pts, float radius) {
    constexpr float kFar = 1e6f;
    for (Vec2 p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kFar || std::fabs(p.y) > kFar)
            return false;
    }
    if (pts.size() == 1) return std::isfinite(radius) && radius <= kFar;
    if (pts.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 d = pts[(i + 1) % 4] - pts[i];
        if (d.x * d.x + d.y * d.y < b2_linearSlop * b2_linearSlop) return false;
    }
    const Vec2 a = pts[1] - pts[0], b = pts[3] - pts[0];
    return std::fabs(a.x * b.y - a.y * b.x) > b2_linearSlop * b2_linearSlop;
}

float bodyMass(const Rigidbody2D& rb) {
    return std::clamp(rb.mass, 0.0001f, kMaxBodyMass);
}

void makeShape(const std::vector<Vec2>& pts, float radius, b2PolygonShape& poly, b2CircleShape& circle,
               bool& isCircle) {
    if (pts.size() == 1) {
        isCircle = true;
        circle.m_p = toB2(pts[0]);
        circle.m_radius = std::max(radius, 0.001f);
        return;
    }
    isCircle = false;
    b2Vec2 v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = toB2(pts[static_cast<std::size_t>(i)]);
    // A mirrored box winds the other way; Box2D wants counter-clockwise.
    const float cross = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
    if (cross < 0) {
        std::swap(v[1], v[3]);
    }
    poly.Set(v, 4);
}

std::array<float, 5> poseKey(const GameObject& o) {
    const Affine2& w = o.worldMatrix();
    return {w.a, w.b, w.c, w.d, o.rotation()};
}

} // namespace

// A collider on its body's own object whose turn, scale and shape are those its fixture was
// fitted to: wherever the body has gone, the fixture fits it as it is. (A fixture lives on the
// body it was made on; every way of losing that body takes the fixture too.)
bool PhysicsSystem::fittedAsBefore(Collider2D& c, const GameObject& self, std::vector<Vec2>& local) {
    if (!c.fixture_ || c.fittedCount_ == 0 || poseKey(self) != c.fittedPose_) return false;
    float radius = 0;
    c.shapeInLocal(local, radius);
    if (local.size() != c.fittedCount_ || radius != c.fittedRadius_) return false;
    return std::equal(local.begin(), local.end(), c.fittedLocal_.begin());
}

void PhysicsSystem::rememberFit(Collider2D& c, const GameObject& self, const Rigidbody2D* rb,
                                const std::vector<Vec2>& local, float radius) {
    const bool own = rb && &rb->gameObject() == &self && local.size() <= c.fittedLocal_.size();
    c.fittedCount_ = own ? local.size() : 0;
    if (!own) return;
    c.fittedPose_ = poseKey(self);
    std::copy(local.begin(), local.end(), c.fittedLocal_.begin());
    c.fittedRadius_ = radius;
}

const PhysicsSystem::Timing& PhysicsSystem::timing() const {
    return impl_->timing;
}
void PhysicsSystem::resetTiming() {
    impl_->timing = {};
}

void PhysicsSystem::fixedStep(float dt) {
    using Clock = std::chrono::steady_clock;
    const auto stepStart = Clock::now();
    Impl& m = *impl_;
    // 1. Objects moved by game code move their bodies.
    for (Rigidbody2D* rb : m.bodies) {
        if (!rb->body_) continue;
        const GameObject& o = rb->gameObject();
        const Vec3 p = o.position();
        const float angle = o.rotation() * kDegToRad;
        if ((p.x != rb->lastPos_.x || p.y != rb->lastPos_.y || angle != rb->lastAngle_) &&
            usable({p.x, p.y}) && std::isfinite(angle)) {
            rb->body_->SetTransform({p.x, p.y}, angle);
            rb->lastPos_ = {p.x, p.y};
            rb->lastAngle_ = angle;
        }
        rb->body_->SetGravityScale(std::clamp(rb->gravityScale, -kMaxGravityScale, kMaxGravityScale));
        // Adding or removing fixtures makes Box2D recompute the mass from
        // densities; the body's mass is a setting of its own.
        if (rb->body_->GetType() == b2_dynamicBody && rb->body_->GetMass() != bodyMass(*rb)) {
            b2MassData md;
            rb->body_->GetMassData(&md);
            md.mass = bodyMass(*rb);
            md.center = b2Vec2(0, 0);
            rb->body_->SetMassData(&md);
        }
    }

    // 2. Colliders attach to their nearest body and follow pose changes.
    for (auto& layer : m.byLayer)
        layer.clear();
    for (Collider2D* c : m.colliders) {
        GameObject& self = c->gameObject();
        if (fittedAsBefore(*c, self, m.localScratch)) {
            m.keepFilter(*c, self);
            continue;
        }
        Rigidbody2D* rb = nullptr;
        for (GameObject* o = &self; o; o = o->parent()) {
            if (auto* r = o->getComponent<Rigidbody2D>(); r && r->body_) {
                rb = r;
                break;
            }
        }
        b2Body* wanted = rb ? rb->body_ : nullptr;
        if (c->fixture_ && c->fixture_->GetBody() != (wanted ? wanted : c->ownStaticBody_)) {
            c->fixture_->GetBody()->DestroyFixture(c->fixture_);
            c->fixture_ = nullptr;
        }
        if (!wanted) {
            if (!c->ownStaticBody_) {
                b2BodyDef def;
                def.type = b2_staticBody;
                c->ownStaticBody_ = m.b2.CreateBody(&def);
            }
            const Vec3 p = self.position();
            // The static body sits at the collider's object; moving it is cheap.
            const b2Vec2 pos{p.x, p.y};
            const float angle = self.rotation() * kDegToRad;
            if ((c->ownStaticBody_->GetPosition() != pos || c->ownStaticBody_->GetAngle() != angle) &&
                usable({p.x, p.y}) && std::isfinite(angle))
                c->ownStaticBody_->SetTransform(pos, angle);
            wanted = c->ownStaticBody_;
        } else if (c->ownStaticBody_) {
            if (c->fixture_ && c->fixture_->GetBody() == c->ownStaticBody_) c->fixture_ = nullptr;
            m.b2.DestroyBody(c->ownStaticBody_);
            c->ownStaticBody_ = nullptr;
        }
        c->rigidbody_ = rb ? ComponentRef<Rigidbody2D>(rb, rb->handle()) : ComponentRef<Rigidbody2D>{};

        std::vector<Vec2>& local = m.localScratch;
        float radius = 0;
        c->shapeInLocal(local, radius);
        std::array<float, 9> key{};
        float r = 0;
        const GameObject& frameObj = rb ? rb->gameObject() : self;
        shapeInBody(*c, frameObj, local, radius, m.scratch, r, key);
        if (!shapeIsSound(m.scratch, r)) {
            if (c->fixture_) {
                c->fixture_->GetBody()->DestroyFixture(c->fixture_);
                c->fixture_ = nullptr;
            }
            continue;
        }
        const std::uint32_t category = m.categoryOf(*c);
        const std::uint32_t mask = m.maskOf(self);

        b2PolygonShape poly;
        b2CircleShape circle;
        bool isCircle = false;
        if (!c->fixture_) {
            makeShape(m.scratch, r, poly, circle, isCircle);
            b2FixtureDef fd;
            fd.shape = isCircle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&poly);
            fd.isSensor = c->isTrigger;
            fd.density = c->isTrigger ? 0.f : 1.f;
            fd.friction = 0.4f;
            fd.filter.categoryBits = static_cast<std::uint16_t>(category & 0xffff);
            fd.filter.maskBits = static_cast<std::uint16_t>(mask & 0xffff);
            fd.userData.pointer = reinterpret_cast<std::uintptr_t>(c);
            c->fixture_ = wanted->CreateFixture(&fd);
            c->builtKey_ = key;
            wanted->SetAwake(true);
            if (rb && wanted->GetType() == b2_dynamicBody) {
                b2MassData md;
                wanted->GetMassData(&md);
                md.mass = bodyMass(*rb);
                md.center = b2Vec2(0, 0);
                wanted->SetMassData(&md);
            }
        } else if (key != c->builtKey_) {
            // Same fixture, new pose (a turn mirrors a hit box): edit the shape
            // in place so an overlap that continues is not reported again.
            makeShape(m.scratch, r, poly, circle, isCircle);
            b2Shape* s = c->fixture_->GetShape();
            if (isCircle && s->GetType() == b2Shape::e_circle) {
                *static_cast<b2CircleShape*>(s) = circle;
            } else if (!isCircle && s->GetType() == b2Shape::e_polygon) {
                *static_cast<b2PolygonShape*>(s) = poly;
            }
            c->builtKey_ = key;
            wanted->SetAwake(true);
            // The physics refreshes the boxes of moving bodies in its step; a static body's box
            // follows its new shape only when the body is placed.
            if (wanted->GetType() == b2_staticBody)
                wanted->SetTransform(wanted->GetPosition(), wanted->GetAngle());
        }
        rememberFit(*c, self, rb, local, radius);
        m.keepFilter(*c, self);
    }

    // 3. Impulses held for this step, with the masses settled; then the step.
    for (Rigidbody2D* rb : m.bodies) {
        if (rb->body_ && (rb->pendingImpulse_.x != 0 || rb->pendingImpulse_.y != 0)) {
            rb->body_->ApplyLinearImpulseToCenter(toB2(rb->pendingImpulse_), true);
            rb->pendingImpulse_ = {};
        }
    }
    const auto solverStart = Clock::now();
    m.b2.Step(dt, 8, 3);
    m.timing.solverSeconds += std::chrono::duration<double>(Clock::now() - solverStart).count();

    // 4. Dynamic bodies move their objects.
    for (Rigidbody2D* rb : m.bodies) {
        if (!rb->body_ || rb->body_->GetType() == b2_staticBody) continue;
        GameObject& o = rb->gameObject();
        const b2Vec2 p = rb->body_->GetPosition();
        const float angle = rb->body_->GetAngle();
        if (p.x != rb->lastPos_.x || p.y != rb->lastPos_.y) {
            o.setPosition({p.x, p.y, o.position().z});
            rb->lastPos_ = {p.x, p.y};
        }
        if (angle != rb->lastAngle_) {
            const float parentRot = o.parent() ? o.parent()->rotation() : 0.f;
            o.setLocalRotation(angle * kRadToDeg - parentRot);
            rb->lastAngle_ = angle;
        }
    }

    m.timing.stepSeconds += std::chrono::duration<double>(Clock::now() - stepStart).count();
    ++m.timing.steps;
}

// Contacts of the step, to both sides, once every system has stepped: what a hit sets off (numbers,
// effects, deaths) runs outside the physics step.
void PhysicsSystem::afterFixedStep() {
    Impl& m = *impl_;
    m.dispatching.swap(m.events);
    m.events.clear();
    for (const ContactEvent& e : m.dispatching) {
        auto& table = HandleTable::instance();
        if (!table.get(e.ha) || !table.get(e.hb)) continue;
        const std::uint8_t callback = e.trigger ? (e.begin ? kTriggerEnter : kTriggerExit)
                                                : (e.begin ? kCollisionEnter : kCollisionExit);
        auto deliver = [&](Collider2D* self, Collider2D* other) {
            if (!table.get(self->handle()) || !table.get(other->handle())) return;
            GameObject* targets[2] = {&self->gameObject(), self->attachedBodyObject()};
            const int count = targets[1] != targets[0] ? 2 : 1;
            for (int t = 0; t < count; ++t) {
                GameObject* g = targets[t];
                // Only the components that answer this kind of contact hear it.
                if (!(g->contactCallbacks() & callback)) continue;
                const auto comps = g->components();
                for (std::size_t i = 0; i < comps.size(); ++i) {
                    Component* comp = comps[i].get();
                    if (!(comp->contactCallbacks() & callback) || !comp->isActiveAndEnabled()) continue;
                    if (!table.get(other->handle())) return;
                    if (e.trigger) {
                        if (e.begin) {
                            comp->onTriggerEnter(*other);
                        } else {
                            comp->onTriggerExit(*other);
                        }
                    } else {
                        const Collision2D col{self, other, &other->gameObject()};
                        if (e.begin) {
                            comp->onCollisionEnter(col);
                        } else {
                            comp->onCollisionExit(col);
                        }
                    }
                }
            }
        };
        deliver(e.a, e.b);
        deliver(e.b, e.a);
    }
    m.dispatching.clear();
}

RaycastHit2D PhysicsSystem::linecast(Vec2 from, Vec2 to, std::uint32_t layerMask) const {
    const Impl& m = *impl_;
    RaycastHit2D best;
    // A point that is no number would lie inside everything.
    if (!usable(from) || !usable(to)) return best;
    const b2Vec2 start = toB2(from);
    const Vec2 d = to - from;
    // The physics asserts on a ray it cannot give a direction.
    const bool hasDirection = d.x * d.x + d.y * d.y > 0;
    b2RayCastInput input;
    input.p1 = start;
    input.p2 = toB2(to);
    input.maxFraction = 1;
    // Box2D reports in no set order: keep the nearest.
    auto keep = [&](b2Fixture* f, float fraction) {
        if (!best.collider || fraction < best.fraction) {
            best = {Impl::colliderOf(f), fromB2((1.0f - fraction) * input.p1 + fraction * input.p2),
                    fraction};
        }
    };

    b2AABB segment;
    segment.lowerBound = b2Min(input.p1, input.p2);
    segment.upperBound = b2Max(input.p1, input.p2);
    // A collider that holds the start point is hit at the start.
    Collider2D* inside = nullptr;
    const bool few = m.visitFew(layerMask, segment, [&](b2Fixture* f) {
        if (f->TestPoint(start)) inside = Impl::colliderOf(f);
        return inside == nullptr;
    });
    if (few) {
        if (inside) return {inside, from, 0};
        if (!hasDirection) return best;
        m.visitFew(layerMask, segment, [&](b2Fixture* f) {
            b2RayCastOutput out;
            if (f->RayCast(&out, input, 0)) keep(f, out.fraction);
            return true;
        });
        return best;
    }

    struct PointQuery : b2QueryCallback {
        b2Vec2 p;
        std::uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!(f->GetFilterData().categoryBits & mask)) return true;
            if (f->TestPoint(p)) {
                found = Impl::colliderOf(f);
                return false;
            }
            return true;
        }
    } pq;
    pq.p = start;
    pq.mask = layerMask;
    b2AABB box;
    box.lowerBound = pq.p - b2Vec2(0.001f, 0.001f);
    box.upperBound = pq.p + b2Vec2(0.001f, 0.001f);
    m.b2.QueryAABB(&pq, box);
    if (pq.found) return {pq.found, from, 0};
    if (!hasDirection) return best;

    // The broad phase's own walk, with the layer looked at before the shape is.
    struct Ray {
        const b2BroadPhase* broadPhase;
        std::uint32_t mask;
        decltype(keep)* nearest;
        float RayCastCallback(const b2RayCastInput& in, int proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            if (!(f->GetFilterData().categoryBits & mask)) return in.maxFraction;
            b2RayCastOutput out;
            if (!f->RayCast(&out, in, proxy->childIndex)) return in.maxFraction;
            (*nearest)(f, out.fraction);
            return out.fraction;
        }
    } ray{&m.b2.GetContactManager().m_broadPhase, layerMask, &keep};
    m.b2.GetContactManager().m_broadPhase.RayCast(&ray, input);
    return best;
}

void PhysicsSystem::overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask,
                                     std::vector<Collider2D*>& out) const {
    if (!usable(centre) || !usable({radius, 0}) || radius < 0) return;
    const Impl& m = *impl_;
    b2CircleShape circle;
    circle.m_p.SetZero();
    circle.m_radius = radius;
    b2Transform xf;
    xf.Set(toB2(centre), 0);
    auto test = [&](b2Fixture* f) {
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            out.push_back(Impl::colliderOf(f));
        return true;
    };
    b2AABB box;
    box.lowerBound = toB2(centre) - b2Vec2(radius, radius);
    box.upperBound = toB2(centre) + b2Vec2(radius, radius);
    if (m.visitFew(layerMask, box, test)) return;
    struct Query : b2QueryCallback {
        std::uint32_t mask;
        decltype(test)* overlaps;
        bool ReportFixture(b2Fixture* f) override {
            return !(f->GetFilterData().categoryBits & mask) || (*overlaps)(f);
        }
    } q;
    q.mask = layerMask;
    q.overlaps = &test;
    m.b2.QueryAABB(&q, box);
}

Collider2D* PhysicsSystem::overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) const {
    thread_local std::vector<Collider2D*> hits;
    hits.clear();
    overlapCircleAll(centre, radius, layerMask, hits);
    return hits.empty() ? nullptr : hits.front();
}

void registerPhysicsComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<Rigidbody2D>();
    r.add<BoxCollider2D>();
    r.add<CircleCollider2D>();
}

} // namespace gb
