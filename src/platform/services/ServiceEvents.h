#pragma once

#include <string>
#include <vector>

namespace plat {

struct Services;

// The script's `service EVENT ARGS...` lines: each injects one event into the recording services.
// Reports (adverts, device information, alert answers) reach the game as queued platform events,
// at the next delivery; settings (support, availability, installed packages) hold at once.
class ServiceEvents {
  public:
    // words: EVENT ARGS... (a leading "service" is skipped). "" on success, otherwise a message
    // that names the event and what was wrong.
    static std::string inject(const Services& services, const std::vector<std::string>& words);
    // Every event with its arguments, one per line, for --help.
    static std::string help();
};

}  // namespace plat
