#pragma once
// One per scene: holds the content tables, writes the first-run profile the
// first time the game starts on a device, and offers the few profile changes
// several screens share: experience, gold, diamonds and short notices.

#include "data/content/ContentTables.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

#include <string>

namespace gb {

// Told of a hero level-up that TangExp has just saved; the running battle
// listens, raises the hero level and prepares its dialog.
class LevelUpListener {
public:
    virtual void LevelUp() = 0;

protected:
    ~LevelUpListener() = default;
};

class DataGame : public Component {
    GB_COMPONENT(DataGame)
public:
    static DataGame* ins;

    const content::DataWeapon* dataWeapon = nullptr;
    const content::DataSkill* dataSkill = nullptr;
    const content::DataDiamond* dataDiamond = nullptr;
    const content::DataLevel* dataLevel = nullptr;
    TemplateRef ThongBao; // the pop-up notice

    void fields(Fields& f) override;
    void awake() override;
    void onDestroy() override;

    void CreateInfo();

    // Experience for the selected hero, at most one level-up a call.
    void TangExp(int exp);
    // Gold, negative to spend; the battle's gold tally moves with it.
    void TangCoin(int coin);
    // One diamond of kind id for hero idNV.
    void TangDiamond(int id, int idNV);

    // The battle sets itself at its set-up and clears itself when it goes.
    static void setLevelUpListener(LevelUpListener* listener);
    static void clearLevelUpListener(const LevelUpListener* listener);

    // A short notice in the player's language: English first, Vietnamese
    // second. It stays one second of game time (so a notice raised while
    // paused waits for the game to resume) ...
    void HienThongBao(const std::string& tb, const std::string& tbVNI);
    // ... or one second of real time at a given point.
    void HienThongBaolose(const std::string& tb, const std::string& tbVN, Vec2 pos);

private:
    GameObject* showNotice(const std::string& english, const std::string& vietnamese, Vec3 at);
    Routine removeAfterRealSecond(ObjectRef notice);

    static LevelUpListener* levelUpListener_;
};

void registerDataComponents();

} // namespace gb
