#pragma once

#include <sys/types.h>

#include <string>

namespace player {

// A display for real windows: the one DISPLAY names, or an Xvfb of our own for as long as this
// lives. Xvfb picks a free display number itself and writes it to a pipe once it takes
// connections (-displayfd), so runs started side by side never share one server.
class OwnDisplay {
  public:
    OwnDisplay();
    ~OwnDisplay();
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    // False when there is no display and no Xvfb would start; why() says which.
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

  private:
    pid_t xvfb_ = 0;
    std::string why_;
};

}  // namespace player
