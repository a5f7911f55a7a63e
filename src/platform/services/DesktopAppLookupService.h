#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/CallLog.h"
#include "platform/services/AppLookupService.h"

namespace plat {

// A desktop has no other applications of the store; it reports the package ids it was told of
// (--installed-app), each under its own id as name and version 1 ("1.0").
class DesktopAppLookupService : public AppLookupService {
  public:
    DesktopAppLookupService(CallLog& calls, const std::vector<std::string>& installed)
        : calls_(calls), installed_(installed.begin(), installed.end()) {}

    std::optional<AppRecord> lookup(const std::string& packageId) override;

  private:
    CallLog& calls_;
    std::set<std::string> installed_;
};

}  // namespace plat
