/*
 * Adds the menu component types to the shared ComponentRegistry, one call per type. The menu
 * heroes are not among them: registerHomeHeroComponents adds those.
 */
#include "menus/MenuComponents.h"

#include "menus/MenuKeys.h"
#include "menus/SceneSwitch.h"
#include "menus/home/ControlHome.h"
#include "menus/inventory/DialogInventory.h"
#include "menus/inventory/ItemInventory.h"
#include "menus/levels/DialogSelectLevel.h"
#include "menus/levels/ItemSelectLevel.h"
#include "menus/pager/ScrollSnapRect.h"
#include "menus/select/SelectCharacter.h"
#include "menus/shop/DialogWeapon.h"
#include "menus/skills/DialogSkill.h"
#include "menus/upgrade/DialogUpgrade.h"
#include "platform/core/ComponentRegistry.h"

namespace gb {

void registerMenuComponents() {
    // Taken by reference so that the additions reach the shared registry. A new menu component
    // needs its own add here, besides its include above.
    auto& r = ComponentRegistry::instance();
    r.add<SceneSwitch>();
    r.add<MusicOnStart>();
    r.add<MenuKeys>();
    r.add<ScrollSnapRect>();
    r.add<SelectCharacter>();
    r.add<ControlHome>();
    r.add<DialogWeapon>();
    r.add<DialogUpgrade>();
    r.add<DialogSkill>();
    r.add<DialogInventory>();
    r.add<ItemInventory>();
    r.add<DialogSelectLevel>();
    r.add<ItemSelectLevel>();
}

} // namespace gb
