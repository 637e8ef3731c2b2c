// The rewarded-video holder and the host calls on a test double; the
// desktop's simulated advert cards on real time.

#include "data/profile/FirstRunProfile.h"
#include "data/profile/Profile.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/host/AdService.h"
#include "platform/prefs/PrefStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponents.h"
#include "services/LanguageController.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/DesktopAdService.h"
#include "services/ads/MobileRewardAd.h"
#include "services/ads/MyAdvertisement.h"
#include "support/FakeAds.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gb {
namespace {

using test::FakeAds;
using test::FakeVideo;

struct Counter : VideoRewardTarget {
    int paid = 0;
    void onVideoReward() override { ++paid; }
};

class Ads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerUiComponents();
        registerServiceComponents();
        registerAdComponents();
    }
    Ads() : catalog_(std::getenv("GB_ASSETS")), loader_(world, catalog_) {
        AssetCatalog::setCurrent(&catalog_);
        setCurrentSceneLoader(&loader_);
        PrefStore::setCurrent(prefs_.get());
        writeFirstRunProfileIfMissing(*prefs_, 12);
        world.addSystem(std::make_unique<TweenSystem>());
        world.setSceneBuilder([](World&, const std::string&) { return true; });
    }
    ~Ads() override {
        MobileRewardAd::clearGiftTarget(&gift);
        MobileRewardAd::clearRevivalTarget(&revival);
        AdService::setCurrent(nullptr);
        setCurrentSceneLoader(nullptr);
        PrefStore::setCurrent(nullptr);
        AssetCatalog::setCurrent(nullptr);
    }
    MobileRewardAd* holder() { return world.createObject("MobileRewardAd")->addComponent<MobileRewardAd>(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.tick();
    }

    // The service outlives the world, as in the game: the holder keeps its video.
    template <class S> S& use() {
        service_ = std::make_unique<S>();
        AdService::setCurrent(service_.get());
        return static_cast<S&>(*service_);
    }

    std::unique_ptr<PrefStore> prefs_ = PrefStore::openInMemory();
    std::unique_ptr<AdService> service_;
    World world;
    AssetCatalog catalog_;
    SceneLoader loader_;
    Counter gift, revival;
};

TEST_F(Ads, TheHostIsCalledByMethodNameAndExitAsksOnlyOnAndroid) {
    FakeAds& ads = use<FakeAds>();
    MyAdvertisement::ShowFullNormal();
    MyAdvertisement::ShareFace();
    MyAdvertisement::HideBanner();
    EXPECT_EQ(MyAdvertisement::GetNameEmail(), "player@example.com");
    EXPECT_TRUE(MyAdvertisement::CheckConnection());
    MyAdvertisement::ExitGame();
    ads.android = true;
    MyAdvertisement::ExitGame();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"showFullAdsNormal", "shareFaceBook", "Hidde",
                                                   "getNameEmail", "IsConnection", "showDialogGame"}));
    // Without a service every call is harmless.
    AdService::setCurrent(nullptr);
    MyAdvertisement::ShowFullNormal();
    EXPECT_FALSE(MyAdvertisement::isAd());
}

