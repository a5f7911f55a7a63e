#pragma once

#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StoryPage.h"

// The story's opening page between the main menu and the map: Start leads to the map, the back
// key returns to the main menu.
class TarrowbyAndroid_StateIntroduction : public TarrowbyAndroid_StoryPage {
  public:
    explicit TarrowbyAndroid_StateIntroduction(plat::Container* parent);

    // The page's one button, Start.
    plat::Clip* buttonStart = nullptr;
};
