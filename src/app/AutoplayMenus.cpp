// The built-in player on the menus: character select, the home screen's
// upgrades and skills, level select, adverts and the battle's end dialogs.
// It taps what a player would tap, by name, once each thing is on screen.

#include "app/Autoplay.h"
#include "battle/GameManager.h"
#include "data/content/SkillTree.h"
#include "data/profile/Profile.h"
#include "menus/Tables.h"
#include "menus/home/ControlHome.h"
#include "menus/select/SelectCharacter.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectWidget.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gb {
namespace {

using profile::Stat;

// False both for a path that finds nothing and for an object hidden by an inactive parent.
bool onScreen(World& world, std::string_view path) {
    GameObject* o = world.findPath(path);
    return o && o->activeInHierarchy();
}

Vec2 centreOf(const GameObject& o) {
    const Rect r = rectOnCanvas(o);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The skill it takes in each row: the alternative whose battle effect helps most.
constexpr std::array<int, content::kSkillRowCount> kPreferred = {0, 1, 2, 4, 7, 8, 10, 12, 14};
// Rows in the order it spends on them: the active skills first.
constexpr std::array<int, content::kSkillRowCount> kRowOrder = {1, 5, 8, 0, 6, 7, 2, 3, 4};

// A stat may not pass the hero's level: with the hero at level 3, a stat already at 3 is refused
// however much coin there is.
bool upgradeAffordable(const PrefStore& store, int h, Stat s) {
    return profile::statLevel(store, h, s) < profile::heroLevel(store, h) &&
           profile::coin(store) >= profile::statUpgradeCost(store, h, s);
}

// In a row already bought, only the chosen alternative can be raised, at a price that grows with
// its level: a coinIncrease of 100 at level 3 needs 300 coins. In a row not yet bought, the hero's
// level and the unlock price decide.
bool skillAffordable(const PrefStore& store, int h, int skill) {
    const content::AmountSkill* a = menu::skillOf(h, skill);
    if (!a) return false;
    const int row = content::rowOfSkill(skill);
    if (profile::rowBought(store, h, row)) {
        const int level = profile::skillRowLevel(store, h, row);
        return profile::passiveChosen(store, h, skill) && level < profile::kMaxSkillLevel &&
               profile::coin(store) >= a->coinIncrease * level;
    }
    return profile::heroLevel(store, h) >= a->levelUnlock && profile::coin(store) >= a->coinUnlock;
}

} // namespace

// Sets the time before which menuStep() makes no further tap. Unscaled time keeps the wait running
// when the game's time scale is changed.
void Autoplay::waitFor(World& world, double seconds) {
    nextMenu_ = world.time().unscaledTime + seconds;
}

// Every menu tap passes through here. Most callers set a wait only when it returns true, so a
// refused tap is simply tried again on a later frame.
bool Autoplay::clickObject(World& world, GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (const Button* b = o.getComponent<Button>(); b && !b->isInteractable()) return false;
    const Rect r = rectOnCanvas(o);
    if (r.w < 4 || r.h < 4) return false; // still growing in
    const Vec2 c = centreOf(o);
    const Vec2 size = canvasSpaceOf(o).size();
    // An object may be active yet outside the canvas, such as a level on another map page.
    if (c.x < 0 || c.y < 0 || c.x > size.x || c.y > size.y) return false;
    // Not under something else (a dialog, an advert).
    if (UiSystem* ui = UiSystem::of(world)) {
        // The hit may be a child of the object, such as a label on a button, and that counts as
        // the object itself. Without a UiSystem this test is skipped.
        const GameObject* hit = ui->raycast(c);
        if (!hit || !(hit == &o || hit->isDescendantOf(&o))) return false;
    }
    tap_(c);
    return true;
}

bool Autoplay::click(World& world, std::string_view path) {
    GameObject* o = world.findPath(path);
    return o && clickObject(world, *o);
}

bool Autoplay::clickSending(World& world, std::string_view message) {
    std::vector<GameObject*> queue;
    for (const auto& r : world.roots())
        queue.push_back(r.get());
    // Breadth first from the roots. The list grows while it is walked, so it goes by index:
    // push_back may move the storage and would invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameObject* o = queue[i];
        // Skipping the object here also skips its whole subtree, since its children are never
        // queued.
        if (!o->activeSelf() || o->pendingDestroy()) continue;
        if (const Button* b = o->getComponent<Button>()) {
            for (const UiAction& a : b->onClickActions)
                if (a.message == message && clickObject(world, *o)) return true;
        }
        for (const auto& c : o->children())
            queue.push_back(c.get());
    }
    return false;
}

