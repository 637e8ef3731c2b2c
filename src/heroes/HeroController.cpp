// The hero's fields, its set-up, the frame and physics-step logic, the jump
// and the animation on track 0.

#include "heroes/HeroController.h"

#include "battle/context/BattleContext.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "heroes/controls/JoyStickNew.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PrefStore.h"
#include "platform/scene2d/SkeletonAnimation.h"

namespace gb {

// Binds the battle's button messages once for both heroes. The handlers do no checking of their
// own: Jump, NormalAttack and SkillAttack each decide whether the hero's state allows the command.
HeroController::HeroController() {
    onMessage("Jump", [this] { Jump(); });
    onMessage("NormalAttack", [this] { NormalAttack(); });
    onMessage("Skill1Attack", [this] { Skill1Attack(); });
    onMessage("Skill2Attack", [this] { Skill2Attack(); });
    onMessage("Skill3Attack", [this] { Skill3Attack(); });
    onMessage("Revival", [this] { Revival(); });
}

void HeroController::fields(Fields& f) {
    f.shown("ske", ske).shown("rigi", rigi);
    f("idleAnim", idleAnim)("moveAnim", moveAnim)("jumpAnim", jumpAnim)("atkInAirAnim", atkInAirAnim);
    f("combo1Anim", combo1Anim)("combo2Anim", combo2Anim)("combo3Anim", combo3Anim)("combo4Anim", combo4Anim);
    f("skill1Anim", skill1Anim)("skill2Anim", skill2Anim)("skill3Anim", skill3Anim);
    f("hitAnim", hitAnim)("dieAnim", dieAnim)("hp", hp)("def", def)("currenAnim", currenAnim);
    f("_hit", _hit)("_dead", _dead)("_ground", _ground)("_atk", _atk)("speed", speed)("highJump", highJump);
    f("groundCheck", groundCheck)("posSkill1", posSkill1)("posSkill2", posSkill2)("posSkill3", posSkill3);
    f("posTruHP", posTruHP)("boxCombo", boxCombo);
    // The two virtual hooks let a derived class place its own fields mid-list, where its
    // declarations belong in the order. Moving a hook changes that order for its class.
    fieldsAfterBoxCombo(f);
    f("Ground", Ground)("FxSkill1", FxSkill1)("FxSkill2", FxSkill2)("FxSkill3", FxSkill3)("slot", slot);
    attachmentFields(f);
    f.shown("joy", joy);
    f("obSkill1", obSkill1)("obSkill3", obSkill3);
    f("fallMultiplier", fallMultiplier)("lowJumpMultiplier", lowJumpMultiplier)("noOfClicks", noOfClicks);
    f("lastClickedTime", lastClickedTime)("maxComboDelay", maxComboDelay)("checkJump", checkJump);
}

void HeroController::animationsPlayed(std::vector<Use>& out) const {
    // hitAnim is kept for the content but never played.
    out.insert(out.end(), {{"idleAnim", idleAnim},
                           {"moveAnim", moveAnim},
                           {"jumpAnim", jumpAnim},
                           {"atkInAirAnim", atkInAirAnim},
                           {"combo1Anim", combo1Anim},
                           {"combo2Anim", combo2Anim},
                           {"combo3Anim", combo3Anim},
                           {"combo4Anim", combo4Anim},
                           {"skill1Anim", skill1Anim},
                           {"skill2Anim", skill2Anim},
                           {"skill3Anim", skill3Anim},
                           {"dieAnim", dieAnim}});
}

// Gathers what the other methods rely on: the skeleton, the body, the joystick and the ground
// mask. A part that is not found leaves its reference empty, and the users of these references
// test for that.
void HeroController::awake() {
    if (auto* s = gameObject().getComponent<SkeletonAnimation>()) ske = s->refAs(s);
    if (auto* r = gameObject().getComponent<Rigidbody2D>()) rigi = r->refAs(r);
    if (auto* j = world().findObjectOfType<JoyStickNew>()) joy = j->refAs(j);
    // One bit per ground layer: indices 8 and 10 give 256 + 1024 = 1280. A name without a layer is
    // skipped, and with no names the mask stays 0.
    groundMask_ = 0;
    for (const std::string& name : Ground)
        if (const int i = world().layers().index(name); i >= 0) groundMask_ |= 1u << i;
    // The battle computes its skill odds before it creates the hero.
    applySpeedBonus();
    // The skills' effects are read and compiled with the battle, so a first skill does not
    // stall the fight reading them.
    for (const TemplateRef* fx : {&FxSkill1, &FxSkill2, &FxSkill3})
        prepareTemplate(*fx);
}

// Called from both awake and start, and the flag keeps the bonus from being applied twice. Without
// a battle the flag stays clear so that the later call can still do it. A value of 20 raises a
// speed of 0.1 to 0.12.
void HeroController::applySpeedBonus() {
    const BattleContext* battle = BattleContext::current();
    if (speedBonusDone_ || !battle) return;
    speedBonusDone_ = true;
    if (profile::passiveChosen(PrefStore::current(), heroNumber(), content::kSkillSpeed))
        speed = speed + speed * static_cast<float>(battle->numbers().XacSuatSkill7) / 100.f;
}

void HeroController::start() {
    // A hero placed before its battle controller gets the bonus here, before it first moves.
    applySpeedBonus();
    // Second try, for a joystick that did not exist yet when awake ran.
    if (!joy)
        if (auto* j = world().findObjectOfType<JoyStickNew>()) joy = j->refAs(j);
    if (SkeletonAnimation* s = ske.get())
        s->setEventCallback([this](const TrackEntry& e, std::string_view name) { State_Event(e, name); });
    // Combine is the derived class's: it maps the weapon index to attachment names and shows them
    // through showAttachment.
    Combine(profile::equippedWeapon(PrefStore::current(), heroNumber()));
}

float HeroController::facing() const {
    return gameObject().localScale().x > 0 ? 1.f : -1.f;
}

// Runs the hero's state for one frame. While _atk is set it just waits for the attack to finish,
// so the hero neither walks nor turns; otherwise it moves by the joystick and picks the animation
// on the ground, or adds the extra gravity in the air. When an attack ends, movement resumes with
// the next frame.
void HeroController::update() {
    // Running is counted per frame, not per second: a stopped game (paused,
    // or the revival offer open) must not let a held direction walk the hero.
    if (_dead || gameTime().timeScale <= 0) return;
    Vec3 s = gameObject().localScale();
    SkeletonAnimation* sk = ske.get();
    if (_atk) {
        const TrackEntry* e = sk ? sk->current(0) : nullptr;
        // A missing skeleton or an empty track counts as finished; otherwise _atk would stay set
        // and block every further command.
        if (!e || e->isComplete()) {
            _atk = false;
            // An air attack keeps its box and speed until the hero lands.
            if (currenAnim != atkInAirAnim) {
                if (sk) sk->setTimeScale(1);
                disableAttackBoxes();
            }
        }
    } else {
        const JoyStickNew* j = joy.get();
        const float h = j ? j->horizotal : 0.f;
        // At full deflection a speed of 0.1 gives 6 units per second at 60 frames per second, and
        // half that at 30.
        gameObject().translate({h * speed, 0, 0});
        if (_ground) {
            // Landing ends an air attack. This must come before the SetAnimation calls below,
            // which overwrite currenAnim and with it the sign that the air attack's box and time
            // scale are still active.
            if (currenAnim == atkInAirAnim) {
                setBox(boxCombo, false);
                if (sk) sk->setTimeScale(1);
            }
            if (h > 0) {
                SetAnimation(moveAnim, true);
                s.x = 1;
            } else if (h < 0) {
                SetAnimation(moveAnim, true);
                s.x = -1;
            } else {
                SetAnimation(idleAnim, true);
            }
        } else {
            if (h > 0) s.x = 1;
            if (h < 0) s.x = -1;
            airborneGravity(gameTime().deltaTime);
        }
    }
    // The scale was copied at the top, so the facing chosen above takes effect here in a single
    // write.
    gameObject().setLocalScale(s);
    // A pause of more than maxComboDelay seconds since the last ground attack drops the combo back
    // to step 1.
    if (gameTime().time - static_cast<double>(lastClickedTime) > static_cast<double>(maxComboDelay))
        noOfClicks = 0;
}

void HeroController::airborneGravity(float dt) {
    Rigidbody2D* body = rigi.get();
    PhysicsSystem* physics = PhysicsSystem::of(world());
    if (!body || !physics) return;
    const Vec2 v = body->velocity();
    float m = 0;
    if (v.y < 0) {
        m = fallMultiplier;
    } else if (v.y > 0) {
        m = lowJumpMultiplier;
    } else {
        return; // the top of the jump
    }
    // Physics already applies gravity once, so just the share above 1 is added. With gravity -10,
    // a multiplier of 2.5 and a 0.02 s frame, a fall gains an extra -10 * 1.5 * 0.02 = -0.3. A
    // multiplier of 1 adds nothing.
    const float g = physics->gravity().y;
    body->setVelocity({v.x, v.y + g * (m - 1) * dt});
}

// Refreshes _ground from a circle of radius 0.1 at the feet, tested against the ground layers
// alone. The check pauses while checkJump is set: right after take-off the feet still overlap the
// ground, and the hero would count as landed.
void HeroController::fixedUpdate() {
    if (_dead || checkJump) return;
    const GameObject* feet = groundCheck.get();
    const PhysicsSystem* physics = PhysicsSystem::of(world());
    if (!feet || !physics) return;
    const Vec3 p = feet->position();
    _ground = physics->overlapCircle({p.x, p.y}, 0.1f, groundMask_) != nullptr;
}

void HeroController::Jump() {
    if (_dead || _atk || !_ground) return;
    // Cleared by hand because the ground check pauses at take-off and would leave the old value,
    // allowing a second jump in the air.
    _ground = false;
    startRoutine(delayCheckJump());
    SetAnimation(jumpAnim, false);
    // The push lands with the next physics step, so this frame's airborne
    // step (here and in the frame logic) still sees the velocity from before
    // the jump: on level ground it changes nothing.
    if (Rigidbody2D* body = rigi.get()) body->addImpulseAtNextStep({0, highJump});
    airborneGravity(gameTime().deltaTime);
}

// Holds the ground check back for 0.1 s, long enough for the feet to leave the ground.
Routine HeroController::delayCheckJump() {
    checkJump = true;
    co_await wait(0.1f);
    checkJump = false;
}

void HeroController::SetAnimation(std::string_view anim, bool loop) {
    // update asks for the same animation frame after frame; without this test a loop would restart
    // each time and never get past its beginning.
    if (anim == currenAnim) return;
    if (SkeletonAnimation* sk = ske.get()) sk->setAnimation(0, anim, loop);
    // Recorded even without a skeleton, since update also uses the name to tell an air attack from
    // the rest.
    currenAnim = anim;
}

void HeroController::setBox(const ObjectRef& box, bool on) {
    if (GameObject* b = box.get()) b->setActive(on);
}

void HeroController::disableAttackBoxes() {
    setBox(boxCombo, false);
}

void HeroController::showAttachment(std::size_t slotIndex, const std::vector<std::string>& names, int i) {
    SkeletonAnimation* sk = ske.get();
    if (!sk || slotIndex >= slot.size()) return;
    // The index comes from the profile and the names from the hero's fields, so they may disagree:
    // three names allow 0 to 2, and 3 is logged while the weapon shown stays as it is. A hero with
    // too few slots is passed over silently above.
    if (i < 0 || i >= static_cast<int>(names.size())) {
        logError(gameObject().name() + ": no weapon attachment " + std::to_string(i) + " for slot \"" +
                 slot[slotIndex] + "\"");
        return;
    }
    const std::string& name = names[static_cast<std::size_t>(i)];
    if (!sk->setAttachment(slot[slotIndex], name)) {
        logError(gameObject().name() + ": the skeleton has no attachment \"" + name + "\" on slot \"" +
                 slot[slotIndex] + "\"");
    }
}

} // namespace gb
