#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace plat {

// The text documents of assets/texts/: every `<name>.json` there, parsed once at start-up and
// found by name. What a document must hold is for its reader to check.
class TextLibrary {
  public:
    TextLibrary();
    ~TextLibrary();
    TextLibrary(const TextLibrary&) = delete;
    TextLibrary& operator=(const TextLibrary&) = delete;

    // Loads every document of the folder; a file that is not JSON throws AssetError.
    void load(const std::string& dir);
    // The document of that name, or nullptr.
    const nlohmann::json* find(const std::string& name) const;

    static TextLibrary& global();

  private:
    std::map<std::string, std::unique_ptr<nlohmann::json>> docs_;
};

}  // namespace plat
