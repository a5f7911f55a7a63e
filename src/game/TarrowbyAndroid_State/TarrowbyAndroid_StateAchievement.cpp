/*
 * Shows the award records as a book whose taps are steered by gamestate: at rest, turning a page,
 * or showing a detail. book_openPage stores the target page at once and starts the turn, update
 * watches the book's frame for its end, and book_updateIcon then fills in the new page. Award k
 * sits on page k / 4 in slot k % 4, and the icons, the page title and the detail text all derive
 * from book_pageCurrent. onEnter resets the page, the turn and the detail, so leaving is possible
 * in any of the three states.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievement.h"

#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"

using Data = TarrowbyAndroid_Data;

namespace {

// A record read from the stores may be shorter than the table; a missing entry reads as 0.
int entry(const std::vector<int>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : 0;
}

// A null result means the table has no such award; detail_open then shows empty texts.
const Data::AchievementText* textOf(int k) {
    const auto& table = Data::achievement_text;
    return k >= 0 && k < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(k)]
                                                        : nullptr;
}

// The icon frame of award k: 2k + 1 not earned, 2k + 2 earned.
int iconFrame(int k) {
    // Any value other than 0 counts as earned: award 5 shows frame 11 before and frame 12 after. A
    // record too short to hold k shows the award as not earned.
    return 2 * k + (entry(Data::achievement_value, k) == 0 ? 1 : 2);
}

}  // namespace

TarrowbyAndroid_StateAchievement::TarrowbyAndroid_StateAchievement(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateAchievement";
    const int wp = Data::SCREEN_WIDTHPLUS;
    const int hp = Data::SCREEN_HEIGHTPLUS;

    bg = ScreenClip::make("awards_bg", "bg", 0, 0);
    book = ScreenClip::make("awards_book", "book", 330, 480);
    book->gotoAndStop(1);
    // The tabs are borrowed from the book clip, which must outlive these pointers.
    for (int i = 0; i < PAGES; ++i)
        book_tabs[static_cast<std::size_t>(i)] =
            &Assets::childClip(*book, "object" + std::to_string(i));
    // Both fields must be on the resting book; a turn only empties them.
    pageNum();
    textTitle();
    displayContainer.addChild(bg.get());
    displayContainer.addChild(book.get());

    book_iconContainer.name = "book_iconContainer";
    displayContainer.addChild(&book_iconContainer);
    for (int i = 0; i < ICONS_PER_PAGE; ++i) {
        auto& icon = book_icon[static_cast<std::size_t>(i)];
        // Slots run left to right, then down: slot 3 is column 1, row 1, at x 400 and y 510.
        icon = ScreenClip::make("awards_icon", "book_icon" + std::to_string(i), 180 + 220 * (i % 2),
                                320 + 190 * (i / 2));
        icon->gotoAndStop(1);
        book_iconContainer.addChild(icon.get());
    }

    book_buttonNext = ScreenClip::make("awards_next", "book_buttonNext", 445, 645);
    book_buttonPrev = ScreenClip::make("awards_prev", "book_buttonPrev", 120, 645);
    // The extra screen size moves Back down and the sound button left and up. With hp at 40, Back
    // lies at y 765 and the sound button at y 15.
    buttonBack = ScreenClip::make("mainmenu_back", "buttonBack", 260, 725 + hp);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    displayContainer.addChild(book_buttonNext.get());
    displayContainer.addChild(book_buttonPrev.get());
    displayContainer.addChild(buttonBack.get());
    displayContainer.addChild(buttonSound.get());

    // The panel is built once but stays off the display until detail_open adds it.
    detail = ScreenClip::make("awards_detail", "detail", 0, 0);
    Assets::childClip(*detail, "ico");
    Assets::childText(*detail, "textitle");
    Assets::childText(*detail, "textinside");

    sound_sfx_bookflip = MusicMaker::running().make("sfx_bookflip");
}

TarrowbyAndroid_StateAchievement::~TarrowbyAndroid_StateAchievement() = default;

plat::TextField& TarrowbyAndroid_StateAchievement::pageNum() const {
    return Assets::childText(*book, "pageNum");
}

plat::TextField& TarrowbyAndroid_StateAchievement::textTitle() const {
    return Assets::childText(*book, "textTitle");
}

std::string TarrowbyAndroid_StateAchievement::textLower(const std::string& text) {
    return plat::Utf8::asciiLower(text);
}

void TarrowbyAndroid_StateAchievement::onEnter() {
    StateBase::onEnter();
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    Data::goolgeAnalytics_track("Tarrowby_Award");
    gamestate = GAMESTATE_REST;
    book->gotoAndStop(1);
    // Has to be set before book_updateIcon, which reads it to choose icons, title and arrows.
    book_pageCurrent = 0;
    book_isFlippingNext = false;
    book_updateIcon();
    // leave() doesn't close the panel, so one left open by Back or the back key is taken down
    // here.
    detail_close();
    // Back leads to the map.
    warmNext({Screens::map()});
}

// The book plays by itself after gotoAndPlay; this only looks for the end of the turn. A forward
// turn must be stopped at frame 17, or it would run on into the backward turn from 18. The tests
// use >= so that an overshot end frame still counts.
void TarrowbyAndroid_StateAchievement::update() {
    if (gamestate != GAMESTATE_TURNING) return;
    const int frame = book->currentFrame();
    const bool ended =
        book_isFlippingNext ? frame >= BOOK_FRAME_FORWARD_END : frame >= book->totalFrames();
    if (!ended) return;
    book->gotoAndStop(1);
    book_updateIcon();
    gamestate = GAMESTATE_REST;
}

// Page 2, slot 1 is award 9 and shows frame 19 or 20, with "3 / 5" as the page number. A page
// without an entry in the title table gets an empty title.
void TarrowbyAndroid_StateAchievement::book_updateIcon() {
    const int p = book_pageCurrent;
    book_iconContainer.visible = true;
    for (int i = 0; i < ICONS_PER_PAGE; ++i)
        book_icon[static_cast<std::size_t>(i)]->gotoAndStop(iconFrame(ICONS_PER_PAGE * p + i));
    pageNum().setText(std::to_string(p + 1) + " / " + std::to_string(PAGES));
    const auto& titles = Data::achievement_textTitle;
    textTitle().setText(p < static_cast<int>(titles.size())
                            ? textLower(titles[static_cast<std::size_t>(p)])
                            : std::string());
    book_buttonPrev->visible = p != 0;
    book_buttonNext->visible = p != PAGES - 1;
}

// Expects n from 0 to PAGES - 1 and different from the current page, which the callers check; an
// equal n would play a forward turn to the same page. Going from page 3 to page 1 plays the
// backward turn once.
void TarrowbyAndroid_StateAchievement::book_openPage(int n) {
    book_iconContainer.visible = false;
    book_buttonNext->visible = false;
    book_buttonPrev->visible = false;
    gamestate = GAMESTATE_TURNING;
    // One turn goes straight to the target page, however far it lies.
    if (book_pageCurrent > n) {
        book->gotoAndPlay(BOOK_FRAME_BACKWARD);
        book_isFlippingNext = false;
    } else {
        book->gotoAndPlay(BOOK_FRAME_FORWARD);
        book_isFlippingNext = true;
    }
    // Changed before the turn ends, so that update can fill in the target page without remembering
    // it separately.
    book_pageCurrent = n;
    pageNum().setText("");
    textTitle().setText("");
    sound_sfx_bookflip_play();
}

void TarrowbyAndroid_StateAchievement::sound_sfx_bookflip_play() {
    if (Data::sound_isPlaying) sound_sfx_bookflip->play(false);
}

// The order of the tests sets the priority. Back and sound come first and work even during a turn
// or over an open detail; a turn then swallows other taps, and an open detail takes the next one
// to close itself.
bool TarrowbyAndroid_StateAchievement::mouseUp(int x, int y) {
    // Taps under a showing house advert belong to it, the closing tap included.
    if (Data::houseadverts_interstatial_isActive) return false;

    if (ScreenClip::hits(buttonBack, x, y)) {
        leave();
        return false;
    }
    if (ScreenClip::hits(buttonSound, x, y)) {
        Data::sound_config(!Data::sound_isPlaying);
        buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
        return false;
    }
    if (gamestate == GAMESTATE_TURNING) return false;
    if (gamestate == GAMESTATE_DETAIL) {
        gamestate = GAMESTATE_REST;
        detail_close();
        Data::sound_sfx_click_play();
        return false;
    }

    // A hidden Next or Prev still holds its place: a tap there does nothing else.
    if (ScreenClip::hits(book_buttonNext, x, y)) {
        if (book_pageCurrent < PAGES - 1) book_openPage(book_pageCurrent + 1);
        return false;
    }
    if (ScreenClip::hits(book_buttonPrev, x, y)) {
        if (book_pageCurrent > 0) book_openPage(book_pageCurrent - 1);
        return false;
    }
    for (int i = 0; i < PAGES; ++i) {
        // The current page's own tab is passed over, so a tap there can still reach an icon.
        if (i == book_pageCurrent ||
            !ScreenClip::hits(book_tabs[static_cast<std::size_t>(i)], x, y))
            continue;
        book_openPage(i);
        return false;
    }
    for (int i = 0; i < ICONS_PER_PAGE; ++i) {
        if (!ScreenClip::hits(book_icon[static_cast<std::size_t>(i)], x, y)) continue;
        detail_open(i);
        break;
    }
    return false;
}

// i is the slot on the page, k the award in the whole table. An unearned award with counter 3 and
// target 10 gets the extra line "( 3 / 10 )"; a target of 1 gets none.
void TarrowbyAndroid_StateAchievement::detail_open(int i) {
    const int k = ICONS_PER_PAGE * book_pageCurrent + i;
    Data::sound_sfx_click_play();
    gamestate = GAMESTATE_DETAIL;
    displayContainer.addChild(detail.get());
    detail_isShown = true;
    // Copying the slot's frame gives the panel the same earned or unearned look as the icon
    // tapped.
    Assets::childClip(*detail, "ico")
        .gotoAndStop(book_icon[static_cast<std::size_t>(i)]->currentFrame());
    const Data::AchievementText* text = textOf(k);
    std::string title = text ? textLower(text->title) : std::string();
    std::string inside = text ? textLower(text->description) : std::string();
    // A counted award not yet earned shows how far the player has come.
    if (text && text->target != 1 && entry(Data::achievement_value, k) == 0)
        inside += "\n( " + std::to_string(entry(Data::achievement_counter, k)) + " / " +
                  std::to_string(text->target) + " )";
    Assets::childText(*detail, "textitle").setText(title);
    Assets::childText(*detail, "textinside").setText(inside);
}

void TarrowbyAndroid_StateAchievement::detail_close() {
    // The flag makes a call without an open panel harmless, which onEnter needs. gamestate is left
    // to the caller.
    if (!detail_isShown) return;
    displayContainer.removeChild(detail.get());
    detail_isShown = false;
}

void TarrowbyAndroid_StateAchievement::leave() {
    Data::sound_sfx_click_play();
    Screens::change(*this, Screens::map());
}

void TarrowbyAndroid_StateAchievement::keyboardDown(plat::KeyEvent& e) {
    // Under a showing house advert the back key stays unhandled here.
    if (Data::houseadverts_interstatial_isActive || !e.back) return;
    e.handled = true;
    leave();
}

void TarrowbyAndroid_StateAchievement::pause(const plat::AppEvent&) {
    if (Data::sound_bgm) Data::sound_bgm->pause();
}

void TarrowbyAndroid_StateAchievement::resume(const plat::AppEvent&) {
    // Music paused with the sound on stays silent if the sound setting is off by the time of the
    // return.
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
}
