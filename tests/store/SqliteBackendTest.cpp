/*
 * Checks that the SQLite backend keeps a player's progress through restarts, damaged files, moved
 * files, blocked paths and a full disk. A typical test runs several Sessions on one path: write
 * through the store, Sync, close, then open again and compare what was loaded. Three fixtures take
 * tables of named cases whose functions harm the path before or during a Session. The fixture's
 * log collects lines across the Sessions of a test, so line counts show how often a trouble was
 * reported. A Session has to close before the next one opens, because one game at a time holds the
 * save.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <algorithm>

#include <bit>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/Key.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"
#include "store/TempSave.h"

namespace {

using namespace store_testing;
using host::StoreValue;

// Builds a database by hand, bypassing the backend.
void Exec(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only, not from the test that called it, and it
    // compiles only because the function returns void.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SqliteBackendTest : public TempSaveTest {
protected:
    // The base runs first because root is needed here, and save is then pointed at a path two
    // folders deeper.
    void SetUp() override {
        TempSaveTest::SetUp();
        folder = root / "profile" / "saves";  // does not exist yet: the backend makes it
        save = folder / "save.db";
    }

    // fs::remove just returns false for a file that is not there, so this also works when fewer
    // than three backups exist.
    void RemoveBackups() const {
        for (int n = 1; n <= 3; ++n) fs::remove(Backup(n));
    }

    fs::path folder;
    // Sessions keep a pointer to this log, and it outlives them as a member of the fixture. Lines
    // from earlier Sessions in the same test stay in it and count in later checks.
    host::MemoryLog log;
};

TEST_F(SqliteBackendTest, EveryValueSurvivesARestartExactly) {
    // The float cases include both ends of the denormal range: denorm_min, and 0x007fffff, which
    // has a zero exponent and all 23 fraction bits set. The quoted strings would break any SQL put
    // together by pasting text.
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"MaxOpet", StoreValue::Int(std::numeric_limits<int32_t>::max())},
        {"MAXopet", StoreValue::Int(std::numeric_limits<int32_t>::min())},
        {"НачалВоин_1Activate", StoreValue::Int(-1)},
        {"tenth", StoreValue::Float(0.1f)},
        {"negativeZero", StoreValue::Float(-0.0f)},
        {"denormal", StoreValue::Float(std::numeric_limits<float>::denorm_min())},
        {"bigDenormal", StoreValue::Float(std::bit_cast<float>(0x007fffffu))},
        {"nanPayload", StoreValue::Float(std::bit_cast<float>(0xffc01234u))},
        {"infinity", StoreValue::Float(-std::numeric_limits<float>::infinity())},
        {"largest", StoreValue::Float(std::numeric_limits<float>::max())},
        {"emoji", StoreValue::String("подарок 🎁 открыт")},
        {"quotes", StoreValue::String("it's \"done\"'); DROP TABLE prefs; --")},
        {"it's a key; DROP TABLE prefs", StoreValue::String("")},
        {"nul", StoreValue::String(std::string("a\0b", 3))},
        {"", StoreValue::Int(42)},
        {"typeChanged", StoreValue::String("was an int")},
    };
    {
        Session first(save, &log);
        first.store.WriteInt("typeChanged", 9);
        // Sends the int as a batch of its own, so the string that follows has to replace a stored
        // value of another type and not just a pending one.
        first.store.Flush();
        for (const auto& [key, value] : values) {
            switch (value.type) {
            case StoreValue::Type::Int:
                first.store.WriteInt(key, value.i);
                break;
            case StoreValue::Type::Float:
                first.store.WriteFloat(key, value.f);
                break;
            case StoreValue::Type::String:
                first.store.WriteString(key, value.s);
                break;
            }
        }
        first.store.Sync();
    }
    Session second(save, &log);
    std::vector<std::pair<std::string, StoreValue>> loaded;
    second.store.ForEach([&](const std::string& key, const StoreValue& value) { loaded.emplace_back(key, value); });
    auto expected = values;
    // ForEach is expected to visit keys in byte order, so the table is sorted the same way before
    // the two are compared.
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(loaded, expected);  // floats compare by bits
    // The key now holds a string, and reading it as an int gives 0, neither the old 9 nor an
    // error.
    EXPECT_EQ(second.store.ReadInt("typeChanged"), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteBackendTest, ErasuresSurviveARestart) {
    {
        Session first(save, &log);
        first.store.WriteInt("a", 1);
        first.store.WriteInt("b", 2);
        first.store.WriteInt("c", 3);
        first.store.Sync();
    }
    {
        Session second(save, &log);
        ASSERT_EQ(second.store.Size(), 3u);
        second.store.Erase("b");
        second.store.Sync();
    }
    {
        Session third(save, &log);
        EXPECT_FALSE(third.store.Contains("b"));
        EXPECT_EQ(third.store.Size(), 2u);
        // The order within this batch matters: the erase must take "a" and "c" but not the string
        // written after it, which leaves a size of 1.
        third.store.EraseAll();
        third.store.WriteString("после", "сброса");
        third.store.Sync();
    }
    Session fourth(save, &log);
    EXPECT_EQ(fourth.store.Size(), 1u);
    EXPECT_EQ(fourth.store.ReadString("после"), "сброса");
}

TEST_F(SqliteBackendTest, BatchesReachTheFileWithoutSyncWhenTheBackendCloses) {
    {
        Session first(save, &log);
        first.store.WriteInt("flushed", 1);
        // Flush without Sync, so it is the closing of the Session at the end of this block that
        // must bring the batch to the file.
        first.store.Flush();
    }
    Session second(save, &log);
    EXPECT_EQ(second.store.ReadInt("flushed"), 1);
}

TEST_F(SqliteBackendTest, TheSaveFileIsInWalMode) {
    {
        Session first(save, &log);
        first.store.WriteInt("k", 1);
        first.store.Sync();
    }
    // WAL mode is recorded in the database file itself, so a separate plain connection sees it
    // after the backend has closed.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    // The column text belongs to the statement, so it is compared before this call. The statement
    // must also be finalized before the connection can close fully.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& save)> make;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Adds only the parameter interface, because SqliteBackendTest already derives from testing::Test
// and TestWithParam would bring in a second copy of it.
class DamagedSaveTest : public SqliteBackendTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, IsSetAsideAndAFreshSaveStarts) {
    // No backend has run yet to make the folder, and the damage functions write straight into it.
    fs::create_directories(folder);
    GetParam().make(save);
    RemoveBackups();  // with no backup to come back to, a fresh save starts
    const std::string original = ReadBytes(save);
    const bool hadJournal = fs::exists(save.string() + "-wal");
    const std::string originalJournal = hadJournal ? ReadBytes(save.string() + "-wal") : "";
    // Guards the later byte comparison, which would prove nothing if both sides were empty.
    ASSERT_FALSE(original.empty());
    {
        Session session(save, &log);
        EXPECT_EQ(session.store.Size(), 0u);
        EXPECT_EQ(session.backend.Outcome(), platform::SqliteBackend::Loaded::StartedFresh);
        // Exactly one line, which has to tell both what happened and where the old file went.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("damaged"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(Aside(1).string()), std::string::npos) << log.Lines()[0];
        session.store.WriteInt("fresh", 1);
        session.store.Sync();
    }
    EXPECT_TRUE(SameBytes(ReadBytes(Aside(1)), original));
    if (hadJournal) {
        // The -wal moves along with its database under the matching name. Left at the old path, it
        // would sit beside the fresh save.
        EXPECT_TRUE(SameBytes(ReadBytes(Aside(1).string() + "-wal"), originalJournal));
    }

    Session again(save, &log);
    EXPECT_EQ(again.store.ReadInt("fresh"), 1);
    EXPECT_EQ(again.store.Size(), 1u);
    // Still the one line from the first launch: the fresh save opens without a new complaint.
    EXPECT_EQ(log.Lines().size(), 1u);
}

const Damage kDamages[] = {
    {"Garbage", [](const fs::path& save) { WriteBytes(save, std::string(5000, '\x5a') + "not a save"); }},
    {"ShortGarbage", [](const fs::path& save) { WriteBytes(save, "hello"); }},
    {"GarbageWithJournal",
     [](const fs::path& save) {
         WriteBytes(save, std::string(8192, '\x01'));
         WriteBytes(save.string() + "-wal", "left over from a crash");
     }},
    {"OverwrittenPage",
     [](const fs::path& save) {
         {
             // A log of its own keeps this preparing Session out of the fixture's log, whose lines
             // the test counts.
             host::MemoryLog quiet;
             Session session(save, &quiet);
             for (int n = 0; n < 300; ++n) session.store.WriteString(host::Key("key_", n), std::string(100, 'v'));
             session.store.Sync();
         }
         std::string bytes = ReadBytes(save);
         ASSERT_GT(bytes.size(), 3u * 4096);
         // 300 values of 100 bytes give at least 30000 bytes, well above the 12288 needed here.
         // Bytes 4096 to 12287 are overwritten while the first 4096, with the SQLite header, stay
         // intact, so the file still looks like a database until the later part is read.
         for (size_t at = 4096; at < 3 * 4096; ++at) bytes[at] = static_cast<char>(at * 31);
         WriteBytes(save, bytes);
     }},
    {"ForeignDatabase", [](const fs::path& save) { Exec(save, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"WrongShape",
     [](const fs::path& save) {
         // A valid database with a table of the expected name but other columns, so neither the
         // file header nor the table name is enough to accept a save.
         Exec(save, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('a','b')");
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteBackendTest, SettingAsideNeverReplacesAnExistingFile) {
    fs::create_directories(folder);
    WriteBytes(Aside(1), "the player's own file");
    // Aside(1) is taken, so this file has to go to Aside(2), and the second damaged one to
    // Aside(3).
    WriteBytes(save, std::string(4096, 'A'));
    { Session first(save, &log); }
    WriteBytes(save, std::string(4096, 'B'));
    { Session second(save, &log); }

    EXPECT_EQ(ReadBytes(Aside(1)), "the player's own file");
    EXPECT_TRUE(SameBytes(ReadBytes(Aside(2)), std::string(4096, 'A')));
    EXPECT_TRUE(SameBytes(ReadBytes(Aside(3)), std::string(4096, 'B')));
    EXPECT_EQ(CountContaining(log.Lines(), "damaged"), 2u);
}

// What the player (or another program) does to the save while the game has it open.
struct Move {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& save)> apply;
    // What took the save's place and must be kept aside: none, a folder, a link or a file.
    fs::file_type taken;
};

void PrintTo(const Move& move, std::ostream* out) { *out << move.name; }

// Shares the parameter pattern of DamagedSaveTest, but the function runs in the middle of a
// Session instead of before it.
class MovedSaveTest : public SqliteBackendTest, public ::testing::WithParamInterface<Move> {};

TEST_P(MovedSaveTest, TheWholeProgressIsWrittenToThePathAgain) {
    fs::path replaced = save.string() + ".replaced-1";
    {
        Session game(save, &log);
        for (int n = 0; n < 50; ++n) game.store.WriteInt(host::Key("ключ_", n), n);
        game.store.WriteString("имя", "Вася");
        game.store.Sync();
        game.store.WriteInt("монеты", 100);
        game.store.Flush();  // the file is open, with changes in its -wal
        // On POSIX systems an open file stays usable after its name is removed or renamed. Writes
        // would go on succeeding into a file that is no longer at the path, so the backend has to
        // notice the change itself.
        GetParam().apply(folder, save);
        // One small change after the move. The new file must still receive everything, including
        // the 51 keys synced earlier, and not just this batch.
        game.store.WriteInt("уровень", 3);
        game.store.Sync();
        EXPECT_FALSE(game.backend.Failing());
        ASSERT_GE(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("moved away or replaced"), std::string::npos) << log.Lines()[0];
        // No second game can slip in meanwhile, even where the lock file went with the folder.
        EXPECT_EQ(platform::SaveLock(save.string(), 0).GetState(), platform::SaveLock::State::InUse);
        game.store.WriteInt("уровень", 4);  // from here on batches go to the new file as before
        game.store.Sync();
    }
    // symlink_status looks at the link itself, where status would report the file behind it. The
    // table uses none for "nothing took the place", which the file system reports as not_found.
    EXPECT_EQ(fs::symlink_status(replaced).type(),
              GetParam().taken == fs::file_type::none ? fs::file_type::not_found : GetParam().taken);
    Session after(save, &log);
    EXPECT_EQ(after.backend.Outcome(), platform::SqliteBackend::Loaded::Existing);
    // 50 numbered keys plus "имя", "монеты" and "уровень".
    EXPECT_EQ(after.store.Size(), 53u);
    EXPECT_EQ(after.store.ReadInt("ключ_49"), 49);
    EXPECT_EQ(after.store.ReadString("имя"), "Вася");
    EXPECT_EQ(after.store.ReadInt("монеты"), 100);
    EXPECT_EQ(after.store.ReadInt("уровень"), 4);
    // The second write and the reopening add no further report, which shows the backend settled on
    // the new file.
    EXPECT_EQ(CountContaining(log.Lines(), "moved away or replaced"), 1u);
}

fs::path Elsewhere(const fs::path& path) { return path.string() + ".elsewhere"; }

const Move kMoves[] = {
    {"Deleted", [](const fs::path&, const fs::path& save) { fs::remove(save); }, fs::file_type::none},
    {"DeletedWithItsWal",
     [](const fs::path&, const fs::path& save) {
         for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
     },
     fs::file_type::none},
    {"Renamed", [](const fs::path&, const fs::path& save) { fs::rename(save, Elsewhere(save)); }, fs::file_type::none},
    {"FolderDeleted", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }, fs::file_type::none},
    {"ReplacedByAFolder",
     [](const fs::path&, const fs::path& save) {
         fs::rename(save, Elsewhere(save));
         // The inner folder makes the directory non-empty, so it could not be cleared with a plain
         // remove.
         fs::create_directories(save / "inside");
     },
     fs::file_type::directory},
    {"ReplacedByALink",
     [](const fs::path&, const fs::path& save) {
         fs::rename(save, Elsewhere(save));
         // The link leads back to the very file the game has open, so a check that follows links
         // would see no change at all.
         fs::create_symlink(Elsewhere(save), save);
     },
     fs::file_type::symlink},
    {"ReplacedByAnotherFile",
     [](const fs::path&, const fs::path& save) {
         fs::remove(save);
         WriteBytes(save, "the player's notes");
     },
     fs::file_type::regular},
};

INSTANTIATE_TEST_SUITE_P(Kinds, MovedSaveTest, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.name); });

// The save's folder is taken away and a file put in its place: the game cannot write, says so,
// and writes everything once the folder is back.
TEST_F(SqliteBackendTest, ASaveThatCannotBeWrittenAgainIsSaidAndWrittenLater) {
    {
        Session game(save, &log);
        game.store.WriteInt("монеты", 100);
        game.store.Sync();
        // Moves the save together with its folder, and the file put there next means the folder
        // cannot simply be created again.
        fs::rename(folder, Elsewhere(folder));
        WriteBytes(folder, "a file where the folder was");
        game.store.WriteInt("уровень", 3);
        game.store.Sync();
        EXPECT_TRUE(game.backend.Failing());
        EXPECT_EQ(CountContaining(log.Lines(), "cannot write"), 1u);

        // The file has to go first, since a directory cannot be renamed over a regular file.
        fs::remove(folder);
        fs::rename(Elsewhere(folder), folder);
        // "уровень" has been waiting since the failed Sync, and this new write with its Sync must
        // carry it to the file too.
        game.store.WriteInt("последний", 1);
        game.store.Sync();
        EXPECT_FALSE(game.backend.Failing());
    }
    Session after(save, &log);
    EXPECT_EQ(after.store.ReadInt("монеты"), 100);
    EXPECT_EQ(after.store.ReadInt("уровень"), 3);
    EXPECT_EQ(after.store.ReadInt("последний"), 1);
    // The save that came back is the game's own, so it must not be set aside as if something else
    // had taken its place.
    EXPECT_FALSE(fs::exists(save.string() + ".replaced-1"));
}

// Ways a save stops being writable that hold even for root, who ignores permission bits.
struct Obstruction {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& save)> block;
    std::function<void(const fs::path& folder, const fs::path& save)> unblock;
};

void PrintTo(const Obstruction& obstruction, std::ostream* out) { *out << obstruction.name; }

class UnwritableSaveTest : public SqliteBackendTest, public ::testing::WithParamInterface<Obstruction> {};

// The save goes away after it was loaded: the changes wait in memory and all reach it later.
TEST_P(UnwritableSaveTest, MidGameTheGameKeepsPlayingAndNothingSavedIsLost) {
    {
        Session first(save, &log);
        first.store.WriteInt("монеты", 100);
        first.store.WriteString("имя", "Вася");
        first.store.Sync();
    }
    // Makes sure that the lines counted below all come from the blocked Session.
    ASSERT_TRUE(log.Lines().empty());

    {
        Session blocked(save, &log);
        GetParam().block(folder, save);  // loaded, and the file is only opened for the first write
        blocked.store.WriteInt("монеты", 250);
        blocked.store.WriteInt("уровень", 3);
        blocked.store.Sync();
        // More writes, ticks and another Sync while still blocked: the failure may be reported
        // only once, not at each attempt.
        blocked.store.WriteInt("уровень", 4);
        blocked.store.Tick(0.0);
        blocked.store.Tick(1.0);
        blocked.store.Sync();
        EXPECT_TRUE(blocked.backend.Failing());
        EXPECT_EQ(blocked.store.ReadInt("монеты"), 250);
        EXPECT_EQ(blocked.store.ReadInt("уровень"), 4);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("cannot write"), std::string::npos) << log.Lines()[0];

        GetParam().unblock(folder, save);
        blocked.store.WriteInt("последний", 1);
        blocked.store.Sync();
        EXPECT_FALSE(blocked.backend.Failing());
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_NE(log.Lines()[1].find("can be written again"), std::string::npos) << log.Lines()[1];
    }
    // Closing the recovered Session adds nothing, since no change is waiting any more.
    EXPECT_EQ(log.Lines().size(), 2u);

    Session after(save, &log);
    EXPECT_EQ(after.store.ReadInt("монеты"), 250);
    EXPECT_EQ(after.store.ReadString("имя"), "Вася");
    EXPECT_EQ(after.store.ReadInt("уровень"), 4);
    EXPECT_EQ(after.store.ReadInt("последний"), 1);
    EXPECT_EQ(after.store.Size(), 4u);
    // A save that cannot be reached is not a damaged one, so it must not be set aside.
    EXPECT_FALSE(fs::exists(Aside(1)));
}

// The save cannot be read at launch: the launch plays a fresh game and never writes it over the
// player's progress, even once the file is back.
TEST_P(UnwritableSaveTest, AtLaunchTheSaveIsNeitherLoadedNorWritten) {
    {
        Session first(save, &log);
        first.store.WriteInt("монеты", 18013);
        first.store.WriteString("имя", "Вася");
        first.store.Sync();
    }
    const std::string original = ReadBytes(save);
    GetParam().block(folder, save);
    {
        Session blocked(save, &log);
        // NotLoaded differs from StartedFresh: the player's file may still exist, so this Session
        // must keep its hands off the path.
        EXPECT_EQ(blocked.backend.Outcome(), platform::SqliteBackend::Loaded::NotLoaded);
        EXPECT_EQ(blocked.store.Size(), 0u);
        blocked.store.WriteInt("монеты", 20);
        blocked.store.Sync();
        GetParam().unblock(folder, save);
        // The path is usable again here, yet the 21 must not reach it: writing a game that began
        // empty would replace the 18013 on disk.
        blocked.store.WriteInt("монеты", 21);
        blocked.store.Sync();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("cannot load"), std::string::npos) << log.Lines()[0];
    }
    // Compares whole files, which also catches a rewrite that happened to leave the same values.
    EXPECT_TRUE(SameBytes(ReadBytes(save), original));
    Session after(save, &log);
    EXPECT_EQ(after.store.ReadInt("монеты"), 18013);
    EXPECT_EQ(after.store.ReadString("имя"), "Вася");
}

fs::path Away(const fs::path& path) { return path.string() + ".away"; }

const Obstruction kObstructions[] = {
    {"FolderReplacedByAFile",
     [](const fs::path& folder, const fs::path&) {
         fs::rename(folder, Away(folder));
         WriteBytes(folder, "a file where the folder was");
     },
     [](const fs::path& folder, const fs::path&) {
         fs::remove(folder);
         fs::rename(Away(folder), folder);
     }},
    {"JournalPathIsAFolder",
     [](const fs::path&, const fs::path& save) { fs::create_directories(save.string() + "-wal"); },
     [](const fs::path&, const fs::path& save) { fs::remove_all(save.string() + "-wal"); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableSaveTest, ::testing::ValuesIn(kObstructions),
                         [](const auto& info) { return std::string(info.param.name); });

// Caps how large a file this process may grow, which binds root too, like a full disk.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of killing us
        rlimit capped = m_saved;
        // Lowers only the soft limit. The hard limit stays as it was, so Lift can raise the soft
        // one again without special rights.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() { Lift(); }
    // Called by a test and then again by the destructor, so the second call must do nothing. The
    // limit goes back before the signal handler: the other way round, an oversized write in
    // between could end the process.
    void Lift() {
        if (m_lifted) return;
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
        m_lifted = true;
    }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_lifted = false;
};

TEST_F(SqliteBackendTest, AFullDiskMidGameKeepsChangesAndWritesThemLater) {
    // Held by pointer so that the test can close it before opening the next Session on the same
    // path.
    auto session_ = std::make_unique<Session>(save, &log);
    Session& session = *session_;
    session.store.WriteInt("монеты", 100);
    session.store.WriteString("имя", "Вася");
    session.store.Sync();

    // 256 KiB is four times the 64 KiB cap set below, so a batch with this string cannot fit in a
    // file.
    const std::string big(256 * 1024, 'x');
    {
        FileSizeCap cap(64 * 1024);
        session.store.WriteString("большое", big);
        session.store.WriteInt("монеты", 150);
        session.store.Sync();
        session.store.WriteInt("монеты", 175);
        session.store.EraseAll();  // the unwritten batches merge: erase-all, then what follows
        session.store.WriteInt("монеты", 200);
        session.store.WriteString("большое", big);
        session.store.Sync();
        EXPECT_EQ(session.store.ReadInt("монеты"), 200);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("cannot write"), std::string::npos) << log.Lines()[0];
        cap.Lift();
        session.store.WriteInt("после", 1);
        session.store.Sync();
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_NE(log.Lines()[1].find("can be written again"), std::string::npos) << log.Lines()[1];
    }
    session_.reset();  // one game at a time holds the save

    Session after(save, &log);
    EXPECT_EQ(after.store.ReadInt("монеты"), 200);
    EXPECT_TRUE(SameBytes(after.store.ReadString("большое"), big));
    EXPECT_EQ(after.store.ReadInt("после"), 1);
    // "имя" was on disk before the cap, so its absence shows that the erase-all survived the
    // merging of the failed batches.
    EXPECT_FALSE(after.store.Contains("имя"));
    EXPECT_EQ(after.store.Size(), 3u);
}

TEST_F(SqliteBackendTest, AFailedBatchLeavesTheSavedProgressWhole) {
    {
        std::optional<FileSizeCap> cap;  // outlives the session: the disk is still full as it closes
        Session session(save, &log);
        session.store.WriteInt("монеты", 100);
        session.store.Sync();
        // Set only now, so the 100 above was saved without a limit.
        cap.emplace(64 * 1024);
        // This value would fit on its own, but it shares a batch with the big string. The batch is
        // stored whole or not at all, so the file keeps 100.
        session.store.WriteInt("монеты", 999);
        session.store.WriteString("большое", std::string(256 * 1024, 'x'));
        session.store.Sync();
    }
    Session after(save, &log);
    EXPECT_EQ(after.store.ReadInt("монеты"), 100);
    EXPECT_EQ(after.store.Size(), 1u);
    EXPECT_EQ(CountContaining(log.Lines(), "lost"), 1u);
}

}  // namespace
