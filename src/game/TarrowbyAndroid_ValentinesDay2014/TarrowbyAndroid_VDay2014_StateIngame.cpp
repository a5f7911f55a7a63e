/*
 * Fills the settings table that turns the shared office play loop into the 2014 round, and passes
 * it to the base constructor. TABLE() builds the table through makeTable() on its first call and
 * returns that same object afterwards.
 */
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateIngame.h"

#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_TaskClickRepeat.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_TaskTexting.h"

namespace {

TarrowbyAndroid_OfficeIngame::Table makeTable() {
    TarrowbyAndroid_OfficeIngame::Table t;
    t.className = "TarrowbyAndroid_VDay2014_StateIngame";
    t.prefix = "vday2014";
    t.viewName = "Tarrowby_Valentine'sDay2014_Ingame";
    t.timeStart = 180000;
    t.watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking;
    // The walking positions rise from -950 through -500, 85 and 415 to 935, and awayX repeats the
    // start. Keep that order when moving one of them.
    t.approachStart = -950;
    t.approachFastLimit = -500;
    t.arrive = 85;
    t.leaveSlowLimit = 415;
    t.gone = 935;
    t.awayX = -950;
    t.angrySound = "sfx_angry_male";
    t.randomSpan = 2;
    t.watchedPose = 1;
    t.caughtRecord = 12;
    t.completeAchievement = 14;
    // The board, in slot order: a slot without a maker holds the unbuilt placeholder.
    t.board = {{
        {"TarrowbyAndroid_VDay2014_TaskLeftRight", {}},
        {"TarrowbyAndroid_VDay2014_TaskClickManyMoving", {}},
        {"TarrowbyAndroid_VDay2014_TaskClickRepeatBar", {}},
        {"TarrowbyAndroid_VDay2014_TaskPlacing", {}},
        {"TarrowbyAndroid_VDay2014_TaskClickRepeat",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_VDay2014_TaskClickRepeat>()},
        {"TarrowbyAndroid_VDay2014_TaskLips", {}},
        {"TarrowbyAndroid_VDay2014_TaskTexting",
         TarrowbyAndroid_OfficeIngame::maker<TarrowbyAndroid_VDay2014_TaskTexting>()},
    }};
    return t;
}

}  // namespace

// The local static is built once, even if two threads make the first call together, and the
// reference stays valid until the program ends.
const TarrowbyAndroid_OfficeIngame::Table& TarrowbyAndroid_VDay2014_StateIngame::TABLE() {
    static const TarrowbyAndroid_OfficeIngame::Table table = makeTable();
    return table;
}

TarrowbyAndroid_VDay2014_StateIngame::TarrowbyAndroid_VDay2014_StateIngame(plat::Container* parent)
    : TarrowbyAndroid_OfficeIngame(parent, TABLE()) {}
