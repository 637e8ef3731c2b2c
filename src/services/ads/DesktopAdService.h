#pragma once
// The ad service of the desktop game: the host's full-screen advert is a
// short card that closes itself after two seconds of real time or on a click,
// and the rewarded video is a panel counting down five seconds of real time
// with a close button: closed after the countdown it pays (rewarded, then
// closed), closed before it pays nothing. A video is ready as soon as it is
// asked for. The cards are the templates AdFullScreen and AdRewardedVideo,
// kept across scene loads. The host's other calls do nothing and answer
// empty; nothing is logged.

#include "platform/core/ObjectRef.h"
#include "platform/host/AdService.h"

namespace gb {

class DesktopAdService : public AdService {
public:
    void callHost(std::string_view method) override;
    std::string callHostString(std::string_view method) override;
    bool callHostBool(std::string_view method) override;
    RewardedVideo& rewardedVideo() override { return video_; }

    // The card on screen now, if any (for tests).
    GameObject* fullScreenCard() const { return fullScreen_.get(); }
    GameObject* videoPanel() const { return video_.panel(); }

private:
    class Video : public RewardedVideo {
    public:
        void load(std::string_view adUnitId) override;
        bool isLoaded() const override { return loaded_; }
        void show() override;
        GameObject* panel() const { return panel_.get(); }

    private:
        bool loaded_ = false;
        bool earned_ = false; // the countdown of the video on screen has ended
        ObjectRef panel_;
    };

    void showFullScreen();

    Video video_;
    ObjectRef fullScreen_;
};

} // namespace gb
