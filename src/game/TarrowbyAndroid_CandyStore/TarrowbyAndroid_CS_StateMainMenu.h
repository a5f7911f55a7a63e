/*
 * Adds to the office title screen only a static table and a constructor.
 */
#pragma once

#include "TarrowbyAndroid_OfficeMainMenu.h"

// The Candy Store title screen.
class TarrowbyAndroid_CS_StateMainMenu : public TarrowbyAndroid_OfficeMainMenu {
  public:
    static const Table TABLE;
    explicit TarrowbyAndroid_CS_StateMainMenu(plat::Container* parent);
};
