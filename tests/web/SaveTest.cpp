#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <optional>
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
        entries[std::string(key)] = std::string(value);
        ++writes;
        return true;
    }

    std::map<std::string, std::string> entries;
    bool unreadable = false;
    bool full = false;
    int writes = 0;
};

bool SameValue(const StoreValue& a, const StoreValue& b) { return a == b; }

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
    ASSERT_EQ(back.entries.size(), entries.size());
    for (auto& [key, value] : back.entries) {
        auto it = entries.find(key);
        ASSERT_NE(it, entries.end()) << key;
        EXPECT_TRUE(SameValue(it->second, value)) << key;
    }
    // The browser keeps text: what it is given must be valid UTF-8 whatever the values hold.
    EXPECT_EQ(text.find('\xff'), std::string::npos);
    EXPECT_EQ(SaveText::Decode(SaveText::Encode({})).error, "");
}

TEST(SaveTextTest, AnythingButAWholeSaveIsRefused) {
    const std::string good = SaveText::Encode({{"a", StoreValue::Int(1)}, {"b", StoreValue::String("x")}});
    struct Case {
        std::string text;
        const char* why;
    };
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
        EXPECT_TRUE(d.entries.empty()) << c.why;
    }
}

class BrowserStoreTest : public ::testing::Test {
protected:
    // A launch of the game on the storage: its store over its own backend.
    struct Launch {
        explicit Launch(FakeStorage& storage, host::Log* log) : backend(storage, log), store(&backend, log) {}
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
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BrowserStoreTest, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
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
    storage.full = true;
    Launch launch(storage, &log);
    launch.store.WriteInt("Lvl", 1);
    launch.store.Sync();
    storage.full = false;  // even once there is room, the game plays on from memory
    launch.store.WriteInt("Lvl", 2);
    launch.store.Sync();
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
    std::string theirs = SaveText::Encode({{"theirs", StoreValue::Int(5)}});
    storage.entries[std::string(BrowserStore::kKey)] = theirs;  // the game open in another tab
    launch.store.WriteInt("mine", 2);
    launch.store.Sync();
    EXPECT_EQ(storage.entries[std::string(BrowserStore::kKey) + ".other-1"], theirs);
    EXPECT_EQ(Launch(storage, &log).store.ReadInt("mine"), 2);
}

}  // namespace
