#pragma once
// A test double of the host's ad service: it records the host calls, and its
// rewarded video is ready when the test says so and raises the events the
// test raises.

#include "platform/host/AdService.h"

#include <string>
#include <string_view>
#include <vector>

namespace gb::test {

class FakeVideo : public RewardedVideo {
public:
    std::vector<std::string> loads;
    int shows = 0;
    bool loaded = false;
    void load(std::string_view unit) override { loads.emplace_back(unit); }
    bool isLoaded() const override { return loaded; }
    void show() override {
        ++shows;
        loaded = false;
    }
};

class FakeAds : public AdService {
public:
    std::vector<std::string> calls;
    bool android = false;
    FakeVideo video;
    void callHost(std::string_view m) override { calls.emplace_back(m); }
    std::string callHostString(std::string_view m) override {
        calls.emplace_back(m);
        return "player@example.com";
    }
    bool callHostBool(std::string_view m) override {
        calls.emplace_back(m);
        return true;
    }
    bool runsOnAndroid() const override { return android; }
    RewardedVideo& rewardedVideo() override { return video; }
};

} // namespace gb::test
