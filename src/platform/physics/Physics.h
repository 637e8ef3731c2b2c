#pragma once
// 2D physics for scene objects, on Box2D: a Rigidbody2D makes an object a
// body; collider components on it or on any child below it attach to that
// nearest body (or, with no body above them, to a static body of their own).
// Moving an object moves its body; a dynamic body's motion moves its object.
// Trigger and collision begin/end are delivered to the components of both
// objects after each step. Layers filter contacts (a matrix in data) and
// the line and circle queries.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/World.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace gb {

class JsonReader;
class PhysicsSystem;

class Rigidbody2D : public Component {
    GB_COMPONENT(Rigidbody2D)
public:
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    bool freezeRotation = true;
    bool bullet = false;

    void fields(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Impulse: an instant change of velocity of impulse / mass.
    void addImpulse(Vec2 impulse);
    // The same change of velocity, made at the start of the next physics
    // step; until then velocity() still reads the velocity from before.
    void addImpulseAtNextStep(Vec2 impulse);
    // A force applied during the next physics step only.
    void addForce(Vec2 force);
    void wakeUp();
    // Walks: x changes by `vx` a second through the physics steps, as if the body were moved
    // that far each step, with no friction taking any of it (gravity still pulls it, a wall still
    // stops it, and placing the object still places it). Kept until stopWalking().
    void walk(float vx);
    // Ends a walk: x stays where the steps left it.
    void stopWalking();
    bool walking() const { return walking_; }

    b2Body* body() const { return body_; }

private:
    friend class PhysicsSystem;
    b2Body* body_ = nullptr;
    Vec2 pendingImpulse_{};
    bool walking_ = false;
    Vec2 lastPos_{};
    float lastAngle_ = 0;
};

// Collider sizes the physics can simulate, in world units: a box side or a
// circle radius outside them is a load problem.
inline constexpr float kMinColliderExtent = 0.01f;
inline constexpr float kMaxColliderExtent = 10000.f;
// Body settings beyond which the physics' sums overflow.
inline constexpr float kMaxBodyMass = 1e6f;
inline constexpr float kMaxGravityScale = 1000.f;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};

    void onEnable() override;
    void onDisable() override;
    // The object whose body this collider is attached to (itself if static).
    GameObject* attachedBodyObject() const;
    Rigidbody2D* attachedRigidbody() const { return rigidbody_.get(); }

protected:
    void commonFields(Fields& f);

private:
    friend class PhysicsSystem;
    // Shape points in the collider object's own space (box corners or the circle).
    virtual void shapeInLocal(std::vector<Vec2>& points, float& radius) const = 0;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownStaticBody_ = nullptr;
    ComponentRef<Rigidbody2D> rigidbody_;
    std::array<float, 9> builtKey_{}; // the pose the fixture was built for
    // For a collider on its body's own object: the turn and scale of its pose and its shape in
    // its own space when the fixture was last fitted. While they hold, the step has nothing to
    // fit (moving the body moves the fixture).
    std::array<float, 5> fittedPose_{};
    std::array<Vec2, 4> fittedLocal_{};
    float fittedRadius_ = 0;
    std::size_t fittedCount_ = 0;
};

class BoxCollider2D : public Collider2D {
    GB_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};
    void fields(Fields& f) override;

private:
    void shapeInLocal(std::vector<Vec2>& points, float& radius) const override;
};

class CircleCollider2D : public Collider2D {
    GB_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;
    void fields(Fields& f) override;

private:
    void shapeInLocal(std::vector<Vec2>& points, float& r) const override;
};

struct Collision2D {
    Collider2D* collider = nullptr; // this side
    Collider2D* other = nullptr;
    GameObject* otherObject = nullptr;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The physics world of a World; add it with World::addSystem.
class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    static PhysicsSystem* of(World& w) { return w.system<PhysicsSystem>(); }

    void setGravity(Vec2 g);
    Vec2 gravity() const;
    // Layers a and b never touch.
    void setIgnore(int layerA, int layerB, bool ignore = true);
    bool collides(int layerA, int layerB) const;
    // Reads {"gravity": [x, y], "layers": [names], "ignore": [[a, b], ...]};
    // false after reporting a problem through `reader`.
    bool configure(const nlohmann::json& j, JsonReader& reader);

    // The first collider on `layerMask` along the segment (one that contains
    // the start counts, at the start). Sensors count.
    RaycastHit2D linecast(Vec2 from, Vec2 to, std::uint32_t layerMask) const;
    // The first collider on `layerMask` overlapping the circle.
    Collider2D* overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask) const;
    void overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask,
                          std::vector<Collider2D*>& out) const;

    void fixedStep(float dt) override;
    void afterFixedStep() override;
    void objectDestroyed(GameObject& o) override;

    // Used by the components.
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);

    std::size_t bodyCount() const;

    // Where the steps' time went, summed since the last reset: the whole step (bodies and
    // colliders synced, the solver, objects moved, contacts sorted) and the solver alone.
    struct Timing {
        double stepSeconds = 0;
        double solverSeconds = 0;
        std::uint64_t steps = 0;
    };
    const Timing& timing() const;
    void resetTiming();

private:
    static bool fittedAsBefore(Collider2D& c, const GameObject& self, std::vector<Vec2>& local);
    static void rememberFit(Collider2D& c, const GameObject& self, const Rigidbody2D* rb,
                            const std::vector<Vec2>& local, float radius);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

void registerPhysicsComponents();

} // namespace gb
