/*
 * Gives the shared title screen its single table, a static member that the constructor passes on.
 */
#pragma once

#include "TarrowbyAndroid_OfficeMainMenu.h"

// The Valentine's Day 2014 title screen.
class TarrowbyAndroid_VDay2014_StateMainMenu : public TarrowbyAndroid_OfficeMainMenu {
  public:
    static const Table TABLE;
    explicit TarrowbyAndroid_VDay2014_StateMainMenu(plat::Container* parent);
};
