// Who may read and write a save: one game at a time, never a save it could not load, and a
// full disk or a folder the player may not write to never stops the game.
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"
#include "store/TempSave.h"

namespace {

using namespace store_testing;
using Loaded = platform::SqliteBackend::Loaded;

// Serves as the group id as well as the user id in AsNobody.
constexpr uid_t kNobody = 65534;

// Runs `body` in a child process as the unprivileged user; its return value is the exit status.
int AsNobody(const std::function<int()>& body) {
    // The child works on its own copy of the test's memory, so only the exit status comes back. It
    // leaves through _exit, which skips the exit handlers and static destructors inherited from
    // the test program.
    pid_t child = ::fork();
    if (child == 0) {
        // The user id goes last: once it is given up, the process may no longer change its groups.
        // Status 99 means the switch failed and the body did not run.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 98 marks a child that did not exit by itself, for example one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

class SaveAccessTest : public TempSaveTest {
protected:
    void TearDown() override {
        ::umount2(root.c_str(), MNT_DETACH);  // a case may mount a small disk over its folder
        TempSaveTest::TearDown();
    }

    void MakeSave() {
        // The session ends with this function, which leaves a closed save with known values and no
        // lock on it.
        Session first(save, &quiet);
        first.store.WriteFloat("RealJeton", 18013);
        first.store.WriteString("PlayerName", "Вася");
        first.store.Sync();
    }

    host::MemoryLog quiet;
};

TEST_F(SaveAccessTest, ASecondGameOnTheSameSaveReadsAndWritesNothing) {
    MakeSave();
    host::MemoryLog log;
    Session first(save, &log);
    first.store.WriteFloat("RealJeton", 18043);
    first.store.Sync();
    {
        // The first game's Sync has already returned, so what turns this one away is a lock held
        // for the whole session, not a write in progress.
        Session second(save, &log);
        EXPECT_EQ(second.backend.Outcome(), Loaded::InUse);
        EXPECT_EQ(second.store.Size(), 0u);
        // The refused game can still change values in its own memory, but Sync must not carry them
        // into the save.
        second.store.WriteFloat("RealJeton", 20);
        second.store.Sync();
        EXPECT_EQ(CountContaining(log.Lines(), "open in another game"), 1u);
    }
    first.store.WriteFloat("RealJeton", 18073);  // the first game goes on saving
    first.store.Sync();
    EXPECT_FALSE(first.backend.Failing());
}

TEST_F(SaveAccessTest, TheLockPassesToTheNextGameOnceTheFirstCloses) {
    MakeSave();
    { Session first(save, &quiet); }
    // The first session was destroyed at the end of its block, so this one must get Existing and
    // not InUse.
    Session next(save, &quiet);
    EXPECT_EQ(next.backend.Outcome(), Loaded::Existing);
    EXPECT_EQ(next.store.ReadFloat("RealJeton"), 18013);
}

// Another program holds the save's database lock for a moment: the launch waits it out.
TEST_F(SaveAccessTest, ASaveHeldByAnotherProgramIsLoadedOnceItIsFree) {
    MakeSave();
    struct Held {
        double seconds;
        Loaded expected;
    };
    // The session below retries loading for 1.5 seconds. A lock held for 0.6 seconds ends within
    // that time and the save loads; one held for 4 seconds outlasts it.
    for (Held held : {Held{0.6, Loaded::Existing}, Held{4.0, Loaded::NotLoaded}}) {
        const std::string before = ReadBytes(save);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
        // BEGIN EXCLUSIVE takes the lock at once. In this locking mode SQLite keeps it past
        // COMMIT, so it is closing the connection that frees the save.
        ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Released from a second thread, because building the session blocks this one while it
        // retries.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(held.seconds));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
        {
            platform::SqliteOptions options = Quick();
            options.loadRetrySeconds = 1.5;
            host::MemoryLog log;
            Session session(save, &log, options);
            EXPECT_EQ(session.backend.Outcome(), held.expected) << held.seconds;
            if (held.expected == Loaded::Existing) {
                EXPECT_EQ(session.store.ReadFloat("RealJeton"), 18013);
            } else {
                EXPECT_EQ(CountContaining(log.Lines(), "cannot load"), 1u);
                // The store is empty because loading failed. Writing from it would replace the
                // player's progress, so the save's bytes are compared below.
                session.store.WriteFloat("RealJeton", 20);
                session.store.Sync();
            }
        }
        // The thread uses other and held by reference, so it must end before they go out of scope.
        // After the join the other program has also closed the save, and its bytes can be
        // compared.
        release.join();
        EXPECT_TRUE(ReadBytes(save) == before) << held.seconds;
    }
}

TEST_F(SaveAccessTest, AnUnreadableSaveIsNeitherLoadedNorWritten) {
    // Root passes permission checks regardless of the mode bits, so the save is unreadable only to
    // a child running as another user, and it takes root to start one.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play as another user";
    MakeSave();
    ::chmod(root.c_str(), 0777);  // the folder is writable for the player, the save is not readable
    ::chmod(save.c_str(), 0600);
    const std::string before = ReadBytes(save);
    int status = AsNobody([&] {
        host::MemoryLog log;
        Session session(save, &log);
        // A failed expectation in the child would not reach the parent's results, so each check
        // returns its own status: 1 for a wrong load, 2 for a wrong count of log lines.
        if (session.backend.Outcome() != Loaded::NotLoaded || session.store.Size() != 0) return 1;
        session.store.WriteFloat("RealJeton", 20);
        session.store.Sync();
        return CountContaining(log.Lines(), "cannot load") == 1 ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
    // In a writable folder the child could rename or replace a save it cannot even read. Equal
    // bytes show that it did not.
    EXPECT_TRUE(ReadBytes(save) == before);
}

TEST_F(SaveAccessTest, AReadOnlyFolderIsPlayedFromAndWrittenOnceItCanBe) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play as another user";
    MakeSave();
    ::chmod(root.c_str(), 0755);  // root's folder and save: nobody may read them, not write
    ::chmod(save.c_str(), 0644);
    const std::string before = ReadBytes(save);
    int status = AsNobody([&] {
        host::MemoryLog log;
        Session session(save, &log);
        // Missing write access must not keep the save from being loaded.
        if (session.store.ReadFloat("RealJeton") != 18013) return 1;
        session.store.WriteFloat("RealJeton", 18014);
        session.store.Sync();
        session.store.WriteFloat("RealJeton", 18015);
        session.store.Sync();
        if (!session.backend.Failing()) return 2;
        // Two failed syncs give one line between them, and it must be the only line, so loading
        // from the read-only folder may not log a complaint of its own.
        return CountContaining(log.Lines(), "cannot write") == 1 && log.Lines().size() == 1 ? 0 : 3;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ReadBytes(save) == before);
    EXPECT_FALSE(fs::exists(save.string() + ".damaged-1"));
}

// A small disk of its own, filled to the brim: the game keeps playing, says so once, and writes
// everything as soon as there is room again.
TEST_F(SaveAccessTest, AFullDiskIsSaidOnceAndEverythingIsWrittenOnceThereIsRoom) {
    if (::mount("fray-test", root.c_str(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    // Must follow the mount: a save made earlier would be hidden beneath the new file system.
    MakeSave();
    const fs::path filler = root / "filler";
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'f');
        // The body is empty because the condition does the work: it writes 4 KiB blocks until the
        // disk refuses one.
        while (fill.write(block.data(), block.size())) {
        }
    }
    // Room for a few of the changes below, not for all: some batches go through, most do not.
    fs::resize_file(filler, fs::file_size(filler) - 48 * 1024);
    host::MemoryLog log;
    {
        Session session(save, &log);
        // A frame's worth of changes every second, some small enough to fit, most not.
        for (int second = 0; second < 40; ++second) {
            session.store.WriteFloat("RealJeton", 18013 + static_cast<float>(second));
            if (second % 3 == 0) session.store.WriteString("big" + std::to_string(second), std::string(16 * 1024, 'b'));
            session.store.Sync();
        }
        EXPECT_TRUE(session.backend.Failing());
        // Memory holds the latest value, 18013 + 39 = 18052, even though the disk is refusing
        // writes.
        EXPECT_EQ(session.store.ReadFloat("RealJeton"), 18052);
        fs::remove(filler);
        // With the filler gone, a single sync has to write everything still waiting from the
        // failed batches, not just this new key.
        session.store.WriteInt("after", 1);
        session.store.Sync();
        EXPECT_FALSE(session.backend.Failing());
    }
    EXPECT_EQ(CountContaining(log.Lines(), "cannot write"), 1u);
    EXPECT_EQ(CountContaining(log.Lines(), "can be written again"), 1u);
    Session after(save, &quiet);
    EXPECT_EQ(after.store.ReadFloat("RealJeton"), 18052);
    EXPECT_EQ(after.store.ReadString("PlayerName"), "Вася");
    // Written in the loop's last second, when the backend ended up failing, so it is here only if
    // the refused changes were kept.
    EXPECT_EQ(after.store.ReadString("big39"), std::string(16 * 1024, 'b'));
    EXPECT_EQ(after.store.ReadInt("after"), 1);
}

// Room comes and goes (a download filling the disk, a cache emptied): the log says it once.
TEST_F(SaveAccessTest, ADiskOnTheEdgeOfFullDoesNotFloodTheLog) {
    if (::mount("fray-test", root.c_str(), "tmpfs", 0, "size=2m") != 0)
        GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    MakeSave();
    const fs::path filler = root / "filler";
    host::MemoryLog log;
    {
        Session session(save, &log);
        for (int second = 0; second < 24; ++second) {
            // Each round lasts four seconds: the disk is filled at the first, stays full for the
            // second, and is free for the third and fourth. Over 24 seconds that makes six rounds.
            if (second % 4 == 0) {
                std::ofstream fill(filler, std::ios::binary | std::ios::trunc);
                const std::string block(4096, 'f');
                while (fill.write(block.data(), block.size())) {
                }
            } else if (second % 4 == 2) {
                fs::remove(filler);
            }
            session.store.WriteString("page" + std::to_string(second), std::string(16 * 1024, 'p'));
            session.store.Sync();
        }
        // Second 22 already removed the filler, and removing a missing file only returns false.
        // The 24 pages come to 384 KiB, which fits the 2 MiB disk, so the last sync can finish the
        // work.
        fs::remove(filler);
        session.store.Sync();
        EXPECT_FALSE(session.backend.Failing());
    }
    // Logging each turn could give up to six lines of either kind. One failure and one recovery
    // are expected for the whole session.
    EXPECT_EQ(CountContaining(log.Lines(), "cannot write"), 1u);
    EXPECT_EQ(CountContaining(log.Lines(), "can be written again"), 1u);
    Session after(save, &quiet);
    EXPECT_EQ(after.store.ReadString("page23"), std::string(16 * 1024, 'p'));
}

}  // namespace
