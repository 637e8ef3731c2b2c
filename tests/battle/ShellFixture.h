#pragma once
// The real battle scene for the tests of its outer shell (bars, rewards,
// pause, the end dialogs and the revival): a fresh profile on level 0 with
// hero 0, the scene's own widgets, and helpers to read them.

#include "battle/context/HeroStats.h"
#include "data/profile/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/BattleWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace gb::test {

class BattleShell : public ::testing::Test, protected BattleWorld {
protected:
    static void SetUpTestSuite() { setGameContent(shippedContent()); }
    static void TearDownTestSuite() { setGameContent({}); }
    BattleShell() : BattleWorld(builtAssets()) {}
    ~BattleShell() override { world.setTimeScale(1); }

    // Loads the battle of level L for hero h (the profile as it is otherwise).
    void load(int L = 0, int h = 0) {
        profile::setLevel(prefs(), L);
        profile::selectHero(prefs(), h);
        ASSERT_TRUE(loadBattleScene());
        frames(1);
    }
    PrefStore& prefs() { return *prefs_; }

    int& heroHp() { return gm->Player->getComponent<HeroStats>()->heroHp(); }
    static bool shown(const ObjectRef& o) { return o && o->activeInHierarchy(); }
    bool shown(std::string_view path) const {
        const GameObject* o = world.findPath(path);
        return o && o->activeInHierarchy();
    }
    static std::string text(const ObjectRef& o) { return o->getComponent<Text>()->text; }
    static std::string sprite(const ObjectRef& o) { return o->getComponent<Image>()->sprite.name; }
    static float fill(const ObjectRef& o) { return o->getComponent<Image>()->fillAmount; }
    // The lit stars of the end dialog.
    int starsLit() const {
        int n = 0;
        for (std::size_t k = 0; k < 3; ++k)
            n += gm->parentStar->child(k)->activeSelf() ? 1 : 0;
        return n;
    }
    bool endDialogShown() const {
        return gm->dialogWinLose->child(0)->activeSelf() && gm->dialogWinLose->child(1)->activeSelf();
    }
};

} // namespace gb::test
