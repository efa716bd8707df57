#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/Bits.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/web/BrowserStore.h"
#include "platform/web/SaveText.h"

namespace {

using host::StoreValue;
using platform::web::BrowserStore;
using platform::web::SaveText;

// The browser's storage as a map, with the ways a real one lets the game down.
class FakeStorage final : public platform::web::TextStorage {
public:
    std::optional<std::string> Read(std::string_view key, bool& failed) override {
        failed = unreadable;
        if (unreadable) return std::nullopt;
        auto it = entries.find(std::string(key));
        return it == entries.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Write(std::string_view key, std::string_view value) override {
        if (full) return false;
        size_t after = Used() + value.size();
        if (auto it = entries.find(std::string(key)); it != entries.end()) after -= it->second.size();
        if (after > capacity) return false;
        entries[std::string(key)] = std::string(value);
        ++writes;
        return true;
    }
    bool Remove(std::string_view key) override {
        entries.erase(std::string(key));
        return true;
    }
    std::optional<std::string> ReadOther(std::string_view key) override {
        auto it = others.find(std::string(key));
        return it == others.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    size_t Used() const {
        size_t used = 0;
        for (const auto& [key, value] : entries) used += value.size();
        return used;
    }

    std::map<std::string, std::string> entries;
    std::map<std::string, std::string> others;  // an older copy of an entry, as the page keeps
    bool unreadable = false;
    bool full = false;
    size_t capacity = SIZE_MAX;  // bytes of all values together
    int writes = 0;
};

// Rests on StoreValue's own ==. The nanPayload entry can't pass if that compares floats with the
// built-in ==, under which a NaN differs from itself.
bool SameValue(const StoreValue& a, const StoreValue& b) { return a == b; }

// Values that a careless text form would lose: the sign of zero, a NaN's payload, the smallest
// denormal, and separators inside keys and strings. The length 9 given for "bytes" takes in the
// literal's closing zero byte after 8 others, so an embedded zero must survive too.
SaveText::Entries Sample() {
    return {
        {"RealJeton", StoreValue::Float(160.25f)},
        {"minusZero", StoreValue::Float(-0.0f)},
        {"nanPayload", StoreValue::Float(host::FloatFromBits(0xffc01234u))},
        {"infinity", StoreValue::Float(std::numeric_limits<float>::infinity())},
        {"denormal", StoreValue::Float(host::FloatFromBits(0x00000001u))},
        {"Lvl", StoreValue::Int(INT_MIN)},
        {"max", StoreValue::Int(INT_MAX)},
        {"НачалВоин_1Lvl", StoreValue::Int(7)},
        {"PlayerName", StoreValue::String("Ёжик\tс\\хвостом\nи \x01 всем")},
        {"empty", StoreValue::String("")},
        {"bytes", StoreValue::String(std::string("\xff\xc3(\xed\xa0\x80ok", 9))},
        {std::string("key\twith\nbreaks\\", 16), StoreValue::String("v")},
    };
}

TEST(SaveTextTest, EveryValueComesBackAsItself) {
    SaveText::Entries entries = Sample();
    std::string text = SaveText::Encode(entries);
    SaveText::Decoded back = SaveText::Decode(text);
    ASSERT_EQ(back.error, "");
    // With the sizes equal, looking up each decoded key below also shows that no key was lost.
    ASSERT_EQ(back.entries.size(), entries.size());
    for (auto& [key, value] : back.entries) {
        auto it = entries.find(key);
        ASSERT_NE(it, entries.end()) << key;
        EXPECT_TRUE(SameValue(it->second, value)) << key;
    }
    // The browser keeps text: what it is given must be valid UTF-8 whatever the values hold.
    EXPECT_EQ(text.find('\xff'), std::string::npos);
    // A save with no keys is still a whole save, unlike the empty text refused in the next test.
    EXPECT_EQ(SaveText::Decode(SaveText::Encode({})).error, "");
}

TEST(SaveTextTest, AnythingButAWholeSaveIsRefused) {
    // Neither the keys nor the values contain "end", so the find below lands on the closing line.
    const std::string good = SaveText::Encode({{"a", StoreValue::Int(1)}, {"b", StoreValue::String("x")}});
    struct Case {
        std::string text;
        const char* why;
    };
    // The number after "end" is the count of keys. "Keys missing" promises 2 and holds 1, while "a
    // key twice" has 2 lines and a matching count, so the repeat itself must be what is refused.
    // 13f800000 is nine hex digits, 36 bits.
    const std::vector<Case> cases = {
        {"", "empty"},
        {"not a save", "another program's entry"},
        {"fray-boxes save 2\nend\t0\n", "a later version"},
        {good.substr(0, good.size() - 1), "cut before the last newline"},
        {good.substr(0, good.find("end")), "cut before the end"},
        {"fray-boxes save 1\ni\ta\t1\nend\t2\n", "keys missing"},
        {"fray-boxes save 1\ni\ta\t1\ni\ta\t2\nend\t2\n", "a key twice"},
        {"fray-boxes save 1\nq\ta\t1\nend\t1\n", "an unknown type"},
        {"fray-boxes save 1\ni\ta\t12x\nend\t1\n", "a damaged whole number"},
        {"fray-boxes save 1\ni\ta\t99999999999\nend\t1\n", "a whole number out of range"},
        {"fray-boxes save 1\nf\ta\t13f800000\nend\t1\n", "a float of more than 32 bits"},
        {"fray-boxes save 1\ns\ta\tbad\\qescape\nend\t1\n", "an unknown escape"},
        {"fray-boxes save 1\ns\ta\tcut\\x4\nend\t1\n", "a cut escape"},
        {"fray-boxes save 1\ns\ta\tb\tc\nend\t1\n", "a stray tab"},
    };
    for (const Case& c : cases) {
        SaveText::Decoded d = SaveText::Decode(c.text);
        EXPECT_NE(d.error, "") << c.why;
        // A refusal must also hand back no entries, even where lines before the damage were sound.
        EXPECT_TRUE(d.entries.empty()) << c.why;
    }
}

// GoogleTest builds a new fixture for each test, so each starts with empty storage and an empty
// log, and both outlive the launches made inside it.
class BrowserStoreTest : public ::testing::Test {
protected:
    // A launch of the game on the storage: its store over its own backend.
    struct Launch {
        explicit Launch(FakeStorage& storage, host::Log* log) : backend(storage, log), store(&backend, log) {}
        // Must stay declared before store: members are built in declaration order and store is
        // given this one's address. Destruction runs in reverse, so store goes first.
        BrowserStore backend;
        host::PrefStore store;
    };

    FakeStorage storage;
    host::MemoryLog log;
};

TEST_F(BrowserStoreTest, ProgressSurvivesANewLaunch) {
    {
        Launch first(storage, &log);
        first.store.WriteFloat("RealJeton", 12.5f);
        first.store.WriteString("PlayerName", "Ёжик");
        first.store.Sync();
        // Erased after a Sync has already saved it, so the second Sync has to remove a stored key,
        // not just skip an unsaved one.
        first.store.Erase("PlayerName");
        first.store.WriteInt("Lvl", 3);
        first.store.Sync();
    }
    Launch second(storage, &log);
    EXPECT_EQ(second.store.ReadFloat("RealJeton"), 12.5f);
    EXPECT_FALSE(second.store.Contains("PlayerName"));
    EXPECT_EQ(second.store.ReadInt("Lvl"), 3);
    second.store.EraseAll();
    second.store.Sync();
    EXPECT_EQ(Launch(storage, &log).store.Size(), 0u);
    // Ordinary loading, saving and erasing must log nothing.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BrowserStoreTest, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    // The first name for a set-aside save is already taken, so the new one must go to ".damaged-2"
    // and leave the older copy as it was.
    storage.entries[std::string(BrowserStore::kKey) + ".damaged-1"] = "an older damaged one";
    storage.entries[std::string(BrowserStore::kKey)] = "fray-boxes save 1\ni\tLvl\t3";  // cut off
    {
        Launch launch(storage, &log);
        EXPECT_FALSE(launch.store.Contains("Lvl"));
        launch.store.WriteInt("Lvl", 1);
        launch.store.Sync();
    }
    EXPECT_EQ(storage.entries[std::string(BrowserStore::kKey) + ".damaged-1"], "an older damaged one");
    EXPECT_EQ(storage.entries[std::string(BrowserStore::kKey) + ".damaged-2"], "fray-boxes save 1\ni\tLvl\t3");
    EXPECT_EQ(Launch(storage, &log).store.ReadInt("Lvl"), 1);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].find("damaged-2"), std::string::npos);
}

// What a launch makes of the entry it finds, which decides the notice the player gets.
TEST_F(BrowserStoreTest, EachLaunchSaysHowTheSaveWasFound) {
    using Loaded = BrowserStore::Loaded;
    const std::string whole = SaveText::Encode({{"Lvl", StoreValue::Int(3)}});
    const std::string withNul = whole + std::string("\0tail", 5);
    struct Case {
        std::optional<std::string> entry;
        bool unreadable, full;
        Loaded outcome;
        const char* why;
    };
    const std::vector<Case> cases = {
        {std::nullopt, false, false, Loaded::Fresh, "no save yet"},
        {whole, false, false, Loaded::Whole, "a whole save"},
        {withNul, false, false, Loaded::SetAside, "a NUL inside: damaged, kept whole"},
        {"garbage", false, true, Loaded::NotRead, "damaged and no room to keep it"},
        {whole, true, false, Loaded::NotRead, "storage that cannot be read"},
    };
    for (const Case& c : cases) {
        FakeStorage store;
        if (c.entry) store.entries[std::string(BrowserStore::kKey)] = *c.entry;
        store.unreadable = c.unreadable;
        store.full = c.full;
        Launch launch(store, &log);
        EXPECT_EQ(launch.backend.Outcome(), c.outcome) << c.why;
        if (c.outcome == Loaded::SetAside) {
            EXPECT_EQ(store.entries[std::string(BrowserStore::kKey) + ".damaged-1"], *c.entry) << c.why;
        }
    }
}

TEST_F(BrowserStoreTest, ADamagedSaveThatCannotBeKeptAsideIsLeftAlone) {
    storage.entries[std::string(BrowserStore::kKey)] = "garbage";
    // With no room the damaged text can't be copied, and saving over it would destroy the sole
    // copy.
    storage.full = true;
    Launch launch(storage, &log);
    launch.store.WriteInt("Lvl", 1);
    launch.store.Sync();
    storage.full = false;  // even once there is room, the game plays on from memory
    launch.store.WriteInt("Lvl", 2);
    launch.store.Sync();
    // The refusal lasts for the whole launch: room returned before the second Sync, yet the
    // backend stays unwritable and the entry is still "garbage".
    EXPECT_FALSE(launch.backend.Writable());
    EXPECT_EQ(launch.store.ReadInt("Lvl"), 2);
    EXPECT_EQ(storage.entries.size(), 1u);
    EXPECT_EQ(storage.entries[std::string(BrowserStore::kKey)], "garbage");
}

TEST_F(BrowserStoreTest, UnreadableStorageIsNeverWritten) {
    storage.entries[std::string(BrowserStore::kKey)] = SaveText::Encode({{"Lvl", StoreValue::Int(9)}});
    storage.unreadable = true;
    Launch launch(storage, &log);
    launch.store.WriteInt("Lvl", 1);
    launch.store.Sync();
    // A failed read doesn't prove there is no save, so writing could replace a good one; here Lvl
    // 9 is still stored while the game plays on with 1.
    EXPECT_EQ(storage.writes, 0);
    EXPECT_EQ(launch.store.ReadInt("Lvl"), 1);
}

TEST_F(BrowserStoreTest, ARefusedWriteIsRetriedWithNothingLost) {
    Launch launch(storage, &log);
    storage.full = true;
    launch.store.WriteInt("a", 1);
    launch.store.Sync();
    launch.store.WriteInt("b", 2);
    launch.store.Sync();
    EXPECT_TRUE(launch.backend.Failing());
    EXPECT_EQ(log.Lines().size(), 1u) << "one line when writing starts failing";
    storage.full = false;
    // Nothing changed since the last refusal, so this Sync must still remember the unsaved work
    // and write both a and b.
    launch.store.Sync();
    EXPECT_FALSE(launch.backend.Failing());
    EXPECT_EQ(log.Lines().size(), 2u) << "and one when it works again";
    Launch next(storage, &log);
    EXPECT_EQ(next.store.ReadInt("a"), 1);
    EXPECT_EQ(next.store.ReadInt("b"), 2);
}

TEST_F(BrowserStoreTest, ASaveChangedElsewhereIsKeptBeforeItIsReplaced) {
    Launch launch(storage, &log);
    launch.store.WriteInt("mine", 1);
    launch.store.Sync();
    // A sound save, not a damaged one, but different from what this launch last wrote; it must be
    // copied to ".other-1" before being replaced.
    std::string theirs = SaveText::Encode({{"theirs", StoreValue::Int(5)}});
    storage.entries[std::string(BrowserStore::kKey)] = theirs;  // the game open in another tab
    launch.store.WriteInt("mine", 2);
    launch.store.Sync();
    EXPECT_EQ(storage.entries[std::string(BrowserStore::kKey) + ".other-1"], theirs);
    EXPECT_EQ(Launch(storage, &log).store.ReadInt("mine"), 2);
}

// Launches with backups, on a clock the test moves.
class BrowserBackupTest : public ::testing::Test {
protected:
    struct Launch {
        Launch(FakeStorage& storage, host::Log* log, double& now)
            : backend(storage, log, std::string(BrowserStore::kKey), BrowserStore::Backups{[&now] { return now; }}),
              store(&backend, log) {}
        BrowserStore backend;
        host::PrefStore store;
    };
    std::string Key() const { return std::string(BrowserStore::kKey); }
    std::string Slot(int n) const { return Key() + ".backup-" + std::to_string(n); }
    // A backup's time and its save's Lvl; nullopt when the slot holds no whole backup.
    std::optional<std::pair<double, int>> Held(int n) {
        auto it = storage.entries.find(Slot(n));
        if (it == storage.entries.end()) return std::nullopt;
        std::optional<BrowserStore::Backup> backup = BrowserStore::ReadBackup(it->second);
        if (!backup) return std::nullopt;
        SaveText::Decoded d = SaveText::Decode(backup->save);
        if (!d.error.empty()) return std::nullopt;
        for (auto& [key, value] : d.entries)
            if (key == "Lvl") return std::pair(backup->madeAt, value.i);
        return std::pair(backup->madeAt, -1);
    }
    void Play(Launch& launch, double at, int lvl) {
        now = at;
        launch.store.WriteInt("Lvl", lvl);
        launch.store.Sync();
    }

