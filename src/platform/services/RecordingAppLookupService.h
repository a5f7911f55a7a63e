#pragma once

#include <map>
#include <string>

#include "platform/CallLog.h"
#include "platform/services/AppLookupService.h"

namespace plat {

// Records every call; answers from the packages the script installed.
class RecordingAppLookupService : public AppLookupService {
  public:
    explicit RecordingAppLookupService(CallLog& calls) : calls_(calls) {}

    std::optional<AppRecord> lookup(const std::string& packageId) override;

    // Script side. Installing a package again replaces its record.
    void install(const AppRecord& record) { installed_[record.packageName] = record; }
    // False when the package was not installed.
    bool remove(const std::string& packageId) { return installed_.erase(packageId) > 0; }

  private:
    CallLog& calls_;
    std::map<std::string, AppRecord> installed_;
};

}  // namespace plat