// True tells step() to let go of the run keys and leave the battle logic alone this frame. Without
// a tap function the menus are never handled.
bool Autoplay::menuStep(World& world) {
    if (!tap_) return false;
    const double now = world.time().unscaledTime;
    // Resetting the errand on a scene change is what makes it shop again each time it comes home.
    // The hero picked earlier is kept.
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        errand_ = Errand::Upgrades;
        selectedSkill_ = -1;
        if (GameManager::instance) ++battles_;
        waitFor(world, 0.6); // the screen's own first moments
    }
    // Adverts first, on whatever screen they cover.
    if (onScreen(world, "AdFullScreen") || onScreen(world, "AdRewardedVideo")) {
        if (now >= nextMenu_ && (click(world, "AdFullScreen/Backdrop") || click(world, "btnCloseVideo")))
            waitFor(world, 0.3);
        return true;
    }
    // On these two screens a pending wait still returns true, so the frame stays the menu's.
    if (world.findObjectOfType<SelectCharacter>()) return now < nextMenu_ || selectStep(world);
    if (world.findObjectOfType<ControlHome>()) return now < nextMenu_ || homeStep(world);
    // In a battle a pending wait falls through to false instead, so the fight goes on between
    // looks for a dialog.
    if (GameManager::instance && now >= nextMenu_) return endOfBattle(world);
    return false;
}

bool Autoplay::selectStep(World& world) {
    if (hero_ < 0) hero_ = random::range(0, 1);
    // Read from the saved profile, not remembered from the tap: it goes on tapping the hero until
    // the choice has been stored, and only then taps play.
    const bool chosen = profile::selectedHero(PrefStore::current()) == hero_;
    if (chosen ? click(world, "btnPlay") : click(world, "btnHero" + std::to_string(hero_)))
        waitFor(world, chosen ? 3 : 0.4);
    return true;
}

bool Autoplay::homeStep(World& world) {
    // The errands run in the order upgrades, skills, levels. Each shop moves errand_ on once
    // nothing more can be afforded.
    switch (errand_) {
    case Errand::Upgrades:
        return shopUpgrades(world);
    case Errand::Skills:
        return shopSkills(world);
    case Errand::Levels:
        return playStep(world);
    }
    return true;
}

bool Autoplay::shopUpgrades(World& world) {
    const PrefStore& store = PrefStore::current();
    const int h = profile::selectedHero(store);
    int row = -1;
    // Looked up afresh on each call, so a purchase's effect on coin and level is taken into
    // account before the next. The first affordable stat in kStats order wins.
    for (int r = 0; r < 4 && row < 0; ++r)
        if (upgradeAffordable(store, h, profile::kStats[r])) row = r;
    const bool open = onScreen(world, "DialogUpgrade/dialog");
    if (row < 0) {
        if (open) click(world, "btnCloseUpgrade");
        errand_ = Errand::Skills;
        waitFor(world, open ? 0.6 : 0.1);
    } else if (!open) {
        if (click(world, "btnUpgrade")) waitFor(world, 0.8);
    } else {
        const std::string r = std::to_string(row);
        if (click(world, "UpgradeRow" + r + "/btnUpgrade" + r)) waitFor(world, 0.15);
    }
    return true;
}

