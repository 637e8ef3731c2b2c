#pragma once
// One per scene: holds the content tables and writes the first-run profile
// the first time the game starts on a device.

#include "data/content/ContentTables.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

#include <string>

namespace gb {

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
    // A short notice in the player's language: English first, Vietnamese
    // second. It stays one second of game time (so a notice raised while
    // paused waits for the game to resume) ...
    void HienThongBao(const std::string& tb, const std::string& tbVNI);
    // ... or one second of real time at a given point.
    void HienThongBaolose(const std::string& tb, const std::string& tbVN, Vec2 pos);

private:
    GameObject* showNotice(const std::string& english, const std::string& vietnamese, Vec3 at);
    Routine removeAfterRealSecond(ObjectRef notice);
};

void registerDataComponents();

} // namespace gb
