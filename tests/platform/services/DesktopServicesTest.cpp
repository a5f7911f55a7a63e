/*
 * Exercises the desktop services: opening links, looking up installed apps, keeping analytics
 * views and reminders, and asking yes/no questions. Each service takes a CallLog, and the tests
 * watch its effects through something they control: a lambda in place of the launcher, a script on
 * PATH, a database in a temporary folder or a collected log. Alert answers pass through an
 * EventQueue, so a test calls deliver() before it checks which answers were heard. The database
 * test closes its file and opens it again, so its rows must have outlived the connection that
 * wrote them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/DesktopAlertService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAppLookupService.h"
#include "platform/services/DesktopLinkService.h"
#include "platform/services/DesktopNotificationService.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string.
        std::string pattern = (fs::temp_directory_path() / "tarrowby-services-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // With an error_code, remove_all reports a filesystem error there instead of throwing out
        // of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Waits for a condition that another process makes true; the bound only keeps a broken run
// from hanging.
template <typename F>
bool eventually(F condition) {
    // Up to 1000 waits of 10 ms give a limit of about ten seconds.
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Tested once more, so a condition that turns true during the last sleep still counts. It is
    // therefore evaluated again after it has held, and must stay true when repeated.
    return condition();
}

TEST(DesktopLinkService, OnlyWebAndMailLinksReachTheLauncher) {
    plat::CallLog calls;
    std::vector<std::vector<std::string>> spawned;
    plat::DesktopLinkService links(calls, [&](const std::vector<std::string>& argv) {
        spawned.push_back(argv);
        return true;
    });
    // Schemes are refused whatever their case, and a permitted scheme is not enough: a web link
    // needs "//" and a host, and mailto needs a recipient. A leading dash or space, or a line
    // break inside, also refuses the link.
    for (const char* url : {"", "javascript:alert(1)", "JavaScript:alert(1)", "file:///etc/passwd",
                            "relative/page.html", "/absolute/path", "//example.com/x",
                            "market://details?id=com.example", "http:", "http://", "http:///x",
                            "http:example.com", "mailto:", "-http://example.com",
                            "https://example.com/\nsecond line", " https://example.com"}) {
        EXPECT_FALSE(links.open(url, "_blank")) << url;
    }
    // Refusal has to come before the launcher is called, not merely change the result.
    EXPECT_TRUE(spawned.empty());

    for (const char* url : {"http://example.com", "HTTPS://Example.com/a?b=c;d", "MailTo:a@b.c",
                            "https://example.com/a b"})
        EXPECT_TRUE(links.open(url, "")) << url;
    ASSERT_EQ(spawned.size(), 4u);
    // The scheme is matched without regard to case, yet the URL is handed on unchanged, with its
    // capitals, "?" and ";" inside a single argument.
    EXPECT_EQ(spawned[1], (std::vector<std::string>{"xdg-open", "HTTPS://Example.com/a?b=c;d"}));
}

TEST(DesktopLinkService, LauncherThatCannotStartGivesFalse) {
    plat::CallLog calls;
    plat::DesktopLinkService links(calls, [](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(links.open("https://example.com", "_blank"));
}

// The real launch path, with a stand-in xdg-open first on PATH: the URL must arrive as one
// literal argument (no shell), and the finished child is collected without a blocking wait.
class RealLaunch : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* p = getenv("PATH");
        savedPath_ = p ? p : "";
        // PATH is replaced, not extended, so an xdg-open installed on the machine can't be found.
        // With the folder left empty, the launcher is missing.
        setenv("PATH", dir.path.c_str(), 1);
    }
    void TearDown() override { setenv("PATH", savedPath_.c_str(), 1); }

    TempDir dir;

  private:
    std::string savedPath_;
};

TEST_F(RealLaunch, UrlArrivesAsOneLiteralArgument) {
    fs::path script = dir.path / "xdg-open";
    {
        // The inner block closes the stream before the launch: that flushes the script, and Linux
        // won't execute a file still open for writing.
        std::ofstream out(script);
        // PATH holds only this folder, so the stand-in names every tool by its full path.
        std::string d = dir.path.string();
        // The script writes its argument count, then its first argument, to a temporary name and
        // renames it. Once "args" exists it is complete, so the test can't read half of it.
        out << "#!/bin/sh\n"
            << "printf '%s\\n%s\\n' \"$#\" \"$1\" > '" << d << "/args.tmp'\n"
            << "/bin/mv '" << d << "/args.tmp' '" << d << "/args'\n"
            << "echo chatter\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    plat::CallLog calls;
    plat::DesktopLinkService links(calls);
    // A shell would expand $(touch ...) and create "pwned", and would split the text at ";" and
    // "&". An unchanged argument and no such file show that none interpreted it.
    const std::string url =
        "https://example.com/?q=$(touch " + dir.path.string() + "/pwned);x=`id`&y=\"z\"";
    ASSERT_TRUE(links.open(url, "_blank"));
    ASSERT_TRUE(eventually([&] { return fs::exists(dir.path / "args"); }));
    std::ifstream in(dir.path / "args");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(dir.path / "pwned"));
    // The script still has work to do after "args" appears, so one reap may come too early; each
    // try reaps again before reading the count.
    EXPECT_TRUE(eventually([&] {
        links.reapChildren();
        return links.runningChildren() == 0;
    }));
}

TEST_F(RealLaunch, MissingLauncherGivesFalse) {
    plat::CallLog calls;
    plat::DesktopLinkService links(calls);
    EXPECT_FALSE(links.open("https://example.com", "_blank"));
    EXPECT_EQ(links.runningChildren(), 0u);
}

TEST(DesktopLinkService, ARefusedLinkIsLoggedOnOneLineWithItsControlsEscaped) {
    plat::CallLog calls;
    // This launcher would succeed, so the false below comes from the link check itself.
    plat::DesktopLinkService links(calls, [](const std::vector<std::string>&) { return true; });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(links.open("javascript:x\n[link] opened https://forged\x1b[2J", "_blank"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[link] refused: javascript:x\\n[link] opened https://forged\\x1b[2J\n");
}

TEST(DesktopAppLookupService, AnswersFromTheInstalledSetting) {
    plat::CallLog calls;
    plat::DesktopAppLookupService lookup(calls, {"com.example.companion"});
    auto rec = lookup.lookup("com.example.companion");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->packageName, "com.example.companion");
    EXPECT_EQ(rec->applicationName, "com.example.companion");
    EXPECT_FALSE(lookup.lookup("com.example.other"));
    EXPECT_FALSE(lookup.lookup(""));

    plat::EventQueue events;
    auto none = plat::Services::desktop(events, calls, nullptr);
    EXPECT_FALSE(none.appLookup->lookup("com.example.companion")) << "nothing installed by default";
}

// Returns each row as text: SQLite converts numbers, so id 7 compares as "7", and NULL becomes an
// empty string.
std::vector<std::vector<std::string>> rows(plat::Database& db, const std::string& sql) {
    std::vector<std::vector<std::string>> out;
    sqlite3_stmt* st = nullptr;
    // ASSERT_EQ can't be used in a function that returns a value. If preparing fails, st stays
    // null, sqlite3_step returns an error and the loop ends with no rows.
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            auto* text = sqlite3_column_text(st, i);
            row.push_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        out.push_back(row);
    }
    sqlite3_finalize(st);
    return out;
}

TEST(DesktopPersistence, ViewsAndRemindersAreKeptInTheDatabase) {
    TempDir dir;
    std::string path = (dir.path / "game.db").string();
    // What they did goes to the game's log, not to standard error.
    std::vector<std::string> logged;
    auto keep = [&logged](const std::string& line) { logged.push_back(line); };
    {
        // Declared before the services that are given its address, so it is destroyed after them;
        // the end of the block then closes the file.
        plat::Database db(path);
        ASSERT_TRUE(db.ok());
        plat::CallLog calls;
        plat::DesktopAnalyticsService analytics(calls, &db, keep);
        int t = analytics.tracker("UA-1");
        analytics.sendView(t, "Tarrowby_Preloader");
        analytics.sendView(t, "Tarrowby_Map");

        plat::DesktopNotificationService reminders(calls, &db, keep);
        // Id 2 is never scheduled again, so its absence later shows that cancelAll removed it. Id
        // 7 is scheduled twice, and the later entry replaces the earlier.
        reminders.schedule({1, "Old", "old body", 10, 4, true, true, "flag", 0});
        reminders.schedule({2, "Old", "old body", 20, 4, true, true, "flag", 0});
        reminders.cancelAll();
        reminders.schedule({1, "Tarrowby", "first", 95384, 4, true, true, "flag", 0});
        reminders.schedule({7, "Tarrowby", "seventh", 613784, 4, true, true, "flag", 0});
        reminders.schedule({7, "Tarrowby", "seventh again", 613785, 4, true, true, "flag", 0});
    }
    // Reopened, as the next launch would see them.
    plat::Database db(path);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(rows(db, "SELECT view FROM desktop_analytics ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"Tarrowby_Preloader"}, {"Tarrowby_Map"}}));
    EXPECT_EQ(
        rows(db,
             "SELECT id, title, body, CAST(delay AS INTEGER), repeat "
             "FROM desktop_reminders ORDER BY id"),
        (std::vector<std::vector<std::string>>{{"1", "Tarrowby", "first", "95384", "4"},
                                               {"7", "Tarrowby", "seventh again", "613785", "4"}}));
    // Two views, two old reminders, one cancel and three new reminders make eight lines; the
    // cancel logs one line although two reminders were waiting.
    ASSERT_EQ(logged.size(), 8u);
    EXPECT_EQ(logged[1], "[analytics] view Tarrowby_Map");
    EXPECT_EQ(logged[4], "[reminders] cancel all");
    EXPECT_EQ(logged[7], "[reminders] #7 in 613785 s (repeat 4): Tarrowby / seventh again");
}

}  // namespace

TEST(DesktopAlert, WaitsForTheWindowsAnswerNewestFirstAndAnswersNoWithoutAWindow) {
    plat::EventQueue events;
    plat::CallLog calls;
    plat::DesktopAlertService alert(events, calls);
    std::vector<std::string> heard;
    auto note = [&](const char* who) {
        return
            [&heard, who](bool yes) { heard.push_back(std::string(who) + (yes ? " yes" : " no")); };
    };

    // Without a window, show() leaves no current alert and the callback hears "no" once the queue
    // is delivered.
    EXPECT_FALSE(alert.isAvailable());
    alert.show("t", "m", "Yes", "No", note("headless"));
    EXPECT_EQ(alert.current(), nullptr);
    events.deliver();
    EXPECT_EQ(heard, std::vector<std::string>{"headless no"});

    alert.setWindowed(true);
    EXPECT_TRUE(alert.isAvailable());
    alert.show("first", "m1", "Sure", "Nope", note("first"));
    alert.show("second", "m2", "Sure", "Nope", note("second"));
    ASSERT_NE(alert.current(), nullptr);
    EXPECT_EQ(alert.current()->title, "second");
    EXPECT_EQ(alert.current()->yesLabel, "Sure");
    events.deliver();
    EXPECT_EQ(heard.size(), 1u) << "nothing answers before the player does";
    // Answering closes the newest alert at once, so "first" is current again before any delivery.
    EXPECT_TRUE(alert.answer(true));
    EXPECT_EQ(alert.current()->title, "first");
    EXPECT_TRUE(alert.answer(false));
    // With no alert left open, answer() returns false and adds nothing to what is heard.
    EXPECT_FALSE(alert.answer(true));
    events.deliver();
    // Callbacks are heard in the order the alerts were answered, not the order they were shown.
    EXPECT_EQ(heard, (std::vector<std::string>{"headless no", "second yes", "first no"}));
}
