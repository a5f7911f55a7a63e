/*
 * Fills in Cinema 2's settings for the office play loop and hands them to the base state. The
 * table is built on the first call of TABLE() and shared by each state constructed afterwards.
 */
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateIngame.h"

#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_TaskTexting.h"

namespace {

TarrowbyAndroid_OfficeIngame::Table makeTable() {
    TarrowbyAndroid_OfficeIngame::Table t;
    t.className = "TarrowbyAndroid_Cinema2_StateIngame";
    t.prefix = "cinema2";
    t.viewName = "Tarrowby_Cinema2_Ingame";
    t.timeStart = 210000;
    // This watcher is Timed, and none of the position marks that the Candy Store sets for its
    // Walking one are assigned here; they stay as Table starts them.
    t.watcher = TarrowbyAndroid_OfficeIngame::Watcher::Timed;
    t.angrySound = "sfx_angry_male";
    t.randomSpan = 3;
    t.watchedPose = 1;
    t.caughtRecord = 16;
    t.sideGame = true;
    // The board, in slot order: a slot without a maker holds the unbuilt placeholder.
    t.board = {{
        {"TarrowbyAndroid_Cinema2_TaskTexting",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_Cinema2_TaskTexting>()},
        {"TarrowbyAndroid_Cinema2_TaskClickRepeat", {}},
        {"TarrowbyAndroid_Cinema2_TaskMatchAction", {}},
        {"TarrowbyAndroid_Cinema2_TaskClickTime", {}},
        {"TarrowbyAndroid_Cinema2_TaskLeftRightOnce", {}},
        {"TarrowbyAndroid_Cinema2_TaskDifference", {}},
        {"TarrowbyAndroid_Cinema2_TaskClickHold", {}},
    }};
    return t;
}

}  // namespace

const TarrowbyAndroid_OfficeIngame::Table& TarrowbyAndroid_Cinema2_StateIngame::TABLE() {
    // A function-local static is initialized exactly once, even if threads race to the first call,
    // and the returned reference stays valid until the program ends.
    static const TarrowbyAndroid_OfficeIngame::Table table = makeTable();
    return table;
}

TarrowbyAndroid_Cinema2_StateIngame::TarrowbyAndroid_Cinema2_StateIngame(plat::Container* parent)
    : TarrowbyAndroid_OfficeIngame(parent, TABLE()) {}
