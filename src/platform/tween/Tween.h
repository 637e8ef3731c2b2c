#pragma once
// Tweens of an object's position, x, y, local x/y or scale, or of any float
// through a setter (an image's fill, a camera's size). A tween belongs to
// its target object and dies quietly with it.
//
//   tween::moveTo(go, dest, 0.4f).onComplete([this] { checkAt = false; });
//   tween::moveY(icon, y + 0.2f, 1).ease(Ease::Linear).yoyoForever();

#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SlotPool.h"
#include "platform/core/World.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gb {

class TweenSystem;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* s, std::uint32_t index, std::uint32_t gen) : sys_(s), index_(index), gen_(gen) {}

    TweenHandle& ease(Ease e);
    TweenHandle& yoyoForever();
    TweenHandle& realtime(bool r = true);
    TweenHandle& onComplete(std::function<void()> f);
    void pause();
    void resume();
    void kill();
    bool active() const;
    std::uint32_t index() const { return index_; }

private:
    TweenSystem* sys_ = nullptr;
    std::uint32_t index_ = 0, gen_ = 0;
};

class TweenSystem : public WorldSystem {
public:
    enum class Property : std::uint8_t { Position, X, Y, LocalX, LocalY, Scale, Value };

    TweenSystem() = default;
    static TweenSystem* of(World& w) { return w.system<TweenSystem>(); }

    TweenHandle add(GameObject& target, Property p, Vec3 to, float duration);
    TweenHandle addValue(GameObject& owner, float from, float to, float duration,
                         std::function<void(float)> apply);
    void killAllOf(const GameObject& target);
    // Kills the target's tweens that move its x (position, x, local x).
    void killHorizontalMovesOf(const GameObject& target);
    std::size_t activeCount() const { return active_; }

    void afterUpdate() override;
    void objectDestroyed(GameObject& o) override { killAllOf(o); }

private:
    friend class TweenHandle;
    struct Tween {
        bool paused = false;
        bool realtime = false;
        bool yoyo = false;
        bool forward = true;
        Property prop = Property::Position;
        Ease ease = Ease::OutQuad;
        ObjectRef target;
        Vec3 from{}, to{};
        float duration = 0;
        float elapsed = 0;
        std::function<void(float)> apply;
        std::function<void()> complete;
    };
    Tween* get(std::uint32_t index, std::uint32_t gen);
    TweenHandle make(GameObject& target, Property p, Vec3 from, Vec3 to, float duration);
    void applyAt(Tween& t, float k);
    void release(std::uint32_t index);

    SlotPool<Tween> tweens_;
    std::size_t active_ = 0;
};

namespace tween {
TweenHandle moveTo(GameObject& o, Vec3 to, float duration);
TweenHandle moveX(GameObject& o, float x, float duration);
TweenHandle moveY(GameObject& o, float y, float duration);
TweenHandle moveLocalX(GameObject& o, float x, float duration);
TweenHandle moveLocalY(GameObject& o, float y, float duration);
TweenHandle scaleTo(GameObject& o, Vec3 to, float duration);
TweenHandle value(GameObject& owner, float from, float to, float duration, std::function<void(float)> apply);
} // namespace tween

} // namespace gb
