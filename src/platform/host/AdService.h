#pragma once
// The host application's native side and its ad service, as the game reaches
// them. The host is called by method name with no arguments; the ad service
// offers one rewarded-video object whose four events (loaded, failed to load,
// closed, rewarded) an implementation may raise from any thread: they wait in
// a queue until the main loop delivers them, so listeners run on the main
// loop only. The running game has one current service (a simulation on the
// desktop, none with --no-ads); tests set a double.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class RewardedVideoListener {
public:
    virtual void onVideoLoaded() = 0;
    virtual void onVideoFailedToLoad() = 0;
    virtual void onVideoClosed() = 0;
    virtual void onVideoRewarded() = 0;

protected:
    ~RewardedVideoListener() = default;
};

class RewardedVideo {
public:
    enum class Event { Loaded, FailedToLoad, Closed, Rewarded };

    virtual ~RewardedVideo() = default;
    // Asks for a video of an ad unit with a default request.
    virtual void load(std::string_view adUnitId) = 0;
    virtual bool isLoaded() const = 0;
    // Shows the loaded video; does nothing when none is loaded.
    virtual void show() = 0;

    // One listener hears the events; null unsubscribes.
    void setListener(RewardedVideoListener* l) { listener_ = l; }
    RewardedVideoListener* listener() const { return listener_; }

    // Queues an event; safe from any thread.
    void raise(Event e);
    // Hands the queued events to the listener, on the main loop. An event
    // raised while nobody listens is dropped.
    void deliverPending();

private:
    RewardedVideoListener* listener_ = nullptr;
    std::mutex mutex_;
    std::vector<Event> queue_, delivering_;
};

class AdService {
public:
    virtual ~AdService() = default;
    // A method of the host's current activity, by name, with no arguments.
    virtual void callHost(std::string_view method) = 0;
    virtual std::string callHostString(std::string_view method) = 0;
    virtual bool callHostBool(std::string_view method) = 0;
    virtual bool runsOnAndroid() const { return false; }
    virtual RewardedVideo& rewardedVideo() = 0;

    // The service of this run (null: none, as with NoAdService).
    static AdService* current();
    static void setCurrent(AdService* s);
};

// --no-ads: the host answers nothing and no video ever loads; every load
// fails at once.
class NoAdService : public AdService {
public:
    void callHost(std::string_view) override {}
    std::string callHostString(std::string_view) override { return {}; }
    bool callHostBool(std::string_view) override { return false; }
    RewardedVideo& rewardedVideo() override { return video_; }

private:
    class NoVideo : public RewardedVideo {
    public:
        void load(std::string_view) override { raise(Event::FailedToLoad); }
        bool isLoaded() const override { return false; }
        void show() override {}
    };
    NoVideo video_;
};

} // namespace gb
