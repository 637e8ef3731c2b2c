#pragma once
// The controller of the battle scene, one per battle, reached through
// GameManager::instance. It is a facade: it holds the battle's fields under
// their game names (the scene sets them, dumps show them) and offers the
// battle's operations, while each concern lives in a part of its own:
//
//   Hud             the status panel, the action buttons' look, the boss bar, the diamond panel
//   WaveFlow        waves, spawning, the gates between waves, the boss's entry, the win
//   ManaPool        mana and its regeneration
//   SkillCharge     skill costs, cooldowns and countdowns
//   BattleFeedback  floating numbers and notices
//   BattleRewards   experience, the level-up, loot and diamonds
//   HeroRestore     the potions the hero picks up
//   BattleDialogs   the win, loss and level-up dialogs
//   PauseMenu       pause and settings
//   RevivalOffer    the offer to go on when the hero falls
//   LeaveBattle     home, replay and the next level
//
// Fighters reach the battle through BattleContext (battle/context), which
// the controller implements; they never include this header.

#include "battle/BattleIdentity.h"
#include "battle/context/BattleContext.h"
#include "battle/dialogs/BattleDialogs.h"
#include "battle/dialogs/LeaveBattle.h"
#include "battle/dialogs/PauseMenu.h"
#include "battle/dialogs/RevivalOffer.h"
#include "battle/feedback/BattleFeedback.h"
#include "battle/hud/Hud.h"
#include "battle/restore/HeroRestore.h"
#include "battle/rewards/BattleRewards.h"
#include "battle/skills/ManaPool.h"
#include "battle/skills/SkillCharge.h"
#include "battle/waves/WaveFlow.h"
#include "data/DataGame.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/scene2d/ShakeStack.h"

#include <vector>

