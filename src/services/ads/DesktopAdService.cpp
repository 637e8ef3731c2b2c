#include "services/ads/DesktopAdService.h"

#include "platform/core/AssetRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "services/ads/AdOverlay.h"

namespace gb {
namespace {

AdOverlay* showCard(const char* templateName) {
    GameObject* o = instantiate(TemplateRef{templateName}, {});
    if (!o) return nullptr;
    o->setKeepAlive(true); // a scene load behind it does not cut it short
    return o->getComponent<AdOverlay>();
}

} // namespace

void DesktopAdService::callHost(std::string_view method) {
    if (method == "showFullAdsNormal" || method == "showFullAdsWhenExit") showFullScreen();
}

std::string DesktopAdService::callHostString(std::string_view) {
    return {}; // no account on the desktop
}

bool DesktopAdService::callHostBool(std::string_view method) {
    return method == "isAd"; // adverts are shown; the game has no connection of its own
}

void DesktopAdService::showFullScreen() {
    if (fullScreen_) return; // one card at a time
    if (AdOverlay* card = showCard("AdFullScreen")) fullScreen_ = &card->gameObject();
}

void DesktopAdService::Video::load(std::string_view) {
    if (loaded_ || panel_) return;
    loaded_ = true;
    raise(Event::Loaded);
}

void DesktopAdService::Video::show() {
    if (!loaded_ || panel_) return;
    loaded_ = false;
    AdOverlay* p = showCard("AdRewardedVideo");
    if (!p) {
        // Nothing to show it on: the video is over before it began.
        raise(Event::Closed);
        return;
    }
    panel_ = &p->gameObject();
    // The reward comes as the player closes the finished video, so the game
    // does not go on behind a panel still on screen.
    earned_ = false;
    p->onCountdownEnd = [this] { earned_ = true; };
    p->onClose = [this] {
        if (earned_) raise(Event::Rewarded);
        raise(Event::Closed);
    };
}

} // namespace gb
