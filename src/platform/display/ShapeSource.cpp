/*
 * Holds one process-wide source pointer, not owned and null until installed.
 */
#include "platform/display/ShapeSource.h"

namespace plat {

namespace {
ShapeSource* gInstalled = nullptr;
}

void ShapeSource::install(ShapeSource* source) {
    gInstalled = source;
}

ShapeSource* ShapeSource::installed() {
    return gInstalled;
}

}  // namespace plat
