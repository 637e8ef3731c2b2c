// The monster model shared by every kind: first-frame set-up, sensing and
// walking, hits, knock-backs, the red flash, healing and death.

#include "enemies/Monster.h"

#include "battle/context/BattleContext.h"
#include "battle/context/HurtFlash.h"
#include "data/profile/Profile.h"
#include "enemies/EnemyRules.h"
#include "platform/core/AwakeList.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/SkeletonAnimation.h"
#include "platform/tween/Tween.h"
#include "services/SoundAndMusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace gb {
namespace {

// Sound effect clips.
constexpr int kSoundDeath = 3;
constexpr int kSoundKnockBack = 6;

constexpr float kKnockBackDistance = 0.5f;
constexpr float kKnockBackLift = 0.5f;
constexpr float kKnockBackSeconds = 0.4f;

// Every level adds this much health, times the square root of its number.
constexpr float kHealthPerLevelRoot = 500;
constexpr float kHealAmount = 10;
constexpr float kHealEffectSeconds = 2;
constexpr float kBloodSeconds = 0.1f;
constexpr float kDeathEffectSeconds = 1;
constexpr int kEffectsReady = 8; // blood and death smoke built with the first monster of a kind

// Shares of reachSpread, in the order they are handed out: the ends first,
// then the gaps between.
constexpr std::array<float, 5> kReachShares = {0, 1, 0.5f, 0.25f, 0.75f};

} // namespace

void Monster::headFields(Fields& f, bool backsOff) {
    f.shown("ske", ske).shown("rigi", rigi);
    f("anim_Atk", anim_Atk)("anim_Idle", anim_Idle)("anim_Hit", anim_Hit)("anim_Move", anim_Move);
    if (backsOff) f("anim_RetroGrade", anim_RetroGrade);
    f("current_anim", current_anim)("Target", Target)("speed", speed);
    f("HP", HP)("HPGoc", HPGoc)("_dead", _dead)("_hit", _hit)("posTakeDame", posTakeDame);
}

void Monster::sightFields(Fields& f) {
    f("checkLeft", checkLeft)("checkRight", checkRight)("checkAt", checkAt);
    f("sightStart", sightStart)("sightAtkLeft", sightAtkLeft)("sightAtkRight", sightAtkRight);
}

Monster::~Monster() {
    AwakeList<Monster>::remove(this);
}

std::span<Monster* const> Monster::awakeMonsters() {
    return AwakeList<Monster>::all();
}

bool Monster::onField() const {
    return gameObject().activeAndNotRemoved();
}

void Monster::awake() {
    AwakeList<Monster>::add(this);
    // What no field carries, as a new monster has it (a pooled one wakes again for each life).
    coroutineAtk = {};
    reachSlot_ = 0;
    if (auto* s = gameObject().getComponent<SkeletonAnimation>()) ske = s->refAs(s);
    if (auto* r = gameObject().getComponent<Rigidbody2D>()) rigi = r->refAs(r);
    if (copiesBaseHealthAtCreation()) HPGoc = HP;
    playerMask_ = world().layers().mask({"Player"});
    // Blood and death smoke for half the monsters woken (those kept in pools among them): a crowd
    // that arrived has them ready.
    const int share = static_cast<int>(awakeMonsters().size()) / 2;
    pool::reserve(effectBlood, std::max(kEffectsReady, share));
    pool::reserve(effectDie, std::max(kEffectsReady, share));
}

void Monster::start() {
    // Deeper levels make every monster tougher.
    const int level = profile::level(PrefStore::current());
    HPGoc = HPGoc + kHealthPerLevelRoot * std::sqrt(static_cast<float>(level));
    HP = HPGoc;
    if (healedByOthers()) Listener();
    Target = world().findWithTag("Player");
    takeReachSlot();
    if (SkeletonAnimation* s = ske.get())
        s->setEventCallback([this](const TrackEntry& e, std::string_view name) { State_Event(e, name); });
    firstFrameDone();
}

