/*
 * Answers property reads through the event queue, either automatically or when the script calls
 * answer; the pending flag decides which of the two gets to reply.
 */
#include "platform/services/RecordingDeviceInfoService.h"

namespace plat {

namespace {
constexpr const char* kService = "deviceInfo";
}

int RecordingDeviceInfoService::onPropertiesRead(PropertiesRead callback) {
    calls_.record(kService, "onPropertiesRead");
    return read_.add(std::move(callback));
}

void RecordingDeviceInfoService::offPropertiesRead(int subscription) {
    calls_.record(kService, "offPropertiesRead", {subscription});
    read_.remove(subscription);
}

void RecordingDeviceInfoService::setDebug(bool debug) {
    calls_.record(kService, "setDebug", {debug});
}

void RecordingDeviceInfoService::readProperties() {
    calls_.record(kService, "readProperties");
    // A flag, not a count: two automatic reads before delivery give one answer, as the first event
    // clears it.
    pending_ = true;
    if (!autoAnswer_) return;
    // The automatic answer stands back when the script answered the read first.
    events_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || !pending_) return;
        pending_ = false;
        read_.call(properties());
    });
}

bool RecordingDeviceInfoService::answer() {
    if (!pending_) return false;
    // Cleared now rather than at delivery, so a repeated answer returns false and an automatic
    // event already queued stays silent unless a new read comes in between.
    pending_ = false;
    events_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) read_.call(properties());
    });
    return true;
}

}  // namespace plat
