/*
 * Forwards requests to the host by method name through the current ad service. The service is
 * looked up again at each call, so setting or removing one takes effect at once. The names are
 * plain strings, so the compiler cannot catch a mismatch with what the service expects.
 */
#include "services/ads/MyAdvertisement.h"

#include "platform/host/AdService.h"

#include <string_view>

namespace gb {
namespace {

void call(std::string_view method) {
    if (AdService* s = AdService::current()) s->callHost(method);
}

} // namespace

void MyAdvertisement::ShareFace() {
    call("shareFaceBook");
}
void MyAdvertisement::RateGoogle() {
    call("rateInGooglePlay");
}
void MyAdvertisement::ShowFullWhenExit() {
    call("showFullAdsWhenExit");
}
void MyAdvertisement::ShowFullNormal() {
    call("showFullAdsNormal");
}
void MyAdvertisement::ShowQuangCao() {
    call("showQuangCao");
}
std::string MyAdvertisement::GetNameEmail() {
    AdService* s = AdService::current();
    // A missing service and a service that answers with no name both give an empty string; callers
    // cannot tell them apart.
    return s ? s->callHostString("getNameEmail") : std::string();
}
bool MyAdvertisement::CheckConnection() {
    AdService* s = AdService::current();
    return s && s->callHostBool("IsConnection");
}
bool MyAdvertisement::isAd() {
    AdService* s = AdService::current();
    return s && s->callHostBool("isAd");
}
void MyAdvertisement::HideBanner() {
    call("Hidde");
}
void MyAdvertisement::ShowBanner() {
    call("Show");
}
void MyAdvertisement::ExitGame() {
    AdService* s = AdService::current();
    // On other platforms the request is dropped even when a service is set.
    if (s && s->runsOnAndroid()) s->callHost("showDialogGame");
}
void MyAdvertisement::ShowRewardedVideo() {
    call("showRewardedVideo");
}

} // namespace gb
