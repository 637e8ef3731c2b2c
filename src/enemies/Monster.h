#pragma once
// What every monster of the battle does the same way, whatever its kind:
// it looks for the hero along two horizontal lines, walks to it, turns to
// face it, takes hits (critical or not) with a floating number, is knocked
// back, flashes red, may be healed by the others, and dies exactly once.
//
// A kind (EnemyWalk, EnemyMutan, EnemyBow, EnemyFly) derives from Monster and
// holds only what differs: its own fields, its attack routine, which
// animation events it answers, when a hit knocks it back, whether it listens
// for healing, and how it senses and moves when that is not the walker's way.
//
// Facing: the art looks left at x scale +1; -1 mirrors it to look right.
// Child points (sight lines, posTakeDame, boxDamage) mirror with it.

#include "battle/context/DamageContracts.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/PlaysAnimations.h"
#include "services/EventDispatcher.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gb {

class SkeletonAnimation;
class Rigidbody2D;
class TrackEntry;

class Monster : public Component, public IHealthEnemy, public PlaysAnimations {
public:
    // The fields every kind shares. Each kind lists them, with its own, in
    // its own order (see its fields()).
    ComponentRef<SkeletonAnimation> ske; // own skeleton, taken at creation
    ComponentRef<Rigidbody2D> rigi;      // own body, taken at creation
    std::string anim_Atk = "atk";
    std::string anim_Idle = "stand";
    std::string anim_Hit = "hit";
    std::string anim_Move = "move";
    std::string anim_RetroGrade = "move2"; // backing off (fliers never do)
    std::string current_anim;              // the animation started last on track 0
    ObjectRef Target;                      // the hero, found on the first frame
    float speed = 1;                       // world units per second; also the length of a back-off
    float HP = 100;
    float HPGoc = 100; // maximum health
    bool _dead = false;
    bool _hit = false; // a stagger's knock-back is running
    ObjectRef posTakeDame;
    ObjectRef boxDamage; // carries the attack's trigger volume, off unless opened
    TemplateRef effectBlood;
    TemplateRef effectDie;
    bool checkLeft = false;
    bool checkRight = false;
    bool checkAt = false; // an attack runs, or a knock-back that cut one has not ended
    ObjectRef sightStart, sightAtkLeft, sightAtkRight;
    RoutineHandle coroutineAtk; // the attack routine started last; never cleared
    int hit = 0;                // the last stagger roll (archers and fliers count hits survived in it)
    // Up to this many world units off both sensing lines, a different share
    // for each monster on the field, so a wave stops at staggered distances
    // instead of piling onto one point (0: every monster senses as drawn).
    float reachSpread = 0;

    ~Monster() override;
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    // Every monster that has woken and is not deleted, in any world, in no order: the monsters
    // on the field are found among these instead of by a search of every object.
    static std::span<Monster* const> awakeMonsters();
    // In its world now: its object and every one above it active and not being removed.
    bool onField() const;
    void animationsPlayed(std::vector<Use>& out) const override;

    // IHealthEnemy: a hit of `heath` points by the hero's attack `skill`
    // (0 the normal attack, 1-3 the skills).
    void TakeDamage(int heath, int skill) override;
    // One healing step (the OnHealing callback).
    void resHP();
    // Every animation event of the skeleton arrives here.
    void State_Event(const TrackEntry& entry, std::string_view event);

    // Starts `anim` on track 0 unless it is the one started last.
    void SetAnimation(std::string_view anim, bool loop);
    // Spawns `ob` at `where`, following it when `child`, removed after `lifeTime`.
    GameObject* SetEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child);

    // Facing left (x scale > 0), the way the art is drawn.
    bool facesLeft() const;
    // World units this monster's sensing lines are short of the drawn ones.
    float reachTrim() const;

protected:
    // The fields every kind lists first, from ske to posTakeDame (with
    // anim_RetroGrade when the kind backs off), and the sensing fields.
    void headFields(Fields& f, bool backsOff);
    void sightFields(Fields& f);
    // Registers resHP on OnHealing (kinds that are healed by the others).
    void Listener();
    void ShootRaycast();
    void move();
    // Knock-back away from the hero; skills 1 and 3 also lift by 0.5.
    void ReceveidHit(int skil);
    Routine ChangeColor();
    // Scale -1 when the hero is at or right of the monster, else +1.
    void faceTarget();
    // Enables or disables the trigger volume carried by boxDamage.
    void setBoxOpen(bool open);
    // The stored length of one of its animations.
    float animationLength(std::string_view anim) const;
    // Backs off without turning: x moves by `speed` away from where it faces
    // over 1 s while `anim` loops.
    Routine backOff(std::string_view anim);
    // The 1-in-6 stagger roll of walkers and mutants: a stagger knocks back
    // with the hit's skill; otherwise skill 3 (and skill 1 too when
    // `skill1Moves`) knocks back as skill 3 does.
    void rollStagger(int skill, bool skill1Moves);
    // The archers' and fliers' rule: `hit` counts the hits survived and every
    // fourth knocks back with the hit's skill; otherwise only skill 3 does.
    void countHitsToKnockBack(int skill);
    void playSound(int clip) const;
    Vec2 damagePoint() const;

    // What differs between the kinds.
    virtual void sense() { ShootRaycast(); } // every physics step, before deciding
    virtual void walk() { move(); }          // while nothing is sensed and no attack runs
    virtual bool copiesBaseHealthAtCreation() const { return false; } // HPGoc = HP when made
    virtual bool healedByOthers() const { return false; }
    virtual void firstFrameDone() {} // the last of the first-frame steps
    virtual Routine attack() = 0;    // started when the hero comes into reach
    virtual void onAnimationEvent(std::string_view event) = 0;
    virtual void knockBackOnHit(int skill) = 0;               // a hit it survives
    virtual void attackCutShort() {}                          // a knock-back stopped a started attack
    virtual bool knockBackEndsSlides() const { return true; } // a knock-back ends tweens moving its x

private:
    void die();
    Observer::Callback healingCallback();
    void stopListening();
    // The share of reachSpread least taken by the other monsters on the field.
    void takeReachSlot();
    Vec2 sightEnd(Vec2 start, const GameObject& end) const;

    std::uint32_t playerMask_ = 0;
    bool listening_ = false;
    int reachSlot_ = 0;
};

} // namespace gb
