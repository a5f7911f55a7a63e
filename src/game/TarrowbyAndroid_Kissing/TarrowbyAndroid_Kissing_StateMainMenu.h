#pragma once

#include "game/office/TarrowbyAndroid_OfficeMainMenu.h"

// The kissing game's title screen: the office title with its own background, whose Start opens
// the stage map instead of play.
class TarrowbyAndroid_Kissing_StateMainMenu : public TarrowbyAndroid_OfficeMainMenu {
  public:
    explicit TarrowbyAndroid_Kissing_StateMainMenu(plat::Container* parent);

  protected:
    StateBase* startsInto() const override;
};
