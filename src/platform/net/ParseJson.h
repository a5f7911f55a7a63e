#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace plat {

// The document, or nullopt when the text is not JSON or nests deeper than kMaxDocumentDepth;
// never throws.
std::optional<nlohmann::json> parseJson(const std::string& text);

}  // namespace plat
