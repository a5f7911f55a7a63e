/*
 * Drives the main menu and its terms window through app::Runtime and checks the results. A test
 * builds its own runtime, ticks until the menu is up, sends taps, drags, wheel turns or keys, and
 * then reads the live menu object, reached through the global Main::game, or the JSON from
 * rt.dump(). Sounds and service calls are handed over by the dump that reports them, so a bare
 * rt.dump() clears what came before and one dump must serve all checks on the same step. Input
 * takes effect on a tick, which is why events and ticks alternate and why tick counts are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "platform/display/TextField.h"

namespace {

using gamesteps::countOf;
using gamesteps::kToMenu;
using gamesteps::tapAt;

// Looked up afresh on each call, so it follows the runtime of the running test; call it only once
// that runtime has reached the menu.
TarrowbyAndroid_StateMainmenu& menu() {
    return *Main::game->state_mainmenu;
}

// Device mode decides whether entering the menu raises the store prompt. Tests that are not about
// the prompt can pass false and get a menu with no alert.
app::RuntimeConfig config(bool deviceMode = true) {
    app::RuntimeConfig c;
    c.deviceMode = deviceMode;
    return c;
}

// Keeps the args of matching calls in the order they were recorded. Pass a stored dump when more
// than one query concerns the same step, since a second dump would no longer hold those calls.
std::vector<nlohmann::json> callsOf(const nlohmann::json& dump, const std::string& service,
                                    const std::string& op) {
    std::vector<nlohmann::json> out;
    for (const auto& c : dump["calls"])
        if (c["service"] == service && c["op"] == op) out.push_back(c["args"]);
    return out;
}

TEST(MainmenuSparkles, IdleSparklesComeEvery126UpdatesAtTheFixedPlacesInTurn) {
    app::Runtime rt(config());
    rt.ticks(kToMenu);
    // Drops the sounds of the launch, so the sparkle count below covers the idle sparkle alone.
    rt.dump();
    // One update short of the interval: nothing may show after 125, and the next single tick is
    // the 126th.
    rt.ticks(125);
    EXPECT_TRUE(menu().effects_mc.empty())
        << menu().effects_mc.size() << " " << menu().effects_timecounter << " "
        << menu().effects_counter << " "
        << (menu().effects_mc.empty() ? 0.0 : menu().effects_mc[0]->x);
    rt.tick();
    ASSERT_EQ(menu().effects_mc.size(), 1u);
    EXPECT_EQ(menu().effects_mc[0]->x, 140);
    EXPECT_EQ(menu().effects_mc[0]->y, 155);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_sparkling"), 1);

    // A sparkle lives until it reaches its last frame.
    const int frames = menu().effects_mc[0]->totalFrames();
    // The clip shows frame 1 after the tick that made it. With 10 frames, say, 8 more ticks leave
    // it on frame 9, and the next one brings it to frame 10 and removes it.
    rt.ticks(frames - 2);
    EXPECT_EQ(menu().effects_mc.size(), 1u);
    rt.tick();
    EXPECT_TRUE(menu().effects_mc.empty());

    // A press sparkles where it lands and restarts the wait; the next idle place follows the
    // last idle one.
    rt.down(300, 600);
    rt.tick();
    ASSERT_EQ(menu().effects_mc.size(), 1u);
    EXPECT_EQ(menu().effects_mc[0]->x, 300);
    rt.up(300, 600);
    // The press's own tick was the first of the 126 updates.
    rt.ticks(124);
    EXPECT_TRUE(menu().effects_mc.empty());
    // Update 126 counted from the press: 1 for its own tick, 124 above, and this one.
    rt.tick();
    ASSERT_EQ(menu().effects_mc.size(), 1u);
    // The second fixed place, after (140, 155): the press at (300, 600) restarted the wait but
    // used up no place.
    EXPECT_EQ(menu().effects_mc[0]->x, 165);
    EXPECT_EQ(menu().effects_mc[0]->y, 290);
}

TEST(MainmenuPrompt, EightEntriesWalkTheRowsAndYesOpensTheStorePage) {
    app::Runtime rt(config());
    rt.ticks(kToMenu);
    std::vector<std::string> titles;
    // Run once after each menu entry. Because a dump hands its calls over, an alert is collected a
    // single time and titles grows by one per entry.
    auto collect = [&] {
        for (const auto& args : callsOf(rt.dump(), "alert", "show")) {
            EXPECT_EQ(args[1], "FREE for limited time!\nTry it now?");
            EXPECT_EQ(args[2], "Yes");
            EXPECT_EQ(args[3], "No");
            titles.push_back(args[0]);
        }
    };
    collect();
    // The entry made by kToMenu was collected above, so seven more make eight.
    for (int entry = 1; entry < 8; ++entry) {
        tapAt(rt, "buttonStart");
        EXPECT_EQ(Main::game->state_introduction->state, StateBase::STATE_ACTIVE);
        // The way back from the introduction is not built here; its screen would do this.
        Main::game->state_introduction->onExit();
        // Entering directly raises the alert at once, so collect() needs no tick before it.
        menu().onEnter();
        collect();
    }
    ASSERT_EQ(titles.size(), 8u);
    // Compares each of rows 1 to 6 with all earlier ones, which proves the first seven titles
    // distinct; the eighth must then repeat the first.
    for (int i = 1; i < 7; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NE(titles[i], titles[j]) << i << " " << j;
    EXPECT_EQ(titles[7], titles[0]);
    // The index names the next row to show: eight prompts over seven rows give 8 mod 7 = 1.
    EXPECT_EQ(menu().popup_index, 1);

    // The newest alert shows row 0, the companion application.
    ASSERT_EQ(rt.service({"alert-answer", "yes"}), "");
    // The answer is given between updates; the tick lets the game act on it before the dump is
    // read.
    rt.tick();
    auto d = rt.dump();
    auto opened = callsOf(d, "link", "open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][0],
              TarrowbyAndroid_Data::STORE_DETAILS_LINK + TarrowbyAndroid_Data::UNLOCK_APP_PACKAGE);
    EXPECT_EQ(opened[0][1], "");
    EXPECT_EQ(countOf(d["log"], "open to market"), 1);
}

TEST(MainmenuPrompt, OffDeviceModeNoPromptAndNoRowUsed) {
    app::Runtime rt(config(false));
    rt.ticks(kToMenu);
    EXPECT_TRUE(callsOf(rt.dump(), "alert", "show").empty());
    // Contrast with the unavailable alert below, where the index moves on although nothing is
    // shown.
    EXPECT_EQ(menu().popup_index, 0);
}

TEST(MainmenuPrompt, AnUnavailableAlertStillUsesTheRow) {
    app::Runtime rt(config());
    // Has to come before the ticks, because the prompt is raised during the entry to the menu that
    // they lead to.
    ASSERT_EQ(rt.service({"alert-available", "no"}), "");
    rt.ticks(kToMenu);
    EXPECT_TRUE(callsOf(rt.dump(), "alert", "show").empty());
    EXPECT_EQ(menu().popup_index, 1);
}

TEST(MainmenuControls, BackClicksLeavesAndQuits) {
    app::Runtime rt(config());
    rt.ticks(kToMenu);
    rt.dump();
    rt.keyBack();
    rt.tick();
    EXPECT_TRUE(rt.quitRequested());
    // The menu has exited as well, so the quit request does not stand in for leaving the state.
    EXPECT_EQ(menu().state, StateBase::STATE_IDLE);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);
}

TEST(MainmenuControls, MoreGamesOpensTheMakersPageInANewWindow) {
    app::Runtime rt(config(false));
    rt.ticks(kToMenu);
    rt.dump();
    tapAt(rt, "buttonPlaymoregames");
    auto opened = callsOf(rt.dump(), "link", "open");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0][0], TarrowbyAndroid_Data::sponsor_plumfieldlink);
    EXPECT_EQ(opened[0][1], "_blank");
    // The link opens outside the game, so the menu stays the active state.
    EXPECT_EQ(menu().state, StateBase::STATE_ACTIVE);
}

TEST(MainmenuControls, SoundSwitchPausesAndResumesTheMainMusicWithoutAClick) {
    app::Runtime rt(config(false));
    rt.ticks(kToMenu);
    rt.dump();
    tapAt(rt, "buttonSound");
    auto d = rt.dump();
    EXPECT_EQ(d["data"]["sound_isPlaying"], false);
    EXPECT_EQ(d["data"]["sound_bgm"]["isPlaying"], false);
    // The button's frame mirrors the switch: frame 2 with sound off, frame 1 with sound on.
    EXPECT_EQ(menu().buttonSound->currentFrame(), 2);
    EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 0);
    // Kept to tell a resume from a restart: after the second tap the position may not be lower
    // than this.
    const double kept = d["data"]["sound_bgm"]["position"];

    // With sound off the press's sparkle is silent.
    tapAt(rt, "buttonSound");
    d = rt.dump();
    EXPECT_EQ(d["data"]["sound_isPlaying"], true);
    EXPECT_EQ(d["data"]["sound_bgm"]["isPlaying"], true);
    EXPECT_EQ(menu().buttonSound->currentFrame(), 1);
    // Sound is on again by the end of this tap, yet its sparkle made no sound, so the sparkle
    // comes before the switch turns.
    EXPECT_EQ(countOf(d["sounds"], "sfx_sparkling"), 0);
    EXPECT_GE(d["data"]["sound_bgm"]["position"].get<double>(), kept);
    EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 0);
}

TEST(MainmenuControls, DeactivatePausesTheMusicAndActivateResumesItOnlyWithSoundOn) {
    app::Runtime rt(config(false));
    rt.ticks(kToMenu + 5);
    rt.deactivate();
    rt.tick();
    EXPECT_EQ(rt.dump()["data"]["sound_bgm"]["isPlaying"], false);
    rt.activate();
    rt.tick();
    EXPECT_EQ(rt.dump()["data"]["sound_bgm"]["isPlaying"], true);

    // With the switch off, the same leave and return must not start the music again; the player's
    // choice outranks the activation.
    tapAt(rt, "buttonSound");
    rt.deactivate();
    rt.tick();
    rt.activate();
    rt.tick();
    EXPECT_EQ(rt.dump()["data"]["sound_bgm"]["isPlaying"], false);
}

// The terms window, driven through real taps and drags.
class TermsWindow : public ::testing::Test {
  protected:
    // The fatal assertion matters here: if the window did not open, googletest skips the test
    // body, which would otherwise work on a closed window.
    void SetUp() override {
        rt_ = std::make_unique<app::Runtime>(config(false));
        rt_->ticks(kToMenu);
        tapAt(*rt_, "buttonTOS");
        ASSERT_TRUE(menu().toswindow_isOpen);
    }

    // A drag on the body from y0 to y1, released where it ends.
    void drag(int y0, int y1, bool release = true) {
        // Press, move and release each get their own tick, so the window handles them as separate
        // steps of one drag.
        rt_->down(300, y0);
        rt_->tick();
        rt_->move(300, y1);
        rt_->tick();
        if (release) {
            rt_->up(300, y1);
            rt_->tick();
        }
    }

    std::string title() const { return menu().toswindow_textTitle()->text(); }
    std::string body() const { return menu().toswindow_textInside()->text(); }
    // Counted from 1, so 1 means the top of the body and toswindow_maxScrollV() is the furthest
    // position.
    int line() const { return menu().toswindow_scrollV(); }

    // googletest makes a new fixture for each test, so each starts from a fresh launch with the
    // window just opened.
    std::unique_ptr<app::Runtime> rt_;
};

TEST_F(TermsWindow, OpensOnEnglishAndFlagsChooseTheLanguageFromItsFirstLine) {
    EXPECT_EQ(title(), "Terms of Service");
    EXPECT_EQ(body(), TarrowbyAndroid_Data::TOS_text[0].second);
    EXPECT_EQ(line(), 1);
    // Ten pixels make one line: 100 pixels upward move the body 10 lines on, from 1 to 11.
    drag(700, 600);
    EXPECT_EQ(line(), 11);
    // The number in a flag's name is the row of TOS_text it selects, here row 10. The line returns
    // to 1 although the body stood at 11.
    tapAt(*rt_, "tos_flag10");
    EXPECT_EQ(title(), "Условия предоставления услуг");
    EXPECT_EQ(body(), TarrowbyAndroid_Data::TOS_text[10].second);
    EXPECT_EQ(line(), 1);

    // Closing and opening again comes back to English.
    tapAt(*rt_, "toswindow_buttonClose");
    EXPECT_FALSE(menu().toswindow_isOpen);
    tapAt(*rt_, "buttonTOS");
    EXPECT_EQ(title(), "Terms of Service");
    EXPECT_EQ(line(), 1);
}

TEST_F(TermsWindow, DragsScrollByWholeLinesRoundingHalvesUpAndStayInRange) {
    drag(600, 585);  // 1.5 lines up rounds to 2
    EXPECT_EQ(line(), 3);
    drag(600, 615);  // 1.5 lines back rounds to -1
    EXPECT_EQ(line(), 2);
    drag(600, 750);
    EXPECT_EQ(line(), 1);
    // 3200 pixels ask for 320 lines, far past the end, so the position stops at the maximum.
    drag(700, -2500);
    const int last = menu().toswindow_maxScrollV();
    EXPECT_GT(last, 20);
    EXPECT_EQ(line(), last);
    // The last scroll position shows the end of the body inside the box.
    const plat::TextField& text = *menu().toswindow_textInside();
    const auto& lines = text.lines();
    // The bottom of the last line, measured from the top of the first and less the scroll offset,
    // must fit the box height; half a pixel is allowed for rounding.
    EXPECT_LE(lines.back().y + lines.back().height - text.scrollY() - lines.front().y,
              text.boxHeight() + 0.5);
}

TEST_F(TermsWindow, TheWheelOverTheTextScrollsThreeLinesANotchAndStaysInRange) {
    auto wheel = [&](int notches) {
        rt_->wheel(notches);
        rt_->tick();
    };
    // The wheel acts on what lies under the pointer, so the pointer is put on the text first.
    rt_->move(300, 600);
    wheel(-1);  // toward the player: onward through the body
    EXPECT_EQ(line(), 4);
    wheel(-2);
    EXPECT_EQ(line(), 10);
    wheel(1);
    EXPECT_EQ(line(), 7);
    // Fifteen lines back from 7 would give -8, which is held at 1.
    wheel(5);
    EXPECT_EQ(line(), 1);
    wheel(-1000);
    EXPECT_EQ(line(), menu().toswindow_maxScrollV());
    wheel(1000);
    // A drag goes on from where the wheel left the body.
    wheel(-1);
    drag(600, 590);
    EXPECT_EQ(line(), 5);
    // Away from the text the wheel scrolls nothing.
    rt_->move(300, 100);
    wheel(-1);
    EXPECT_EQ(line(), 5);
}

TEST_F(TermsWindow, WhileOpenPressesMakeNoSparkleAndADragEndNeverPressesAButton) {
    rt_->ticks(20);  // the Terms button's own sparkle has played out
    ASSERT_TRUE(menu().effects_mc.empty());
    rt_->dump();
    auto start = rt_->locate("buttonStart");
    ASSERT_TRUE(start);
    // The drag starts on the text and ends over Start: it only ends the drag.
    rt_->down(300, 500);
    rt_->tick();
    rt_->move(start->x, start->y);
    rt_->tick();
    rt_->up(start->x, start->y);
    rt_->tick();
    EXPECT_TRUE(menu().effects_mc.empty());
    // Had the release counted as a press of Start, the menu would have gone idle.
    EXPECT_EQ(menu().state, StateBase::STATE_ACTIVE);
    EXPECT_FALSE(menu().toswindow_isScrolling);

    // The Terms button still clicks while the window is open and changes nothing.
    tapAt(*rt_, "tos_flag3");
    tapAt(*rt_, "buttonTOS");
    // Still row 3 and not English: tapping the Terms button on an open window does not run the
    // opening again, which would reset the language.
    EXPECT_EQ(title(), "Nutzungsbedingungen");
    EXPECT_EQ(countOf(rt_->dump()["sounds"], "sfx_click"), 1);

    // Start acts over the open window; the next entry closes it.
    tapAt(*rt_, "buttonStart");
    EXPECT_EQ(menu().state, StateBase::STATE_IDLE);
    // Leaving the menu does not close the window; the entry does, and it also takes the container
    // off the display tree.
    EXPECT_TRUE(menu().toswindow_isOpen);
    Main::game->state_introduction->onExit();
    menu().onEnter();
    EXPECT_FALSE(menu().toswindow_isOpen);
    EXPECT_FALSE(menu().toswindow_container.parent());
}

// Counts the bytes that are not UTF-8 continuation bytes, whose top bits are 10. For "ç", bytes C3
// A7, C3 counts and A7 does not, giving 1.
int codePoints(const std::string& s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Starts with one empty line, so the result is never empty: "" gives one line, and "a\n" gives "a"
// and an empty line.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

TEST(TermsTexts, EveryBodyHasTheFormOfItsLanguage) {
    const char* const titles[12] = {"Terms of Service",
                                    "Condiciones del servicio",
                                    "Conditions d'utilisation",
                                    "Nutzungsbedingungen",
                                    "Termini di servizio",
                                    "Gebruiksvoorwaarden",
                                    "Termos de serviço",
                                    "Användarvillkor",
                                    "Ketentuan Layanan",
                                    "Warunki korzystania z usług",
                                    "Условия предоставления услуг",
                                    "Hizmet Şartları"};
    app::Runtime rt{app::RuntimeConfig{}};  // the texts are read from the assets at launch
    const auto& tos = TarrowbyAndroid_Data::TOS_text;
    ASSERT_EQ(tos.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(titles[i]);
        const std::string& body = tos[i].second;
        EXPECT_EQ(tos[i].first, titles[i]);
        // Measured in code points, since a Cyrillic letter takes two bytes and a byte count would
        // put the Russian body far outside a range shared by all languages.
        EXPECT_GE(codePoints(body), 6400);
        EXPECT_LE(codePoints(body), 7800);
        const auto lines = splitLines(body);
        const bool italian = i == 4;
        if (italian)
            EXPECT_EQ(lines.size(), 42u);
        else
            EXPECT_NEAR(static_cast<double>(lines.size()), 60, 6);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Outside Italian, odd indexes hold a single space between paragraphs: k = 0 is text,
            // k = 1 a separator, k = 2 text. The Italian body has no separators, hence its lower
            // line count.
            const bool separator = !italian && k % 2 == 1;
            if (separator)
                EXPECT_EQ(lines[k], " ") << "line " << k + 1;
            else
                EXPECT_TRUE(!lines[k].empty() && lines[k] != " ") << "line " << k + 1;
        }
        // The leading newline requires the numeral to open a line, so a mention inside a paragraph
        // does not pass.
        EXPECT_NE(body.find("\n(I) "), std::string::npos);
        EXPECT_NE(body.find("\n(II) "), std::string::npos);
        EXPECT_NE(body.find("\n(III) "), std::string::npos);
        EXPECT_NE(body.find("Plumfield"), std::string::npos);
    }
}

}  // namespace