namespace gb {

class GameManager : public Component,
                    public BattleContext,
                    public LevelUpListener,
                    public BattleIdentity,
                    public CombatNumbers,
                    public HudFields,
                    public WaveFields,
                    public SkillFields,
                    public FeedbackFields,
                    public RewardFields,
                    public DialogFields {
    GB_COMPONENT(GameManager)
public:
    static GameManager* instance;

    // Set-up references of the scene (the parts' own are in their fields).
    std::vector<TemplateRef> Hero; // the hero templates, by hero
    ObjectRef posSummonHero;
    struct LopBgMap {
        SpriteRef bg1, bg2;
    };
    struct NhanVat {
        std::vector<LopBgMap> sl; // by map id
    };
    std::vector<NhanVat> mapbg12; // the background pairs, by hero
    ObjectRef bg1, bg2;           // the two background layers
    ObjectRef hieuUng;            // the ambient effect shown now and then
    ShakePreset shake;            // the camera shake of the heroes' strong attacks
    TemplateRef recoveryEnemy;    // the effect on a monster that heals

    GameManager();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Waves.
    void OpenWave(int wave) { waves_.OpenWave(wave); }
    void sinhQuai() { waves_.sinhQuai(); }
    void MonsterDie() { waves_.MonsterDie(); }
    Routine CheckNewWave() { return waves_.CheckNewWave(); }
    Routine DelayShowWin() { return waves_.DelayShowWin(); }

    // Floating numbers.
    void TruHpMain(Vec2 pos, int count) { feedback_.showNumber(HitNumber::HeroLoss, pos, count); }
    void TruHpEnemy(Vec2 pos, int count) { feedback_.showNumber(HitNumber::EnemyLoss, pos, count); }
    void TruHpCrit(Vec2 pos, int count) { feedback_.showNumber(HitNumber::Critical, pos, count); }
    std::uint64_t numbersShown() const { return feedback_.numbersShown(); }

    // Bars and skills.
    void FillAmoutHP(int hp) { hud_.showHealth(hp, Health); }
    void FillAmountMana(int mana) { mana_.FillAmountMana(mana); }
    void FillHpBoss(float hp, float hpGoc) { hud_.showBossHealth(hp, hpGoc); }
    void HoiSkill(int idskill) { skills_.HoiSkill(idskill); }
    void HoiMau(int i) { restore_.HoiMau(i); }
    void HoiMana(int i) { restore_.HoiMana(i); }

    // Kills and loot.
    void FillExpEnemy() { rewards_.FillExpEnemy(); }
    void FillExpBoss() { rewards_.FillExpBoss(); }
    void LevelUp() override { rewards_.LevelUp(); }
    void Drop(Vec2 pos) { rewards_.Drop(pos); }
    void CapNhatDiamond() { rewards_.CapNhatDiamond(); }
    void tangDiamond(int id) { rewards_.tangDiamond(id); }

    // Pause and settings.
    void PauseGame() { pause_.PauseGame(); }
    void Resume() { pause_.Resume(); }
    void TurnOnSetting() { pause_.TurnOnSetting(); }
    void TurnOffSetting() { pause_.TurnOffSetting(); }
    void changeValueMusic() { pause_.changeValueMusic(); }
    void changeValueSound() { pause_.changeValueSound(); }

    // The end of the battle.
    void ShowDialogWin() { dialogs_.ShowDialogWin(); }
    void ShowDialogLose() { dialogs_.ShowDialogLose(); }
    void ClickCloseDialogLevel() { dialogs_.ClickCloseDialogLevel(); }
    void ShowVideoRivival() { revival_.ShowVideoRivival(); }
    void ButtonWatch() { revival_.ButtonWatch(); }
    void CLoseVideoRivival() { revival_.CLoseVideoRivival(); }
    void Revival() { revival_.Revival(); }
    void BackToHome() { leave_.BackToHome(); }
    void Replay() { leave_.Replay(); }
    void Next() { leave_.Next(); }

    // The parts, for the battle's own code and tests.
    Hud& hud() { return hud_; }

    // BattleContext: what the fighters ask of the battle.
    const CombatNumbers& numbers() const override { return *this; }
    void showNumber(HitNumber kind, Vec2 at, int count) override { feedback_.showNumber(kind, at, count); }
    void heroHealthChanged(int hp) override { FillAmoutHP(hp); }
    void skillAsked(int skill) override { HoiSkill(skill); }
    void heroDied() override { ShowVideoRivival(); }
    void strongHitShake() override;
    bool levelIsWon() const override { return phase == BattlePhase::Won; }
    void heroHealed(int amount) override { HoiMau(amount); }
    void manaRestored(int amount) override { HoiMana(amount); }
    void diamondPicked(int id) override { tangDiamond(id); }
    void monsterDied() override { MonsterDie(); }
    void dropLoot(Vec2 at) override { Drop(at); }
    void grantKillExp() override { FillExpEnemy(); }
    void grantBossExp() override { FillExpBoss(); }
    void bossHealthChanged(float hp, float max) override { FillHpBoss(hp, max); }
    void levelWon() override { ShowDialogWin(); }
    TemplateRef healEffect() const override { return recoveryEnemy; }
    void expectMonsters(int atOnce) override;

private:
    void setUp();
    void spawnHero(int h);
    void wireActionButtons();
    void answerDialogMessages();
    void showLevelMap(int h);
    Routine ambientLoop();

    Hud hud_{*this};
    BattleFeedback feedback_{*this, *this};
    ManaPool mana_{*this, *this, hud_};
    SkillCharge skills_{*this, *this, *this, mana_, hud_, feedback_};
    HeroRestore restore_{*this, *this, *this, mana_, hud_};
    BattleRewards rewards_{*this, *this, *this, hud_};
    BattleDialogs dialogs_{*this, *this, *this, *this};
    PauseMenu pause_{*this};
    RevivalOffer revival_{*this, *this, *this, hud_, dialogs_};
    LeaveBattle leave_{*this, *this};
    WaveFlow waves_{*this, *this, *this, hud_, dialogs_};
};

void registerBattleComponents();

} // namespace gb
