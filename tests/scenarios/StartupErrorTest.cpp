// A malformed asset of ours stops start-up with exit status 1 and one line that names the file,
// the symbol and the field; bad command lines and scripts get status 2 and say what is wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test here starts the real executable through the shell with something wrong in its assets,
// options, data folder or sound device, and judges it by exit status and standard error alone.
// run() builds the command, waits for it to end and returns both in an Outcome. Faults that stop
// the launch give status 1 for assets and 2 for options and scripts; a window that merely lacks a
// data folder or a sound device ends with 0. Counting newlines in the error text holds the game to
// one line per problem.
struct Outcome {
    // The decoded exit code, or -1 when the command did not exit normally.
    int status = -1;
    std::string err;
};

// env goes in front of the command as shell assignments and args is pasted in as it stands, so
// callers must quote paths themselves. Standard output is thrown away. A windowed run goes through
// xvfb-run, which passes the assignments on to the game.
Outcome run(const std::string& env, const std::string& args, bool windowed = false) {
    // ctest runs each case as its own process, side by side: every run writes its own file.
    static int runs = 0;
    fs::path errFile =
        fs::path(TARROWBY_BINARY_DIR) / "scenario-out" /
        ("startup-error-" + std::to_string(::getpid()) + "-" + std::to_string(++runs) + ".txt");
    // The shell opens the error file before it starts the game, so without this folder the game
    // would not run at all.
    fs::create_directories(errFile.parent_path());
    std::string cmd =
        env + (windowed ? " ASAN_OPTIONS=detect_leaks=0 xvfb-run -a" : "") +
        " '" TARROWBY_BINARY_DIR "/tarrowby' " + (windowed ? "--device-mode off" : "--headless") +
        " --house-ads http://127.0.0.1:9 " + args + " >/dev/null 2>'" + errFile.string() + "'";
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // which WEXITSTATUS turns back into 2.
    int st = std::system(cmd.c_str());
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    fs::remove(errFile);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, ss.str()};
}

