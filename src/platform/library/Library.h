#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Symbol.h"
#include "platform/display/SymbolSource.h"

namespace plat {

// A malformed asset: names the file, the symbol and the field, for the one-line start-up error.
class AssetError : public std::runtime_error {
  public:
    AssetError(std::string file, std::string symbol, std::string field, const std::string& what)
        : std::runtime_error(file + ": symbol '" + symbol + "': field '" + field + "': " + what),
          file(std::move(file)),
          symbol(std::move(symbol)),
          field(std::move(field)) {}
    std::string file, symbol, field;
};

// The symbol library: every manifest (assets/library/*.json) with its SVG drawings, loaded once
// at start-up; clips are made from it by symbol name.
class Library : public SymbolSource {
  public:
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() override;

    // Loads and validates every manifest in the folder; throws AssetError on the first fault
    // and then keeps what it had. Symbols of the same name as loaded ones are replaced.
    void load(const std::string& libraryDir);
    bool has(const std::string& name) const;
    std::shared_ptr<const Symbol> find(
        const std::string& name) const override;  // nullptr when unknown
    // A new clip of the symbol. An unknown name is a programming error: throws AssetError.
    std::unique_ptr<Clip> create(const std::string& name) const;
    std::vector<std::string> names() const;
    // Adds or replaces a symbol (tests build small libraries this way).
    void add(Symbol symbol);

    // The library the game creates its clips from; it is also the default source of child
    // symbols for clips made straight from a Symbol.
    static Library& global();

  private:
    std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
};

// Shorthand for the game: a new clip of a symbol of the global library.
inline std::unique_ptr<Clip> newClip(const std::string& name) {
    return Library::global().create(name);
}

}  // namespace plat
