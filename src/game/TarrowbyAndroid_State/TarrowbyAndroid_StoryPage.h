#pragma once

#include <memory>

#include "game/StateBase.h"
#include "platform/display/Clip.h"

// A story page of the front end: the introduction and the ending are one design, a picture with
// one button that leads to the map, the sound switch and the back key; the row says the rest.
class TarrowbyAndroid_StoryPage : public StateBase {
  public:
    struct Table {
        const char* className;
        const char* background;
        // The one button: its field name and symbol.
        const char* buttonName;
        const char* buttonSymbol;
        const char* viewName;
        // The back key leads to the main menu instead of the map.
        bool backToMainmenu;
    };

    TarrowbyAndroid_StoryPage(plat::Container* parent, const Table& table);
    ~TarrowbyAndroid_StoryPage() override;

    void onEnter() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    const char* className() const override { return table_.className; }

    // Bottom to top.
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> button;
    std::unique_ptr<plat::Clip> buttonSound;

  private:
    const Table& table_;
};
