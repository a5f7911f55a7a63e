#pragma once

#include <SDL_loadso.h>

namespace plat {

// One function of a library loaded while the game runs (SDL_LoadObject); false when it has none
// of that name.
template <typename F>
bool resolveFunction(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return slot != nullptr;
}

}  // namespace plat
