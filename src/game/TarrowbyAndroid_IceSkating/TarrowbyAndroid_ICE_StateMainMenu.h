/*
 * Declares the title screen, whose static TABLE feeds the shared office title base.
 */
#pragma once

#include "TarrowbyAndroid_OfficeMainMenu.h"

// The Ice Skating title screen.
class TarrowbyAndroid_ICE_StateMainMenu : public TarrowbyAndroid_OfficeMainMenu {
  public:
    static const Table TABLE;
    explicit TarrowbyAndroid_ICE_StateMainMenu(plat::Container* parent);
};
