#pragma once

#include <string>
#include <vector>

#include "platform/services/DesktopLinkService.h"
#include "platform/services/ServiceLog.h"

namespace plat {

// Settings of the desktop services, from the command line.
struct DesktopServiceOptions {
    // Package ids the application lookup reports as installed (--installed-app).
    std::vector<std::string> installedApps;
    // How links start their handler; empty: xdg-open through posix_spawnp.
    DesktopLinkService::Spawner spawnLink;
    // Where analytics views, reminder schedules and device answers are written.
    ServiceLog log;
};

}  // namespace plat
