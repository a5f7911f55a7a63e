/*
 * Defines the opening story page as a constant table passed to the shared page class, which holds
 * the button.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"

namespace {
const TarrowbyAndroid_StoryPage::Table kIntroduction{"TarrowbyAndroid_StateIntroduction",
                                                     "introduction_bg",
                                                     "buttonStart",
                                                     "mainmenu_start",
                                                     "Tarrowby_Introduction",
                                                     true};
}

// buttonStart is a second, non-owning pointer to the base's button, taken once the base
// constructor has run.
TarrowbyAndroid_StateIntroduction::TarrowbyAndroid_StateIntroduction(plat::Container* parent)
    : TarrowbyAndroid_StoryPage(parent, kIntroduction), buttonStart(button.get()) {}
