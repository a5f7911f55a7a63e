/*
 * Logs each analytics call and hands out integer handles for tracking ids, which later calls only
 * write to the log.
 */
#include "platform/services/RecordingAnalyticsService.h"

namespace plat {

namespace {
constexpr const char* kService = "analytics";
}

void RecordingAnalyticsService::setDebug(bool debug) {
    calls_.record(kService, "setDebug", {debug});
}

void RecordingAnalyticsService::setDispatchInterval(int seconds) {
    calls_.record(kService, "setDispatchInterval", {seconds});
}

int RecordingAnalyticsService::tracker(const std::string& trackingId) {
    calls_.record(kService, "tracker", {trackingId});
    // try_emplace leaves an existing entry alone, so ids "A", "B", "A" yield 1, 2, 1. Entries are
    // never erased, which keeps size plus one unused.
    auto [it, added] = trackers_.try_emplace(trackingId, static_cast<int>(trackers_.size()) + 1);
    return it->second;
}

void RecordingAnalyticsService::startVisit(int tracker) {
    calls_.record(kService, "startVisit", {tracker});
}

void RecordingAnalyticsService::sendView(int tracker, const std::string& name) {
    calls_.record(kService, "sendView", {tracker, name});
}

}  // namespace plat
