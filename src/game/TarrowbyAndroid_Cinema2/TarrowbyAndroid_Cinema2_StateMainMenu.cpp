/*
 * Supplies the office title screen with Cinema 2's table, whose values are matched to fields by
 * position, so their order matters.
 */
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateMainMenu.h"

const TarrowbyAndroid_OfficeMainMenu::Table TarrowbyAndroid_Cinema2_StateMainMenu::TABLE = {
    "TarrowbyAndroid_Cinema2_StateMainMenu", "cinema2_mainmenu_anim_bg",
    "Tarrowby_Cinema2_MainMenu"};

TarrowbyAndroid_Cinema2_StateMainMenu::TarrowbyAndroid_Cinema2_StateMainMenu(
    plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TABLE) {}
