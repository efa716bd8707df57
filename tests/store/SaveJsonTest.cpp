/*
 * Checks the JSON form of a save, and the export and import built on it. One table of awkward
 * values feeds both halves: the text tests write and read it directly, while the transfer fixture
 * first stores it in a SQLite save through PrefStore. A second table pairs unusable texts with a
 * fragment of the reason Read must give for refusing them. The transfer tests close each backend
 * before calling Export or Import, except where they check the kSaveInUse answer that an open one
 * causes.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SaveJson.h"
#include "platform/store/SaveTransfer.h"
#include "platform/store/SqliteBackend.h"
#include "store/TempSave.h"

namespace {

namespace fs = std::filesystem;
using host::StoreValue;
using platform::SaveRows;
using store_testing::ReadBytes;

// Covers what a plain writer would lose: two keys that differ only in case, a NaN with a payload,
// a zero byte inside a string, bytes that are not UTF-8 in a value and in a key, and an empty key.
const SaveRows kEveryKind = {
    {"Local", StoreValue::Int(2)},
    {"MaxOpet", StoreValue::Int(std::numeric_limits<int32_t>::max())},
    {"MAXopet", StoreValue::Int(std::numeric_limits<int32_t>::min())},
    {"tenth", StoreValue::Float(0.1f)},
    {"RealJeton", StoreValue::Float(18013.502f)},
    {"negativeZero", StoreValue::Float(-0.0f)},
    {"denormal", StoreValue::Float(std::numeric_limits<float>::denorm_min())},
    {"largest", StoreValue::Float(std::numeric_limits<float>::max())},
    {"nanPayload", StoreValue::Float(std::bit_cast<float>(0xffc01234u))},
    {"infinity", StoreValue::Float(-std::numeric_limits<float>::infinity())},
    {"PlayerName", StoreValue::String("Вася \"🎁\"\\ \n\t")},
    {"nul", StoreValue::String(std::string("a\0b", 3))},
    {"notText", StoreValue::String("\xff\xfe half \xd0")},
    {std::string("key\x80", 4), StoreValue::Int(1)},
    {"", StoreValue::String("")},
};

TEST(SaveJsonTest, EveryValueComesBackExactlyWithItsType) {
    const std::string text = platform::savejson::Write(kEveryKind);
    SaveRows back;
    std::string error;
    ASSERT_TRUE(platform::savejson::Read(text, back, error)) << error;
    SaveRows expected = kEveryKind;
    // Read is expected to return rows in byte order of their keys, so the empty key comes first
    // and "MAXopet" comes before "MaxOpet".
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
    EXPECT_EQ(back, expected);  // floats compare by bits
    // Readable: text stays text, numbers stay numbers.
    EXPECT_NE(text.find(R"({"key": "PlayerName", "string": "Вася \"🎁\"\\ \n\t"})"), std::string::npos) << text;
    // The text holds the shortest decimal that reads back as the same float. Widened to double,
    // 0.1f would show as 0.10000000149.
    EXPECT_NE(text.find(R"({"key": "tenth", "float": 0.1})"), std::string::npos);
    // JSON has no NaN, so the number is null and eight hex digits carry the exact bits, sign and
    // payload included.
    EXPECT_NE(text.find(R"({"key": "nanPayload", "float": null, "bits": "ffc01234"})"), std::string::npos);
}

struct Refused {
    const char* name;
    std::string text;
    const char* reason;
};

// gtest finds this through the namespace of the type and prints the case name instead of the bytes
// of the struct.
void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class SaveJsonRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(SaveJsonRefusal, IsRefusedWithTheReason) {
    SaveRows rows;
    std::string error;
    EXPECT_FALSE(platform::savejson::Read(GetParam().text, rows, error));
    // Nothing may be left behind even when good entries came first, as in TwiceTheSameKey, where
    // the first "a" is valid on its own.
    EXPECT_TRUE(rows.empty());
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Leaves the array and the outer object open, so a complete text has to add "]}". It must stay
// above kRefusals, which is built from it at start-up in order of definition.
const std::string kHead = R"({"format": "fray-save", "version": 1, "entries": [)";

// Limits behind some cases: 2147483648 is one above the largest int32, 1e39 is above the largest
// float (about 3.4e38), and "abc" has three hex digits, which is one and a half bytes.
const Refused kRefusals[] = {
    {"NotJson", "PRAGMA this is not json", "not JSON"},
    {"Empty", "", "cut short"},
    {"CutShort", kHead + R"({"key": "a", "int": 1})", "cut short"},
    {"TrailingText", kHead + "]} and more", "more text after the end"},
    {"ForeignJson", R"({"name": "a spreadsheet", "rows": []})", "not a save export of this game"},
    {"OtherVersion", R"({"format": "fray-save", "version": 2, "entries": []})", "another version"},
    {"NoEntries", R"({"format": "fray-save", "version": 1})", "no entries"},
    {"TwiceTheSameKey", kHead + R"({"key": "a", "int": 1}, {"key": "a", "int": 2}]})", "appears twice"},
    {"TwoTypes", kHead + R"({"key": "a", "int": 1, "float": 1}]})", "exactly one of"},
    {"NoValue", kHead + R"({"key": "a"}]})", "exactly one of"},
    {"IntTooLarge", kHead + R"({"key": "a", "int": 2147483648}]})", "fits 32 bits"},
    {"IntWithFraction", kHead + R"({"key": "a", "int": 1.5}]})", "whole number"},
    {"FloatAsText", kHead + R"({"key": "a", "float": "12"}]})", "not a number"},
    {"FloatOutOfRange", kHead + R"({"key": "a", "float": 1e39}]})", "not a number"},
    {"BadBits", kHead + R"({"key": "a", "float": null, "bits": "xyz"}]})", "not a number"},
    {"NumberKey", kHead + R"({"key": 5, "int": 1}]})", "no readable key"},
    {"BadHex", kHead + R"({"key": "a", "stringHex": "abc"}]})", "no readable string"},
    {"DeepNesting", std::string(100000, '['), "nested too deep"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SaveJsonRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveTransferTest : public store_testing::TempSaveTest {
protected:
    void SetUp() override {
        TempSaveTest::SetUp();
        host::PrefStore store(&backend(), &log);
        for (const auto& [key, value] : kEveryKind) {
            if (value.type == StoreValue::Type::Int) store.WriteInt(key, value.i);
            if (value.type == StoreValue::Type::Float) store.WriteFloat(key, value.f);
            if (value.type == StoreValue::Type::String) store.WriteString(key, value.s);
        }
        store.Sync();
        // Export and Import answer kSaveInUse while a backend is open on the save, so it is
        // released before the test body runs.
        m_backend.reset();
    }

    platform::SqliteBackend& backend() {
        if (!m_backend) m_backend = std::make_unique<platform::SqliteBackend>(save.string(), &log);
        return *m_backend;
    }
    // The reader closes on return, which leaves the save free for the next call. Sorting by key
    // makes two results comparable whatever order LoadAll gives.
    SaveRows Saved(const fs::path& path) {
        platform::SqliteBackend reader(path.string(), &log);
        SaveRows rows = reader.LoadAll();
        std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.first < b.first; });
        return rows;
    }

    // Declared before m_backend so that it is destroyed after it: the backend holds a pointer to
    // this log.
    host::MemoryLog log;
    std::unique_ptr<platform::SqliteBackend> m_backend;
};

TEST_F(SaveTransferTest, AnExportImportedElsewhereIsTheSameSave) {
    namespace transfer = platform::savetransfer;
    std::string message;
    ASSERT_EQ(transfer::Export(save.string(), (root / "out.json").string(), log, message), transfer::kDone) << message;
    const fs::path other = root / "other" / "save.db";
    ASSERT_EQ(transfer::Import((root / "out.json").string(), other.string(), log, message), transfer::kDone) << message;
    EXPECT_EQ(Saved(other), Saved(save));
}

TEST_F(SaveTransferTest, AnImportKeepsTheSaveItReplaces) {
    namespace transfer = platform::savetransfer;
    const SaveRows before = Saved(save);
    const std::string json = R"({"format": "fray-save", "version": 1, "entries": [{"key": "RealJeton", "float": 5}]})";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Import reads it.
    std::ofstream(root / "in.json") << json;
    std::string message;
    ASSERT_EQ(transfer::Import((root / "in.json").string(), save.string(), log, message), transfer::kDone) << message;
    const fs::path kept = save.string() + ".before-import-1";
    EXPECT_NE(message.find(kept.string()), std::string::npos) << message;
    EXPECT_EQ(Saved(kept), before);
    const SaveRows after = Saved(save);
    ASSERT_EQ(after.size(), 1u);
    // The 5 has no fraction in the JSON but still loads as a float: the field name decides the
    // type, not the look of the number.
    EXPECT_EQ(after[0].second, StoreValue::Float(5));
}

TEST_F(SaveTransferTest, ADamagedExportOrASaveInPlayChangesNothing) {
    namespace transfer = platform::savetransfer;
    std::string message;
    ASSERT_EQ(transfer::Export(save.string(), (root / "out.json").string(), log, message), transfer::kDone);
    std::string cut = ReadBytes(root / "out.json");
    std::ofstream(root / "cut.json") << cut.substr(0, cut.size() / 2);
    // Read after the good export and before the refused import, so the comparison at the end
    // covers the refusal and both calls made while the save is in use.
    const std::string bytes = ReadBytes(save);
    EXPECT_EQ(transfer::Import((root / "cut.json").string(), save.string(), log, message), transfer::kRefused);
    EXPECT_NE(message.find("Nothing was changed"), std::string::npos) << message;

    platform::SqliteOptions quick;
    quick.lockWaitSeconds = 0.1;
    platform::SqliteBackend playing(save.string(), &log, quick);  // the game has the save open
    EXPECT_EQ(transfer::Import((root / "out.json").string(), save.string(), log, message), transfer::kSaveInUse);
    EXPECT_EQ(transfer::Export(save.string(), (root / "again.json").string(), log, message), transfer::kSaveInUse);
    EXPECT_FALSE(fs::exists(root / "again.json"));
    EXPECT_TRUE(ReadBytes(save) == bytes);
    EXPECT_FALSE(fs::exists(save.string() + ".before-import-1"));
}

}  // namespace
