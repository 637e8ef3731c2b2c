// Pause and settings in the real battle scene: the battle stops under the
// pause dialog, whose motions run on real time; a lost window focus pauses a
// running battle; the settings dialog drops in and out; the sliders set the
// two volumes.

#include "ShellFixture.h"
#include "platform/ui/Slider.h"
#include "services/SoundAndMusic.h"

namespace gb {
namespace {

using test::BattleShell;

TEST_F(BattleShell, PauseStopsTheBattleUnderItsDialogAndResumeLetsItRun) {
    load();
    frames(120); // monsters are out
    // Each way in: the pause button's action, the window losing the focus.
    for (const char* way : {"PauseGame", "OnApplicationFocusLost"}) {
        SCOPED_TRACE(way);
        gm->gameObject().sendMessage(way);
        EXPECT_EQ(world.timeScale(), 0);
        EXPECT_TRUE(shown(gm->panelPause));
        EXPECT_TRUE(shown(gm->dialogPause));
        const double gameTime = world.time().time;
        const int toSpawn = gm->monsterMaxWave;
        frames(20); // 0.3 s of real time: the dialog has grown in
        EXPECT_FLOAT_EQ(gm->dialogPause->localScale().x, 1);
        frames(60);
        EXPECT_EQ(world.time().time, gameTime);
        EXPECT_EQ(gm->monsterMaxWave, toSpawn) << "no spawn while paused";
        gm->Resume();
        EXPECT_EQ(world.timeScale(), 1);
        EXPECT_FALSE(shown(gm->panelPause));
        frames(13); // 0.2 s: shrunk away, then hidden
        EXPECT_FALSE(shown(gm->dialogPause));
        EXPECT_GT(world.time().time, gameTime);
    }
}

TEST_F(BattleShell, APauseAndAResumeInOneFrameCountOnce) {
    load();
    // Esc both pauses the battle and backs out of the pause dialog: one key, one change.
    gm->PauseGame();
    gm->Resume();
    EXPECT_EQ(world.timeScale(), 0);
    frames(1);
    gm->Resume();
    gm->PauseGame();
    EXPECT_EQ(world.timeScale(), 1);
    // Pausing is for a running battle only.
    gm->ShowDialogWin();
    frames(1);
    gm->gameObject().sendMessage("OnApplicationFocusLost");
    EXPECT_FALSE(shown(gm->panelPause));
    EXPECT_EQ(world.timeScale(), 1);
}

TEST_F(BattleShell, SettingsDropInWhilePausedAndTheSlidersSetTheVolumes) {
    load();
    ASSERT_NE(SoundAndMusic::ins, nullptr);
    SoundAndMusic::ins->SetMusicVolume(0.25f); // set on another screen
    gm->PauseGame();
    gm->TurnOnSetting();
    EXPECT_TRUE(shown(gm->panelSetting));
    auto* music = gm->sliderMusic->getComponent<Slider>();
    auto* sound = gm->sliderSound->getComponent<Slider>();
    EXPECT_FLOAT_EQ(music->value(), 0.25f) << "the slider shows what plays";
    frames(62); // one second of real time, out-bounce
    EXPECT_NEAR(gm->dialogSetting->localPosition().y, 0, 1e-4f);
    music->setValue(0.4f);
    sound->setValue(0.1f);
    EXPECT_FLOAT_EQ(SoundAndMusic::ins->musicVolume, 0.4f);
    EXPECT_FLOAT_EQ(SoundAndMusic::ins->soundVolume, 0.1f);
    gm->TurnOffSetting();
    EXPECT_FALSE(shown(gm->panelSetting));
    frames(32);
    EXPECT_NEAR(gm->dialogSetting->localPosition().y, PauseMenu::kSettingAwayY, 1e-4f);
    EXPECT_FALSE(shown(gm->dialogSetting)) << "put away out of sight";
    EXPECT_EQ(world.timeScale(), 0) << "still paused underneath";
}

} // namespace
} // namespace gb
