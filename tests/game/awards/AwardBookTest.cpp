// The award book: page turns, the detail panel and its controls, played through the headless
// harness from the map's Awards button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievement.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/display/TextField.h"

namespace {

using gamesteps::countOf;
using gamesteps::tapAt;
using gamesteps::toMap;

using Data = TarrowbyAndroid_Data;
using Book = TarrowbyAndroid_StateAchievement;

Book& book() {
    return *Main::game->state_achievement;
}

// Map, then Awards, with the click's voice over so the next sounds are heard.
void toBook(app::Runtime& rt) {
    toMap(rt);
    tapAt(rt, "buttonAwards");
    ASSERT_EQ(book().state, StateBase::STATE_ACTIVE);
    rt.ticks(20);
    bool viewed = false;
    // Copied into a named value so that the loop does not run over part of a destroyed temporary.
    // Taking a dump also empties the list of recorded sounds, so the Awards click is not counted
    // by the tests that follow.
    const nlohmann::json calls = rt.dump()["calls"];
    for (const auto& c : calls)
        if (c["service"] == "analytics" && c["op"] == "sendView" &&
            c["args"][1] == "Tarrowby_Award")
            viewed = true;
    EXPECT_TRUE(viewed);
}

// A turn takes fifteen updates after the tap's tick, forward or backward.
constexpr int kTurnTicks = 15;

// Expects a book at rest on another page, because the tab of the page already shown starts no
// turn. The tap includes one tick of its own, which starts the turn; the fifteen after it bring
// the book back to rest.
void turnTo(app::Runtime& rt, int page) {
    tapAt(rt, "object" + std::to_string(page));
    rt.ticks(kTurnTicks);
}

std::string detailText(const char* field) {
    return book().detail->childText(field)->text();
}

TEST(AwardBook, EveryPageTurnsStraightToEveryOtherWithOneFlipSound) {
    app::Runtime rt{app::RuntimeConfig{}};
    toBook(rt);
    const std::vector<std::string> titles = {
        "candy store dallying", "valentine's day dallying 2015", "ice skating dallying",
        "valentine's day dallying 2014", "cinema dallying 2"};
    for (int from = 0; from < Book::PAGES; ++from) {
        for (int to = 0; to < Book::PAGES; ++to) {
            if (from == to) continue;
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            // The previous pair left the book on its target page, so it is brought back first:
            // after 0 -> 1 it returns to 0 before 0 -> 2 is tried.
            if (book().book_pageCurrent != from) turnTo(rt, from);
            // Discards the flip sound of that preparing turn; otherwise the count at the end of
            // the pair would be 2.
            rt.dump();
            tapAt(rt, "object" + std::to_string(to));
            const bool forward = to > from;
            EXPECT_EQ(book().gamestate, Book::GAMESTATE_TURNING);
            EXPECT_EQ(book().book_isFlippingNext, forward);
            // Both directions share one clip: frame 1 is the book at rest, 2 to 16 the forward
            // turn and 18 to 32 the backward one. The tap's tick shows the first frame of the run
            // and 14 more reach its last, 2 + 14 = 16 or 18 + 14 = 32; the fifteenth ends the
            // turn.
            EXPECT_EQ(book().book->currentFrame(), forward ? 2 : 18);
            EXPECT_FALSE(book().book_iconContainer.visible);
            EXPECT_FALSE(book().book_buttonNext->visible);
            EXPECT_FALSE(book().book_buttonPrev->visible);
            EXPECT_EQ(book().pageNum().text(), "");
            EXPECT_EQ(book().textTitle().text(), "");
            rt.ticks(kTurnTicks - 1);
            EXPECT_EQ(book().gamestate, Book::GAMESTATE_TURNING);
            EXPECT_EQ(book().book->currentFrame(), forward ? 16 : 32);
            rt.tick();
            EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
            EXPECT_EQ(book().book->currentFrame(), 1);
            EXPECT_FALSE(book().book->isPlaying());
            EXPECT_EQ(book().book_pageCurrent, to);
            EXPECT_EQ(book().pageNum().text(), std::to_string(to + 1) + " / 5");
            EXPECT_EQ(book().textTitle().text(), titles[static_cast<std::size_t>(to)]);
            EXPECT_TRUE(book().book_iconContainer.visible);
            EXPECT_EQ(book().book_buttonPrev->visible, to != 0);
            EXPECT_EQ(book().book_buttonNext->visible, to != 4);
            EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_bookflip"), 1);
        }
    }
}

TEST(AwardBook, NextAndPrevStepOnePageAndAHiddenOneSwallowsTheTap) {
    app::Runtime rt{app::RuntimeConfig{}};
    toBook(rt);
    // Page 1: Prev is hidden and a tap on it does nothing at all.
    tapAt(rt, "book_buttonPrev");
    EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
    // One dump is kept for both the check and its message, since a second call would report an
    // already emptied sound list.
    const nlohmann::json quiet = rt.dump();
    EXPECT_TRUE(quiet["sounds"].empty()) << quiet["sounds"].dump();
    // The tab of the page shown turns nothing either.
    tapAt(rt, "object0");
    EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
    for (int page = 1; page < Book::PAGES; ++page) {
        tapAt(rt, "book_buttonNext");
        EXPECT_TRUE(book().book_isFlippingNext);
        rt.ticks(kTurnTicks);
        EXPECT_EQ(book().book_pageCurrent, page);
    }
    // On the last page Next is hidden, so this tap has to leave the book at rest on index 4.
    tapAt(rt, "book_buttonNext");
    EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
    EXPECT_EQ(book().book_pageCurrent, 4);
    tapAt(rt, "book_buttonPrev");
    EXPECT_FALSE(book().book_isFlippingNext);
    rt.ticks(kTurnTicks);
    EXPECT_EQ(book().book_pageCurrent, 3);
}

TEST(AwardBook, DuringATurnOnlyBackSoundAndTheBackKeyAct) {
    app::Runtime rt{app::RuntimeConfig{}};
    toBook(rt);
    tapAt(rt, "object3");
    for (const char* name : {"book_icon0", "object1", "book_buttonNext", "book_buttonPrev"})
        tapAt(rt, name);
    EXPECT_EQ(book().gamestate, Book::GAMESTATE_TURNING);
    EXPECT_FALSE(book().detail_isShown);
    // The target page is stored when the turn starts, not when it ends, so index 3 here does not
    // mean that the turn is over; gamestate tells that.
    EXPECT_EQ(book().book_pageCurrent, 3);
    // Each of the five taps costs a tick: the first shows frame 2 and the four ignored ones
    // advance it to 6, so the turn keeps running under them.
    EXPECT_EQ(book().book->currentFrame(), 6);

    tapAt(rt, "buttonSound");
    EXPECT_FALSE(Data::sound_isPlaying);
    EXPECT_EQ(book().buttonSound->currentFrame(), 2);
    bool bgmPaused = false;
    const nlohmann::json voices = rt.dump()["voices"];
    // bgmPaused stays false if no bgm voice is listed, so a stopped theme fails the check just as
    // a playing one does.
    for (const auto& v : voices)
        if (v["sound"] == "bgm") bgmPaused = v["paused"].get<bool>();
    EXPECT_TRUE(bgmPaused) << voices.dump();
    tapAt(rt, "buttonSound");
    EXPECT_TRUE(Data::sound_bgm->isPlaying);

    // The turn is only at frame 8 after the two sound taps, so this leaves the book in the middle
    // of it. The entry below must therefore reset the page, the frame and the gamestate left over
    // from the turn to page 3.
    tapAt(rt, "buttonBack");
    EXPECT_EQ(book().state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);

    // Every entry opens on the first page with the panel closed; the back key leaves too.
    tapAt(rt, "buttonAwards");
    EXPECT_EQ(book().book_pageCurrent, 0);
    EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
    EXPECT_EQ(book().book->currentFrame(), 1);
    EXPECT_EQ(book().pageNum().text(), "1 / 5");
    tapAt(rt, "book_icon2");
    ASSERT_TRUE(book().detail_isShown);
    // With the panel open the key leaves the whole book instead of just closing the panel. It
    // takes effect on the next tick.
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    tapAt(rt, "buttonAwards");
    EXPECT_FALSE(book().detail_isShown);
}

TEST(AwardBook, TheDetailShowsTheAwardLowerCasedWithProgressOnlyForUnearnedCountedOnes) {
    app::Runtime rt{app::RuntimeConfig{}};
    toBook(rt);
    Data::achievement_value[2] = 1;  // earned one-shot
    Data::achievement_value[1] = 1;  // earned counted: no progress
    Data::achievement_counter[1] = 10;
    Data::achievement_counter[0] = 3;   // unearned counted, 3 of 9
    Data::achievement_counter[12] = 5;  // seven-slot record: target 1 in the table
    // The records were changed while the book was already open, so it is left and entered again to
    // show them.
    book().onExit();
    book().onEnter();
    struct Case {
        int page, icon;
        int frame;
        const char* title;
        const char* inside;
    };
    // The expected frames follow from four icons a page and two frames an award, unearned then
    // earned. Award n is page * 4 + icon and shows frame 2n + 1, or 2n + 2 once earned: page 0
    // icon 1 is award 1, earned, so 4; page 3 icon 0 is award 12, unearned, so 25. Award 12 shows
    // no progress despite its counter of 5, because its target is 1.
    const Case cases[] = {
        {0, 0, 1, "i love sour candy", "feed kids 9 sour candies\n( 3 / 9 )"},
        {0, 1, 4, "raining candy", "collect lots of falling candy"},
        {0, 2, 6, "candy store dallying", "complete candy store dallying"},
        {0, 3, 7, "watch out", "complete a mini-game before your boss grabs you"},
        {1, 3, 15, "that\u2019s amore", "pull 15 petals off flowers\n( 0 / 15 )"},
        {3, 0, 25, "heart breaker", "get caught by the supervisor on all 7 mini-games"},
        {4, 3, 39, "splat!", "don\u2019t miss the food with ketchup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (book().book_pageCurrent != c.page) turnTo(rt, c.page);
        rt.ticks(10);
        rt.dump();
        const std::string icon = "book_icon" + std::to_string(c.icon);
        tapAt(rt, icon.c_str());
        ASSERT_EQ(book().gamestate, Book::GAMESTATE_DETAIL);
        EXPECT_EQ(book().book_icon[static_cast<std::size_t>(c.icon)]->currentFrame(), c.frame);
        EXPECT_EQ(book().detail->childClip("ico")->currentFrame(), c.frame);
        EXPECT_EQ(detailText("textitle"), c.title);
        EXPECT_EQ(detailText("textinside"), c.inside);
        EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);
        // Lets the opening click's voice finish, so that the closing click is heard and counted as
        // a sound of its own.
        rt.ticks(10);
        // Any tap closes the panel, with a click; the book is as it was.
        tapAt(rt, "object4");
        EXPECT_EQ(book().gamestate, Book::GAMESTATE_REST);
        EXPECT_FALSE(book().detail_isShown);
        // The tap landed on the tab of page 5, yet the page is unchanged: closing the panel uses
        // up the tap.
        EXPECT_EQ(book().book_pageCurrent, c.page);
        EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);
    }
    // The book reads the records and never writes them.
    EXPECT_EQ(Data::achievement_counter[0], 3);
    EXPECT_EQ(Data::achievement_value[0], 0);
}

TEST(AwardBook, LowerCasingTouchesAsciiLettersOnly) {
    // The curly apostrophe and the accented capitals are multi-byte in UTF-8, with no byte in the
    // A to Z range, so they must come through unchanged.
    EXPECT_EQ(Book::textLower("That\u2019s Amore"), "that\u2019s amore");
    EXPECT_EQ(Book::textLower("\u00C9T\u00C9 Ok!"), "\u00C9t\u00C9 ok!");
}

TEST(AwardBook, PausingTheAppPausesTheMainMusicAndResumesItOnlyWithSoundOn) {
    app::Runtime rt{app::RuntimeConfig{}};
    toBook(rt);
    rt.deactivate();
    rt.tick();
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
    rt.activate();
    rt.tick();
    EXPECT_TRUE(Data::sound_bgm->isPlaying);
    // Switches sound off before the second pause, so the return to the app must not restart the
    // theme.
    tapAt(rt, "buttonSound");
    rt.deactivate();
    rt.tick();
    rt.activate();
    rt.tick();
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
    // With sound off a turn is silent.
    rt.dump();
    tapAt(rt, "object2");
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_bookflip"), 0);
}

}  // namespace
