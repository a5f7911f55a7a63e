/*
 * Reads the JSON files of one folder into a map keyed by file name without extension, which load
 * replaces as a whole and find searches.
 */
#include "platform/library/TextLibrary.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/library/Library.h"

namespace fs = std::filesystem;

namespace plat {

// Defined here because destroying the documents needs the complete json type, which the header
// only forward-declares.
TextLibrary::TextLibrary() = default;
TextLibrary::~TextLibrary() = default;

void TextLibrary::load(const std::string& dir) {
    std::map<std::string, std::unique_ptr<nlohmann::json>> docs;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto doc = std::make_unique<nlohmann::json>(
            nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false));
        if (doc->is_discarded())
            throw AssetError(entry.path().filename().string(), name, "(file)", "not JSON");
        docs[name] = std::move(doc);
    }
    if (ec) throw AssetError(dir, "", "(folder)", "cannot be read");
    // Replaced only once every file has parsed, so a load that throws keeps the old set; a
    // successful one invalidates pointers find gave out.
    docs_ = std::move(docs);
}

const nlohmann::json* TextLibrary::find(const std::string& name) const {
    auto it = docs_.find(name);
    return it == docs_.end() ? nullptr : it->second.get();
}

TextLibrary& TextLibrary::global() {
    static TextLibrary library;
    return library;
}

}  // namespace plat