    FakeStorage storage;
    host::MemoryLog log;
    double now = 1000;
};

TEST_F(BrowserBackupTest, BackupsAreMadeAnIntervalApartOverTheOldestAcrossLaunches) {
    using Kept = std::optional<std::pair<double, int>>;
    {
        Launch launch(storage, &log, now);
        Play(launch, 1000, 1);  // the first write of all is backed up
        Play(launch, 1060, 2);  // within the interval: none
        EXPECT_EQ(Held(1), Kept(std::pair(1000.0, 1)));
        EXPECT_FALSE(Held(2));
        Play(launch, 1125, 3);
        Play(launch, 1250, 4);
        Play(launch, 1400, 5);  // all three taken: over the oldest
        EXPECT_EQ(Held(1), Kept(std::pair(1400.0, 5)));
        EXPECT_EQ(Held(2), Kept(std::pair(1125.0, 3)));
        EXPECT_EQ(Held(3), Kept(std::pair(1250.0, 4)));
    }
    // The interval runs from the newest backup's time, whatever the launch.
    Launch again(storage, &log, now);
    Play(again, 1450, 6);
    EXPECT_EQ(Held(2), Kept(std::pair(1125.0, 3)));
    Play(again, 1530, 7);
    EXPECT_EQ(Held(2), Kept(std::pair(1530.0, 7)));
    // A clock set back does not stop the backups.
    Play(again, 500, 8);
    EXPECT_EQ(Held(3), Kept(std::pair(500.0, 8)));
    EXPECT_TRUE(log.Lines().empty());
}

// The backups keep the order they were made in whatever the clock says: a clock set back neither
// hides the newest backup behind older ones stamped later nor keeps those for ever.
TEST_F(BrowserBackupTest, AClockSetBackKeepsTheBackupsInTheOrderTheyWereMade) {
    using Kept = std::optional<std::pair<double, int>>;
    {
        Launch launch(storage, &log, now);
        Play(launch, 5000, 1);
        Play(launch, 5200, 2);
        Play(launch, 5400, 3);
        Play(launch, 1000, 4);  // the clock set back: at once, over the oldest
        Play(launch, 1200, 5);  // over the next oldest, not over the one just made
    }
    EXPECT_EQ(Held(1), Kept(std::pair(1000.0, 4)));
    EXPECT_EQ(Held(2), Kept(std::pair(1200.0, 5)));
    EXPECT_EQ(Held(3), Kept(std::pair(5400.0, 3)));
    // A damaged save comes back from the backup made last, not from the one stamped latest.
    {
        FakeStorage damaged = storage;
        damaged.entries[Key()] = "garbage";
        Launch restored(damaged, &log, now);
        EXPECT_EQ(restored.backend.Outcome(), BrowserStore::Loaded::Restored);
        EXPECT_EQ(restored.store.ReadInt("Lvl"), 5);
    }
    // The next launch counts the interval from the backup made last.
    Launch again(storage, &log, now);
    Play(again, 1250, 6);
    EXPECT_EQ(Held(3), Kept(std::pair(5400.0, 3)));
    // A refused save drops the backups made first; the one made last stays.
    storage.full = true;
    Play(again, 1400, 7);
    EXPECT_FALSE(Held(1) || Held(3));
    EXPECT_EQ(Held(2), Kept(std::pair(1200.0, 5)));
    EXPECT_TRUE(again.backend.Failing());
}

// Which slot a new backup takes: an empty one, else one that holds no backup of ours, else the
// oldest; and what a save the storage refuses leaves: the slots cleared in that order (empty
// ones aside), down to the newest backup of ours, which stays.
TEST_F(BrowserBackupTest, TheSlotThatGoesFirst) {
    auto backup = [](uint64_t seq) { return BrowserStore::BackupText(900, seq, SaveText::Encode({})); };
    const std::string foreign = "another program's";
    struct Case {
        std::map<int, std::string> slots;
        int backedUpInto;
        std::set<int> leftByARefusedSave;
        const char* why;
    };
    const std::vector<Case> cases = {
        {{{1, backup(1)}, {3, foreign}}, 2, {1}, "an empty one first, then one not ours"},
        {{{1, backup(2)}, {2, foreign}, {3, backup(1)}}, 2, {1}, "one not ours before the oldest"},
        {{{1, backup(2)}, {2, backup(3)}, {3, backup(1)}}, 3, {2}, "the oldest, then the next oldest"},
        {{{2, backup(5)}}, 1, {2}, "the only backup stays"},
        {{{2, foreign}}, 1, {}, "nothing of ours to keep"},
    };
    for (const Case& c : cases) {
        for (bool refused : {false, true}) {
            storage = FakeStorage();
            storage.entries[Key()] = SaveText::Encode({{"Lvl", StoreValue::Int(1)}});
            for (auto& [n, text] : c.slots) storage.entries[Slot(n)] = text;
            Launch launch(storage, &log, now);
            storage.full = refused;
            Play(launch, 2000, 7);
            for (int n = 1; n <= 3; ++n) {
                auto it = storage.entries.find(Slot(n));
                if (refused) {
                    EXPECT_EQ(it != storage.entries.end(), c.leftByARefusedSave.contains(n)) << c.why << ", slot " << n;
                } else if (n == c.backedUpInto) {
                    EXPECT_EQ(Held(n), std::optional(std::pair(2000.0, 7))) << c.why;
                } else {
                    auto was = c.slots.find(n);
                    EXPECT_EQ(it == storage.entries.end() ? std::nullopt : std::optional(it->second),
                              was == c.slots.end() ? std::nullopt : std::optional(was->second))
                        << c.why << ", slot " << n << " as it was";
                }
            }
        }
    }
}

// What a launch finds in the save's entry and its backups, what it plays on, what it tells.
TEST_F(BrowserBackupTest, ADamagedOrMissingSaveComesBackFromTheNewestWholeBackup) {
    using Loaded = BrowserStore::Loaded;
    auto save = [](int lvl) { return SaveText::Encode({{"Lvl", StoreValue::Int(lvl)}}); };
    // (Numbered in the order of their times here.)
    auto backup = [&](double at, int lvl) { return BrowserStore::BackupText(at, uint64_t(at), save(lvl)); };
    const std::string cut = save(9).substr(0, save(9).size() - 3);
    const std::string repeated = "fray-boxes save 1\ni\tLvl\t1\ni\tLvl\t2\nend\t2\n";
    struct Case {
        std::optional<std::string> entry;
        std::map<int, std::string> slots;
        bool full;
        Loaded outcome;
        int lvl;  // what the game plays on; 0: a fresh game
        const char* why;
    };
    const std::vector<Case> cases = {
        {cut, {{1, backup(100, 5)}, {2, backup(200, 6)}}, false, Loaded::Restored, 6, "cut short: the newest"},
        {save(4) + std::string("\0", 1), {{3, backup(300, 7)}}, false, Loaded::Restored, 7, "a NUL inside"},
        {"garbage",
         {{1, BrowserStore::BackupText(300, 300, cut)}, {2, backup(200, 6)}},
         false,
         Loaded::Restored,
         6,
         "the newest backup cut short: the one before"},
        {cut,
         {{1, BrowserStore::BackupText(300, 300, repeated)}, {2, backup(100, 5)}},
         false,
         Loaded::Restored,
         5,
         "the newest backup repeats a key: the one before"},
        {cut,
         {{1, "fray-boxes backup x\n" + save(5)}, {2, save(6)}, {3, "another program's"}},
         false,
         Loaded::SetAside,
         0,
         "no backup of ours whole: afresh"},
        {cut,
         {{1, "fray-boxes backup 900000\n" + save(5)}, {2, backup(100, 6)}},
         false,
         Loaded::Restored,
         6,
         "a backup made before they were numbered is older than any numbered one"},
        {cut, {}, false, Loaded::SetAside, 0, "no backups: afresh"},
        {std::nullopt, {{2, backup(200, 6)}}, false, Loaded::Restored, 6, "gone beside its backups"},
        {std::nullopt, {}, false, Loaded::Fresh, 0, "a first launch"},
        {save(3), {{1, backup(900, 6)}}, false, Loaded::Whole, 3, "a whole save is played, not a newer backup"},
        {cut, {{1, backup(200, 6)}}, true, Loaded::NotRead, 0, "no room to keep the damaged one: left alone"},
    };
    for (const Case& c : cases) {
        storage = FakeStorage();
        if (c.entry) storage.entries[Key()] = *c.entry;
        for (auto& [n, text] : c.slots) storage.entries[Slot(n)] = text;
        const std::map<std::string, std::string> before = storage.entries;
        storage.full = c.full;
        Launch launch(storage, &log, now);
        EXPECT_EQ(launch.backend.Outcome(), c.outcome) << c.why;
        EXPECT_EQ(launch.store.Contains("Lvl") ? launch.store.ReadInt("Lvl") : 0, c.lvl) << c.why;
        for (auto& [n, text] : c.slots) EXPECT_EQ(storage.entries[Slot(n)], text) << c.why << ": backups kept";
        if (c.entry && c.outcome != Loaded::Whole && c.outcome != Loaded::NotRead) {
            EXPECT_EQ(storage.entries[Key() + ".damaged-1"], *c.entry) << c.why << ": kept aside whole";
        }
        if (c.outcome == Loaded::Restored) {
            // Written back at once, so the next launch finds it whole.
            EXPECT_EQ(storage.entries[Key()], save(c.lvl)) << c.why;
            ASSERT_FALSE(log.Lines().empty()) << c.why;
            EXPECT_NE(log.Lines().back().find("came back"), std::string::npos) << c.why;
        }
        if (c.outcome == Loaded::NotRead) {
            EXPECT_EQ(storage.entries, before) << c.why;
        }
        log.Take();
    }
}

// The page keeps the save twice; where the copy read is damaged (cut short as the page was
// killed), a whole other copy comes back before any backup, and a damaged one is kept aside too.
TEST_F(BrowserBackupTest, ADamagedSaveComesBackFromItsOtherCopyBeforeAnyBackup) {
    auto save = [](int lvl) { return SaveText::Encode({{"Lvl", StoreValue::Int(lvl)}}); };
    const std::string cut = save(9).substr(0, save(9).size() - 3);
    struct Case {
        std::optional<std::string> other;
        int lvl;
        const char* from;
        const char* why;
    };
    const std::vector<Case> cases = {
        {save(8), 8, "its other copy", "a whole other copy"},
        {"garbage", 6, "the backup", "the other copy damaged too: the backup"},
        {std::nullopt, 6, "the backup", "no other copy: the backup"},
    };
    for (const Case& c : cases) {
        storage = FakeStorage();
        storage.entries[Key()] = cut;
        storage.entries[Slot(1)] = BrowserStore::BackupText(200, 1, save(6));
        if (c.other) storage.others[Key()] = *c.other;
        Launch launch(storage, &log, now);
        EXPECT_EQ(launch.backend.Outcome(), BrowserStore::Loaded::Restored) << c.why;
        EXPECT_EQ(launch.store.ReadInt("Lvl"), c.lvl) << c.why;
        EXPECT_EQ(storage.entries[Key()], save(c.lvl)) << c.why << ": written back at once";
        EXPECT_EQ(storage.entries[Key() + ".damaged-1"], cut) << c.why;
        if (c.other && *c.other != save(c.lvl)) {
            EXPECT_EQ(storage.entries[Key() + ".damaged-2"], *c.other) << c.why << ": kept aside too";
        }
        ASSERT_FALSE(log.Lines().empty()) << c.why;
        EXPECT_NE(log.Lines().back().find(std::string(c.from)), std::string::npos)
            << c.why << ": " << log.Lines().back();
        log.Take();
    }
}

TEST_F(BrowserBackupTest, ABackupNeverCostsTheSaveItsRoom) {
    Launch launch(storage, &log, now);
    Play(launch, 1000, 1);
    Play(launch, 1200, 2);
    Play(launch, 1400, 3);
    ASSERT_TRUE(Held(1) && Held(2) && Held(3));
    const std::string name(30, 'a');
    auto lines = [&](const char* what) {
        size_t n = 0;
        for (const std::string& line : log.Lines()) n += line.find(what) != std::string::npos;
        return n;
    };
    // The storage all but full: a grown save fits once the oldest backup has gone.
    storage.capacity = storage.Used() + 10;
    now = 1450;
    launch.store.WriteString("PlayerName", name);
    launch.store.Sync();
    EXPECT_FALSE(launch.backend.Failing());
    EXPECT_FALSE(Held(1)) << "the oldest went";
    EXPECT_TRUE(Held(2) && Held(3));
    EXPECT_EQ(Launch(storage, &log, now).store.ReadString("PlayerName"), name);
    EXPECT_EQ(lines("dropped to make it"), 1u);
    // A backup with no room is not made; the save is written all along.
    Play(launch, 1700, 4);
    EXPECT_EQ(SaveText::Decode(storage.entries[Key()]).entries.size(), 2u);
    EXPECT_FALSE(Held(1));
    EXPECT_TRUE(Held(2) && Held(3));
    EXPECT_EQ(lines("could not back up"), 1u);
    // While the save cannot be written, no backup is made (the older backups make way for it,
    // to no avail, the newest stays); once it can, one is.
    storage.capacity = SIZE_MAX;
    storage.full = true;
    Play(launch, 2000, 5);
    EXPECT_TRUE(launch.backend.Failing());
    EXPECT_FALSE(Held(1) || Held(2));
    EXPECT_EQ(Held(3), std::optional(std::pair(1400.0, 3))) << "the newest stays";
    storage.full = false;
    Play(launch, 2010, 6);
    EXPECT_FALSE(launch.backend.Failing());
    EXPECT_EQ(Held(1), std::optional(std::pair(2010.0, 6)));
    Play(launch, 2200, 7);
    Play(launch, 2400, 8);
    ASSERT_TRUE(Held(1) && Held(2) && Held(3));
    // A backup refused over the oldest takes the oldest with it, never the save.
    storage.capacity = storage.Used() + 1;
    now = 2600;
    launch.store.WriteString("PlayerName", name + "b");
    launch.store.Sync();
    EXPECT_FALSE(Held(1)) << "the oldest went";
    EXPECT_TRUE(Held(2) && Held(3));
    EXPECT_EQ(Launch(storage, &log, now).store.ReadString("PlayerName"), name + "b");
}

}  // namespace
