/*
 * Runs the title screen and answers its presses, releases, back key and wheel. onEnter clears old
 * sparkles and an open terms window, asks for the art of the next screens to be warmed and, in
 * device mode, offers one promoted application. update steps the sparkles and scrolls the terms
 * text while a drag is under way. A press either adds a sparkle or begins a drag, and its release
 * goes to releaseOnControls, which ends a drag before it looks at the buttons. The terms window is
 * built once with the screen and then added to or taken off the display; toswindow_setScrollV does
 * its scrolling, in whole lines counted from 1.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Config.h"
#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/services/Services.h"

// One row of the cross-promotion prompt: the promoted application's title and store package id.
struct Popup_Data {
    std::string title;
    // Appended to STORE_DETAILS_LINK when the player answers Yes, so it holds the bare package id
    // and not a whole address.
    std::string link;
};

namespace {

// The wait before an idle sparkle. Each update takes Config::TIME_UPDATE off it, and any new
// sparkle, a pressed one included, starts it again.
constexpr int kEffectWaitMs = 5000;
// Flags are numbered 0 to 11: the number picks the symbol tos_flag0 to tos_flag11 and the entry of
// TOS_text that a tap shows.
constexpr int kFlagCount = 12;
constexpr int kFlagColumns = 6;

struct Place {
    int x, y;
};
// Where the idle sparkles appear, by effects_counter.
constexpr Place kEffectPlaces[4] = {{150, 465}, {140, 155}, {165, 290}, {520, 350}};

// Built on first use: row 0 reads the companion package, a setting of another source file.
const std::vector<Popup_Data>& popup_data() {
    // The rows live until the program ends and are never changed, so the pointers kept in
    // dataPopUp and in the prompt's callback stay valid.
    static const std::vector<Popup_Data> rows = {
        {"Smooch Dash", TarrowbyAndroid_Data::UNLOCK_APP_PACKAGE},
        {"Candy Castle Crush", "com.plumfield.candycastle.android"},
        {"Bunny Bakery", "com.plumfield.bunnybakery.android"},
        {"Puddle Pets", "com.plumfield.puddlepets.android"},
        {"Sleepy Sheep Jump", "com.plumfield.sleepysheep.android"},
        {"Lemon Drop Rescue", "com.plumfield.lemondroprescue.android"},
        {"Office Nap Quest", "com.plumfield.officenapquest.android"},
    };
    return rows;
}

}  // namespace

TarrowbyAndroid_StateMainmenu::TarrowbyAndroid_StateMainmenu(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateMainmenu";
    const int wp = TarrowbyAndroid_Data::SCREEN_WIDTHPLUS;
    const int hp = TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS;

    bg_anim = ScreenClip::make("mainmenu_anim_bg", "bg_anim", 0, 0);
    bg_anim->play();
    // wp and hp push the controls out towards the edges of a widened screen: with wp 20 and hp 30,
    // Start stands at 435, 755.
    buttonStart = ScreenClip::make("mainmenu_start", "buttonStart", 415 + wp, 725 + hp);
    buttonPlaymoregames = ScreenClip::make("mainmenu_more", "buttonPlaymoregames", -wp, 665 + hp);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    buttonTOS = ScreenClip::make("mainmenu_tos", "buttonTOS", 520 + wp, 10 - hp);
    effects_container.name = "effects_container";

    displayContainer.addChild(bg_anim.get());
    displayContainer.addChild(buttonStart.get());
    displayContainer.addChild(buttonPlaymoregames.get());
    displayContainer.addChild(buttonSound.get());
    displayContainer.addChild(buttonTOS.get());
    // Added after the controls, so sparkles are drawn over the buttons.
    displayContainer.addChild(&effects_container);

    buildTermsWindow();
}

// The wheel callback holds this, so it must leave the stage before the screen goes. The platform
// is tested first because it may already be gone.
TarrowbyAndroid_StateMainmenu::~TarrowbyAndroid_StateMainmenu() {
    if (Main::hasPlatform() && Main::platform().stage)
        Main::platform().stage->removeWheelListener(this);
}

void TarrowbyAndroid_StateMainmenu::buildTermsWindow() {
    toswindow_container.name = "toswindow_container";
    toswindow_bg = ScreenClip::make("tos_bg", "toswindow_bg", 45, 175);
    toswindow_text = ScreenClip::make("tos_text", "toswindow_text", 79, 322);
    toswindow_container.addChild(toswindow_bg.get());
    toswindow_container.addChild(toswindow_text.get());
    // All the flag backgrounds are added before the first flag, so no background covers a flag.
    // The grid fills row by row: i = 7 gives column 1, row 1, and so 160, 264.
    for (int i = 0; i < kFlagCount; ++i) {
        const int col = i % kFlagColumns;
        const int row = i / kFlagColumns;
        toswindow_flagBg.push_back(
            ScreenClip::make("tos_flag_bg", "toswindow_flagBg", 77 + 83 * col, 207 + 57 * row));
        toswindow_container.addChild(toswindow_flagBg.back().get());
    }
    for (int i = 0; i < kFlagCount; ++i) {
        const int col = i % kFlagColumns;
        const int row = i / kFlagColumns;
        const std::string symbol = "tos_flag" + std::to_string(i);
        // Three units right and four down from its background, in the same grid cell. The vector's
        // order is the language index that releaseOnControls passes on.
        toswindow_buttonFlag.push_back(
            ScreenClip::make(symbol.c_str(), symbol, 80 + 83 * col, 211 + 57 * row));
        toswindow_container.addChild(toswindow_buttonFlag.back().get());
    }
    toswindow_buttonClose =
        ScreenClip::make("ingame_task_buttonclose", "toswindow_buttonClose", 555, 125);
    toswindow_buttonClose->scaleX = 0.75;
    toswindow_buttonClose->scaleY = 0.75;
    toswindow_container.addChild(toswindow_buttonClose.get());

    // The body scrolls by whole lines inside its box, so it wraps and is cut at the box's edge.
    if (plat::TextField* body = toswindow_textInside()) {
        body->setWordWrap(true);
        body->setMultiline(true);
        body->clipToBox = true;
        // The box keeps only whole lines, so the last scroll position ends on a full line; it
        // holds the gutter above the first line too, or it cuts the descenders of the last.
        body->setText("A\nA");
        const auto& lines = body->lines();
        // The distance between the tops of two neighbouring lines. If the sample did not give
        // exactly two lines it is 0, and the box then keeps its size instead of being divided by
        // zero.
        const double step = lines.size() == 2 ? lines[1].y - lines[0].y : 0;
        const double gutter = lines.empty() ? 0 : lines[0].y;
        if (step > 0)
            body->setBox(body->boxWidth(),
                         std::floor((body->boxHeight() - gutter) / step) * step + gutter);
        // The sample was only for measuring; the real text comes with toswindow_chooseLanguage.
        body->setText("");
    }
}

void TarrowbyAndroid_StateMainmenu::onEnter() {
    StateBase::onEnter();
    // Frame 1 is sound on, frame 2 sound off.
    buttonSound->gotoAndStop(TarrowbyAndroid_Data::sound_isPlaying ? 1 : 2);

    // effects_mc owns the clips and the container was given bare pointers, so the clips leave the
    // display before clear destroys them.
    for (auto& fx : effects_mc) effects_container.removeChild(fx.get());
    effects_mc.clear();
    effects_timecounter = kEffectWaitMs;
    effects_counter = 0;

    // A menu left with the terms window open comes back with it closed.
    if (toswindow_isOpen) toswindow_reset();

    // Start leads through the introduction to the map: both are rasterised while the menu
    // shows (the splash had no room left for the map).
    // The terms window's frames come after them.
    if (Main::game) warmNext({Main::game->state_introduction, Screens::map()});
    if (const plat::Platform& p = Main::platform(); p.warmTree) p.warmTree(toswindow_container);

    TarrowbyAndroid_Data::goolgeAnalytics_track("Tarrowby_MainMenu");
    if (TarrowbyAndroid_Data::DEVICE_MODE) showPromotion();
}

void TarrowbyAndroid_StateMainmenu::showPromotion() {
    const auto& rows = popup_data();
    // Seven rows are shown in turn: after index 6 the next is (6 + 1) % 7 = 0.
    dataPopUp = &rows[static_cast<std::size_t>(popup_index)];
    // The row is used up even when no prompt can be shown.
    popup_index = (popup_index + 1) % static_cast<int>(rows.size());
    plat::Services* services = Main::platform().services;
    if (!services || !services->alert || !services->alert->isAvailable()) return;
    // The callback captures this pointer and not the screen, so a late answer touches none of the
    // screen's members; it also looks the services up again when it runs.
    const Popup_Data* row = dataPopUp;
    services->alert->show(
        row->title, "FREE for limited time!\nTry it now?", "Yes", "No", [row](bool yes) {
            if (!yes) return;
            TarrowbyAndroid_StateLog::writeLog("open to market");
            plat::Services* s = Main::platform().services;
            if (s && s->links)
                s->links->open(TarrowbyAndroid_Data::STORE_DETAILS_LINK + row->link, "");
        });
}

void TarrowbyAndroid_StateMainmenu::update() {
    ScreenClip::stepEffects(effects_container, effects_mc);
    // A voice is destroyed only once it has stopped, since dropping it from the list ends its
    // life.
    std::erase_if(sparkleSounds_, [](const std::unique_ptr<Music>& m) { return !m->isPlaying; });

    effects_timecounter -= static_cast<int>(Config::TIME_UPDATE);
    if (effects_timecounter < 0) {
        // The counter moves on before it is used, so the first idle sparkle after an entry appears
        // at place 1, then 2, 3 and 0.
        effects_counter = (effects_counter + 1) % 4;
        effect_add(kEffectPlaces[effects_counter].x, kEffectPlaces[effects_counter].y);
    }

    if (toswindow_isOpen && toswindow_isScrolling) toswindow_dragUpdate();
}

// Restarting the wait here covers both callers: a press puts the next idle sparkle off by the full
// time.
void TarrowbyAndroid_StateMainmenu::effect_add(int x, int y) {
    effects_timecounter = kEffectWaitMs;
    auto fx = ScreenClip::make("mainmenu_pointereffect", "mainmenu_pointereffect", x, y);
    fx->gotoAndStop(1);
    effects_container.addChild(fx.get());
    // The move comes last, because fx is empty after it and could no longer be handed to the
    // container.
    effects_mc.push_back(std::move(fx));
    sound_sfx_sparkling_play();
}

void TarrowbyAndroid_StateMainmenu::sound_sfx_sparkling_play() {
    if (!TarrowbyAndroid_Data::sound_isPlaying) return;
    auto sound = MusicMaker::running().make("sfx_sparkling");
    sound->play(false);
    sound->setVolume(0.5);
    // A sound that did not start is not kept and is destroyed on return.
    if (sound->isPlaying) sparkleSounds_.push_back(std::move(sound));
}

// With the terms window open a press can only start a drag and makes no sparkle.
void TarrowbyAndroid_StateMainmenu::mouseDown(int x, int y) {
    if (toswindow_isOpen)
        toswindow_dragStart(x, y);
    else
        effect_add(x, y);
}

bool TarrowbyAndroid_StateMainmenu::mouseUp(int x, int y) {
    // Taps under a showing house advert are the advert's; and no screen but the advert ends a
    // release pass, so the release is never reported as consumed.
    if (!TarrowbyAndroid_Data::houseadverts_interstatial_isActive) releaseOnControls(x, y);
    return false;
}

bool TarrowbyAndroid_StateMainmenu::releaseOnControls(int x, int y) {
    // The release that ends a drag does nothing else, so lifting the finger over a flag or the
    // close button does not press it.
    if (toswindow_isOpen && toswindow_isScrolling) {
        toswindow_dragEnd();
        return true;
    }
    if (ScreenClip::hits(buttonStart, x, y)) {
        TarrowbyAndroid_Data::sound_sfx_click_play();
        Screens::change(*this, Screens::introduction());
        return true;
    }
    if (ScreenClip::hits(buttonPlaymoregames, x, y)) {
        TarrowbyAndroid_Data::sound_sfx_click_play();
        plat::Services* s = Main::platform().services;
        if (s && s->links) s->links->open(TarrowbyAndroid_Data::sponsor_plumfieldlink, "_blank");
        return true;
    }
    if (ScreenClip::hits(buttonTOS, x, y)) {
        TarrowbyAndroid_Data::sound_sfx_click_play();
        // A tap while the window is already open counts as handled but keeps the chosen language
        // and the scroll position.
        if (!toswindow_isOpen) toswindow_open();
        return true;
    }
    if (ScreenClip::hits(buttonSound, x, y)) {
        TarrowbyAndroid_Data::sound_config(!TarrowbyAndroid_Data::sound_isPlaying);
        // The frame is read back from the setting after sound_config, not assumed from the tap.
        buttonSound->gotoAndStop(TarrowbyAndroid_Data::sound_isPlaying ? 1 : 2);
        return true;
    }
    if (!toswindow_isOpen) return false;
    if (ScreenClip::hits(toswindow_buttonClose, x, y)) {
        TarrowbyAndroid_Data::sound_sfx_click_play();
        toswindow_close();
        return true;
    }
    // The first flag hit decides, and its index goes straight to the list of texts.
    for (int i = 0; i < kFlagCount; ++i) {
        if (ScreenClip::hits(toswindow_buttonFlag[static_cast<std::size_t>(i)], x, y)) {
            toswindow_chooseLanguage(i);
            return true;
        }
    }
    return false;
}

void TarrowbyAndroid_StateMainmenu::keyboardDown(plat::KeyEvent& e) {
    // While a house advert shows, the key is left unhandled here.
    if (!e.back || TarrowbyAndroid_Data::houseadverts_interstatial_isActive) return;
    e.handled = true;
    TarrowbyAndroid_Data::sound_sfx_click_play();
    onExit();
    plat::Services* s = Main::platform().services;
    if (s && s->quit) s->quit->quit();
}

void TarrowbyAndroid_StateMainmenu::pause(const plat::AppEvent&) {
    if (TarrowbyAndroid_Data::sound_bgm) TarrowbyAndroid_Data::sound_bgm->pause();
}

// Music restarts only if sound is switched on, so a muted game stays silent on its return.
void TarrowbyAndroid_StateMainmenu::resume(const plat::AppEvent&) {
    if (TarrowbyAndroid_Data::sound_isPlaying && TarrowbyAndroid_Data::sound_bgm)
        TarrowbyAndroid_Data::sound_bgm->resume();
}

// ---- the terms window ----------------------------------------------------------------------

plat::TextField* TarrowbyAndroid_StateMainmenu::toswindow_textTitle() const {
    return toswindow_text ? toswindow_text->childText("texttitle") : nullptr;
}

// Null when the clip or its field is absent; the callers that scroll or set text test for it.
plat::TextField* TarrowbyAndroid_StateMainmenu::toswindow_textInside() const {
    return toswindow_text ? toswindow_text->childText("textinside") : nullptr;
}

void TarrowbyAndroid_StateMainmenu::toswindow_open() {
    toswindow_isOpen = true;
    // Reopening always starts at the top of the English body.
    toswindow_chooseLanguage(0);
    toswindow_scrollYCurrent = 1;
    displayContainer.addChild(&toswindow_container);
    // Registered under this, the key that close, reset and the destructor use to remove it again.
    if (plat::Stage* stage = Main::platform().stage)
        stage->addWheelListener(this, [this](int lines) { toswindow_wheel(lines); });
}

void TarrowbyAndroid_StateMainmenu::toswindow_close() {
    toswindow_isOpen = false;
    // Ends a drag still under way, so update does not go on scrolling a window that is off the
    // display.
    toswindow_isScrolling = false;
    displayContainer.removeChild(&toswindow_container);
    if (plat::Stage* stage = Main::platform().stage) stage->removeWheelListener(this);
}

void TarrowbyAndroid_StateMainmenu::toswindow_chooseLanguage(int i) {
    const auto& texts = TarrowbyAndroid_Data::TOS_text;
    // A flag without a text is ignored, and the current language stays.
    if (i < 0 || i >= static_cast<int>(texts.size())) return;
    toswindow_language = i;
    if (plat::TextField* title = toswindow_textTitle()) title->setText(texts[i].first);
    if (plat::TextField* body = toswindow_textInside()) body->setText(texts[i].second);
    // Set after the new text, because the scroll limit is worked out from the lines now in the
    // body.
    toswindow_setScrollV(1);
}

// Remembers the pointer's height and the first visible line; toswindow_dragUpdate measures the
// whole drag from these two, so rounding does not build up between updates.
void TarrowbyAndroid_StateMainmenu::toswindow_dragStart(int x, int y) {
    if (!toswindow_text->hitTestPoint(x, y)) return;
    toswindow_isScrolling = true;
    toswindow_scrollYStart = y;
    toswindow_scrollYCurrent = toswindow_scrollV();
}

void TarrowbyAndroid_StateMainmenu::toswindow_dragUpdate() {
    const double pointerY = Main::platform().stage->mouseY;
    // Ten units of movement make one line, and moving up scrolls forward. From 400 to 365 gives
    // 3.5, rounded to 4; from 400 to 435 gives -3.5, rounded to -3.
    const double lines = (toswindow_scrollYStart - pointerY) / 10.0;
    toswindow_setScrollV(toswindow_scrollYCurrent + static_cast<int>(std::floor(lines + 0.5)));
}

void TarrowbyAndroid_StateMainmenu::toswindow_wheel(int lines) {
    // A drag has priority over the wheel, since its next update would overwrite the wheel's
    // position.
    if (state != STATE_ACTIVE || !toswindow_isOpen || toswindow_isScrolling) return;
    if (TarrowbyAndroid_Data::houseadverts_interstatial_isActive) return;
    const plat::Stage* stage = Main::platform().stage;
    if (!stage || !toswindow_text->hitTestPoint(stage->mouseX, stage->mouseY)) return;
    toswindow_setScrollV(toswindow_scrollV() - lines);
    toswindow_scrollYCurrent = toswindow_scrollV();
}

void TarrowbyAndroid_StateMainmenu::toswindow_dragEnd() {
    toswindow_isScrolling = false;
    // Read back from the body, so it holds the clamped line and not how far the pointer went.
    toswindow_scrollYCurrent = toswindow_scrollV();
}

// Unlike toswindow_close, this also takes the body back to its first line.
void TarrowbyAndroid_StateMainmenu::toswindow_reset() {
    toswindow_isOpen = false;
    toswindow_isScrolling = false;
    toswindow_scrollYCurrent = 1;
    toswindow_setScrollV(1);
    displayContainer.removeChild(&toswindow_container);
    if (plat::Stage* stage = Main::platform().stage) stage->removeWheelListener(this);
}

int TarrowbyAndroid_StateMainmenu::toswindow_scrollV() const {
    const plat::TextField* body = toswindow_textInside();
    if (!body || body->numLines() == 0) return 1;
    const auto& lines = body->lines();
    // The same sum that toswindow_setScrollV calls the gutter. The last line whose top is not
    // below it is the first visible one, with half a unit allowed for rounding.
    const double top = lines.front().y + body->scrollY();
    int v = 1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].y <= top + 0.5) v = i + 1;
    return v;
}

int TarrowbyAndroid_StateMainmenu::toswindow_maxScrollV() const {
    const plat::TextField* body = toswindow_textInside();
    if (!body || body->numLines() == 0) return 1;
    const auto& lines = body->lines();
    // With 30 lines of 20 and a box of 202, ten lines fit, so the answer is 21. Text that fits
    // whole gives 1 and cannot be scrolled.
    const double bottom = lines.back().y + lines.back().height;
    // The first line from which the rest of the text fits in the box.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        if (bottom - lines[static_cast<std::size_t>(i)].y <= body->boxHeight() + 0.5) return i + 1;
    // Reached when not even the last line fits in the box.
    return static_cast<int>(lines.size());
}

void TarrowbyAndroid_StateMainmenu::toswindow_setScrollV(int line) {
    plat::TextField* body = toswindow_textInside();
    if (!body || body->numLines() == 0) return;
    // Callers may pass any number, zero and negative ones too; the clamp here is what keeps the
    // index below within the lines.
    const int v = std::clamp(line, 1, toswindow_maxScrollV());
    const auto& lines = body->lines();
    // Scrolled, the first shown line starts at the box's top edge, past the gutter, so no sliver
    // of the line above shows.
    const double gutter = v > 1 ? lines.front().y + body->scrollY() : 0;
    body->setScrollY(lines[static_cast<std::size_t>(v - 1)].y - lines.front().y + gutter);
}
