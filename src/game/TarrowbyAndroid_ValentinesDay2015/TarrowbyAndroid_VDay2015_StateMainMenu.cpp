/*
 * Supplies the shared title screen with its three strings: class name, background symbol and view
 * name. They are positional, so their order matters.
 */
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateMainMenu.h"

const TarrowbyAndroid_OfficeMainMenu::Table TarrowbyAndroid_VDay2015_StateMainMenu::TABLE = {
    "TarrowbyAndroid_VDay2015_StateMainMenu", "vday2015_mainmenu_anim_bg",
    "Tarrowby_Valentine'sDay2015_MainMenu"};

TarrowbyAndroid_VDay2015_StateMainMenu::TarrowbyAndroid_VDay2015_StateMainMenu(
    plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TABLE) {}
