// Character select: hero 1 is chosen on opening; a choice shows its name,
// level, model and decorations; Play goes home.

#include "menus/MenuFixture.h"
#include "menus/home/ControlHome.h"

namespace gb::test {
namespace {

using CharacterSelect = MenuTest;

// Only a level is saved and no hero is pressed, so the choice of hero 1 and the labels must come
// from opening the screen.
TEST_F(CharacterSelect, OpeningChoosesTheWarriorBeforeAnythingIsPressed) {
    open("0", {{"levelhero1", 4}});
    EXPECT_EQ(profile::selectedHero(*prefs), 1);
    EXPECT_EQ(text("txtNameHero"), "Warrior");
    EXPECT_EQ(text("txtLevel"), "Level 4");
    EXPECT_TRUE(pressable("btnPlay"));
}

TEST_F(CharacterSelect, ChoosingTheSpartanShowsOnlyHisModelAndDecorations) {
    open("0", {{"levelhero0", 6}});
    press("btnHero0");
    EXPECT_EQ(profile::selectedHero(*prefs), 0);
    EXPECT_EQ(text("txtNameHero"), "Spartan");
    EXPECT_EQ(text("txtLevel"), "Level 6");
    for (const char* on : {"spartan", "spatha1", "spatha2"})
        EXPECT_TRUE(shown(on)) << on;
    // The screen opens on the other hero, so this checks that a new choice leaves nothing of the
    // earlier one on show.
    for (const char* off : {"darkNight", "darknight1", "darkknight2"})
        EXPECT_FALSE(shown(off)) << off;
    EXPECT_TRUE(obj("btnPlay").getComponent<Button>()->click());
    EXPECT_TRUE(shown("Loading"));
    EXPECT_TRUE(world.sceneLoadPending());
    // The click only leaves a scene load pending; the home screen's ControlHome is looked for
    // after frames have run.
    frames(30);
    EXPECT_NE(world.findObjectOfType<ControlHome>(), nullptr);
}

} // namespace
} // namespace gb::test
