/*
 * Keeps one process-wide pointer to the default source, null until set and not owned here.
 */
#include "platform/display/SymbolSource.h"

namespace plat {

namespace {
const SymbolSource* gDefault = nullptr;
}

void SymbolSource::setDefault(const SymbolSource* source) {
    gDefault = source;
}

const SymbolSource* SymbolSource::defaultSource() {
    return gDefault;
}

}  // namespace plat
