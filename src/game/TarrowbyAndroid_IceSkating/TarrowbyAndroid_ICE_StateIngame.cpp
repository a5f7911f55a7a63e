/*
 * Fills the settings table that drives the shared office play loop for Ice Skating and passes it
 * to the base constructor. makeTable() runs on the first call of TABLE(), and later calls return
 * that same object.
 */
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateIngame.h"

#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_TaskTexting.h"

namespace {

TarrowbyAndroid_OfficeIngame::Table makeTable() {
    TarrowbyAndroid_OfficeIngame::Table t;
    t.className = "TarrowbyAndroid_ICE_StateIngame";
    t.prefix = "ice";
    t.viewName = "Tarrowby_IceSkating_Ingame";
    t.timeStart = 180000;
    t.watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking;
    // The walking positions rise in order, -1150, -700, -215, 180, 730, with awayX at -1400 below
    // them; keep that order when moving one.
    t.approachStart = -1150;
    t.approachFastLimit = -700;
    t.arrive = -215;
    t.leaveSlowLimit = 180;
    t.gone = 730;
    t.awayX = -1400;
    t.angrySound = "sfx_angry_male";
    t.randomSpan = 2;
    t.watchedPose = 1;
    t.completeAchievement = 10;
    // The board, in slot order: a slot without a maker holds the unbuilt placeholder.
    t.board = {{
        {"TarrowbyAndroid_ICE_TaskRacingDodging", {}},
        {"TarrowbyAndroid_ICE_TaskClickManyMoving", {}},
        {"TarrowbyAndroid_ICE_TaskArrowOrderRepeat", {}},
        {"TarrowbyAndroid_ICE_TaskDecorationStepOrder", {}},
        {"TarrowbyAndroid_ICE_TaskClickHold", {}},
        {"TarrowbyAndroid_ICE_TaskLips", {}},
        {"TarrowbyAndroid_ICE_TaskTexting",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_ICE_TaskTexting>()},
    }};
    return t;
}

}  // namespace

const TarrowbyAndroid_OfficeIngame::Table& TarrowbyAndroid_ICE_StateIngame::TABLE() {
    // A function-local static is built on first use, so the table is ready when the constructor
    // below asks for it.
    static const TarrowbyAndroid_OfficeIngame::Table table = makeTable();
    return table;
}

TarrowbyAndroid_ICE_StateIngame::TarrowbyAndroid_ICE_StateIngame(plat::Container* parent)
    : TarrowbyAndroid_OfficeIngame(parent, TABLE()) {}
