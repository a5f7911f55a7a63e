#include "platform/services/DesktopSecondAdvertService.h"

namespace plat {

namespace {
constexpr const char* kService = "secondAdvert";
}

// The signature is a secret of the account: the call log shows only whether one was given.
void DesktopSecondAdvertService::start(const std::string& appId, const std::string& signature) {
    calls_.record(kService, "start", {appId, signature.empty() ? "" : "(given)"});
}

void DesktopSecondAdvertService::setOrientation(const std::string& orientation) {
    calls_.record(kService, "setOrientation", {orientation});
}

void DesktopSecondAdvertService::cacheInterstitial() {
    calls_.record(kService, "cacheInterstitial");
}

void DesktopSecondAdvertService::showInterstitial() {
    calls_.record(kService, "showInterstitial");
}

int DesktopSecondAdvertService::onInterstitialCached(InterstitialCached) {
    calls_.record(kService, "onInterstitialCached");
    return ++lastSubscription_;
}

}  // namespace plat