bool Autoplay::shopSkills(World& world) {
    const PrefStore& store = PrefStore::current();
    const int h = profile::selectedHero(store);
    int target = -1;
    // The first affordable row in kRowOrder wins: row 1 offers skill 1, then row 5 offers skill 8,
    // and so on.
    for (int row : kRowOrder) {
        if (target < 0 && skillAffordable(store, h, kPreferred[static_cast<std::size_t>(row)]))
            target = kPreferred[static_cast<std::size_t>(row)];
    }
    const bool open = onScreen(world, "DialogSkill/dialog");
    if (target < 0) {
        if (open) click(world, "btnCloseSkill");
        errand_ = Errand::Levels;
        waitFor(world, open ? 0.6 : 0.1);
        return true;
    }
    if (!open) {
        if (click(world, "btnSkill")) waitFor(world, 0.8);
        selectedSkill_ = -1;
        return true;
    }
    // Buying takes two taps on separate frames: the node first, then btnBuy. The selection is
    // forgotten after each attempt, so the node is tapped again before another purchase.
    if (selectedSkill_ == target) {
        if (click(world, "btnBuy")) waitFor(world, 0.2);
        selectedSkill_ = -1;
        return true;
    }
    // The tree scrolls: bring the skill into its view first, with the arrows.
    const std::string tree = std::to_string(h);
    GameObject* node = world.findPath("Skill" + tree + "_" + std::to_string(target));
    GameObject* view = world.findPath("TreeView" + tree);
    if (!node || !view) return true;
    const Rect v = rectOnCanvas(*view);
    const float y = centreOf(*node).y;
    // The node's centre must lie at least 40 inside the view. For a view at y 100 with height 400,
    // a centre below 140 scrolls up and one above 460 scrolls down, one tap per wait.
    if (y < v.y + 40) {
        if (click(world, "btnUp" + tree)) waitFor(world, 0.6);
    } else if (y > v.y + v.h - 40) {
        if (click(world, "btnDown" + tree)) waitFor(world, 0.6);
    } else if (clickObject(world, *node)) {
        selectedSkill_ = target;
        waitFor(world, 0.2);
    }
    return true;
}

bool Autoplay::playStep(World& world) {
    // The scale test holds back the play tap until the dialog has all but finished growing.
    if (onScreen(world, "dialogPlay") && world.findPath("dialogPlay")->localScale().x > 0.99f) {
        if (click(world, "btnPlay")) waitFor(world, 3);
        return true;
    }
    GameObject* screen = world.findPath("DialogSelectLevel/dialog");
    const bool shown = screen && screen->activeInHierarchy();
    if (!shown || screen->localPosition().x > 0.05f) { // closed, or still sliding in
        if (!shown && click(world, "btnLevels")) waitFor(world, 0.9);
        return true;
    }
    const PrefStore& store = PrefStore::current();
    // The open level is held to the table: with 10 levels, an open level of 10 becomes 9. For an
    // empty table last is -1, and std::max keeps the upper bound from falling below the lower,
    // which std::clamp requires.
    const int last = static_cast<int>(menu::levelTable().data.size()) - 1;
    const int L = std::clamp(profile::levelOpen(store, profile::selectedHero(store)), 0, std::max(0, last));
    GameObject* level = world.findPath("Level" + std::to_string(L));
    if (!level) return true;
    // Its map page may be another one: turn the pages to it.
    const float x = centreOf(*level).x;
    const float width = canvasSpaceOf(*level).size().x;
    // On a canvas 1280 wide, a level centred at 1900 turns to the next page and one at -600 to the
    // previous. One page is turned per wait, then the position is measured again.
    if (x > width) {
        if (click(world, "btnNextPage")) waitFor(world, 0.7);
    } else if (x < 0) {
        if (click(world, "btnPrevPage")) waitFor(world, 0.7);
    } else if (clickObject(world, *level)) {
        waitFor(world, 0.8);
    }
    return true;
}

// The order of the messages is their priority, and at most one is tapped per call. False means no
// such button could be tapped, and step() carries on with the battle.
bool Autoplay::endOfBattle(World& world) {
    // A paused battle goes on; the level-up dialog, then a win's Next; after
    // a loss it gives up the revival and goes home to spend its gold.
    for (const char* message :
         {"Resume", "ClickCloseDialogLevel", "Next", "CLoseVideoRivival", "BackToHome"}) {
        if (clickSending(world, message)) {
            waitFor(world, 1);
            return true;
        }
    }
    return false;
}

} // namespace gb
