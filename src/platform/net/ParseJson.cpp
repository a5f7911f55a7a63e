#include "platform/net/ParseJson.h"

#include "platform/OutsideText.h"

namespace plat {

std::optional<nlohmann::json> parseJson(const std::string& text) {
    // Copying, comparing and printing a document all recurse, so a deeper one never gets in.
    if (!jsonNestingWithin(text)) return std::nullopt;
    try {
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded()) return std::nullopt;
        return doc;
    } catch (...) {
        // Fetched text is untrusted; a failure here only means "no document".
        return std::nullopt;
    }
}

}  // namespace plat
