/*
 * Answers the advert interface without any network: each call is recorded in the call log, and a
 * fixed refusal is returned where a result is due. The subscription counter is the only state that
 * changes here besides the log.
 */
#include "platform/services/DesktopAdvertService.h"

namespace plat {

namespace {
constexpr const char* kService = "advert";
}

bool DesktopAdvertService::isSupported() {
    calls_.record(kService, "isSupported");
    return false;
}

void DesktopAdvertService::start(const std::string& bannerUnitId) {
    calls_.record(kService, "start", {bannerUnitId});
}

void DesktopAdvertService::createBanner(const std::string& sizeCode, const std::string& horizontal,
                                        const std::string& vertical) {
    calls_.record(kService, "createBanner", {sizeCode, horizontal, vertical});
}

std::string DesktopAdvertService::setBannerVisible(bool visible) {
    calls_.record(kService, "setBannerVisible", {visible});
    // Not empty, so the caller takes it as a failure; the interface keeps "" for success.
    return kNotSupported;
}

void DesktopAdvertService::requestInterstitial(const std::string& unitId) {
    calls_.record(kService, "requestInterstitial", {unitId});
}

bool DesktopAdvertService::isInterstitialReady() {
    calls_.record(kService, "isInterstitialReady");
    return false;
}

std::string DesktopAdvertService::showInterstitial() {
    calls_.record(kService, "showInterstitial");
    return kNotSupported;
}

int DesktopAdvertService::onAdReceived(AdReceived) {
    calls_.record(kService, "onAdReceived");
    // The callback is dropped, as no advert will arrive to report. Ids still differ: the first is
    // 1, the second 2.
    return ++lastSubscription_;
}

}  // namespace plat
