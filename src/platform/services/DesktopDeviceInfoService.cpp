/*
 * Answers a request for machine properties through the event queue: the read only posts an event,
 * and its delivery gathers the values and calls the subscribed listeners.
 */
#include "platform/services/DesktopDeviceInfoService.h"

#include <SDL.h>

namespace plat {

namespace {
constexpr const char* kService = "deviceInfo";
}

int DesktopDeviceInfoService::onPropertiesRead(PropertiesRead callback) {
    calls_.record(kService, "onPropertiesRead");
    return read_.add(std::move(callback));
}

void DesktopDeviceInfoService::offPropertiesRead(int subscription) {
    calls_.record(kService, "offPropertiesRead", {subscription});
    read_.remove(subscription);
}

void DesktopDeviceInfoService::setDebug(bool debug) {
    calls_.record(kService, "setDebug", {debug});
    debug_ = debug;
}

void DesktopDeviceInfoService::readProperties() {
    calls_.record(kService, "readProperties");
    // The weak pointer expires with the service, so the check must come before any member is
    // touched through `this`.
    events_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired()) return;
        // These SDL queries need no initialised subsystem, so headless runs answer too.
        Properties p{{"platform", SDL_GetPlatform()},
                     {"cpuCount", std::to_string(SDL_GetCPUCount())},
                     {"systemRamMb", std::to_string(SDL_GetSystemRAM())}};
        // The flag is tested at delivery, so setDebug called after readProperties but before the
        // event still decides whether the values are logged.
        if (debug_ && log_)
            for (auto& [k, v] : p) log_("[device] " + k + ": " + v);
        read_.call(p);
    });
}

}  // namespace plat