TEST(StartupErrors, AMalformedManifestNamesItsFileSymbolAndField) {
    fs::path assets = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / "broken-assets";
    // A recursive copy without an overwrite option fails on files that already exist, so leftovers
    // of an earlier run have to go first.
    fs::remove_all(assets);
    fs::create_directories(assets.parent_path());
    fs::copy(fs::path(TARROWBY_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
    {
        // Opening the copy truncates it, and the scope closes it so that the game reads the whole
        // text. The JSON itself is well formed; only the frame count of 0 is refused.
        std::ofstream out(assets / "library" / "preloader.json");
        out << R"({"symbols": {"preloader_bg": {"size": [900, 1400], "frames": 0}}})";
    }
    Outcome r = run("TARROWBY_ASSETS='" + assets.string() + "'", "--frames 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("preloader.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("preloader_bg"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("frames"), std::string::npos) << r.err;
    // One newline means one complete line: a second message, or one left without its line end,
    // fails here.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    fs::remove_all(assets);
}

// The terms window needs every language, each a list of one-line paragraphs; the award book
// needs all twenty awards. A text file without that form stops the launch like a bad symbol.
TEST(StartupErrors, TextsWithoutTheirFormStopTheLaunchWithOneLine) {
    // The first and third bodies are valid JSON of the wrong form, with one language only and with
    // empty award lists, so the message must name the field. The second is cut off in the middle
    // and must be reported as not being JSON.
    const struct {
        const char* file;
        const char* body;
        const char* says;
    } cases[] = {
        {"terms.json", R"({"languages": [{"title": "Terms", "blankLines": true, "lines": ["a"]}]})",
         "languages"},
        {"terms.json", "{\"languages\": [", "not JSON"},
        {"awards.json", R"({"achievements": [], "games": [], "trophies": []})", "achievements"},
    };
    // Every case starts from a new copy of the assets, so just one file is broken at a time: the
    // awards case runs with an intact terms.json.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path assets = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" /
                          ("broken-texts-" + std::to_string(::getpid()));
        fs::remove_all(assets);
        fs::create_directories(assets.parent_path());
        fs::copy(fs::path(TARROWBY_BINARY_DIR) / "assets", assets, fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, before the game starts.
        std::ofstream(assets / "texts" / c.file) << c.body;
        Outcome r = run("TARROWBY_ASSETS='" + assets.string() + "'", "--frames 1");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        fs::remove_all(assets);
    }
}

TEST(StartupErrors, BadCommandLinesAndScriptLinesStopWithStatusTwo) {
    fs::path script = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" /
                      ("bad-" + std::to_string(::getpid()) + ".script");
    fs::create_directories(script.parent_path());
    {
        std::ofstream out(script);
        out << "frames 2\n# a comment\n\ntap 10\n";
    }
    // Each message names the option, what was wrong and what it accepts, in one line.
    const std::pair<std::string, std::string> cases[] = {
        {"--size 12xpotato", "--size wants WxH in pixels, each from 64 to 8192, got '12xpotato'"},
        {"--size 32x32", "--size wants WxH in pixels, each from 64 to 8192, got '32x32'"},
        {"--size", "--size needs a value: WxH in pixels"},
        {"--device-mode maybe", "--device-mode wants on or off, got 'maybe'"},
        {"--house-ads file:///etc/passwd", "--house-ads wants an http:// or https:// address"},
        {"--frames -3", "--frames wants a whole number of ticks, 0 or more, got '-3'"},
        {"--frames 1.5", "--frames wants a whole number of ticks"},
        {"--seed -1", "--seed wants a whole number from 0 to 18446744073709551615, got '-1'"},
        {"--seed 99999999999999999999", "--seed wants a whole number from 0 to"},
        {"--local-time 2027-13-01T00:00:00.000", "--local-time wants a time as YYYY-MM-DD"},
        {"--data-dir ''", "--data-dir needs a value: a folder"},
        {"--data-dir /proc", "--data-dir /proc: cannot be written (it takes no new files)"},
        {"--bogus", "unknown option '--bogus' (--help lists the options)"},
        {"--script '" + script.string() + "'", "line 4"},
        {"--script /nonexistent/tarrowby.script", "/nonexistent/tarrowby.script"},
        // A value is never the next option.
        {"--installed-app --mute",
         "--installed-app needs a value (a package name), got the "
         "option '--mute'"},
        {"--script -h",
         "--script needs a value (a script file, or - for standard input), got "
         "the option '-h'"},
    };
    // The shell splits and unquotes each args string: --data-dir '' reaches the game as an empty
    // value, whereas a bare --size has no value at all. The expected text may be just a part of
    // the message, as with --frames 1.5, where the rest is left open.
    for (const auto& [args, says] : cases) {
        Outcome r = run("", args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find(says), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

}  // namespace

// Covers three ways a named folder can fail: the path is a file, it lies beneath a file and so
// cannot be created, or it exists but takes no new files. Unlike the default folder in the next
// test, a folder named on the command line stops the launch.
TEST(StartupErrors, ADataDirThatCannotKeepProgressStopsWithOneLineAndStatusTwo) {
    fs::path base =
        fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / ("bad-data-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    fs::path file = base / "a-file";
    std::ofstream(file) << "not a folder";
    // The superuser writes through permission bits; a folder of the process table it cannot.
    fs::path locked = base / "locked";
    fs::create_directories(locked);
    // Read and execute without write: the folder can be listed and entered, but no file can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() == 0) locked = "/proc/1";
    const std::pair<fs::path, std::string> cases[] = {
        {file, "not a folder"},
        {file / "inside", "cannot be made"},
        {locked, "cannot be written"},
    };
    // The message must give the path exactly as passed, followed by the reason, for example
    // "--data-dir .../a-file/inside: cannot be made".
    for (const auto& [dir, says] : cases) {
        Outcome r = run("", "--data-dir '" + dir.string() + "' --frames 1");
        EXPECT_EQ(r.status, 2) << dir;
        EXPECT_NE(r.err.find("--data-dir " + dir.string() + ": " + says), std::string::npos)
            << dir << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The path is spelled out again because locked names /proc/1 when the test runs as root, and
    // that folder's permissions must not be touched.
    fs::permissions(base / "locked", fs::perms::owner_all);
    fs::remove_all(base);
}

// Both runs open a window and must still end with status 0 after their five ticks. Each run has
// one thing missing, so its single line can be tied to that cause: the first is muted and has no
// usable data folder, the second has a data folder but no sound device.
TEST(StartupErrors, AWindowWithoutAWritableDataFolderOrASoundDeviceSaysSoInOneLineEach) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    fs::path base =
        fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / ("no-data-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    std::ofstream(base / "a-file") << "not a folder";
    // The player's data folder would be made under a file; the game plays on and says so.
    Outcome r =
        run("XDG_DATA_HOME='" + (base / "a-file").string() + "'", "--mute --frames 5", true);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("warning:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("progress will not be kept"), std::string::npos) << r.err;
    // The count covers the whole of standard error, so output from a library would fail it as much
    // as a second warning.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

    // A sound device that does not exist: one line of ours, none of the sound libraries'.
    r = run("SDL_AUDIODRIVER=alsa AUDIODEV=tarrowby-no-such-device",
            "--data-dir '" + (base / "data").string() + "' --frames 5", true);
    // This run leaves out --mute so that sound is wanted, and its own --data-dir keeps the
    // progress warning from adding a line.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no audio device"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    fs::remove_all(base);
}
