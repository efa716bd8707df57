// Every kind of damage a save file meets on a real disk: each one either loads exactly as saved,
// or the file is set aside untouched and the newest good backup comes back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Key.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SaveReader.h"
#include "platform/store/SqliteBackend.h"
#include "store/TempSave.h"

namespace {

using namespace store_testing;
using host::StoreValue;
using Loaded = platform::SqliteBackend::Loaded;
using Contents = std::map<std::string, StoreValue>;

// Says how two saves differ without printing either.
::testing::AssertionResult Same(const Contents& actual, const Contents& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << actual.size() << " keys, expected " << expected.size();
    // Walks the expected side in key order and stops at the first key that is absent or unequal,
    // so the message names one key and no value.
    for (const auto& [key, value] : expected) {
        auto it = actual.find(key);
        if (it == actual.end()) return failure << "; first missing: " << key;
        if (!(it->second == value)) return failure << "; first different: " << key;
    }
    // All expected keys were found with equal values here, so the maps can differ only by keys
    // that the actual side has in addition.
    return failure << "; extra keys";
}

Contents ContentsOf(const host::PrefStore& store) {
    Contents contents;
    store.ForEach([&](const std::string& key, const StoreValue& value) { contents.emplace(key, value); });
    return contents;
}

// A grown save: the first batch (which the first backup holds), then a good deal more.
void Play(host::PrefStore& store, int from, int to) {
    // The range is half-open, so Play(0, 40) and Play(40, 300) share no n. Each n makes three
    // writes, one of each type: 120 writes for the first call and 780 for the second. The added
    // 0.25 has an exact float form, and n = 27 gives a string of sixty 'b'.
    for (int n = from; n < to; ++n) {
        store.WriteFloat(host::Key("НачалВоин_", n, "Trofei"), static_cast<float>(n) + 0.25f);
        store.WriteInt(host::Key("Point", n, "FP0Free"), n % 3);
        store.WriteString(host::Key("name_", n), std::string(60, static_cast<char>('a' + n % 26)));
    }
}

class SaveDamageTest : public TempSaveTest {
protected:
    void SetUp() override {
        TempSaveTest::SetUp();
        host::MemoryLog quiet;
        Session session(save, &quiet);
        Play(session.store, 0, 40);
        session.store.Sync();  // the first commit of a launch is backed up
        backedUp = ContentsOf(session.store);
        Play(session.store, 40, 300);
        session.store.WriteFloat("RealJeton", 18013);
        session.store.Sync();
        saved = ContentsOf(session.store);
    }

