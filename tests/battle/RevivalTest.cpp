// The offer to go on when the hero falls, in the real battle scene: the
// battle stops under it, a ready video revives the hero where it lies with
// full health and mana, no video gives a notice and keeps the offer, and a
// video that ends after the battle has gone pays nothing.

#include "ShellFixture.h"
#include "heroes/HeroController.h"
#include "services/ads/MobileRewardAd.h"
#include "support/FakeAds.h"

namespace gb {
namespace {

// The ad double outlives the battle's world, whose video holder lets go of it
// as the world is taken down.
struct WithFakeAds {
    test::FakeAds ads;
};

class Revival : protected WithFakeAds, public test::BattleShell {
protected:
    ~Revival() override { AdService::setCurrent(nullptr); }
    // A battle whose video holder has a video ready, from the test double.
    void loadWithVideo() {
        AdService::setCurrent(&ads);
        ads.video.loaded = true;
        load();
    }
    HeroController* hero() { return gm->Player->getComponent<HeroController>(); }
    // The hero falls and lies until the offer opens.
    void fall() {
        hero()->TakeDamagePlayer(1'000'000);
        framesUntil([this] { return shown(gm->dialogXemVideo); }, 200);
        ASSERT_TRUE(shown(gm->dialogXemVideo));
    }
};

TEST_F(Revival, AWatchedVideoRevivesWithFullHealthAndMana) {
    loadWithVideo();
    gm->HoiSkill(1); // some mana spent
    frames(1);
    fall();
    EXPECT_EQ(world.timeScale(), 0);
    const double gameTime = world.time().time;
    frames(60);
    EXPECT_EQ(world.time().time, gameTime) << "the battle stands still under the offer";
    gm->ButtonWatch();
    EXPECT_EQ(ads.video.shows, 1);
    EXPECT_EQ(profile::videoPurpose(prefs()), profile::VideoPurpose::Revival);
    ads.video.raise(RewardedVideo::Event::Rewarded);
    ads.video.raise(RewardedVideo::Event::Closed);
    frames(1); // the holder hands the events over on the main loop
    EXPECT_FALSE(shown(gm->dialogXemVideo));
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(hero()->_dead);
    EXPECT_EQ(heroHp(), gm->Health);
    EXPECT_EQ(text(gm->TextHP), std::to_string(gm->Health) + "/" + std::to_string(gm->Health));
    EXPECT_EQ(gm->Mana, gm->manaGoc);
    EXPECT_FLOAT_EQ(fill(gm->imgMp), 1);
    EXPECT_EQ(text(gm->TextMP), std::to_string(gm->manaGoc) + "/" + std::to_string(gm->manaGoc));
    // It is offered again at the next fall.
    fall();
}

TEST_F(Revival, WithoutAVideoANoticeForOneRealSecondAndTheOfferStays) {
    load();
    fall();
    gm->ButtonWatch();
    GameObject* notice = world.find("ThongBao");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->child(0)->getComponent<Text>()->text, "Please try again later. Good Luck!");
    EXPECT_TRUE(shown(gm->dialogXemVideo));
    frames(61); // one second of real time, with the battle stopped
    EXPECT_EQ(world.find("ThongBao"), nullptr);
    EXPECT_TRUE(shown(gm->dialogXemVideo));
    EXPECT_EQ(world.timeScale(), 0);
}

TEST_F(Revival, AVideoThatEndsAfterTheBattleHasGonePaysNothing) {
    loadWithVideo();
    fall();
    gm->ButtonWatch();
    // The player leaves while the video plays; the battle goes with its scene.
    gm->BackToHome();
    frames(5);
    ASSERT_EQ(GameManager::instance, nullptr);
    testing::internal::CaptureStdout();
    ads.video.raise(RewardedVideo::Event::Rewarded);
    frames(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("a revival video ended outside a battle; nothing is paid"), std::string::npos) << log;
}

TEST_F(Revival, OnlyAnOpenOfferCanBeWatchedGivenUpOrPaid) {
    load();
    gm->Revival(); // a reward that arrives with no offer open
    gm->ButtonWatch();
    gm->CLoseVideoRivival();
    EXPECT_EQ(world.timeScale(), 1);
    EXPECT_FALSE(endDialogShown());
    EXPECT_EQ(profile::videoPurpose(prefs()), profile::VideoPurpose::None);
    // While paused the hero cannot fall (time stands still), and a pause over the offer is refused.
    fall();
    gm->PauseGame();
    EXPECT_FALSE(shown(gm->dialogPause));
    gm->Resume();
    EXPECT_EQ(world.timeScale(), 0) << "the offer keeps the battle stopped";
}

} // namespace
} // namespace gb
