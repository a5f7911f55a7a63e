/*
 * Fills in the Candy Store's settings for the office play loop and hands them to the base state.
 * makeTable runs once, on the first call of TABLE(), and later states share its result. Fields it
 * does not assign keep whatever Table starts with.
 */
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateIngame.h"

#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_TaskClickRepeat.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_TaskTexting.h"

namespace {

TarrowbyAndroid_OfficeIngame::Table makeTable() {
    TarrowbyAndroid_OfficeIngame::Table t;
    t.className = "TarrowbyAndroid_CS_StateIngame";
    t.prefix = "cs";
    t.viewName = "Tarrowby_CandyStore_Ingame";
    t.timeStart = 180000;
    t.watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking;
    // The marks rise along x: -1400, -940, -640, 135, 705. From approachStart to arrive is 760
    // units, 460 of them before approachFastLimit, and awayX equals approachStart.
    t.approachStart = -1400;
    t.approachFastLimit = -940;
    t.arrive = -640;
    t.leaveSlowLimit = 135;
    t.gone = 705;
    t.awayX = -1400;
    t.angrySound = "sfx_angry";
    t.randomSpan = 2;
    t.watchedPose = 1;
    t.approachAchievement = true;
    t.completeAchievement = 2;
    // The board, in slot order: a slot without a maker holds the unbuilt placeholder.
    t.board = {{
        {"TarrowbyAndroid_CS_TaskClickRepeat",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_CS_TaskClickRepeat>()},
        {"TarrowbyAndroid_CS_TaskLeftRightOnce", {}},
        {"TarrowbyAndroid_CS_TaskPlacingRepeat", {}},
        {"TarrowbyAndroid_CS_TaskCatching", {}},
        {"TarrowbyAndroid_CS_TaskHarassing", {}},
        {"TarrowbyAndroid_CS_TaskColoring", {}},
        {"TarrowbyAndroid_CS_TaskTexting",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_CS_TaskTexting>()},
    }};
    return t;
}

}  // namespace

const TarrowbyAndroid_OfficeIngame::Table& TarrowbyAndroid_CS_StateIngame::TABLE() {
    // Being local to the function, the table is built before its first use, whatever the order in
    // which files initialize their globals.
    static const TarrowbyAndroid_OfficeIngame::Table table = makeTable();
    return table;
}

TarrowbyAndroid_CS_StateIngame::TarrowbyAndroid_CS_StateIngame(plat::Container* parent)
    : TarrowbyAndroid_OfficeIngame(parent, TABLE()) {}
