/*
 * Checks a store of typed values that answers reads from memory and hands its changes to a backend
 * in batches. The fixture joins one store to an in-memory backend; the tests change the store,
 * push the changes out with Flush, Sync or a Tick at a chosen time, and then look at the backend's
 * batches or open a second store over the same backend. That second store sees only what has
 * already been written out, so a flush has to come before it. Replaced global new and delete count
 * allocations, which lets two tests demand that reads and rewrites make none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/Log.h"
#include "host/MemoryBackend.h"
#include "host/PrefStore.h"

// Counts heap allocations made by the current thread, to hold the store to reading without any.
namespace {
// Per thread, so a test reads only its own allocations and the counter needs no lock.
thread_local long t_allocations = 0;
}

// Kept out of line: inlined into the library's own new/delete pairs, gcc mistakes them for
// a mismatched malloc/delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would pass for running out of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must give it back
// with free.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using host::StoreValue;

class PrefStoreTest : public ::testing::Test {
protected:
    // A second store over the same backend: what the game would see after a restart.
    host::PrefStore Restart() { return host::PrefStore(&backend); }

    host::MemoryBackend backend;
    host::MemoryLog log;
    // Declared last: it takes pointers to the backend and the log, so it must be built after them
    // and destroyed before them.
    host::PrefStore store{&backend, &log};
};

TEST_F(PrefStoreTest, ReadingGivesTheValueOnlyThroughItsOwnType) {
    store.WriteInt("int", -7);
    store.WriteFloat("float", 2.5f);
    store.WriteString("string", "семь");

    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"int", -7, 0.0f, ""},
        {"float", 0, 2.5f, ""},
        {"string", 0, 0.0f, "семь"},
        {"absent", 0, 0.0f, ""},
    };
    // Each key is read as all three types. A read of the wrong type gives the same zero or empty
    // string as an absent key, never a conversion: 2.5f read as an int is 0, not 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.ReadInt(c.key), c.asInt);
        EXPECT_EQ(store.ReadFloat(c.key), c.asFloat);
        EXPECT_EQ(store.ReadString(c.key), c.asString);
    }
    EXPECT_TRUE(store.Contains("int"));
    EXPECT_TRUE(store.Contains("float"));
    EXPECT_TRUE(store.Contains("string"));
    EXPECT_FALSE(store.Contains("absent"));
    // Still three: the mismatched reads and the reads of "absent" added no key.
    EXPECT_EQ(store.Size(), 3u);
}

TEST_F(PrefStoreTest, KeysAreCaseSensitiveAndByteExact) {
    store.WriteInt("MaxOpet", 1);
    store.WriteInt("MAXopet", 2);
    store.WriteInt("НачалВоин_1Activate", 3);
    store.WriteInt("началвоин_1activate", 4);

    EXPECT_EQ(store.ReadInt("MaxOpet"), 1);
    EXPECT_EQ(store.ReadInt("MAXopet"), 2);
    EXPECT_EQ(store.ReadInt("НачалВоин_1Activate"), 3);
    EXPECT_EQ(store.ReadInt("началвоин_1activate"), 4);
    EXPECT_FALSE(store.Contains("maxopet"));
    // The trailing space makes this another key; nothing trims or folds keys on the way in.
    EXPECT_FALSE(store.Contains("MaxOpet "));
    EXPECT_EQ(store.Size(), 4u);
}

TEST_F(PrefStoreTest, WritingAnotherTypeReplacesTheValue) {
    // Long enough that the string keeps its text on the heap, so the int that replaces it also has
    // to release that buffer.
    store.WriteString("k", "long enough to leave a heap buffer behind");
    store.WriteInt("k", 5);
    EXPECT_EQ(store.ReadInt("k"), 5);
    EXPECT_EQ(store.ReadString("k"), "");

    store.WriteFloat("k", 0.5f);
    EXPECT_EQ(store.ReadInt("k"), 0);
    EXPECT_EQ(store.ReadFloat("k"), 0.5f);

    // A stored zero reads just like a missing key, so only Contains and Size can show that the key
    // is still there.
    store.WriteInt("k", 0);
    EXPECT_EQ(store.ReadFloat("k"), 0.0f);
    EXPECT_TRUE(store.Contains("k"));
    EXPECT_EQ(store.Size(), 1u);

    store.Flush();
    EXPECT_EQ(Restart().ReadInt("k"), 0);
    EXPECT_EQ(backend.Data().at("k"), StoreValue::Int(0));
}

TEST_F(PrefStoreTest, EraseAllLeavesNothingAndReachesTheBackend) {
    store.WriteInt("old", 1);
    store.WriteString("старое", "x");
    store.Flush();

    store.EraseAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(store.Contains("old"));
    EXPECT_EQ(store.ReadInt("old"), 0);
    EXPECT_EQ(store.ReadString("старое"), "");
    // The wipe is itself a change waiting for the backend, even before anything new is written.
    EXPECT_TRUE(store.HasPendingChanges());

    store.WriteInt("new", 2);
    store.Flush();
    // The wipe travels as a flag that applies before the batch's own changes; applied after them,
    // it would take "new" away as well.
    EXPECT_TRUE(backend.LastBatch().eraseAllFirst);

    host::PrefStore restarted = Restart();
    EXPECT_FALSE(restarted.Contains("old"));
    EXPECT_FALSE(restarted.Contains("старое"));
    EXPECT_EQ(restarted.ReadInt("new"), 2);
    EXPECT_EQ(restarted.Size(), 1u);
}

TEST_F(PrefStoreTest, EraseAllWithNothingWrittenAfterStillReachesTheBackend) {
    store.WriteInt("old", 1);
    store.Flush();
    store.EraseAll();
    // This batch carries the wipe and no changes. A flush that looked only for changed keys would
    // skip it, and "old" would come back after a restart.
    store.Flush();
    EXPECT_EQ(Restart().Size(), 0u);
}

TEST_F(PrefStoreTest, ErasingOneKeyReachesTheBackendUnlessWrittenAgain) {
    store.WriteInt("gone", 1);
    store.WriteInt("back", 1);
    store.WriteInt("kept", 1);
    store.Flush();

    store.Erase("gone");
    // Erased and written again before the flush: the backend should get one change for this key,
    // holding its last state, not an erase followed by a write.
    store.Erase("back");
    store.WriteInt("back", 2);
    store.Erase("never there");
    EXPECT_FALSE(store.Contains("gone"));
    store.Flush();

    const auto& changes = backend.LastBatch().changes;
    // Only "gone" and "back" are sent: "kept" did not change after the first flush, and "never
    // there" had nothing to erase.
    ASSERT_EQ(changes.size(), 2u);
    for (const auto& change : changes) {
        // A change without a value means an erase. The keys are told apart by name, so the test
        // does not depend on the order of changes in the batch.
        if (change.key == "gone")
            EXPECT_FALSE(change.value.has_value());
        else
            EXPECT_EQ(change.value, StoreValue::Int(2)) << change.key;
    }
    host::PrefStore restarted = Restart();
    EXPECT_FALSE(restarted.Contains("gone"));
    EXPECT_EQ(restarted.ReadInt("back"), 2);
    EXPECT_EQ(restarted.ReadInt("kept"), 1);
}

TEST_F(PrefStoreTest, TickFlushesOnceTheDelayAfterTheFirstChange) {
    constexpr double kDelay = host::PrefStore::kFlushDelaySeconds;
    const int frames = static_cast<int>(kDelay * 60) - 1;  // every frame until just before the flush
    // Gives the store a time before the first write, so the delay is counted from 10.0.
    store.Tick(10.0);
    for (int frame = 0; frame < frames; ++frame) {
        // With a delay of half a second there are 29 frames, numbered 0 to 28, and the last one
        // falls at 10 + 28/60, about 10.467, still short of the flush at 10.5.
        double now = 10.0 + frame / 60.0;
        store.Tick(now);
        store.WriteInt(host::Key("coin_", frame % 10), frame);
        store.WriteFloat("clock", static_cast<float>(now));
    }
    EXPECT_EQ(backend.WriteCount(), 0u);
    EXPECT_TRUE(store.HasPendingChanges());

    // Writes on every frame must not push the flush back: it is due one delay after the first
    // change, not after the latest.
    store.Tick(10.0 + kDelay - 0.001);
    EXPECT_EQ(backend.WriteCount(), 0u);
    store.Tick(10.0 + kDelay);
    ASSERT_EQ(backend.WriteCount(), 1u);
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_FALSE(backend.LastBatch().eraseAllFirst);
    EXPECT_EQ(backend.LastBatch().changes.size(), 11u);  // ten coins and the clock, latest values
    EXPECT_EQ(backend.Data().at(std::string(host::Key("coin_", (frames - 1) % 10).View())),
              StoreValue::Int(frames - 1));

    // Quiet frames write nothing; the next change waits its own delay.
    store.Tick(15.0);
    EXPECT_EQ(backend.WriteCount(), 1u);
    store.WriteInt("coin_0", -1);
    store.Tick(15.0 + kDelay / 2);
    EXPECT_EQ(backend.WriteCount(), 1u);
    store.Tick(15.0 + kDelay);
    EXPECT_EQ(backend.WriteCount(), 2u);
}

TEST_F(PrefStoreTest, WritesBeforeTheFirstTickWaitTheDelayFromIt) {
    constexpr double kDelay = host::PrefStore::kFlushDelaySeconds;
    store.WriteInt("early", 1);
    store.Tick(3.0);
    // The store had no time when the change was made, so the wait starts at the first Tick, 3.0.
    // Half the delay later nothing may be written yet.
    store.Tick(3.0 + kDelay / 2);
    EXPECT_EQ(backend.WriteCount(), 0u);
    store.Tick(3.0 + kDelay);
    EXPECT_EQ(backend.WriteCount(), 1u);
}

// Real seconds, as the window's clock gives them; the game's clock stops short in a slow frame.
double g_wallClock = 0;
// Returns the variable that the test below moves by hand, so its thirty seconds of frames pass
// without real waiting.
double WallClock() { return g_wallClock; }

class SlowFrames : public PrefStoreTest, public ::testing::WithParamInterface<double> {};

// Every frame changes something (taps, income); whatever the frame rate, no change waits much
// longer than half a second of real time for its batch, or one frame where frames are longer.
TEST_P(SlowFrames, NoChangeWaitsLongerThanHalfASecondOrOneFrame) {
    constexpr double kDelay = host::PrefStore::kFlushDelaySeconds;
    const double frame = GetParam();
    store.UseClock(WallClock);
    g_wallClock = 1000.0;
    double game = 0;
    store.Tick(game);  // the frame before: from here on the store knows the pace
    double firstChange = -1;
    double longest = 0, shortest = 1e9;
    size_t written = 0;
    for (int n = 0; g_wallClock < 1030.0; ++n) {
        g_wallClock += frame / 2;  // the frame steps run partway through the frame
        store.WriteInt("taps", n);
        // Only the oldest change not yet written is timed, since it is the one that waits longest;
        // -1 means that no change is waiting.
        if (firstChange < 0) firstChange = g_wallClock;
        g_wallClock += frame / 2;
        // With frames of 0.9 s this clock gains only 0.1 s a frame. A half-second delay counted on
        // it would last five frames, 4.5 real seconds, which is why the store is given the wall
        // clock too.
        game += std::min(frame, 0.1);  // a window caps a frame's step
        store.Tick(game);
        // The backend's write count is the only sign of a flush seen from here. When it moves, the
        // wait that just ended is measured and the next write starts a new one.
        if (backend.WriteCount() != written) {
            written = backend.WriteCount();
            longest = std::max(longest, g_wallClock - firstChange);
            shortest = std::min(shortest, g_wallClock - firstChange);
            firstChange = -1;
        }
    }
    // Take frames of 0.3 s and a delay of 0.5 s: the first change is 0.15 s old at the end of its
    // frame, 0.45 s one frame later and 0.75 s after another. Waiting for the delay to run out
    // would overshoot, so the batch has to go at 0.45. The small margin absorbs rounding in the
    // summed clock.
    EXPECT_LE(longest, std::max(kDelay, frame) + 1e-6) << "frames of " << frame << " s";
    // Not a batch a frame at a good pace: the delay still gathers the frames.
    EXPECT_GE(shortest, std::min(kDelay - frame, frame / 2) - 1e-6) << "frames of " << frame << " s";
}

// Test names must be unique and made of letters, digits and underscores, so the pace is given in
// whole milliseconds, cut off: 1/60 s becomes 16ms.
INSTANTIATE_TEST_SUITE_P(Paces, SlowFrames, ::testing::Values(1.0 / 60, 0.1, 0.25, 0.3, 0.45, 0.6, 0.9),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param * 1000)) + "ms"; });

TEST_F(PrefStoreTest, NothingToFlushWritesNothing) {
    store.Flush();
    store.Sync();
    store.WriteInt("same", 4);
    store.WriteString("text", "a");
    store.Flush();
    // One write in all: the Flush and the Sync made before any change did not reach the backend.
    ASSERT_EQ(backend.WriteCount(), 1u);

    // Writing back what is already there is no change.
    store.WriteInt("same", 4);
    store.WriteString("text", "a");
    EXPECT_FALSE(store.HasPendingChanges());
    store.Flush();
    store.Tick(100.0);
    store.Tick(200.0);
    EXPECT_EQ(backend.WriteCount(), 1u);
}

TEST_F(PrefStoreTest, FloatRewritesCompareByBits) {
    store.WriteFloat("z", 0.0f);
    store.Flush();
    // 0.0f == -0.0f is true, so a store comparing floats with == would take this for the same
    // value and lose the sign.
    store.WriteFloat("z", -0.0f);
    EXPECT_TRUE(store.HasPendingChanges());
    store.Flush();
    // Compared as bits, because a float comparison would accept either zero. 0x80000000 is the
    // sign bit alone, which is -0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(Restart().ReadFloat("z")), 0x80000000u);
}

TEST_F(PrefStoreTest, LoadsWhatTheBackendHolds) {
    backend.Write({false, {{"a", StoreValue::Int(1)}, {"б", StoreValue::String("два")}}});
    // A new store is needed: the fixture's own was built while the backend was still empty, and
    // loading happens on construction.
    host::PrefStore loaded(&backend);
    EXPECT_EQ(loaded.ReadInt("a"), 1);
    EXPECT_EQ(loaded.ReadString("б"), "два");
    EXPECT_FALSE(loaded.HasPendingChanges());
}

TEST_F(PrefStoreTest, ForEachVisitsEveryKeyInByteOrder) {
    store.WriteInt("b", 2);
    store.WriteString("Я", "last");
    store.WriteFloat("a", 1.0f);
    store.WriteInt("B", 0);

    std::vector<std::pair<std::string, StoreValue>> seen;
    store.ForEach([&](const std::string& key, const StoreValue& value) { seen.emplace_back(key, value); });
    // Order goes by the bytes of the key, not by alphabet or time of writing: "B" is 0x42, "a"
    // 0x61, "b" 0x62, and the Cyrillic letter starts with 0xD0 in UTF-8.
    const std::vector<std::pair<std::string, StoreValue>> expected = {
        {"B", StoreValue::Int(0)},
        {"a", StoreValue::Float(1.0f)},
        {"b", StoreValue::Int(2)},
        {"Я", StoreValue::String("last")},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(PrefStoreTest, WorksWithoutABackend) {
    host::PrefStore alone;
    alone.WriteInt("k", 1);
    alone.Tick(0.0);
    alone.Tick(5.0);
    alone.Sync();
    EXPECT_EQ(alone.ReadInt("k"), 1);
    // With no backend to take them, changes must not stay pending for ever.
    EXPECT_FALSE(alone.HasPendingChanges());
}

TEST_F(PrefStoreTest, ReadsAndRewritesOfKnownKeysDoNotAllocate) {
    store.WriteFloat("НачалВоин_10Lvl", 3.0f);
    store.WriteInt("НачалВоин_10Count", 2);
    // Kept on the heap because of its length, so a ReadString that copied it would show up in the
    // count.
    store.WriteString("НачалВоин_10Name", "a name longer than any small string buffer");
    store.Flush();  // leaves room in the dirty list for the rewrites below

    long before = t_allocations;
    float level = store.ReadFloat(host::Key("НачалВоин_", 10, "Lvl"));
    int32_t count = store.ReadInt(host::Key("НачалВоин_", 10, "Count"));
    const std::string& name = store.ReadString(host::Key("НачалВоин_", 10, "Name"));
    float absent = store.ReadFloat(host::Key("НачалВоин_", 11, "Lvl"));
    int32_t mismatched = store.ReadInt(host::Key("НачалВоин_", 10, "Lvl"));
    bool contains = store.Contains(host::Key("НачалВоин_", 10, "Count"));
    store.WriteFloat(host::Key("НачалВоин_", 10, "Lvl"), 4.0f);
    store.WriteInt(host::Key("НачалВоин_", 10, "Count"), 3);
    // Taken before the expectations, whose own allocations would otherwise be counted.
    long allocations = t_allocations - before;

    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(level, 3.0f);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(name, "a name longer than any small string buffer");
    EXPECT_EQ(absent, 0.0f);
    EXPECT_EQ(mismatched, 0);
    EXPECT_TRUE(contains);
    EXPECT_EQ(store.ReadFloat("НачалВоин_10Lvl"), 4.0f);
}

// A handle reads what the store holds by key, whatever happened to the key since it was resolved:
// written by key or by handle, erased, wiped, written again; and what it writes is what the key
// reads and what the backend gets.
TEST_F(PrefStoreTest, HandlesReadAndWriteWhatTheKeyHolds) {
    store.WriteFloat("Lvl", 3.0f);
    host::PrefStore::Handle level = store.Resolve("Lvl");
    host::PrefStore::Handle count = store.Resolve("Count");  // absent when resolved
    host::PrefStore::Handle name = store.Resolve("Name");
    // Resolving an absent key adds nothing that shows.
    EXPECT_EQ(store.Size(), 1u);
    EXPECT_FALSE(store.Contains("Count"));
    EXPECT_FALSE(store.Contains(count));
    store.ForEach([](const std::string& key, const StoreValue&) { EXPECT_EQ(key, "Lvl"); });

    // Checks the three handles against expected values and, for the level and the count, against
    // the same key read by name. It runs after each step, since a handle must not go stale.
    auto expect = [&](float lvl, int32_t n, const std::string& text, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(store.ReadFloat(level), lvl);
        EXPECT_EQ(store.ReadFloat(level), store.ReadFloat("Lvl"));
        EXPECT_EQ(store.ReadInt(count), n);
        EXPECT_EQ(store.Contains(count), store.Contains("Count"));
        EXPECT_EQ(store.ReadString(name), text);
    };
    expect(3.0f, 0, "", "resolved");

    store.WriteInt("Count", 5);
    store.WriteString("Name", "Имя");
    expect(3.0f, 5, "Имя", "written by key");

    store.WriteFloat(level, 4.0f);
    store.WriteInt(count, 6);
    expect(4.0f, 6, "Имя", "written by handle");
    EXPECT_EQ(store.ReadInt(level), 0);  // still only through its own type

    store.Erase("Count");
    expect(4.0f, 0, "Имя", "one erased");
    store.WriteInt(count, 7);
    expect(4.0f, 7, "Имя", "written again by handle");
    EXPECT_EQ(store.Size(), 3u);

    // Puts the old values in the backend first, so the restart below also proves that the wipe
    // reached it and that only the level written afterwards remains.
    store.Flush();
    store.EraseAll();
    expect(0.0f, 0, "", "wiped");
    EXPECT_EQ(store.Size(), 0u);
    store.WriteFloat(level, 1.0f);
    expect(1.0f, 0, "", "written after the wipe");
    store.Flush();
    host::PrefStore restarted = Restart();
    EXPECT_EQ(restarted.Size(), 1u);
    EXPECT_EQ(restarted.ReadFloat("Lvl"), 1.0f);

    // An import: a wipe, then every key written by name.
    store.EraseAll();
    store.WriteFloat("Lvl", 9.0f);
    store.WriteInt("Count", 2);
    expect(9.0f, 2, "", "imported");

    // A handle that was never resolved belongs to no key: it reads as zero, and a write through it
    // is dropped, so the size stays at the two imported keys.
    host::PrefStore::Handle none;
    EXPECT_EQ(store.ReadFloat(none), 0.0f);
    store.WriteFloat(none, 1.0f);
    EXPECT_EQ(store.Size(), 2u);
}

// What a frame does through handles allocates nothing, and the version moves only with a change.
TEST_F(PrefStoreTest, HandleReadsAndRewritesDoNotAllocateAndVersionFollowsChanges) {
    // Resolved before the counting starts, so whatever resolving costs stays out of the count.
    host::PrefStore::Handle level = store.Resolve("НачалВоин_10Lvl");
    host::PrefStore::Handle absent = store.Resolve("НачалВоин_11Lvl");
    store.WriteFloat(level, 3.0f);
    store.Flush();
    uint64_t version = store.Version();

    long before = t_allocations;
    float read = store.ReadFloat(level);
    store.WriteFloat(level, 3.0f);  // the same value: no change
    float none = store.ReadFloat(absent);
    long allocations = t_allocations - before;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(read, 3.0f);
    EXPECT_EQ(none, 0.0f);
    EXPECT_EQ(store.Version(), version);
    EXPECT_FALSE(store.HasPendingChanges());

    store.WriteFloat(level, 4.0f);
    EXPECT_NE(store.Version(), version);
    version = store.Version();
    store.Erase("НачалВоин_10Lvl");
    EXPECT_NE(store.Version(), version);
    version = store.Version();
    store.Erase("НачалВоин_10Lvl");  // nothing left to erase
    EXPECT_EQ(store.Version(), version);
    // The only key is already erased, yet a wipe still counts as a change and moves the version.
    store.EraseAll();
    EXPECT_NE(store.Version(), version);
}

// Fails to load, and fails the first `failures` writes, the way a broken backend might.
class FlakyBackend final : public host::StoreBackend {
public:
    explicit FlakyBackend(int failures) : m_failures(failures) {}
    std::vector<std::pair<std::string, StoreValue>> LoadAll() override { throw std::runtime_error("no disk"); }
    void Write(host::StoreBatch batch) override {
        if (m_failures > 0) {
            --m_failures;
            // The batch was passed by value and is gone with this throw, so a retry depends on
            // what the store itself has kept.
            throw std::runtime_error("disk full");
        }
        m_inner.Write(std::move(batch));
    }
    // Counts and holds only the batches that got through, since failed writes never reach it.
    const host::MemoryBackend& Inner() const { return m_inner; }

private:
    int m_failures;
    host::MemoryBackend m_inner;
};

TEST(PrefStoreFailingBackendTest, KeepsChangesUntilTheBackendTakesThem) {
    FlakyBackend flaky(2);
    host::MemoryLog log;
    host::PrefStore store(&flaky, &log);
    ASSERT_EQ(log.Lines().size(), 1u);
    // A failed load leaves a usable, empty store and one log line. Take also empties the log, so
    // the counts below start from zero.
    EXPECT_NE(log.Take()[0].find("no disk"), std::string::npos);

    store.WriteInt("a", 1);
    // Wipes "a" before it was ever written out, so the batch kept for retrying is the wipe
    // followed by "b".
    store.EraseAll();
    store.WriteInt("b", 2);
    constexpr double kDelay = host::PrefStore::kFlushDelaySeconds;
    store.Tick(0.0);
    store.Tick(kDelay);  // first failure
    // Too early for a retry: one here would use up the second failure, the Tick at twice the delay
    // would then succeed, and nothing would be left pending.
    store.Tick(1.5 * kDelay);
    store.Tick(2 * kDelay);  // second failure, still one line
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.ReadInt("b"), 2);
    EXPECT_EQ(log.Lines().size(), 1u);

    store.Tick(3 * kDelay);
    EXPECT_FALSE(store.HasPendingChanges());
    // The second line comes with the write that succeeds; the repeated failure added none.
    EXPECT_EQ(log.Lines().size(), 2u);
    ASSERT_EQ(flaky.Inner().WriteCount(), 1u);
    EXPECT_TRUE(flaky.Inner().LastBatch().eraseAllFirst);
    EXPECT_EQ(flaky.Inner().Data().size(), 1u);
    EXPECT_EQ(flaky.Inner().Data().at("b"), StoreValue::Int(2));
}

}  // namespace
