/*
 * Supplies the shared title screen with its three strings: class name, background symbol and view
 * name. They are positional, so their order matters.
 */
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateMainMenu.h"

const TarrowbyAndroid_OfficeMainMenu::Table TarrowbyAndroid_VDay2014_StateMainMenu::TABLE = {
    "TarrowbyAndroid_VDay2014_StateMainMenu", "vday2014_mainmenu_anim_bg",
    "Tarrowby_Valentine'sDay2014_MainMenu"};

TarrowbyAndroid_VDay2014_StateMainMenu::TarrowbyAndroid_VDay2014_StateMainMenu(
    plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TABLE) {}