TEST_F(Ads, TheHolderShowsAnAdvertLoadsAVideoAndReloadsAfterEveryClose) {
    FakeAds& ads = use<FakeAds>();
    MobileRewardAd* h = holder();
    frames(1);
    EXPECT_EQ(MobileRewardAd::instance, h);
    EXPECT_EQ(ads.calls, std::vector<std::string>{"showFullAdsNormal"});
    ASSERT_EQ(ads.video.loads.size(), 1u);
    EXPECT_FALSE(ads.video.loads[0].empty());
    EXPECT_FALSE(h->isReady());
    EXPECT_FALSE(h->show());

    ads.video.loaded = true;
    EXPECT_TRUE(h->isReady());
    EXPECT_TRUE(h->show());
    EXPECT_EQ(ads.video.shows, 1);
    // A failed load is not retried; a closed video asks for the next one.
    ads.video.raise(RewardedVideo::Event::FailedToLoad);
    frames(1);
    EXPECT_EQ(ads.video.loads.size(), 1u);
    ads.video.raise(RewardedVideo::Event::Closed);
    frames(1);
    EXPECT_EQ(ads.video.loads.size(), 2u);
    EXPECT_EQ(ads.video.listener(), h);

    // A second holder (the next scene's copy) removes itself; the first survives scene loads.
    holder();
    world.loadScene("1");
    frames(2);
    EXPECT_EQ(MobileRewardAd::instance, h);
    std::vector<MobileRewardAd*> all;
    world.findObjectsOfType<MobileRewardAd>(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(Ads, AWatchedVideoPaysWhatItWasShownForOrIsIgnoredAwayFromItsScreen) {
    FakeAds& ads = use<FakeAds>();
    holder();
    frames(1);
    auto reward = [&](profile::VideoPurpose purpose) {
        profile::setVideoPurpose(PrefStore::current(), purpose);
        ads.video.raise(RewardedVideo::Event::Rewarded);
        frames(1);
    };
    // Nobody listening yet: the gift during a battle, the revival on the home screen.
    reward(profile::VideoPurpose::GoldGift);
    reward(profile::VideoPurpose::Revival);
    MobileRewardAd::setGiftTarget(&gift);
    MobileRewardAd::setRevivalTarget(&revival);
    reward(profile::VideoPurpose::GoldGift);
    reward(profile::VideoPurpose::GoldGift);
    reward(profile::VideoPurpose::Revival);
    EXPECT_EQ(gift.paid, 2);
    EXPECT_EQ(revival.paid, 1);
    // A screen that goes stops being paid.
    MobileRewardAd::clearGiftTarget(&gift);
    reward(profile::VideoPurpose::GoldGift);
    EXPECT_EQ(gift.paid, 2);
}

TEST_F(Ads, TheDesktopCardClosesAfterTwoRealSecondsOrAtAClick) {
    DesktopAdService& ads = use<DesktopAdService>();
    world.setTimeScale(0); // real time: it closes while the game is paused too
    MyAdvertisement::ShowFullNormal();
    ObjectRef card = ads.fullScreenCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->keepAlive());
    MyAdvertisement::ShowFullNormal(); // one card at a time
    frames(115);
    EXPECT_TRUE(card);
    frames(10);
    EXPECT_FALSE(card);

    MyAdvertisement::ShowFullNormal();
    card = ads.fullScreenCard();
    frames(1);
    ASSERT_TRUE(card);
    card->findDescendant("Backdrop")->getComponent<Button>()->click();
    frames(1);
    EXPECT_FALSE(card);
}

TEST_F(Ads, TheDesktopVideoPaysOnlyWhenWatchedToTheEnd) {
    DesktopAdService& ads = use<DesktopAdService>();
    MobileRewardAd::setGiftTarget(&gift);
    profile::setVideoPurpose(PrefStore::current(), profile::VideoPurpose::GoldGift);
    MobileRewardAd* h = holder();
    frames(2);
    ObjectRef(ads.fullScreenCard())->findDescendant("Backdrop")->getComponent<Button>()->click();
    frames(1);
    ASSERT_TRUE(h->isReady());

    // Closed early: nothing paid, and the next video is ready again.
    ASSERT_TRUE(h->show());
    EXPECT_FALSE(h->isReady());
    ObjectRef panel = ads.videoPanel();
    ASSERT_TRUE(panel);
    frames(60);
    panel->findDescendant("btnCloseVideo")->getComponent<Button>()->click();
    frames(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(gift.paid, 0);
    ASSERT_TRUE(h->isReady());

    // Watched through the five seconds, then closed: paid once, as it closes
    // (nothing goes on behind a panel still on screen).
    world.setTimeScale(0);
    ASSERT_TRUE(h->show());
    panel = ads.videoPanel();
    frames(5 * 60 + 5);
    EXPECT_EQ(gift.paid, 0);
    ASSERT_TRUE(panel);
    panel->findDescendant("btnCloseVideo")->getComponent<Button>()->click();
    frames(2);
    EXPECT_EQ(gift.paid, 1);
    EXPECT_TRUE(h->isReady());
}

TEST_F(Ads, WithoutAdsNoVideoEverLoadsAndNoCardShows) {
    use<NoAdService>();
    MobileRewardAd* h = holder();
    frames(3);
    EXPECT_FALSE(h->isReady());
    EXPECT_FALSE(h->show());
    EXPECT_EQ(world.find("AdFullScreen"), nullptr);
}

} // namespace
} // namespace gb