    // Launches on the damaged save and checks the one promise.
    void ExpectExactOrRestored(const std::string& what) {
        const bool wasFile = fs::is_regular_file(fs::symlink_status(save));
        const bool wasThere = fs::exists(fs::symlink_status(save)) || fs::exists(save.string() + "-wal");
        const std::string damaged = wasFile ? ReadBytes(save) : "";
        host::MemoryLog log;
        Session session(save, &log);
        const Loaded outcome = session.backend.Outcome();
        if (outcome == Loaded::Existing) {
            EXPECT_TRUE(Same(ContentsOf(session.store), saved)) << what << ": loaded, but not as saved";
            EXPECT_FALSE(fs::exists(fs::symlink_status(Aside(1)))) << what;
            ++loadedExactly;
            return;
        }
        ASSERT_EQ(outcome, Loaded::Restored) << what;
        ++restored;
        EXPECT_TRUE(Same(ContentsOf(session.store), backedUp)) << what;
        // Nothing to set aside when nothing is there.
        ASSERT_EQ(fs::exists(fs::symlink_status(Aside(1))), wasThere) << what;
        if (wasFile) {
            EXPECT_TRUE(ReadBytes(Aside(1)) == damaged) << what << ": the damaged file was changed";
        }
        EXPECT_FALSE(fs::exists(Aside(1).string() + "-shm")) << what;
        EXPECT_FALSE(fs::exists(Aside(1).string() + "-wal")) << what;
        ASSERT_EQ(log.Lines().size(), 1u) << what << ": " << log.Lines().front();
        EXPECT_NE(log.Lines()[0].find("restored"), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(log.Lines()[0].find("damaged ()"), std::string::npos) << log.Lines()[0];
        // The restored save is a sound save again; the backup is recent, so it is not made again.
        session.store.WriteInt("after", restored);
        session.store.Sync();
    }

    Contents backedUp;
    Contents saved;
    // Both counters add up over the calls within one test. GoogleTest builds a new fixture for
    // each test, so they start from zero.
    int loadedExactly = 0;
    int restored = 0;
};

struct SaveDamage {
    std::string name;
    std::function<void(const fs::path& save)> apply;
};

void PrintTo(const SaveDamage& damage, std::ostream* out) { *out << damage.name; }

std::vector<SaveDamage> Damages() {
    std::vector<SaveDamage> damages = {
        {"Empty", [](const fs::path& save) { WriteBytes(save, ""); }},
        {"HeaderZeroed",
         [](const fs::path& save) {
             std::string bytes = ReadBytes(save);
             std::fill(bytes.begin(), bytes.begin() + 100, '\0');
             WriteBytes(save, bytes);
         }},
        {"NotASave", [](const fs::path& save) { WriteBytes(save, "a note the player wrote\n"); }},
        {"Directory",
         [](const fs::path& save) {
             fs::remove(save);
             fs::create_directories(save / "inside");
         }},
        {"Symlink",
         [](const fs::path& save) {
             fs::rename(save, save.string() + ".elsewhere");
             fs::create_symlink(save.string() + ".elsewhere", save);
         }},
        {"DanglingSymlink",
         [](const fs::path& save) {
             fs::remove(save);
             fs::create_symlink("/nonexistent/save.db", save);
         }},
        // Gone, while its backups are still there: no first launch.
        {"Deleted", [](const fs::path& save) { fs::remove(save); }},
    };
    return damages;
}

class EveryDamage : public SaveDamageTest, public ::testing::WithParamInterface<SaveDamage> {};

TEST_P(EveryDamage, LoadsExactlyOrTheNewestBackupComesBack) {
    GetParam().apply(save);
    ExpectExactOrRestored(GetParam().name);
    // The helper accepts either outcome. This count rules out the loaded one, since no entry in
    // Damages() may pass for the original save.
    EXPECT_EQ(restored, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryDamage, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveDamageTest, TruncatedAtEvery4KiB) {
    const std::string whole = ReadBytes(save);
    ASSERT_GT(whole.size(), 8u * 4096);
    int cases = 0;
    // Stops short of the full length, so the uncut file isn't among the cases. A save of 40960
    // bytes would give the ten lengths 0, 4096 and so on up to 36864.
    for (size_t size = 0; size < whole.size(); size += 4096, ++cases) {
        WriteBytes(save, whole.substr(0, size));
        ExpectExactOrRestored("truncated to " + std::to_string(size));
        // Back to the sound save for the next length; the aside file is not needed any more.
        fs::remove(Aside(1));
        // The helper's session has closed by now. Rewriting the whole file also drops the "after"
        // value that the helper stored in the restored save.
        WriteBytes(save, whole);
    }
    EXPECT_EQ(restored, cases);  // every page holds something the save needs
    std::printf("truncated: %d lengths, %d restored\n", cases, restored);
}

TEST_F(SaveDamageTest, AnyFlippedByteIsFoundOrHarmless) {
    const std::string whole = ReadBytes(save);
    int cases = 0;
    // Bytes spread through the header, the table pages, their free space and the seal.
    for (size_t at = 0; at < whole.size(); at += 743, ++cases) {
        std::string bytes = whole;
        // XOR with a nonzero value changes the byte whatever it held, so no case is a copy of the
        // original.
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5a);
        WriteBytes(save, bytes);
        ExpectExactOrRestored("byte " + std::to_string(at) + " flipped");
        // Stops at the first bad byte, with the failing files still in place until TearDown, and
        // doesn't repeat the same failure for the remaining offsets.
        if (HasFailure()) return;
        fs::remove(Aside(1));
        WriteBytes(save, whole);
    }
    EXPECT_EQ(loadedExactly + restored, cases);
    // Guards against a check that finds next to nothing, where the flips would mostly count as
    // harmless.
    EXPECT_GT(restored, cases / 2);
    std::printf("flipped bytes: %d cases, %d found and restored, %d harmless\n", cases, restored, loadedExactly);
}

TEST_F(SaveDamageTest, WithoutAnyGoodBackupAFreshSaveStarts) {
    // Spoils the backups that exist and creates no others, so the backend meets bad files just
    // where it made good ones.
    for (int n = 1; n <= 3; ++n) {
        if (fs::exists(save.string() + ".backup-" + std::to_string(n)))
            WriteBytes(save.string() + ".backup-" + std::to_string(n), "spoilt too");
    }
    WriteBytes(save, "not a save");
    host::MemoryLog log;
    Session session(save, &log);
    EXPECT_EQ(session.backend.Outcome(), Loaded::StartedFresh);
    EXPECT_EQ(session.store.Size(), 0u);
    EXPECT_EQ(ReadBytes(Aside(1)), "not a save");
}

}  // namespace

namespace {

// Polls for up to 400 times 5 ms, about two seconds, and returns without a word if the file didn't
// grow. On an error file_size gives the largest uintmax_t, which would pass for growth, hence the
// test of ec.
void WaitForGrowth(const fs::path& file, uintmax_t from) {
    for (int n = 0; n < 400; ++n) {
        std::error_code ec;
        if (fs::file_size(file, ec) > from && !ec) return;
        ::usleep(5000);
    }
}

// Where a -wal is damaged, given its frame count and frame size.
struct WalDamage {
    const char* name;
    std::function<size_t(size_t frames, size_t frame)> at;
};

void PrintTo(const WalDamage& damage, std::ostream* out) { *out << damage.name; }

class DamagedWal : public SaveDamageTest, public ::testing::WithParamInterface<WalDamage> {};

TEST_P(DamagedWal, IsCopiedAsideBeforeAnythingOpensIt) {
    // A -wal holding a commit a second (tokens from 1000 to 1011), copied from a game that is
    // still running, as a kill leaves it.
    const fs::path live = root / "live" / "save.db";
    fs::create_directories(live.parent_path());
    fs::copy_file(save, live);
    std::vector<Contents> committed{saved};
    {
        host::MemoryLog quiet;
        Session game(live, &quiet);
        for (int n = 0; n < 12; ++n) {
            std::error_code ec;
            const uintmax_t before = fs::exists(live.string() + "-wal") ? fs::file_size(live.string() + "-wal", ec) : 0;
            game.store.WriteFloat("RealJeton", static_cast<float>(1000 + n));
            game.store.Flush();
            WaitForGrowth(live.string() + "-wal", before);
            committed.push_back(ContentsOf(game.store));
        }
        fs::remove(save);
        fs::copy_file(live, save);
        fs::copy_file(live.string() + "-wal", save.string() + "-wal");
    }
    std::string wal = ReadBytes(save.string() + "-wal");
    const size_t frame = 24 + BigEndian32(wal, 8);
    const size_t frames = (wal.size() - 32) / frame;
    ASSERT_GE(frames, 12u);
    const size_t at = GetParam().at(frames, frame);
    wal[at] = static_cast<char>(wal[at] ^ 0x01);
    WriteBytes(save.string() + "-wal", wal);
    const std::string database = ReadBytes(save);

    host::MemoryLog log;
    Session session(save, &log);
    EXPECT_EQ(session.backend.Outcome(), Loaded::Restored);
    EXPECT_TRUE(ReadBytes(Aside(1)) == database);
    EXPECT_TRUE(ReadBytes(Aside(1).string() + "-wal") == wal);
    EXPECT_FALSE(fs::exists(Aside(1).string() + "-shm"));
    // What comes back is a state the game really saved, before the damage.
    const Contents loaded = ContentsOf(session.store);
    EXPECT_TRUE(std::find(committed.begin(), committed.end() - 1, loaded) != committed.end() - 1)
        << loaded.size() << " keys, tokens " << session.store.ReadFloat("RealJeton");
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].find("copied to " + Aside(1).string()), std::string::npos) << log.Lines()[0];
}

