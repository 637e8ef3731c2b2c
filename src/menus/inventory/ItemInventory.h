#pragma once
// One cell of the inventory grid: what it holds (a weapon or a diamond) and
// whether its slot is open. Clicking an open weapon cell equips (hero view) or
// selects it for crafting (crafting view); clicking the first locked slot
// offers it for 100 gold.
//
// The cell's children: 0 the body (0 icon, 1 level frame, 2 count label,
// 3 equipped mark), 1 the lock overlay.

#include "platform/core/Component.h"

namespace gb {

class ItemInventory : public Component {
    GB_COMPONENT(ItemInventory)
public:
    enum class Loai { none = 0, weap = 1, diamond = 2 };

    int id = 0;           // weapon w or diamond d shown
    int stt = 0;          // position in the grid, 0 to 15
    int loaiChucNang = 1; // the view a weapon cell was listed in: 1 hero, 2 crafting
    Loai loai = Loai::none;
    bool unlock = false;

    ItemInventory();
    void fields(Fields& f) override;

    void OnClick();
    // Buys the next slot.
    void Unlock();
    // The slot's parts.
    GameObject* body() const;
    GameObject* bodyPart(std::size_t i) const;
    GameObject* lockOverlay() const;
};

} // namespace gb
