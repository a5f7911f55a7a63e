/*
 * Fills the settings table that turns the shared office play loop into the 2015 round, and passes
 * it to the base constructor. The watcher is Timed, so the walking positions set for 2014 are not
 * given here. TABLE() builds the table on its first call and reuses it afterwards.
 */
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateIngame.h"

namespace {

TarrowbyAndroid_OfficeIngame::Table makeTable() {
    TarrowbyAndroid_OfficeIngame::Table t;
    t.className = "TarrowbyAndroid_VDay2015_StateIngame";
    t.prefix = "vday2015";
    t.viewName = "Tarrowby_Valentine'sDay2015_Ingame";
    t.timeStart = 180000;
    t.watcher = TarrowbyAndroid_OfficeIngame::Watcher::Timed;
    t.angrySound = "sfx_angry_male";
    t.randomSpan = 3;
    t.watchedPose = 4;
    t.ambientSounds = true;
    t.completeAchievement = 6;
    // The board, in slot order: a slot without a maker holds the unbuilt placeholder.
    t.board = {{
        {"TarrowbyAndroid_VDay2015_TaskMatchAction", {}},
        {"TarrowbyAndroid_VDay2015_TaskClickRepeat", {}},
        {"TarrowbyAndroid_VDay2015_TaskRacing", {}},
        {"TarrowbyAndroid_VDay2015_TaskFacebook", {}},
        {"TarrowbyAndroid_VDay2015_TaskDecorationStepOrder", {}},
        {"TarrowbyAndroid_VDay2015_TaskClickTrace", {}},
        {"TarrowbyAndroid_VDay2015_TaskMaze", {}},
    }};
    return t;
}

}  // namespace

// The local static lives until the program ends, so the base may be given a reference to it.
const TarrowbyAndroid_OfficeIngame::Table& TarrowbyAndroid_VDay2015_StateIngame::TABLE() {
    static const TarrowbyAndroid_OfficeIngame::Table table = makeTable();
    return table;
}

TarrowbyAndroid_VDay2015_StateIngame::TarrowbyAndroid_VDay2015_StateIngame(plat::Container* parent)
    : TarrowbyAndroid_OfficeIngame(parent, TABLE()) {}
