#pragma once

#include <memory>
#include <string>

namespace plat {

struct Symbol;

// Where a clip finds the symbols of its child clips. The library is one; a process-wide default
// serves clips made straight from a Symbol.
class SymbolSource {
  public:
    virtual ~SymbolSource() = default;
    virtual std::shared_ptr<const Symbol> find(const std::string& name) const = 0;

    static void setDefault(const SymbolSource* source);
    static const SymbolSource* defaultSource();
};

}  // namespace plat