void Monster::onDestroy() {
    // No callback may outlive its monster.
    stopListening();
}

void Monster::stopListening() {
    if (listening_ && Observer::EventDispatcher::HasInstance())
        Observer::EventDispatcher::Instance().RemoveListener(Observer::EventID::OnHealing, healingCallback());
    listening_ = false;
}

Observer::Callback Monster::healingCallback() {
    return Observer::Callback{handle(), "resHP", [this](const void*) { resHP(); }};
}

void Monster::Listener() {
    Observer::EventDispatcherExtension::RegisterListener(*this, Observer::EventID::OnHealing,
                                                         healingCallback());
    listening_ = true;
}

void Monster::takeReachSlot() {
    if (reachSpread <= 0) return;
    std::array<int, kReachShares.size()> taken{};
    for (const Monster* m : awakeMonsters()) {
        if (m != this && &m->gameObject().world() == &gameObject().world() && m->onField() && !m->_dead &&
            m->reachSpread > 0)
            ++taken[static_cast<std::size_t>(m->reachSlot_)];
    }
    reachSlot_ = static_cast<int>(std::min_element(taken.begin(), taken.end()) - taken.begin());
}

float Monster::reachTrim() const {
    return reachSpread * kReachShares[static_cast<std::size_t>(reachSlot_)];
}

Vec2 Monster::sightEnd(Vec2 start, const GameObject& end) const {
    const Vec2 e = end.position().xy();
    const Vec2 d = e - start;
    const float length = d.length();
    // A line is never cut to less than half of itself.
    const float trim = std::min(reachTrim(), length * 0.5f);
    return length > 0 ? start + d * ((length - trim) / length) : e;
}

bool Monster::facesLeft() const {
    return enemy::facesLeft(gameObject());
}

void Monster::faceTarget() {
    enemy::faceHero(gameObject(), Target.get());
}

void Monster::setBoxOpen(bool open) {
    if (GameObject* box = boxDamage.get())
        if (auto* volume = box->getComponent<Collider2D>()) volume->setEnabled(open);
}

float Monster::animationLength(std::string_view anim) const {
    return enemy::duration(ske.get(), anim);
}

void Monster::animationsPlayed(std::vector<Use>& out) const {
    out.insert(
        out.end(),
        {{"anim_Atk", anim_Atk}, {"anim_Idle", anim_Idle}, {"anim_Hit", anim_Hit}, {"anim_Move", anim_Move}});
}

void Monster::SetAnimation(std::string_view anim, bool loop) {
    enemy::setAnimation(ske.get(), current_anim, anim, loop);
}

GameObject* Monster::SetEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child) {
    return enemy::spawnEffect(ob, where, lifeTime, child);
}

void Monster::playSound(int clip) const {
    if (SoundAndMusic::ins) SoundAndMusic::ins->SelectSound(clip);
}

Vec2 Monster::damagePoint() const {
    const GameObject* p = posTakeDame.get();
    return (p ? p->position() : gameObject().position()).xy();
}

// ---- Every physics step ----

void Monster::fixedUpdate() {
    Rigidbody2D* body = rigi.get();
    if (_dead) {
        if (body) body->stopWalking();
        return;
    }
    sense();
    if (!checkLeft && !checkRight && !checkAt) {
        walk();
    } else if (body) {
        body->stopWalking(); // what moves it now (a back-off, a lunge, a knock-back) places it
    }
    if ((checkLeft || checkRight) && !checkAt) {
        checkAt = true;
        coroutineAtk = startRoutine(attack());
    }
}

void Monster::ShootRaycast() {
    checkLeft = checkRight = false;
    const GameObject* from = sightStart.get();
    if (!from) return;
    const Vec2 start = from->position().xy();
    const GameObject* left = sightAtkLeft.get();
    const GameObject* right = sightAtkRight.get();
    checkLeft = left && enemy::lineSeesHero(start, sightEnd(start, *left), playerMask_);
    checkRight = right && enemy::lineSeesHero(start, sightEnd(start, *right), playerMask_);
}

