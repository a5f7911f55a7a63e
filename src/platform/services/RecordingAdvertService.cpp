/*
 * Logs the calls made to an advert network and answers them from flags that the script side and
 * earlier calls set. Reports take the event queue: receive posts one, and its delivery updates the
 * ready flag and then calls the listeners. A banner has to be created before its visibility can
 * change.
 */
#include "platform/services/RecordingAdvertService.h"

namespace plat {

namespace {
constexpr const char* kService = "advert";
}

bool RecordingAdvertService::isSupported() {
    calls_.record(kService, "isSupported");
    return supported_;
}

void RecordingAdvertService::start(const std::string& bannerUnitId) {
    calls_.record(kService, "start", {bannerUnitId});
}

void RecordingAdvertService::createBanner(const std::string& sizeCode,
                                          const std::string& horizontal,
                                          const std::string& vertical) {
    calls_.record(kService, "createBanner", {sizeCode, horizontal, vertical});
    bannerCreated_ = true;
}

std::string RecordingAdvertService::setBannerVisible(bool visible) {
    // Logged before the test, so refused calls show up too. A refusal returns its reason and
    // leaves bannerVisible_ as it was; success returns an empty string.
    calls_.record(kService, "setBannerVisible", {visible});
    // A device's network fails the same way when asked about a banner it never made.
    if (!bannerCreated_) return "no banner has been created";
    bannerVisible_ = visible;
    return "";
}

void RecordingAdvertService::requestInterstitial(const std::string& unitId) {
    calls_.record(kService, "requestInterstitial", {unitId});
}

bool RecordingAdvertService::isInterstitialReady() {
    calls_.record(kService, "isInterstitialReady");
    return interstitialReady_;
}

std::string RecordingAdvertService::showInterstitial() {
    calls_.record(kService, "showInterstitial");
    if (!interstitialReady_) return "no interstitial is ready";
    // One report is good for one showing: the next call is refused until another interstitial
    // report has been delivered.
    interstitialReady_ = false;
    return "";
}

int RecordingAdvertService::onAdReceived(AdReceived callback) {
    calls_.record(kService, "onAdReceived");
    return received_.add(std::move(callback));
}

void RecordingAdvertService::receive(bool isInterstitial, std::string description) {
    events_.post([this, alive = std::weak_ptr<bool>(alive_), isInterstitial,
                  description = std::move(description)] {
        // Tested before any member is touched, since the captured this dangles once the service is
        // destroyed.
        if (alive.expired()) return;
        // Set ahead of the callbacks, so a listener can show the interstitial from inside its own
        // call.
        if (isInterstitial) interstitialReady_ = true;
        received_.call(isInterstitial, description);
    });
}

}  // namespace plat
