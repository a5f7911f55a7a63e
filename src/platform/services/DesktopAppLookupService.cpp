/*
 * Answers from the set of ids given at construction, logging each lookup before it tests
 * membership.
 */
#include "platform/services/DesktopAppLookupService.h"

namespace plat {

std::optional<AppRecord> DesktopAppLookupService::lookup(const std::string& packageId) {
    calls_.record("appLookup", "lookup", {packageId});
    if (!installed_.count(packageId)) return std::nullopt;
    return AppRecord{packageId, packageId, "1", "1.0"};
}

}  // namespace plat
