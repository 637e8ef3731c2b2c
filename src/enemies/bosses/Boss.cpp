// The boss model shared by the six bosses: first frame and health bar,
// sensing and walking, the attack routine, map edges, hits and the death.

#include "enemies/bosses/Boss.h"

#include "battle/context/BattleContext.h"
#include "battle/context/HurtFlash.h"
#include "data/profile/Profile.h"
#include "enemies/EnemyRules.h"
#include "platform/core/Fields.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {
namespace {

constexpr float kBloodSeconds = 0.1f;
constexpr float kDeathEffectSeconds = 1;
constexpr int kDropsOnDeath = 7;
constexpr float kWinDelay = 2;

} // namespace

Boss::Boss() {
    // die schedules this handler by name through invoke, so the two strings must stay the same.
    onMessage("delayWin", [this] { delayWin(); });
}

void Boss::animationsPlayed(std::vector<Use>& out) const {
    static constexpr std::string_view kAttackFields[] = {"anim_atk1", "anim_atk2", "anim_atk3"};
    // Index k pairs a field name with attackAnimation(k), so an override must return anim_atk1 for
    // 0, anim_atk2 for 1 and so on. A boss with two attacks stops before anim_atk3.
    for (int k = 0; k < attackCount() && k < 3; ++k)
        out.push_back({kAttackFields[k], attackAnimation(k)});
    out.push_back({"anim_move", anim_move});
    // A boss that pauses in its walking animation, such as BossBloodSeeker, would otherwise report
    // that animation twice.
    if (pauseAnimation() != anim_move) out.push_back({"anim_stand", pauseAnimation()});
}

void Boss::bodyFields(Fields& f) {
    f("speed", speed)("HP", HP)("HpGoc", HpGoc)("current_anim", current_anim);
    f.shown("ske", ske).shown("rigi", rigi);
    f("_dead", _dead)("checkRight", checkRight)("checkLeft", checkLeft)("checkAt", checkAt);
    f("sightStart", sightStart)("sightLeft", sightLeft)("sightRight", sightRight)("posDame", posDame);
}

void Boss::awake() {
    if (auto* s = gameObject().getComponent<SkeletonAnimation>()) ske = s->refAs(s);
    if (auto* r = gameObject().getComponent<Rigidbody2D>()) rigi = r->refAs(r);
    playerMask_ = world().layers().mask({"Player"});
}

void Boss::start() {
    Target = world().findWithTag("Player");
    if (SkeletonAnimation* s = ske.get())
        s->setEventCallback([this](const TrackEntry& e, std::string_view name) { State_Event(e, name); });
    if (BattleContext* battle = BattleContext::current()) battle->bossHealthChanged(HP, HpGoc);
}

// ---- Every physics step ----

void Boss::fixedUpdate() {
    if (_dead) return;
    // Sensing goes on during an attack, but the results are acted on only while checkAt is clear,
    // so a hero who steps out of reach does not cut the attack short.
    ShootRaycast();
    if (!checkLeft && !checkRight && !checkAt) move();
    if ((checkLeft || checkRight) && !checkAt) {
        // Set before the routine starts, so that the following physics steps neither walk nor
        // start a second attack. Attack clears it as its last step.
        checkAt = true;
        coroutineAtk = startRoutine(Attack());
    }
}

void Boss::ShootRaycast() {
    const enemy::Sight s = enemy::senseHero(sightStart.get(), sightLeft.get(), sightRight.get(), playerMask_);
    checkLeft = s.left;
    checkRight = s.right;
}

void Boss::move() {
    SetAnimation(anim_move, true);
    enemy::walkToward(gameObject(), Target.get(), speed);
}

void Boss::faceTarget() {
    enemy::faceHero(gameObject(), Target.get());
}

float Boss::forward() const {
    // The facing sign is positive when the boss looks left, the reverse of the x axis, hence the
    // minus.
    return -enemy::facingSign(gameObject());
}

float Boss::animationLength(std::string_view anim) const {
    return enemy::duration(ske.get(), anim);
}

void Boss::SetAnimation(std::string_view anim, bool loop) {
    enemy::setAnimation(ske.get(), current_anim, anim, loop);
}

GameObject* Boss::SetEffect(const TemplateRef& ob, GameObject* where, float lifeTime, bool child) {
    return enemy::spawnEffect(ob, where, lifeTime, child);
}

void Boss::show(const ObjectRef& o, bool shown) {
    if (GameObject* g = o.get()) g->setActive(shown);
}

GameObject* Boss::shootForward(const TemplateRef& t, const ObjectRef& from, float impulse, float lifeTime) {
    const GameObject* at = from.get();
    if (!at) return nullptr;
    GameObject* shot = enemy::spawnAt(t, at->position());
    if (!shot) return nullptr;
    // pointProjectile is given the facing sign, which is forward() negated, while push needs the
    // true x direction. Facing left, forward() is -1, so an impulse of 40 becomes {-40, 0}.
    enemy::pointProjectile(shot, -forward());
    enemy::push(shot, {forward() * impulse, 0});
    pool::give(*shot, lifeTime);
    return shot;
}

