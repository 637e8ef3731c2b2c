#pragma once
// What every boss does the same way: it shows its health on the boss bar,
// senses the hero along two lines and walks to it like a monster, and when
// the hero is in reach picks one of its two or three attacks with equal
// chances, plays it, waits the animation's stored length, cleans up, pauses
// and faces the hero again. Hits take damage like a monster's (critical or
// not, one number each) and flash it red, but never knock it back, play no
// hurt animation and never stop its attack. At 0 health or below it dies once:
// the wave hears of it, an effect, the boss's experience, seven loot drops on
// one point, the next level opened when this was the highest open one, and
// after 2 s, while it is hidden, the win dialog and its removal. Bosses play
// no sounds and are not made tougher by the level.
//
// A boss (BossStoneGolem, BlazingAbyss, BossBloodSeeker, BossButcher,
// BossDoomFather, BossHellVanguard) derives from Boss and holds what differs:
// its fields, the animation of each attack, what an attack shows and hides,
// the pause after it, its animation events and whether a map edge stops it.
// It lists all its fields in its own order in fields().

#include "battle/context/DamageContracts.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/PlaysAnimations.h"
#include "platform/tween/Tween.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class SkeletonAnimation;
class Rigidbody2D;
class TrackEntry;

class Boss : public Component, public IHealthEnemy, public PlaysAnimations {
public:
    // The fields every boss shares; anim_atk2 is the second attack whatever
    // its animation is called.
    std::string anim_atk1 = "atk 1";
    std::string anim_atk2 = "atk 2";
    std::string anim_move = "move";
    float speed = 1; // world units per second
    float HP = 1000;
    float HpGoc = 1000; // the boss bar's full measure
    std::string current_anim;
    ComponentRef<SkeletonAnimation> ske;
    ComponentRef<Rigidbody2D> rigi;
    bool _dead = false;
    bool checkRight = false;
    bool checkLeft = false;
    bool checkAt = false; // an attack routine runs
    ObjectRef sightStart, sightLeft, sightRight;
    ObjectRef posDame; // where damage numbers, blood and loot appear
    TemplateRef effectDie;
    TemplateRef effectBlood;
    ObjectRef Target;           // the hero, found on the first frame
    RoutineHandle coroutineAtk; // the attack routine started last; never cleared

    Boss();
    void animationsPlayed(std::vector<Use>& out) const override;
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onCollisionExit(const Collision2D& c) override;

    // IHealthEnemy; the skill that landed the hit makes no difference.
    void TakeDamage(int heath, int skill) override;
    void State_Event(const TrackEntry& entry, std::string_view event);
    Routine Attack();
    // The win dialog, then the boss's removal (2 s after its death).
    void delayWin();

    void SetAnimation(std::string_view anim, bool loop);
    GameObject* SetEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child);

    // The pause after each attack: its animation and length.
    virtual const std::string& pauseAnimation() const = 0;
    virtual float pauseSeconds() const { return 1; }

protected:
    void ShootRaycast();
    void move();
    Routine ChangeColor();
    void faceTarget();
    // Toward where it faces: -1 when it looks left, +1 when right.
    float forward() const;
    float animationLength(std::string_view anim) const;
    // The fields from speed to posDame, in the order every boss declares them.
    void bodyFields(Fields& f);
    // A tween of its x by `distance` toward where it faces. One that would
    // push into a map edge the boss already stands against is over at once.
    TweenHandle charge(float distance, float seconds, Ease ease);
    // Shows or hides a child object of the boss (a hit volume, an effect).
    static void show(const ObjectRef& o, bool shown);
    // A projectile from `from`, pushed toward where the boss faces and put
    // away after `lifeTime` seconds (sooner if it ends itself).
    GameObject* shootForward(const TemplateRef& t, const ObjectRef& from, float impulse, float lifeTime);

    // What differs between the bosses.
    virtual int attackCount() const = 0;
    virtual const std::string& attackAnimation(int attack) const = 0;
    virtual void beginAttack(int /*attack*/) {} // before its animation starts
    virtual void endAttack(int /*attack*/) {}   // once its animation's time is up
    virtual void onAnimationEvent(std::string_view event) = 0;
    // The charge a map edge stops, if the boss has one.
    virtual TweenHandle* chargeStoppedByMapEdge() { return nullptr; }

private:
    void die();
    bool againstMapEdge(float direction) const;

    std::uint32_t playerMask_ = 0;
    // The map edges it touches now.
    std::array<ObjectRef, 4> edges_{};
};

} // namespace gb
