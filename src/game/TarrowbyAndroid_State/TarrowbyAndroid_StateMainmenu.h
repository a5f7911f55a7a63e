#pragma once

#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace plat {
class TextField;
}

struct Popup_Data;

// The title screen: Start, More games, the sound switch and the terms window, sparkles where the
// player presses and at fixed places when idle, and in device mode a native prompt promoting
// another of the maker's applications on every entry. Back quits the application.
class TarrowbyAndroid_StateMainmenu : public StateBase {
  public:
    explicit TarrowbyAndroid_StateMainmenu(plat::Container* parent);
    ~TarrowbyAndroid_StateMainmenu() override;

    void onEnter() override;
    void update() override;
    void mouseDown(int x, int y) override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    const char* className() const override { return "TarrowbyAndroid_StateMainmenu"; }

    void effect_add(int x, int y);
    void sound_sfx_sparkling_play();

    // Controls, bottom to top.
    std::unique_ptr<plat::Clip> bg_anim;
    std::unique_ptr<plat::Clip> buttonStart;
    std::unique_ptr<plat::Clip> buttonPlaymoregames;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> buttonTOS;
    plat::Container effects_container;

    // Sparkles.
    std::vector<std::unique_ptr<plat::Clip>> effects_mc;
    int effects_timecounter = 5000;
    int effects_counter = 0;

    // Cross-promotion prompt: the row the next entry shows and the row shown last.
    int popup_index = 0;
    const Popup_Data* dataPopUp = nullptr;

    // The terms window.
    plat::Container toswindow_container;
    std::unique_ptr<plat::Clip> toswindow_bg;
    std::unique_ptr<plat::Clip> toswindow_text;
    std::vector<std::unique_ptr<plat::Clip>> toswindow_flagBg;
    std::vector<std::unique_ptr<plat::Clip>> toswindow_buttonFlag;
    std::unique_ptr<plat::Clip> toswindow_buttonClose;
    bool toswindow_isOpen = false;
    bool toswindow_isScrolling = false;
    int toswindow_scrollYStart = 0;
    int toswindow_scrollYCurrent = 1;
    int toswindow_language = 0;

    void toswindow_open();
    void toswindow_close();
    void toswindow_chooseLanguage(int i);
    void toswindow_dragStart(int x, int y);
    void toswindow_dragUpdate();
    void toswindow_dragEnd();
    // The mouse wheel over the text scrolls the body as a drag of those lines would.
    void toswindow_wheel(int lines);
    void toswindow_reset();

    // The body's first visible line (from 1) and the last line that can stand first.
    int toswindow_scrollV() const;
    int toswindow_maxScrollV() const;
    void toswindow_setScrollV(int line);

    plat::TextField* toswindow_textTitle() const;
    plat::TextField* toswindow_textInside() const;

  private:
    // The controls in their fixed order; true when one acted.
    bool releaseOnControls(int x, int y);
    void buildTermsWindow();
    void showPromotion();

    // Each sparkle sound is its own voice so they overlap; kept until it has finished.
    std::vector<std::unique_ptr<Music>> sparkleSounds_;
};
