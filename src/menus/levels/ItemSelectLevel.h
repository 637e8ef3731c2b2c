#pragma once
// One level button of the level-select map: open up to "levelopen", the newest
// open one wearing a ring, a won one showing its stars. Its children: 0 the
// face, 1 the lock icon, 2 to 4 the star places (each with its filled star as
// first child).

#include "platform/core/AssetRefs.h"
#include "platform/core/Component.h"

namespace gb {

class ItemSelectLevel : public Component {
    GB_COMPONENT(ItemSelectLevel)
public:
    int level = 0;
    bool checkUnlock = false;
    TemplateRef vong; // the ring marker
    ObjectRef line;   // connector from the previous level's button

    ItemSelectLevel();
    void fields(Fields& f) override;
    void start() override;

    void CheckLevel();
    void OnClick();
};

} // namespace gb
