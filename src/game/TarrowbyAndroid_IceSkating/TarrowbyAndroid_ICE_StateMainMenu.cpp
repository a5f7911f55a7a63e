/*
 * Supplies the strings for the Ice Skating title screen as a static table, which the constructor
 * passes to the shared title base.
 */
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateMainMenu.h"

const TarrowbyAndroid_OfficeMainMenu::Table TarrowbyAndroid_ICE_StateMainMenu::TABLE = {
    "TarrowbyAndroid_ICE_StateMainMenu", "ice_mainmenu_anim_bg", "Tarrowby_IceSkating_MainMenu"};

TarrowbyAndroid_ICE_StateMainMenu::TarrowbyAndroid_ICE_StateMainMenu(plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TABLE) {}
