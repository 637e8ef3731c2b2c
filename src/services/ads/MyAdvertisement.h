#pragma once
// The host application's native calls, by method name, through the current
// ad service. The game itself calls only ShowFullNormal (a full-screen
// advert); the rest are the bridge's offer. Without a service every call
// does nothing and answers empty.

#include <string>

namespace gb {

struct MyAdvertisement {
    static void ShareFace();           // "shareFaceBook"
    static void RateGoogle();          // "rateInGooglePlay"
    static void ShowFullWhenExit();    // "showFullAdsWhenExit"
    static void ShowFullNormal();      // "showFullAdsNormal"
    static void ShowQuangCao();        // "showQuangCao"
    static std::string GetNameEmail(); // "getNameEmail"
    static bool CheckConnection();     // "IsConnection"
    static bool isAd();                // "isAd"
    static void HideBanner();          // "Hidde"
    static void ShowBanner();          // "Show"
    static void ExitGame();            // "showDialogGame", on Android only
    static void ShowRewardedVideo();   // "showRewardedVideo"
};

} // namespace gb
