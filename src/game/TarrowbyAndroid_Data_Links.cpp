/*
 * Builds store page links and opens links outside the game. Text is checked before use: a store
 * link needs a well-formed package id, and link_open takes a web address or the exact rating_mail
 * text. With no platform or link service the answer is false.
 */
#include <cctype>

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"

// Dots split the id into parts, and partEmpty catches a leading, doubled or trailing dot: "a.b"
// passes, "a", "a..b" and "a.b." fail.
bool TarrowbyAndroid_Data::isPackageId(const std::string& s) {
    if (s.empty()) return false;
    int parts = 1;
    bool partEmpty = true;
    for (char c : s) {
        if (c == '.') {
            if (partEmpty) return false;
            ++parts;
            partEmpty = true;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            partEmpty = false;
        } else {
            return false;
        }
    }
    return !partEmpty && parts >= 2;
}

std::string TarrowbyAndroid_Data::store_detailsLink(const std::string& packageId) {
    if (!isPackageId(packageId)) return "";
    return STORE_DETAILS_LINK + packageId;
}

namespace {

bool isWebLink(const std::string& url) {
    std::string head;
    for (unsigned char c : url.substr(0, 8)) head.push_back(static_cast<char>(std::tolower(c)));
    const bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    // The link service's own check refuses control characters and hostless forms.
    return web && plat::LinkService::isOpenable(url);
}

}  // namespace

bool TarrowbyAndroid_Data::link_open(const std::string& url, const std::string& windowName) {
    if (!isWebLink(url) && url != rating_mail) return false;
    if (!Main::hasPlatform()) return false;
    plat::Services* s = Main::platform().services;
    if (!s || !s->links) return false;
    return s->links->open(url, windowName);
}
