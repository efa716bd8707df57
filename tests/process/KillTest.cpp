// The game killed at random moments while it plays: taps, income, boxes bought and opened. After
// every kill the save must open cleanly, pass SQLite's integrity check, and never go backwards;
// what a kill may cost is the last second of play, in real time: the driver counts the save's
// delay on the wall clock, as the window does, so a machine too busy for the frames to keep their
// pace (tools/kill-soak runs it under a CPU hog) loses no more than that and the time its frames
// came late (the store writes at a frame's end). FRAY_KILLS sets how many kills (200 here, more
// in tools/kill-soak).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "DriveProcess.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Frames of 50 ms (a slow phone's), so a launch's logo takes few frames; a step is one frame.
constexpr const char* kFrameSeconds = "0.05";
// Play at the pace of real time, as in a window: one frame every 50 ms.
constexpr auto kStepPace = std::chrono::milliseconds(50);
constexpr int kChains = 4;
constexpr const char* kProgress = "Statistika_7";  // tokens earned in a lifetime: it only grows
constexpr double kMaxLostSeconds = 1.0;

// One step of play: a tap on the featured frayer, a tap on an open box, now and then a box
// bought in the store; then the progress, which the test reads back before the next step.
std::string Step(int n) {
    std::string step = "press /Canvas/Shell/НачальноеМеню/Сцена\npress OpenBox.BoxerTaps\n";
    if (n % 40 == 20) {
        step += "call Navigation.NavigatinButton 7\nframes 1\npress Store[Tips=1].RefordActiv\nframes 1\n";
        step += "call Navigation.NavigatinButton 0\n";
    }
    return step + "frames 1\nget float " + kProgress + "\n";
}

// SQLite's own verdict on the file, opened as any other program would; empty when it is sound.
// Read-write: a kill in the middle of a write leaves the -wal's index to be rebuilt, which a
// read-only connection may not do ("attempt to write a readonly database"); rebuilding it changes
// nothing that was saved.
std::string IntegrityProblem(const fs::path& save) {
    sqlite3* db = nullptr;
    std::string problem;
    if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) != SQLITE_OK ||
            sqlite3_step(check) != SQLITE_ROW) {
            problem = std::string("cannot check: ") + sqlite3_errmsg(db);
        } else if (std::string answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0)); answer != "ok") {
            problem = answer;
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return problem;
}

// The progress a step answered, and when the answer came.
struct Played {
    Clock::time_point at;
    float progress;
};

struct Chain {
    int kills = 0;
    int duringStart = 0;
    int measured = 0;
    double maxLost = 0;
    double totalLost = 0;
    double maxLate = 0;     // the most a frame came later than its pace, in a launch whose loss was measured
    double maxExcess = -1;  // the most a loss went past its bound (negative: none did)
    float saved = 0;
    std::vector<std::string> broken;
};

