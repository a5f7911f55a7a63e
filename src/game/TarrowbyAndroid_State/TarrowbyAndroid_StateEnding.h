#pragma once

#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StoryPage.h"

// The story's closing page after Cinema 2 is won: Home and the back key both lead to the map.
class TarrowbyAndroid_StateEnding : public TarrowbyAndroid_StoryPage {
  public:
    explicit TarrowbyAndroid_StateEnding(plat::Container* parent);

    // The page's one button, Home.
    plat::Clip* buttonHome = nullptr;
};