void Monster::move() {
    SetAnimation(anim_Move, true);
    enemy::walkToward(gameObject(), rigi.get(), Target.get(), speed);
}

Routine Monster::backOff(std::string_view anim) {
    SetAnimation(anim, true);
    GameObject& self = gameObject();
    // Facing left, it backs off to the right, and the other way round.
    tween::moveX(self, self.position().x + enemy::facingSign(self) * speed, 1);
    co_await wait(1);
}

// ---- Hits ----

void Monster::TakeDamage(int heath, int skill) {
    // A monster already dying (its removal waits for the end of the frame)
    // takes no more hits, so it dies and pays out exactly once.
    if (_dead) return;
    HP -= static_cast<float>(enemy::rollDamage(heath, damagePoint()));
    if (HP > 0) {
        knockBackOnHit(skill);
        SetAnimation(anim_Hit, false);
        SetEffect(effectBlood, posTakeDame.get(), kBloodSeconds, true);
        startRoutine(ChangeColor());
    } else {
        die();
    }
}

void Monster::rollStagger(int skill, bool skill1Moves) {
    hit = random::range(0, 5);
    if (hit == 0) {
        _hit = true;
        ReceveidHit(skill);
    } else if (skill == 3 || (skill1Moves && skill == 1)) {
        ReceveidHit(3);
    }
}

void Monster::countHitsToKnockBack(int skill) {
    constexpr int kHitsPerKnockBack = 4;
    if (++hit >= kHitsPerKnockBack) {
        hit = 0;
        _hit = true;
        ReceveidHit(skill);
    } else if (skill == 3) {
        ReceveidHit(3);
    }
}

void Monster::ReceveidHit(int skil) {
    playSound(kSoundKnockBack);
    if (coroutineAtk) {
        stopRoutine(coroutineAtk); // nothing happens if it has already ended
        attackCutShort();
    }
    GameObject& self = gameObject();
    // A back-off (or an earlier knock-back) still sliding the monster would
    // fight this one over x and snap it when it ends.
    if (knockBackEndsSlides())
        if (TweenSystem* tweens = TweenSystem::of(world())) tweens->killHorizontalMovesOf(self);
    const Vec3 p = self.position();
    const GameObject* hero = Target.get();
    const float heroX = hero ? hero->position().x : p.x;
    // Away from the hero; at the hero's own x it goes right.
    const float dx = p.x < heroX ? -kKnockBackDistance : kKnockBackDistance;
    const float dy = (skil == 1 || skil == 3) ? kKnockBackLift : 0.f;
    tween::moveTo(self, {p.x + dx, p.y + dy, 0}, kKnockBackSeconds).onComplete([this] {
        _hit = false;
        checkAt = false;
    });
}

Routine Monster::ChangeColor() {
    return hurtFlash(ske);
}

void Monster::die() {
    BattleContext* battle = BattleContext::current();
    playSound(kSoundDeath);
    if (battle) battle->dropLoot(damagePoint());
    if (battle) battle->monsterDied();
    _dead = true;
    // A dead monster heals no more; one from a pool is not destroyed but kept for its next life.
    stopListening();
    SetEffect(effectDie, &gameObject(), kDeathEffectSeconds, false);
    if (battle) battle->grantKillExp();
    world().destroy(&gameObject());
}

// ---- Healing and events ----

void Monster::resHP() {
    if (_dead || HP >= HPGoc) return;
    if (const BattleContext* battle = BattleContext::current())
        SetEffect(battle->healEffect(), &gameObject(), kHealEffectSeconds, true);
    HP += kHealAmount; // may go past the maximum
}

void Monster::State_Event(const TrackEntry&, std::string_view event) {
    onAnimationEvent(event);
}

} // namespace gb
