/*
 * Binds the maker to the platform's audio device, or to null without a platform.
 */
#include "game/MusicMaker.h"

#include "game/Main.h"

MusicMaker MusicMaker::running() {
    return MusicMaker(Main::hasPlatform() ? Main::platform().audio : nullptr);
}
