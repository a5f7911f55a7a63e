/*
 * Logs the calls made to the second network and passes the script's reports on to the listeners.
 * Asking to cache or show changes no state here, so a report can come without any earlier request.
 */
#include "platform/services/RecordingSecondAdvertService.h"

namespace plat {

namespace {
constexpr const char* kService = "secondAdvert";
}

// The signature is a secret of the account: the call log shows only whether one was given.
void RecordingSecondAdvertService::start(const std::string& appId, const std::string& signature) {
    calls_.record(kService, "start", {appId, signature.empty() ? "" : "(given)"});
}

void RecordingSecondAdvertService::setOrientation(const std::string& orientation) {
    calls_.record(kService, "setOrientation", {orientation});
}

void RecordingSecondAdvertService::cacheInterstitial() {
    calls_.record(kService, "cacheInterstitial");
}

void RecordingSecondAdvertService::showInterstitial() {
    calls_.record(kService, "showInterstitial");
}

int RecordingSecondAdvertService::onInterstitialCached(InterstitialCached callback) {
    calls_.record(kService, "onInterstitialCached");
    // Ids count up from 1, and the same callback added twice gets two of them.
    return cached_.add(std::move(callback));
}

void RecordingSecondAdvertService::cached(std::string description) {
    events_.post([this, alive = std::weak_ptr<bool>(alive_), description = std::move(description)] {
        // The list is read at delivery, so a listener added after cached but before the event runs
        // still hears the report.
        if (!alive.expired()) cached_.call(description);
    });
}

}  // namespace plat
