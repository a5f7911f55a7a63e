#pragma once

#include <optional>
#include <string>

#include "platform/services/AppRecord.h"

namespace plat {

// Whether another application is installed; answers at once.
class AppLookupService {
  public:
    virtual ~AppLookupService() = default;

    // The package's record, or nothing when it is not installed or the lookup fails.
    virtual std::optional<AppRecord> lookup(const std::string& packageId) = 0;
};

}  // namespace plat
