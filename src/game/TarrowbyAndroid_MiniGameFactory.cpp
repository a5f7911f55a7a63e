/*
 * Turns a slot number into a mini-game and, through start, makes it the running one. make only
 * builds the object; start also registers it with the game, pauses the shared music and enters it.
 */
#include "TarrowbyAndroid_MiniGameFactory.h"

#include "Main.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_MiniGame.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_MiniGame.h"
#include "TarrowbyAndroid_Data.h"
#include "TarrowbyAndroid_Game.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_MiniGame.h"
#include "TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_MiniGame.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_MiniGame.h"

std::unique_ptr<MiniGameBase> TarrowbyAndroid_MiniGameFactory::make(int slot,
                                                                    plat::Container* parent) {
    switch (slot) {
        case 0:
            return std::make_unique<TarrowbyAndroid_CS_MiniGame>(parent);
        case 1:
            return std::make_unique<TarrowbyAndroid_VDay2015_MiniGame>(parent);
        case 2:
            return std::make_unique<TarrowbyAndroid_ICE_MiniGame>(parent);
        case 3:
            return std::make_unique<TarrowbyAndroid_VDay2014_MiniGame>(parent);
        case 4:
            return std::make_unique<TarrowbyAndroid_Cinema2_MiniGame>(parent);
        case 5:
        // Slot 6 builds the same game as slot 5; the difference is the flag that start sets.
        case 6:
            return std::make_unique<TarrowbyAndroid_Kissing_MiniGame>(parent);
        default:
            return nullptr;
    }
}

MiniGameBase* TarrowbyAndroid_MiniGameFactory::start(int slot) {
    TarrowbyAndroid_Game* game = Main::game;
    if (!game) return nullptr;
    auto minigame = make(slot, &game->container_state);
    // An unknown slot ends here, before the flag, the music or the registered game has been
    // touched.
    if (!minigame) return nullptr;
    // Set before onEnter, so it already holds when the mini-game opens; the trophy room's leave
    // reads and clears it.
    if (slot == 6) TarrowbyAndroid_Data::trophy_isOpen = true;
    // Ownership passes on here, so from now on the mini-game is reached through state_ingame.
    game->ingameRegister(std::move(minigame));
    if (TarrowbyAndroid_Data::sound_bgm) TarrowbyAndroid_Data::sound_bgm->pause();
    game->state_ingame->onEnter();
    return game->state_ingame;
}
