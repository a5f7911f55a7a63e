/*
 * Logs the link, refused or not, and returns the verdict of isOpenable.
 */
#include "platform/services/RecordingLinkService.h"

namespace plat {

bool RecordingLinkService::open(const std::string& url, const std::string& windowName) {
    calls_.record("link", "open", {url, windowName});
    return isOpenable(url);
}

}  // namespace plat
