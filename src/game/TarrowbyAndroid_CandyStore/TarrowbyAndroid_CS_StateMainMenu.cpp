/*
 * Supplies the office title screen with a table filled by position: class name, background symbol,
 * then view name.
 */
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateMainMenu.h"

const TarrowbyAndroid_OfficeMainMenu::Table TarrowbyAndroid_CS_StateMainMenu::TABLE = {
    "TarrowbyAndroid_CS_StateMainMenu", "cs_mainmenu_anim_bg", "Tarrowby_CandyStore_MainMenu"};

TarrowbyAndroid_CS_StateMainMenu::TarrowbyAndroid_CS_StateMainMenu(plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TABLE) {}
