/*
 * Admits a link by testing its characters, then its scheme, then the least that must follow the
 * colon.
 */
#include "platform/services/LinkService.h"

#include <cctype>

namespace plat {

bool LinkService::isOpenable(const std::string& url) {
    // Control characters have no place in a link and could confuse the handler's own parsing.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool ok =
            std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
        scheme.push_back(static_cast<char>(std::tolower(c)));
    }
    std::string rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https")
        return rest.size() > 2 && rest.compare(0, 2, "//") == 0 && rest[2] != '/';
    if (scheme == "mailto") return !rest.empty();
    return false;
}

}  // namespace plat