// Byte 8 of a frame is the first of its salts, byte 24 the first of its page.
const WalDamage kWalDamages[] = {
    {"PageOfALateCommit", [](size_t frames, size_t frame) { return 32 + (frames - 2) * frame + 24 + 100; }},
    // A salt that no longer matches after sound frames of its generation: SQLite ends the log there.
    {"SaltOfTheThirdFrame", [](size_t, size_t frame) { return 32 + 2 * frame + 9; }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedWal, ::testing::ValuesIn(kWalDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage that SQLite's quick check does not see: an index that disagrees with its table.
TEST_F(SaveDamageTest, DamageOnlyTheFullCheckFindsIsFound) {
    // The index is filled from column s, then its stored definition is rewritten to name column i,
    // so its entries no longer match what the schema says they hold.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE INDEX by_text ON prefs(s);"
                           "PRAGMA writable_schema=ON;"
                           "UPDATE sqlite_schema SET sql='CREATE INDEX by_text ON prefs(i)' WHERE name='by_text';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    // Reopening makes SQLite parse the altered definition; the old connection had already parsed
    // the first one.
    sqlite3_close(db);
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* quick = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &quick, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(quick), SQLITE_ROW);
    // Checks the premise: if the quick check saw this damage too, the launch below would prove
    // nothing about the full one.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(quick, 0)), "ok");
    sqlite3_finalize(quick);
    sqlite3_close(db);

    ExpectExactOrRestored("an index out of step");
    EXPECT_EQ(restored, 1);
}

}  // namespace

// Every save carries the sum of its rows' seals: a seal that changed would find every earlier save
// damaged. These are the seals saves have been written with.
TEST(RowSeal, StaysWhatEarlierSavesWereSealedWith) {
    using host::StoreValue;
    const struct {
        const char* key;
        StoreValue value;
        uint64_t seal;
    } rows[] = {
        {"Lvl", StoreValue::Int(1), 0xf9a7c657a914731dull},
        {"RealJeton", StoreValue::Float(150.5f), 0x8a49cd358253cd7cull},
        {"PlayerName", StoreValue::String("Ёжик"), 0x0377807d1f61fe30ull},
    };
    for (const auto& row : rows) EXPECT_EQ(platform::RowSeal(row.key, row.value), row.seal) << row.key;
}
