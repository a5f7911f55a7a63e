/*
 * Adds to the office title screen only a static table and a constructor.
 */
#pragma once

#include "TarrowbyAndroid_OfficeMainMenu.h"

// The Cinema 2 title screen.
class TarrowbyAndroid_Cinema2_StateMainMenu : public TarrowbyAndroid_OfficeMainMenu {
  public:
    static const Table TABLE;
    explicit TarrowbyAndroid_Cinema2_StateMainMenu(plat::Container* parent);
};
