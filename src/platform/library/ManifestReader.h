#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/Symbol.h"

namespace plat {

// Reads one symbol manifest (assets/library/*.json) and the SVG files it names, checking each
// symbol on its own: types, ranges, unknown keys, files, placeholders, colours. What needs the
// whole library (names of other symbols, duplicates, cycles) the library checks afterwards.
// Every fault is an AssetError naming the file, the symbol and the field.
class ManifestReader {
  public:
    explicit ManifestReader(std::string libraryDir);
    std::vector<Symbol> read(const std::string& manifestPath);

  private:
    std::string svgText(const std::string& value, const std::string& file,
                        const std::string& symbol, const std::string& field);
    std::string libraryDir_;
    std::map<std::string, std::string> svgFiles_;  // a drawing shared by symbols is read once
};

}  // namespace plat
