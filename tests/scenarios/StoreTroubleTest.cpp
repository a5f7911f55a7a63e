// The real game, headless, against store trouble another program or the disk makes: a lock or a
// full disk at launch that passes while the game runs, and SIGTERM or SIGINT while a save waits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../platform/store/SmallDisk.h"
#include "../platform/store/TempDir.h"
#include "ProcessSupport.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// From the title to the map, whose first reveal opens entry 0 for good and saves it; the `find`
// line tells the test the save has been handed over.
const char* kToTheMap =
    "frames 76\ntap @buttonStart\nframes 2\ntap @buttonStart\nframes 60\nfind buttonStart\n";
const char* kSavedLock = "[2,0,0,0,0,0,0]";
const nlohmann::json kTrophies = {4, 1, 0, 0, 0};

// The game as a child process reading its script from a pipe, so it runs until told to end.
class Game {
  public:
    // Standard error goes to errorFile, which must not be on a disk the test fills.
    Game(const std::string& dataDir, std::string errorFile) : err_(std::move(errorFile)) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int err = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            for (int fd : {in[0], in[1], out[0], out[1], err}) close(fd);
            execl(TARROWBY_BINARY_DIR "/tarrowby", "tarrowby", "--headless", "--mute", "--data-dir",
                  dataDir.c_str(), "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Game() {
        closeScript();
        if (out_ >= 0) close(out_);
        if (pid_ > 0 && status_ < 0) wait();
    }
    bool started() const { return pid_ > 0; }
    // Plays to the map, and returns once its save has been handed over.
    void playToTheMap() {
        send(kToTheMap);
        line();
    }
    void send(const std::string& text) {
        ASSERT_EQ(write(in_, text.data(), text.size()), ssize_t(text.size()));
    }
    // One line of the script's output.
    std::string line() {
        std::string s;
        char c;
        while (read(out_, &c, 1) == 1 && c != '\n') s.push_back(c);
        return s;
    }
    void closeScript() {
        if (in_ >= 0) close(in_);
        in_ = -1;
    }
    void signal(int sig) { kill(pid_, sig); }
    int wait() {
        if (status_ < 0) waitpid(pid_, &status_, 0);
        return status_;
    }
    std::string errors() const { return scenario::readAll(err_); }

  private:
    std::string err_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int status_ = -1;
};

// Another program's connection to the game's file.
class Other {
  public:
    explicit Other(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~Other() { release(); }
    bool run(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    void release() {
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

// What the file holds for one key now, read as another program would; empty when unreadable.
std::string stored(const std::string& path, const char* store, const char* key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 50);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM stores WHERE store = ?1 AND key = ?2", -1,
                               &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, store, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Waits (at most a few seconds) until the map's save is in the file.
bool mapSaveArrives(const std::string& path) {
    for (auto until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
        if (stored(path, "Achievements", "map_lock") == kSavedLock) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The waiting save arrives, the run ends well once its script does, and the earlier session's
// progress is still there.
void expectSavedAndEndedWell(Game& game, const std::string& path) {
    EXPECT_TRUE(mapSaveArrives(path)) << game.errors();
    game.closeScript();
    const int status = game.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(nlohmann::json::parse(stored(path, "Trophy", "value")), kTrophies);
}

// A data folder whose file already holds an earlier session's trophies.
std::string preparedDataDir(const std::string& dir) {
    fs::create_directories(dir);
    plat::Database db(dir + "/tarrowby.db");
    plat::Store(db, "Trophy").save({{"value", kTrophies}});
    return dir + "/tarrowby.db";
}

}  // namespace

// Locked at launch by another program, the progress still shows; once the lock goes the waiting
// save is written, and nothing saved earlier is lost. A rollback-journal lock and a WAL file held
// in exclusive locking mode.
TEST(StoreTrouble, ALockAtLaunchPassesAndTheWaitingSaveGoesIn) {
    for (const char* take : {"PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE",
                             "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"}) {
        SCOPED_TRACE(take);
        TempDir dir;
        const std::string path = preparedDataDir(dir.file("data"));
        Other other(path);
        ASSERT_TRUE(other.run(take));
        Game game(dir.file("data"), dir.file("stderr.txt"));
        ASSERT_TRUE(game.started());
        game.playToTheMap();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_NE(game.errors().find("locked by another program"), std::string::npos)
            << game.errors();
        other.release();
        expectSavedAndEndedWell(game, path);
        EXPECT_NE(game.errors().find("can be written again"), std::string::npos) << game.errors();
    }
}

// A full disk at launch says so (not "read-only"), and the save goes in once there is room.
TEST(StoreTrouble, AFullDiskAtLaunchSaysSoAndSavesOnceThereIsRoom) {
    TempDir dir;
    SmallDisk disk(dir.file("small"));
    if (!disk.ok()) GTEST_SKIP() << "cannot mount a small filesystem here (needs root)";
    const std::string path = preparedDataDir(disk.path() + "/data");
    disk.fill();
    Game game(disk.path() + "/data", dir.file("stderr.txt"));
    ASSERT_TRUE(game.started());
    game.playToTheMap();
    EXPECT_NE(game.errors().find("on a full disk"), std::string::npos) << game.errors();
    EXPECT_EQ(game.errors().find("can be read but not written"), std::string::npos);
    disk.free();
    expectSavedAndEndedWell(game, path);
}

// SIGTERM or SIGINT while a save waits on a lock: the run ends as a closed window does, giving
// the save its bounded wait. Let go within it, the save is in the file; held past it, one line
// says it was lost. Either way the run ends by the signal, soon.
TEST(StoreTrouble, ASignalWithASaveWaitingWritesItOrSaysItIsLost) {
    const struct Case {
        int signal;
        bool letGo;
    } cases[] = {{SIGTERM, true}, {SIGINT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        TempDir dir;
        const std::string path = preparedDataDir(dir.file("data"));
        Other other(path);
        ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
        Game game(dir.file("data"), dir.file("stderr.txt"));
        ASSERT_TRUE(game.started());
        game.playToTheMap();
        const auto start = Clock::now();
        game.signal(c.signal);
        if (c.letGo) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other.release();
        }
        const int status = game.wait();
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        other.release();
        const std::string errors = game.errors();
        if (c.letGo) {
            EXPECT_EQ(stored(path, "Achievements", "map_lock"), kSavedLock) << errors;
            EXPECT_EQ(errors.find("not saved"), std::string::npos) << errors;
        } else {
            EXPECT_EQ(stored(path, "Achievements", "map_lock"), "") << errors;
            EXPECT_NE(errors.find("progress not saved: " + path +
                                  " stayed locked by another program until the game ended"),
                      std::string::npos)
                << errors;
        }
    }
}
