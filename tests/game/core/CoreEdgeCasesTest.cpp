#include <gtest/gtest.h>

#include <string>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/Music.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "platform/display/TextField.h"

namespace {

constexpr int kToMenu = 76;

TarrowbyAndroid_StateMainmenu& menu() {
    return *Main::game->state_mainmenu;
}

// The box cuts no line's glyphs: no part of a line above shows at the top, and a line below
// shows at most the blank gutter above its glyphs.
void expectWholeLinesOnly(const plat::TextField& body) {
    for (const auto& l : body.lines()) {
        if (l.y >= body.boxHeight() || l.y + l.height <= 0) continue;
        EXPECT_GE(l.y, -0.01) << l.text;
        if (l.y + l.height > body.boxHeight() + 0.01) {
            EXPECT_LE(body.boxHeight() - l.y, plat::TextField::kGutter + 0.01) << l.text;
        }
    }
}

TEST(TermsBody, ShowsOnlyWholeLinesAtEveryScrollPosition) {
    app::RuntimeConfig cfg;
    cfg.deviceMode = false;
    app::Runtime rt(cfg);
    rt.ticks(kToMenu);
    auto tos = rt.locate("buttonTOS");
    ASSERT_TRUE(tos);
    rt.tap(tos->x, tos->y);
    rt.tick();
    ASSERT_TRUE(menu().toswindow_isOpen);
    for (int language : {0, 10}) {
        SCOPED_TRACE(language);
        menu().toswindow_chooseLanguage(language);
        const plat::TextField& body = *menu().toswindow_textInside();
        expectWholeLinesOnly(body);
        menu().toswindow_setScrollV(7);
        expectWholeLinesOnly(body);
        menu().toswindow_setScrollV(menu().toswindow_maxScrollV());
        expectWholeLinesOnly(body);
        // The last scroll position shows the body's last line.
        const auto& last = body.lines().back();
        EXPECT_LE(last.y + last.height, body.boxHeight() + 0.01);
    }
}

// The log drops its oldest line exactly when the field's whole text has grown taller than
// 400 units, measured as the field itself lays it out.
TEST(LogTrim, DropsExactlyWhenTheWholeTextStandsTallerThanTheLimit) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.tick();
    TarrowbyAndroid_StateLog& log = *Main::game->state_log;
    plat::TextField& field = *log.debugLogText();
    plat::TextField probe;
    probe.setFormat(field.format());
    probe.setBox(field.boxWidth(), field.boxHeight());
    probe.setAutoSize(field.autoSize());
    probe.setWordWrap(field.wordWrap());
    for (int i = 0; i < 80; ++i) {
        const std::string before = log.logText();
        const std::string entry =
            i % 7 == 3 ? "two\nlines " + std::to_string(i) : "line " + std::to_string(i);
        probe.setText(before + entry + "\n");
        const bool tooTall = probe.textHeight() > TarrowbyAndroid_StateLog::LOG_HEIGHT_MAX;
        log.write(entry);
        const std::string grown = before + entry + "\n";
        const std::string expected = tooTall ? grown.substr(grown.find('\n') + 1) : grown;
        ASSERT_EQ(log.logText(), expected) << "write " << i;
        ASSERT_EQ(field.text(), expected);
    }
}

TEST(MusicStates, StopOnAPausedSoundKeepsItPausedAndResumeContinuesIt) {
    app::Runtime rt{app::RuntimeConfig{}};
    Music m(Main::platform().audio, "bgm");
    m.play(true);
    rt.ticks(10);
    m.pause();
    const double kept = m.position;
    m.stop();
    EXPECT_FALSE(m.isDonePlaying);
    EXPECT_FALSE(m.isPlaying);
    EXPECT_EQ(m.position, kept);
    m.resume();
    EXPECT_TRUE(m.isPlaying);
}

}  // namespace

namespace {

// The dump names every setting of the hub, the store and mail settings among them.
TEST(HubDump, ListsTheLinkSettingsByName) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.tick();
    const nlohmann::json data = rt.dump()["data"];
    EXPECT_EQ(data.value("STORE_DETAILS_LINK", ""), TarrowbyAndroid_Data::STORE_DETAILS_LINK);
    EXPECT_EQ(data.value("UNLOCK_APP_PACKAGE", ""), TarrowbyAndroid_Data::UNLOCK_APP_PACKAGE);
    EXPECT_EQ(data.value("STORE_WEB_HOST", ""), TarrowbyAndroid_Data::STORE_WEB_HOST);
    EXPECT_EQ(data.value("FEEDBACK_MAIL", ""), TarrowbyAndroid_Data::FEEDBACK_MAIL);
}

}  // namespace
