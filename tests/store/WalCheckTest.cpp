// The -wal check on logs SQLite really wrote: damage is found wherever it hides, and an intact
// log (a torn last frame, a log restarted over older frames) is never taken for damage.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/WalCheck.h"
#include "store/TempSave.h"

namespace {

namespace fs = std::filesystem;
using platform::WalState;

using store_testing::BigEndian32;
using store_testing::ReadBytes;

// A -wal as a game killed mid-play leaves it: taken while its connection still has it open.
struct Wal {
    std::string bytes;
    size_t frameSize = 0;
    size_t frames = 0;   // whole frames in the file, of every generation
    size_t current = 0;  // frames of the generation the header names, from the start

    size_t Frame(size_t n) const { return 32 + n * frameSize; }
};

Wal MakeWal(const fs::path& folder, bool restarted) {
    fs::create_directories(folder);
    const fs::path db = folder / "game.db";
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    auto exec = [&](const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    };
    exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE t(n INTEGER, b BLOB)");
    // One commit a second of play, each touching a few pages.
    for (int n = 0; n < 8; ++n) exec("INSERT INTO t VALUES(" + std::to_string(n) + ", randomblob(5000))");
    if (restarted) {
        // Everything copied into the database: the next commit starts the log again from its
        // first frame, over the older ones, with new salts.
        exec("PRAGMA wal_checkpoint(PASSIVE)");
        for (int n = 0; n < 3; ++n) exec("UPDATE t SET n = n + 1 WHERE n = " + std::to_string(n));
    }
    Wal wal;
    wal.bytes = ReadBytes(db.string() + "-wal");
    sqlite3_close(raw);
    wal.frameSize = 24 + BigEndian32(wal.bytes, 8);
    wal.frames = (wal.bytes.size() - 32) / wal.frameSize;
    while (wal.current < wal.frames && wal.bytes.compare(wal.Frame(wal.current) + 8, 8, wal.bytes, 16, 8) == 0)
        ++wal.current;
    return wal;
}

struct Spoil {
    const char* name;
    bool restarted;
    // The byte to flip, given the log.
    std::function<size_t(const Wal&)> at;
    WalState expected;
};

void PrintTo(const Spoil& spoil, std::ostream* out) { *out << spoil.name; }

class WalCheckTest : public ::testing::TestWithParam<Spoil> {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fray_wal_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_P(WalCheckTest, FindsDamageAndOnlyDamage) {
    const Spoil& spoil = GetParam();
    Wal wal = MakeWal(root, spoil.restarted);
    ASSERT_GE(wal.current, 3u);
    if (spoil.restarted) {
        ASSERT_GT(wal.frames, wal.current) << "no older frames left behind";
    }
    if (spoil.at) {
        const size_t at = spoil.at(wal);
        wal.bytes[at] = static_cast<char>(wal.bytes[at] ^ 0x10);
    }
    const fs::path file = root / "spoilt-wal";
    std::ofstream(file, std::ios::binary) << wal.bytes;
    std::string reason;
    EXPECT_EQ(platform::CheckWal(file.string(), reason), spoil.expected) << reason;
    EXPECT_EQ(reason.empty(), spoil.expected != WalState::Damaged) << reason;
}

// Byte 8 of a frame is the first of its two salts, byte 24 the first of its page.
const Spoil kSpoils[] = {
    {"Untouched", false, nullptr, WalState::Intact},
    {"RestartedOverOlderFrames", true, nullptr, WalState::Intact},
    {"SaltOfAMiddleFrame", false, [](const Wal& w) { return w.Frame(2) + 9; }, WalState::Damaged},
    {"SaltOfTheFirstFrame", false, [](const Wal& w) { return w.Frame(0) + 13; }, WalState::Damaged},
    // Nothing of this generation follows, but its checksum still chains on from the frame before.
    {"SaltOfTheLastFrame", false, [](const Wal& w) { return w.Frame(w.current - 1) + 9; }, WalState::Damaged},
    {"SaltOfTheLastFrameBeforeOlderOnes", true, [](const Wal& w) { return w.Frame(w.current - 1) + 9; },
     WalState::Damaged},
    {"SaltOfAnOlderFrame", true, [](const Wal& w) { return w.Frame(w.current) + 9; }, WalState::Intact},
    {"PageOfAMiddleFrame", false, [](const Wal& w) { return w.Frame(1) + 24 + 100; }, WalState::Damaged},
    // A last frame that was being written when the game died was never committed.
    {"PageOfTheLastFrame", false, [](const Wal& w) { return w.Frame(w.current - 1) + 24 + 100; }, WalState::Intact},
    {"HeaderChecksum", false, [](const Wal&) { return size_t{25}; }, WalState::Damaged},
};

INSTANTIATE_TEST_SUITE_P(Spoils, WalCheckTest, ::testing::ValuesIn(kSpoils),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
