#pragma once

#include <memory>
#include <string>

#include "game/StateBase.h"
#include "platform/display/Clip.h"

// The title screen of an office mini-game: its background with Start (into play), Back (to the
// world map, leaving the mini-game) and the sound switch. Each mini-game's StateMainMenu class is
// this screen with its own table.
class TarrowbyAndroid_OfficeMainMenu : public StateBase {
  public:
    struct Table {
        const char* className;
        std::string bgSymbol;
        std::string viewName;
    };

    TarrowbyAndroid_OfficeMainMenu(plat::Container* parent, const Table& table);
    ~TarrowbyAndroid_OfficeMainMenu() override;
    const char* className() const override { return table_.className; }

    void onEnter() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> buttonStart;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> buttonBack;

  protected:
    // The screen Start opens (and the title warms): the board (the kissing title's opens its
    // stage map).
    virtual StateBase* startsInto() const;

  private:
    void backToMap(bool withClick);
    Table table_;
};
