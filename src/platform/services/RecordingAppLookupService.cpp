/*
 * Answers a lookup with a copy of the record stored under the package id, or nullopt without one.
 */
#include "platform/services/RecordingAppLookupService.h"

namespace plat {

std::optional<AppRecord> RecordingAppLookupService::lookup(const std::string& packageId) {
    calls_.record("appLookup", "lookup", {packageId});
    auto it = installed_.find(packageId);
    if (it == installed_.end()) return std::nullopt;
    return it->second;
}

}  // namespace plat
