#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace plat {
class TextField;
}

// The award book: the twenty awards on five pages, one page per office game in map order, four
// a page, each in its earned or not-earned look. Tabs, Prev and Next turn straight to their page
// with one page turn and its sound; a tap on an award opens its detail, and any tap closes it.
// It only reads the award records. Back and the back key return to the map.
class TarrowbyAndroid_StateAchievement : public StateBase {
  public:
    static constexpr int PAGES = 5;
    static constexpr int ICONS_PER_PAGE = 4;
    // The book's frames: 1 at rest, 2..17 the forward turn, 18..last the backward turn.
    static constexpr int BOOK_FRAME_FORWARD = 2;
    static constexpr int BOOK_FRAME_FORWARD_END = 17;
    static constexpr int BOOK_FRAME_BACKWARD = 18;
    // gamestate values.
    static constexpr int GAMESTATE_REST = 0;
    static constexpr int GAMESTATE_TURNING = 1;
    static constexpr int GAMESTATE_DETAIL = 2;

    explicit TarrowbyAndroid_StateAchievement(plat::Container* parent);
    ~TarrowbyAndroid_StateAchievement() override;

    void onEnter() override;
    void update() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    const char* className() const override { return "TarrowbyAndroid_StateAchievement"; }

    void book_updateIcon();
    void book_openPage(int n);
    void sound_sfx_bookflip_play();

    // Display, bottom to top; the detail panel goes on top of all while open.
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> book;
    plat::Container book_iconContainer;
    std::array<std::unique_ptr<plat::Clip>, ICONS_PER_PAGE> book_icon;
    std::array<plat::Clip*, PAGES> book_tabs{};
    std::unique_ptr<plat::Clip> book_buttonNext;
    std::unique_ptr<plat::Clip> book_buttonPrev;
    std::unique_ptr<plat::Clip> buttonBack;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> detail;
    bool detail_isShown = false;

    std::unique_ptr<Music> sound_sfx_bookflip;

    int gamestate = GAMESTATE_REST;
    int book_pageCurrent = 0;
    bool book_isFlippingNext = false;

    plat::TextField& pageNum() const;
    plat::TextField& textTitle() const;

    // Lower-cases the ASCII letters only; every other byte (the UTF-8 of ’ and the like) stays.
    static std::string textLower(const std::string& text);

  private:
    void leave();
    void detail_open(int i);
    void detail_close();
};
