#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/CallLog.h"
#include "platform/services/LinkService.h"

namespace plat {

// Hands allowed links to xdg-open, started from an argument vector (never through a shell) and
// never waited for: finished launchers are collected without blocking on later calls.
class DesktopLinkService : public LinkService {
  public:
    // Starts argv[0] with argv; false when it could not be started. Tests put their own here so
    // no browser opens.
    using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

    // An empty spawner means the real one (posix_spawnp of xdg-open).
    explicit DesktopLinkService(CallLog& calls, Spawner spawner = {});
    ~DesktopLinkService() override;
    DesktopLinkService(const DesktopLinkService&) = delete;
    DesktopLinkService& operator=(const DesktopLinkService&) = delete;

    bool open(const std::string& url, const std::string& windowName) override;

    // Collects launchers that have finished; never blocks.
    void reapChildren();
    std::size_t runningChildren() const { return children_.size(); }

  private:
    bool spawnDetached(const std::vector<std::string>& argv);

    CallLog& calls_;
    Spawner spawner_;
    std::vector<pid_t> children_;
};

}  // namespace plat
