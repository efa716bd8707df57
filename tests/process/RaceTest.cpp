// Many launches on one save at the same moment: exactly one plays it, every other one refuses
// with a clear message and writes nothing, and the one playing loses nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DriveProcess.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;

// Status a launch exits with when the save is already taken; the one that plays exits with 0.
// Finish gives -1 for a process ended by a signal, so a crash cannot pass for a refusal.
constexpr int kRefusedStatus = 3;
constexpr int kLaunches = 16;

// Waits until all but one of the games have ended on their own (they were refused), so the one
// playing is finished only once no other is still waiting for the save.
void WaitForTheRefused(std::vector<std::unique_ptr<fraytest::DriveProcess>>& games, size_t playing) {
    // The deadline only bounds the wait: on a timeout the function returns without failing, and
    // the callers' checks of each exit status decide the result.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        size_t ended = 0;
        for (auto& game : games) ended += game->Ended();
        // With 16 launches and one playing this returns at 15 ended; with 8 launches and none
        // playing, at 8. The comparison is not an equality, so it also returns at once if the
        // expected player has ended too.
        if (ended + playing >= games.size() || std::chrono::steady_clock::now() > until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

class RaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep apart the folders of tests running side by side.
        // Clearing the folder first matters because a leftover save would change what the launches
        // find.
        root = fs::temp_directory_path() / ("fray_race_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        save = root / "save.db";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path save;
};

TEST_F(RaceTest, OfManyLaunchesAtOnceExactlyOnePlaysTheSave) {
    std::vector<std::unique_ptr<fraytest::DriveProcess>> games;
    for (int n = 0; n < kLaunches; ++n) {
        games.push_back(std::make_unique<fraytest::DriveProcess>(std::vector<std::string>{"--save", save.string()}));
        // Every launch writes a name of its own, so the save tells at the end which process wrote
        // it. The input stays open after these lines, until Finish closes it.
        games.back()->Send("set string PlayerName launch " + std::to_string(n) +
                           "\nset float StartGame 1\nframes 30\n");
    }
    WaitForTheRefused(games, 1);
    int played = -1, refused = 0;
    for (int n = 0; n < kLaunches; ++n) {
        const int status = games[n]->Finish();
        if (status == 0) {
            // The first status of 0 finds -1 here; a second one finds the earlier launch's number
            // and fails, naming both.
            EXPECT_EQ(played, -1) << "launches " << played << " and " << n << " both played";
            played = n;
        } else {
            EXPECT_EQ(status, kRefusedStatus) << "launch " << n;
            EXPECT_NE(games[n]->Errors().find("is open in another game"), std::string::npos) << "launch " << n;
            ++refused;
        }
    }
    ASSERT_NE(played, -1);
    EXPECT_EQ(refused, kLaunches - 1);
    // The test opens the save itself only now, when all the launches have finished, so it does not
    // compete with them for it.
    host::MemoryLog log;
    platform::SqliteBackend backend(save.string(), &log);
    host::PrefStore store(&backend, &log);
    EXPECT_EQ(store.ReadString("PlayerName"), "launch " + std::to_string(played));
}

TEST_F(RaceTest, LaunchesOnASaveInPlayTakeNothingFromIt) {
    fraytest::DriveProcess first({"--save", save.string()});
    first.Send("set float StartGame 1\nwait 3\n");
    for (int tap = 0; tap < 30; ++tap) first.Send("press /Canvas/Shell/НачальноеМеню/Сцена\nframes 2\n");
    first.Send("get float RealJeton\n");
    // Waiting for the answer also sets the order: the first game has carried out all the lines
    // above, and so has the save in hand, before the others start.
    auto before = first.Answer();
    ASSERT_TRUE(before);
    std::vector<std::unique_ptr<fraytest::DriveProcess>> others;
    for (int n = 0; n < kLaunches / 2; ++n) {
        others.push_back(std::make_unique<fraytest::DriveProcess>(std::vector<std::string>{"--save", save.string()}));
        // If a launch that should be refused ran these lines, it would erase the save and leave 20
        // in RealJeton, a loss the later readings are there to show.
        others.back()->Send("erase-all\nset float RealJeton 20\nframes 120\n");
    }
    // The first game is not in this list, so nobody in it is expected to keep playing and all
    // eight must end.
    WaitForTheRefused(others, 0);
    for (auto& other : others) {
        EXPECT_EQ(other->Finish(), kRefusedStatus);
        EXPECT_NE(other->Errors().find("is open in another game"), std::string::npos);
    }
    // The first game goes on playing and saving after the others gave up.
    for (int tap = 0; tap < 30; ++tap) first.Send("press /Canvas/Shell/НачальноеМеню/Сцена\nframes 2\n");
    first.Send("get float RealJeton\n");
    auto after = first.Answer();
    ASSERT_TRUE(after);
    EXPECT_EQ(first.Finish(), 0);
    // Thirty more taps must bring at least one each: from 100, at least 130. It is a lower bound,
    // so other gains during play do not break it.
    EXPECT_GE(std::stof(*after), std::stof(*before) + 30);

    host::MemoryLog log;
    platform::SqliteBackend backend(save.string(), &log);
    host::PrefStore store(&backend, &log);
    EXPECT_EQ(store.ReadFloat("RealJeton"), std::stof(*after));
}

}  // namespace
