/*
 * Kills a saving process with SIGKILL at varied moments and checks that the database left behind
 * still opens in place and holds one complete save. In each round a forked child writes numbered
 * generations and reports over a pipe; the parent waits for the report, kills and reaps the child,
 * then loads the file itself. Every value carries its generation, so a mixture of two saves shows
 * up as unequal numbers. The file lives on from round to round, so later children start from what
 * earlier kills left.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "TempDir.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

using plat::Database;
using plat::Store;

namespace {

constexpr int kKeys = 60;

// Saves generation after generation until killed; tells the parent once the first save is in.
[[noreturn]] void saveForever(const std::string& path, int readyFd, int firstGeneration) {
    // Opened in the child, after the fork, because an SQLite connection must not be carried across
    // one.
    Database db(path);
    Store store(db, "progress");
    for (int generation = firstGeneration;; ++generation) {
        Store::Values values;
        for (int k = 0; k < kKeys; ++k)
            values["key" + std::to_string(k)] = nlohmann::json::array({generation, k});
        // _exit skips the exit handlers and buffers inherited from the test process. The parent
        // then sees a normal exit instead of a signal and fails the round.
        if (!store.save(values)) _exit(3);
        // Reported only after save has returned, so the parent may count on this generation being
        // stored.
        if (generation == firstGeneration) {
            char ready = 1;
            if (write(readyFd, &ready, 1) != 1) _exit(4);
            close(readyFd);
        }
    }
}

}  // namespace

TEST(StoreCrash, KilledSaveAlwaysLeavesOneWholeSave) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int lastSeen = 0;

    for (int round = 0; round < 100; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // Gives each round its own range: round 0 starts at 1000000, round 1 at 2000000. The last
        // start, 100000000, still fits an int.
        const int first = (round + 1) * 1000000;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            saveForever(path, fds[1], first);
        }
        // With the parent's copy of the write end closed, a child that dies early makes read
        // return 0 instead of blocking forever.
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1) << "the child never saved";
        close(fds[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone, and its file locks with it, before the database is opened here.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        Database db(path);
        ASSERT_TRUE(db.ok()) << db.lastError();
        ASSERT_FALSE(db.movedAside()) << "round " << round;
        Store::Values values = Store(db, "progress").load();
        ASSERT_EQ(values.size(), static_cast<size_t>(kKeys)) << "round " << round;
        // The size check above guarantees a first value; its generation is what all the other keys
        // must match.
        const int generation = values.begin()->second[0].get<int>();
        // This round's first save was committed before the kill, so nothing older may show.
        ASSERT_GE(generation, first) << "round " << round;
        ASSERT_GT(generation, lastSeen);
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(values["key" + std::to_string(k)], nlohmann::json::array({generation, k}))
                << "round " << round;
        lastSeen = generation;
    }
}

namespace {

// Hands a save to the writer thread every tick of 40 ms and, one tick after each, tells the
// parent which generation that was; killed at any moment.
[[noreturn]] void saveEveryTick(const std::string& path, int reportFd) {
    Database db(path);
    Store store(db, "progress");
    for (int generation = 1;; ++generation) {
        Store::Values values;
        for (int k = 0; k < kKeys; ++k)
            values["key" + std::to_string(k)] = nlohmann::json::array({generation, k});
        store.saveLater(values);
        // The report follows the sleep, so a reported generation was handed over at least 40 ms
        // earlier.
        usleep(40000);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

}  // namespace

TEST(StoreCrash, ASaveHandedToTheWriterSurvivesAKillATickLater) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    std::mt19937 rng(54321);
    std::uniform_int_distribution<int> ticks(1, 6);
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            saveEveryTick(path, fds[1]);
        }
        close(fds[1]);
        int told = 0;
        // Keeps the last report: three reads leave told at 3.
        for (int n = ticks(rng); n > 0; --n) ASSERT_EQ(read(fds[0], &told, sizeof told), 4);
        kill(child, SIGKILL);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        Database db(path);
        ASSERT_TRUE(db.ok()) << db.lastError();
        ASSERT_FALSE(db.movedAside()) << "round " << round;
        Store::Values values = Store(db, "progress").load();
        ASSERT_EQ(values.size(), static_cast<size_t>(kKeys)) << "round " << round;
        const int generation = values.begin()->second[0].get<int>();
        // Newer is fine, since the child may have handed over the next save before the kill
        // landed.
        ASSERT_GE(generation, told) << "round " << round;
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(values["key" + std::to_string(k)], nlohmann::json::array({generation, k}))
                << "round " << round;
    }
}