Routine Boss::ChangeColor() {
    return hurtFlash(ske);
}

// ---- The attack ----

Routine Boss::Attack() {
    // The highest index is attackCount() - 1: a boss with three attacks draws 0, 1 or 2.
    const int attack = random::range(0, attackCount() - 1);
    const std::string& anim = attackAnimation(attack);
    // Runs before the animation starts, so what the attack needs is in place when the first
    // animation event arrives.
    beginAttack(attack);
    SetAnimation(anim, false);
    co_await wait(animationLength(anim));
    endAttack(attack);
    SetAnimation(pauseAnimation(), true);
    co_await wait(pauseSeconds());
    // Turning comes before checkAt is cleared, because the next attack takes its direction from
    // forward(). If the hero is still in reach, the next physics step starts that attack without
    // walking first.
    faceTarget();
    checkAt = false;
}

void Boss::State_Event(const TrackEntry&, std::string_view event) {
    onAnimationEvent(event);
}

// ---- Map edges ----

TweenHandle Boss::charge(float distance, float seconds, Ease ease) {
    GameObject& self = gameObject();
    const float direction = forward();
    // The goal is an absolute x worked out once: from x 3, facing left, a distance of 5 gives 3 +
    // (-1) * 5 = -2. Turning later does not change it.
    TweenHandle t = tween::moveX(self, self.position().x + direction * distance, seconds).ease(ease);
    // Already against the wall it charges at, it would be carried through.
    if (againstMapEdge(direction)) t.kill();
    return t;
}

bool Boss::againstMapEdge(float direction) const {
    const float x = gameObject().position().x;
    // The product is positive only for an edge ahead. With the boss at x 3 facing left, an edge at
    // 1 gives (1 - 3) * -1 = 2 and blocks, while one at 6 gives -3 and leaves it free to charge
    // away.
    for (const ObjectRef& e : edges_) {
        if (const GameObject* edge = e.get())
            if ((edge->position().x - x) * direction > 0) return true;
    }
    return false;
}

void Boss::onCollisionEnter(const Collision2D& c) {
    if (!c.otherObject || !c.otherObject->compareTag("limitmap")) return;
    // The edge goes into the first free slot. With all four taken it is not remembered, though it
    // still stops a charge below.
    for (ObjectRef& e : edges_) {
        if (!e) {
            e = ObjectRef(c.otherObject);
            break;
        }
    }
    // Only once it has ever attacked.
    if (coroutineAtk)
        if (TweenHandle* t = chargeStoppedByMapEdge()) t->kill();
}

void Boss::onCollisionExit(const Collision2D& c) {
    for (ObjectRef& e : edges_)
        if (e && e.get() == c.otherObject) e = ObjectRef();
}

// ---- Hits and the death ----

void Boss::TakeDamage(int heath, int /*skill*/) {
    // A boss already dying takes no more hits: it pays out and wins once.
    if (_dead) return;
    // The roll also takes the point for the damage number, which falls back to the origin when
    // posDame is not set.
    HP -= static_cast<float>(enemy::rollDamage(heath, posDame ? posDame->position().xy() : Vec2{}));
    if (BattleContext* battle = BattleContext::current()) battle->bossHealthChanged(HP, HpGoc);
    if (HP > 0) {
        SetEffect(effectBlood, posDame.get(), kBloodSeconds, true);
        startRoutine(ChangeColor());
    } else {
        die();
    }
}

void Boss::die() {
    BattleContext* battle = BattleContext::current();
    if (battle) battle->monsterDied();
    // From here on fixedUpdate and TakeDamage return at once, so no new attack starts and the
    // rewards below are paid once.
    _dead = true;
    GameObject& self = gameObject();
    // Not attached as a child, since the boss is deactivated further down and a child would vanish
    // with it.
    SetEffect(effectDie, &self, kDeathEffectSeconds, false);
    if (battle) battle->grantBossExp();
    const Vec2 at = (posDame ? posDame->position() : self.position()).xy();
    // The battle test sits in the loop condition, so without a current battle nothing drops, yet
    // the level is still recorded as won.
    for (int i = 0; battle && i < kDropsOnDeath; ++i)
        battle->dropLoot(at);
    // Beating the highest level open to this hero opens the next one.
    PrefStore& prefs = PrefStore::current();
    profile::winLevel(prefs, profile::selectedHero(prefs), profile::level(prefs));
    // The boss is only hidden here, not destroyed: delayWin is its own method and has to find it
    // alive 2 s later.
    self.setActive(false);
    invoke("delayWin", kWinDelay);
}

void Boss::delayWin() {
    if (BattleContext* battle = BattleContext::current()) battle->levelWon();
    // Kept last, as the component goes with its object.
    world().destroy(&gameObject());
}

} // namespace gb
