#pragma once
// The controller of the battle scene: set-up and combat numbers, waves and
// level completion, floating numbers, bars, skill buttons. One per battle,
// reached through GameManager::instance. Split by concern across
// GameManager*.cpp files.

#include "battle/BattleUi.h"
#include "battle/CombatNumbers.h"
#include "data/DataGame.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace gb {

class GameManager : public Component, public LevelUpListener {
    GB_COMPONENT(GameManager)
public:
    static GameManager* instance;

    // Identity.
    int idNV = 0;
    ObjectRef Player;

    // Combat numbers, computed at set-up.
    int Damage = 0, Defence = 0, Health = 0, Mana = 0, manaGoc = 0;
    int dameSkill1 = 0, dameSkill2 = 0, dameSkill3 = 0;
    int timeSkill1 = 0, timeSkill2 = 0, timeSkill3 = 0;
    int expEnemy = 0, expBoss = 0;
    int dameEnemyWalk = 0, dameEnemyShoot = 0, dameBoss = 0;
    int XacSuatSkill2 = 0, XacSuatSkill3 = 0, XacSuatSkill4 = 0, XacSuatSkill5 = 0, XacSuatSkill6 = 0,
        XacSuatSkill7 = 0, XacSuatSkill9 = 0, XacSuatSkill10 = 0, XacSuatSkill11 = 0, XacSuatSkill12 = 0,
        XacSuatSkill13 = 0;

    // Running state of the battle.
    int manChoi = 0;
    int monsterMax = 0;
    int monsterMaxWave = 0;
    int monsterCurrent = 0;
    int SlLoaiMonster = 0;
    std::vector<TemplateRef> obMonster;
    float time1 = 0, time2 = 0, time3 = 0;
    std::vector<int> mangIdDiamond = std::vector<int>(4, 0);
    std::vector<int> mangSlDiamond = std::vector<int>(4, 0);
    bool checkUpLevel = false;

    // Scene references.
    std::vector<TemplateRef> Hero;
    ObjectRef posSummonHero;
    std::vector<ObjectRef> Skill; // 0 attack, 1-3 skills, 4 jump
    SpriteRef jumpChar0, jumpChar1;
    struct LopBgMap {
        SpriteRef bg1, bg2;
    };
    struct NhanVat {
        std::vector<LopBgMap> sl;
    };
    std::vector<NhanVat> mapbg12;
    ObjectRef bg1, bg2;
    ObjectRef icon;
    std::vector<SpriteRef> iconhero;
    ObjectRef txtLevelHero;
    ObjectRef imgHp, imgMp, imgExp;
    ObjectRef TextHP, TextMP;
    ObjectRef hieuUng;
    ShakePreset shake;
    TemplateRef recoveryEnemy;
    TemplateRef fxHpMain, fxHpEnemy, fxHpCritical;
    struct Wave {
        std::vector<ObjectRef> transPort;
    };
    std::vector<Wave> waves;
    ObjectRef parentMonster;
    ObjectRef posSummonBoss;
    ObjectRef imgHPBoss;
    ObjectRef imgContinue;
    ObjectRef parentItem;
    TemplateRef itemDrop;
    ObjectRef dialogWin; // the plain win panel, until the end-of-battle dialogs exist

    GameManager();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Waves (the wave flow).
    void OpenWave(int wave);
    void sinhQuai();
    void MonsterDie();
    Routine CheckNewWave();
    Routine DelayShowWin();
    void ShowDialogWin();

    // Floating numbers.
    void TruHpMain(Vec2 pos, int count);
    void TruHpEnemy(Vec2 pos, int count);
    void TruHpCrit(Vec2 pos, int count);

    // Bars and skills.
    void FillAmoutHP(int hp);
    void FillAmountMana(int mana);
    // The boss bar shows hp of hpGoc (hp may be below 0 on the killing hit).
    void FillHpBoss(float hp, float hpGoc);
    void HoiSkill(int idskill);
    Routine regenerateMana();

    // Kills and loot.
    void FillExpEnemy();
    void FillExpBoss();
    // A level-up saved by TangExp: the hero level rises (the dialog comes later).
    void LevelUp() override;
    void Drop(Vec2 pos);
    void CapNhatDiamond();

    // Calls the battle has received, for tests and the built-in player.
    int hoiSkillCalls = 0;
    int killsCounted = 0;
    float bossBarHp = 0, bossBarHpGoc = 0; // the last FillHpBoss, unclamped

private:
    void setUp();
    Routine ambientLoop();
    Routine skillCountdown(int n);
    void fillExpBar();
    void spawnNumber(const TemplateRef& t, Vec2 pos, int count);
    int level() const;
};

void registerBattleComponents();

} // namespace gb