// One save killed again and again, each launch going on from what the last one left.
void KillOver(const fs::path& save, int kills, uint32_t seed, Chain& chain) {
    std::mt19937 dice(seed);
    for (int kill = 0; kill < kills; ++kill, ++chain.kills) {
        fraytest::DriveProcess game(
            {"--save", save.string(), "--seed", std::to_string(seed + kill), "--dt", kFrameSeconds, "--wall-clock"});
        // Until something is saved, every launch is the first: the player is set up again.
        if (chain.saved == 0) game.Send("set float StartGame 1\nset float RealJeton 5000\nset float RealGems 500\n");
        // One kill in eight comes while the game is still starting up.
        if (dice() % 8 == 0) {
            game.Send("wait 3\nframes 200\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(dice() % 150));
            ++chain.duringStart;
        } else {
            // A tap skips the logo, as a returning player does; every step of play has its progress.
            game.Send("frames 3\npress /Canvas/LogoLoad/Пропуск\n");
            std::vector<Played> played{{Clock::now(), chain.saved}};
            // The time to play counts from the first answer: a busy machine may take seconds to
            // start the game.
            const auto playFor = std::chrono::milliseconds(100 + dice() % 1200);
            auto until = Clock::time_point::max();
            for (int n = 0; Clock::now() < until; ++n) {
                game.Send(Step(n));
                auto answer = game.Answer();
                if (!answer) {
                    game.Finish();
                    chain.broken.push_back("launch " + std::to_string(kill) + " ended by itself: " + game.Errors());
                    break;
                }
                played.push_back({Clock::now(), std::strtof(answer->c_str(), nullptr)});
                if (n == 0) until = played.back().at + playFor;
                std::this_thread::sleep_for(kStepPace);
            }
            // The kill lands between two steps, sometimes while the writer is still at work.
            std::this_thread::sleep_for(std::chrono::microseconds(dice() % 3000));
            const auto killed = Clock::now();
            game.Kill();
            // The saved progress is the state of some moment of play; everything after it, up to the
            // kill, was lost.
            host::MemoryLog log;
            platform::SqliteBackend backend(save.string(), &log);
            host::PrefStore store(&backend, &log);
            const float progress = store.ReadFloat(kProgress);
            auto last =
                std::find_if(played.rbegin(), played.rend(), [&](const Played& p) { return p.progress <= progress; });
            if (played.size() > 1 && last != played.rend()) {
                const double lost = std::chrono::duration<double>(killed - last->at).count();
                // The store writes at the end of a frame: a frame the machine makes late, past its
                // pace, holds the write back by as much, on top of the last second of play.
                double late = 0;
                for (size_t n = 2; n < played.size(); ++n) {
                    const double gap = std::chrono::duration<double>(played[n].at - played[n - 1].at).count();
                    late = std::max(late, gap - std::chrono::duration<double>(kStepPace).count());
                }
                chain.maxLost = std::max(chain.maxLost, lost);
                chain.maxLate = std::max(chain.maxLate, late);
                chain.maxExcess = std::max(chain.maxExcess, lost - (kMaxLostSeconds + late));
                chain.totalLost += lost;
                ++chain.measured;
            }
        }
        game.Kill();
        const std::string problem = fs::exists(save) ? IntegrityProblem(save) : "";
        host::MemoryLog log;
        platform::SqliteBackend backend(save.string(), &log);
        host::PrefStore store(&backend, &log);
        const auto outcome = backend.Outcome();
        const bool opened = outcome == platform::SqliteBackend::Loaded::Existing ||
                            (outcome == platform::SqliteBackend::Loaded::New && chain.saved == 0);
        const float progress = store.ReadFloat(kProgress);
        if (!problem.empty() || !opened || progress < chain.saved) {
            chain.broken.push_back("kill " + std::to_string(kill) + ": integrity \"" + problem + "\", opened " +
                                   std::to_string(opened) + ", progress " + std::to_string(progress) + " after " +
                                   std::to_string(chain.saved) + (log.Lines().empty() ? "" : ": " + log.Lines()[0]));
        }
        chain.saved = std::max(chain.saved, progress);
    }
}

TEST(KillTest, EveryKillLeavesASoundSaveThatNeverGoesBackwards) {
    const int kills = std::getenv("FRAY_KILLS") ? std::atoi(std::getenv("FRAY_KILLS")) : 200;
    // A kill ends the process, not the machine: what it wrote stays in memory either way. So the
    // saves live in memory where there is a memory file system, and a build writing to the disk
    // beside the test cannot throttle the game's writes (it did, by 0.7 s, on two busy cores).
    const fs::path memory = "/dev/shm";
    const fs::path folder = ::access(memory.c_str(), W_OK) == 0 ? memory : fs::temp_directory_path();
    const fs::path root = folder / ("fray_kill_" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Saves killed side by side: a game playing at the pace of real time mostly waits.
    Chain chains[kChains];
    std::vector<std::thread> threads;
    for (int n = 0; n < kChains; ++n) {
        threads.emplace_back([&, n] {
            const fs::path folder = root / std::to_string(n);
            fs::create_directories(folder);
            KillOver(folder / "save.db", kills / kChains + (n < kills % kChains), 20000 * (n + 1), chains[n]);
        });
    }
    for (std::thread& thread : threads) thread.join();

    int total = 0, duringStart = 0, measured = 0, broken = 0;
    double maxLost = 0, totalLost = 0, maxLate = 0, maxExcess = -1;
    for (const Chain& chain : chains) {
        for (const std::string& what : chain.broken) ADD_FAILURE() << what;
        broken += static_cast<int>(chain.broken.size());
        EXPECT_GT(chain.saved, 0);
        total += chain.kills;
        duringStart += chain.duringStart;
        measured += chain.measured;
        maxLost = std::max(maxLost, chain.maxLost);
        maxLate = std::max(maxLate, chain.maxLate);
        maxExcess = std::max(maxExcess, chain.maxExcess);
        totalLost += chain.totalLost;
    }
    std::printf(
        "kills: %d (%d while starting), broken saves: %d, progress lost: at most %.3f s, mean %.3f s over %d;"
        " frames late by at most %.3f s\n",
        total, duringStart, broken, maxLost, measured ? totalLost / measured : 0.0, measured, maxLate);
    EXPECT_GT(measured, total / 2);
    EXPECT_LE(maxExcess, 0.0) << "a kill cost more than the last second of play and the lateness of its frames";
    fs::remove_all(root);
}

}  // namespace
