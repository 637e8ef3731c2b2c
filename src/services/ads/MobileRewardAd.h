#pragma once
// The rewarded-video holder: one for the whole run (it survives scene loads),
// it keeps a video loading and turns a watched video into what it was shown
// for, as "xemvideo" says: the home screen's gold gift or the battle's
// revival. The screens that pay set themselves as the targets while they
// live, so this folder needs neither of them.

#include "platform/core/Component.h"
#include "platform/host/AdService.h"

#include <string>

namespace gb {

// A screen that pays for a watched video.
class VideoRewardTarget {
public:
    virtual void onVideoReward() = 0;

protected:
    ~VideoRewardTarget() = default;
};

class MobileRewardAd : public Component, public RewardedVideoListener {
    GB_COMPONENT(MobileRewardAd)
public:
    static MobileRewardAd* instance;

    std::string IdRewardedVideoAndroid; // the ad unit, a setting of the build
    RewardedVideo* rewardVideo = nullptr;

    MobileRewardAd();
    void fields(Fields& f) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void RequestRewardedVideo();
    // A video is loaded and can be shown.
    bool isReady() const;
    // Shows the loaded video; false when there is none.
    bool show();

    // The home screen's gift and the battle's revival.
    static void setGiftTarget(VideoRewardTarget* t);
    static void clearGiftTarget(const VideoRewardTarget* t);
    static void setRevivalTarget(VideoRewardTarget* t);
    static void clearRevivalTarget(const VideoRewardTarget* t);

    // RewardedVideoListener.
    void onVideoLoaded() override {}
    void onVideoFailedToLoad() override {}
    void onVideoClosed() override;
    void onVideoRewarded() override;

private:
    static VideoRewardTarget* giftTarget_;
    static VideoRewardTarget* revivalTarget_;
};

void registerAdComponents();

} // namespace gb
