/*
 * Maps a slot number to its mini-game and starts it in the running game. Slots 0 to 4 share one
 * office class and differ only in the tables handed to it, while 5 and 6 share another class. The
 * slot numbers appear in make and in officeTables, so a changed office slot has to be changed in
 * both.
 */
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"

#include "game/Main.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"
#include "game/office/TarrowbyAndroid_OfficeMiniGame.h"

std::unique_ptr<MiniGameBase> TarrowbyAndroid_MiniGameFactory::make(int slot,
                                                                    plat::Container* parent) {
    switch (slot) {
        case 0:
            return std::make_unique<TarrowbyAndroid_OfficeMiniGame>(
                parent, TarrowbyAndroid_CS_Tables::game());
        case 1:
            return std::make_unique<TarrowbyAndroid_OfficeMiniGame>(
                parent, TarrowbyAndroid_VDay2015_Tables::game());
        case 2:
            return std::make_unique<TarrowbyAndroid_OfficeMiniGame>(
                parent, TarrowbyAndroid_ICE_Tables::game());
        case 3:
            return std::make_unique<TarrowbyAndroid_OfficeMiniGame>(
                parent, TarrowbyAndroid_VDay2014_Tables::game());
        case 4:
            return std::make_unique<TarrowbyAndroid_OfficeMiniGame>(
                parent, TarrowbyAndroid_Cinema2_Tables::game());
        case 5:
        // Both slots build the same object here; what sets 6 apart is the flag raised in start.
        case 6:
            return std::make_unique<TarrowbyAndroid_Kissing_MiniGame>(parent);
        default:
            return nullptr;
    }
}

// Returns the address of the same tables that make passes on, so the caller has nothing to free.
const TarrowbyAndroid_OfficeTables* TarrowbyAndroid_MiniGameFactory::officeTables(int slot) {
    switch (slot) {
        case 0:
            return &TarrowbyAndroid_CS_Tables::game();
        case 1:
            return &TarrowbyAndroid_VDay2015_Tables::game();
        case 2:
            return &TarrowbyAndroid_ICE_Tables::game();
        case 3:
            return &TarrowbyAndroid_VDay2014_Tables::game();
        case 4:
            return &TarrowbyAndroid_Cinema2_Tables::game();
        default:
            return nullptr;
    }
}

MiniGameBase* TarrowbyAndroid_MiniGameFactory::start(int slot) {
    TarrowbyAndroid_Game* game = Main::game;
    if (!game) return nullptr;
    auto minigame = make(slot, &game->container_state);
    // Checked before anything is changed, so an unknown slot leaves the flag, the registered game
    // and the music as they were.
    if (!minigame) return nullptr;
    if (slot == 6) TarrowbyAndroid_Data::trophy_isOpen = true;
    // Ownership moves to the game here, and minigame is empty afterwards. That is why the
    // remaining lines go through state_ingame, and why the returned pointer is borrowed.
    game->ingameRegister(std::move(minigame));
    if (TarrowbyAndroid_Data::sound_bgm) TarrowbyAndroid_Data::sound_bgm->pause();
    game->state_ingame->onEnter();
    return game->state_ingame;
}
