/*
 * Defines the closing story page as a table of names handed to the shared page class.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"

namespace {
const TarrowbyAndroid_StoryPage::Table kEnding{"TarrowbyAndroid_StateEnding",
                                               "ending_bg",
                                               "buttonHome",
                                               "mainmenu_home",
                                               "Tarrowby_Ending",
                                               false};
}

// The base is constructed first, so button already exists when buttonHome takes its non-owning
// pointer.
TarrowbyAndroid_StateEnding::TarrowbyAndroid_StateEnding(plat::Container* parent)
    : TarrowbyAndroid_StoryPage(parent, kEnding), buttonHome(button.get()) {}
