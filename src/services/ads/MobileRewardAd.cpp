/*
 * Keeps a rewarded video loading on the current ad service and passes a finished one to the screen
 * it was for. start takes the video from the service and requests a load, update delivers its
 * pending events, a close requests the next load, and a reward goes to one of two static targets.
 * The targets are plain pointers that are not owned here, so a screen has to clear its own before
 * it is destroyed.
 */
#include "services/ads/MobileRewardAd.h"

#include "data/profile/Profile.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefStore.h"
#include "services/ads/AdOverlay.h"
#include "services/ads/MyAdvertisement.h"

#ifndef GB_REWARDED_AD_UNIT
// Used only when the build defines no ad unit itself.
#define GB_REWARDED_AD_UNIT "gatebreak-rewarded"
#endif

namespace gb {

MobileRewardAd* MobileRewardAd::instance = nullptr;
VideoRewardTarget* MobileRewardAd::giftTarget_ = nullptr;
VideoRewardTarget* MobileRewardAd::revivalTarget_ = nullptr;

MobileRewardAd::MobileRewardAd() : IdRewardedVideoAndroid(GB_REWARDED_AD_UNIT) {}

void MobileRewardAd::fields(Fields& f) {
    f.shown("IdRewardedVideoAndroid", IdRewardedVideoAndroid);
    f.shown("ready", isReady());
}

void MobileRewardAd::awake() {
    if (instance && instance != this && !instance->destroyed()) {
        world().destroy(&gameObject());
        return;
    }
    instance = this;
    if (gameObject().parent()) gameObject().setParent(nullptr);
    gameObject().setKeepAlive(true);
}

void MobileRewardAd::start() {
    // Keeps a duplicate rejected in awake from showing another advert or taking over as the
    // video's listener.
    if (instance != this) return;
    MyAdvertisement::ShowFullNormal();
    // With no current service rewardVideo stays null; isReady and show then answer false, and
    // requests and updates do nothing.
    if (AdService* s = AdService::current()) rewardVideo = &s->rewardedVideo();
    RequestRewardedVideo();
}

void MobileRewardAd::update() {
    // The service's events reach the game here, on the main loop.
    if (instance == this && rewardVideo) rewardVideo->deliverPending();
}

void MobileRewardAd::onDestroy() {
    // The video belongs to the service and can outlive this object, so it must not be left holding
    // a pointer to it.
    if (rewardVideo && rewardVideo->listener() == this) rewardVideo->setListener(nullptr);
    if (instance == this) instance = nullptr;
}

void MobileRewardAd::RequestRewardedVideo() {
    if (!rewardVideo) return;
    rewardVideo->load(IdRewardedVideoAndroid);
    rewardVideo->setListener(this);
}

bool MobileRewardAd::isReady() const {
    return rewardVideo && rewardVideo->isLoaded();
}

bool MobileRewardAd::show() {
    if (!isReady()) return false;
    rewardVideo->show();
    return true;
}

void MobileRewardAd::onVideoClosed() {
    // The next video loads as soon as one has been shown.
    rewardVideo->setListener(nullptr);
    RequestRewardedVideo();
}

void MobileRewardAd::onVideoRewarded() {
    // The purpose is read when the reward arrives, not when the video is shown, so it has to be
    // stored beforehand and stay unchanged until then.
    const bool gift = profile::videoPurpose(PrefStore::current()) == profile::VideoPurpose::GoldGift;
    VideoRewardTarget* target = gift ? giftTarget_ : revivalTarget_;
    // The screen the video was for may be gone (a scene load while it played).
    if (!target) {
        logLine(gift ? "MobileRewardAd: a gift video ended away from the home screen; nothing is paid"
                     : "MobileRewardAd: a revival video ended outside a battle; nothing is paid");
        return;
    }
    target->onVideoReward();
}

void MobileRewardAd::setGiftTarget(VideoRewardTarget* t) {
    giftTarget_ = t;
}
void MobileRewardAd::clearGiftTarget(const VideoRewardTarget* t) {
    // Clears only if t is still the registered target, so a screen that goes late does not remove
    // the one that has replaced it.
    if (giftTarget_ == t) giftTarget_ = nullptr;
}
void MobileRewardAd::setRevivalTarget(VideoRewardTarget* t) {
    revivalTarget_ = t;
}
void MobileRewardAd::clearRevivalTarget(const VideoRewardTarget* t) {
    if (revivalTarget_ == t) revivalTarget_ = nullptr;
}

void registerAdComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<MobileRewardAd>();
    r.add<AdOverlay>();
}

} // namespace gb
