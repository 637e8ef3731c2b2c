#pragma once
// The hero in battle: running and facing by the joystick, the jump, the
// four-step ground combo, the air attack, three skills driven by the
// skeleton's animation events, taking hits, death and revival.
//
// One model for both heroes. Spartan and DarkNight (the "Warrior") derive
// from it and hold only what differs: their sounds and time scales, the
// combo pushes, their event tables, their hit boxes and weapon display.
//
// Commands arrive as named messages from the battle's buttons: "Jump",
// "NormalAttack", "Skill1Attack", "Skill2Attack", "Skill3Attack", and
// "Revival" once a second life is earned.

#include "battle/context/DamageContracts.h"
#include "battle/context/HeroStats.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/scene2d/PlaysAnimations.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class SkeletonAnimation;
class Rigidbody2D;
class TrackEntry;
class JoyStickNew;

class HeroController : public Component, public HeroStats, public IHealthPlayer, public PlaysAnimations {
public:
    // Fields in the order the hero classes declare them.
    ComponentRef<SkeletonAnimation> ske; // own skeleton, taken at creation
    ComponentRef<Rigidbody2D> rigi;      // own body, taken at creation
    std::string idleAnim = "stand";
    std::string moveAnim = "move";
    std::string jumpAnim = "jump";
    std::string atkInAirAnim = "atk in air";
    std::string combo1Anim = "combo 1", combo2Anim = "combo 2", combo3Anim = "combo 3",
                combo4Anim = "combo 4";
    std::string skill1Anim = "skill 1", skill2Anim = "skill 2", skill3Anim = "skill 3";
    std::string hitAnim = "landing"; // kept for the content; never played
    std::string dieAnim = "die";
    int hp = 0;
    int def = 0;
    std::string currenAnim; // last animation started on track 0
    bool _hit = false;      // kept for the content; never used
    bool _dead = false;
    bool _ground = false;
    bool _atk = false;
    float speed = 0.1f; // world units per rendered frame at full deflection
    float highJump = 9; // upward impulse of a jump
    ObjectRef groundCheck;
    ObjectRef posSkill1, posSkill2, posSkill3;
    ObjectRef posTruHP;
    ObjectRef boxCombo;
    // (DarkNight: boxComboThuong here.)
    std::vector<std::string> Ground; // names of the layers that count as ground
    TemplateRef FxSkill1, FxSkill2, FxSkill3;
    std::vector<std::string> slot; // skeleton slots of the equipped weapon
    // (Spartan: attachmentSpear, attachmentArmor; DarkNight: sttachmentSword here.)
    ComponentRef<JoyStickNew> joy; // the battle's joystick, found at creation
    ObjectRef obSkill1, obSkill3;  // reusable skill effects
    float fallMultiplier = 2.5f;
    float lowJumpMultiplier = 2;
    int noOfClicks = 0;
    float lastClickedTime = 0;
    float maxComboDelay = 2;
    bool checkJump = false;

    HeroController();

    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void animationsPlayed(std::vector<Use>& out) const override;

    // HeroStats
    int& heroHp() override { return hp; }
    int& heroDef() override { return def; }

    // Animation on track 0.
    void SetAnimation(std::string_view anim, bool loop);
    void SetAnimationAtk(std::string_view anim, float time);

    // Commands.
    void Jump();
    void NormalAttack();
    void Skill1Attack() { SkillAttack(1); }
    void Skill2Attack() { SkillAttack(2); }
    void Skill3Attack() { SkillAttack(3); }
    void Revival();

    // IHealthPlayer
    void TakeDamagePlayer(int health) override;

    // The skeleton's event handler.
    void State_Event(const TrackEntry& entry, std::string_view event);
    // Shows weapon i on the skeleton.
    virtual void Combine(int i) = 0;

    // Hero number: 0 Spartan, 1 DarkNight.
    virtual int heroNumber() const = 0;

    // +1 facing right, -1 facing left.
    float facing() const;

protected:
    // What differs between the two heroes.
    virtual int attackSound() const = 0;
    virtual float airAttackTimeScale() const = 0;
    virtual float skillTimeScale(int skill) const = 0;
    // The forward push before combo step k (1-4); 0 for none.
    virtual float comboPush(int step) const = 0;
    virtual float revivalOfferDelay() const = 0;
    virtual void onAnimationEvent(std::string_view event) = 0;
    // The hit boxes switched off when an attack ends.
    virtual void disableAttackBoxes();
    // The class's own fields, at their places in the order.
    virtual void fieldsAfterBoxCombo(Fields& /*f*/) {}
    virtual void attachmentFields(Fields& f) = 0;

    // Effect actions the event tables share.
    void strikeFeedback();
    // The reusable effect in `instance`, made from `fx` on first use (or
    // again after it was removed), placed at the anchor and shown.
    GameObject* placeReusableEffect(ObjectRef& instance, const TemplateRef& fx, const ObjectRef& anchor);
    void mirrorWithHero(GameObject* effect);
    // A tween of the hero to `to` at 20 world units per second.
    void dashTo(Vec3 to);
    // Shows or hides a child object as a whole.
    static void setBox(const ObjectRef& box, bool on);
    // Sets one slot's attachment; a name the skeleton lacks is reported.
    void showAttachment(std::size_t slotIndex, const std::vector<std::string>& names, int i);

private:
    void SkillAttack(int n);
    // The extra pull of a frame in the air (fallMultiplier falling, lowJumpMultiplier rising).
    void airborneGravity(float dt);
    void applySpeedBonus();
    Routine delayCheckJump();
    Routine ChangeColor();
    Routine ShowWatchVideo();

    std::uint32_t groundMask_ = 0;
    bool speedBonusDone_ = false;
};

} // namespace gb
