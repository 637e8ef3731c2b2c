#pragma once
// One per scene: holds the content tables and writes the first-run profile
// the first time the game starts on a device.

#include "data/content/ContentTables.h"
#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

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
};

void registerDataComponents();

} // namespace gb
