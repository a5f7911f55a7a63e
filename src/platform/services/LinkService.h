#pragma once

#include <string>

namespace plat {

// Opens a web page or a mail in the system's handler.
class LinkService {
  public:
    virtual ~LinkService() = default;

    // windowName is the browser window asked for ("_blank", or empty); false when refused or
    // nothing could be started.
    virtual bool open(const std::string& url, const std::string& windowName) = 0;

    // Only http and https pages and mailto links leave the game; every other scheme (file,
    // javascript, the store's own) and anything without a scheme is refused.
    static bool isOpenable(const std::string& url);
};

}  // namespace plat
