/*
 * Measures the preference store in memory and over SQLite, each time on the same roster of keys
 * written by FillRoster. Two benchmarks use a bare PrefStore, one composing a key and reading it,
 * the other overwriting a single key. The other two share a fixture that owns a scratch save file,
 * and both change 100 keys with the clock paused. They differ in what is timed: the whole way
 * through Sync, or just the Flush call on the calling thread.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"

namespace {

namespace fs = std::filesystem;

// Roster-like key space: seven tier prefixes, up to six characters each, a few dozen suffixes.
constexpr std::array<std::string_view, 7> kPrefixes = {"НачалВоин_", "ОпытВоин_", "СверхВоин_", "ЭлитВоин_",
                                                       "МифВоин_",   "ЛегВоин_",  "БогВоин_"};
constexpr std::array<std::string_view, 36> kSuffixes = {
    "Lvl",    "Count",  "Activate", "Exp",    "Power",  "Speed",   "Crit",   "Dodge",  "Armor",
    "Health", "Mana",   "Skill1",   "Skill2", "Skill3", "Stars",   "Shards", "Equip1", "Equip2",
    "Equip3", "Equip4", "Rune1",    "Rune2",  "Rune3",  "Bond",    "Awake",  "Limit",  "Seen",
    "New",    "Fav",    "Wins",     "Losses", "Damage", "Healing", "Kills",  "Deaths", "Time"};
constexpr int kPerTier = 6;

// Each key holds its own character number, 1 to 6, so later writes of 1000 and up differ from what
// is stored.
void FillRoster(host::PrefStore& store) {
    for (std::string_view prefix : kPrefixes) {
        for (int number = 1; number <= kPerTier; ++number) {
            for (std::string_view suffix : kSuffixes) {
                store.WriteFloat(host::Key(prefix, number, suffix), static_cast<float>(number));
            }
        }
    }
}

void BM_ReadFloatComposedKey(benchmark::State& state) {
    host::PrefStore store;
    FillRoster(store);  // 7 * 6 * 36 = 1512 keys
    size_t n = 0;
    for (auto _ : state) {
        // The three indices advance together and repeat after 252 steps, the least common multiple
        // of 7, 6 and 36, so the loop cycles through 252 of the 1512 keys. At n = 40 it reads
        // prefix index 5, number 5 and suffix index 4.
        std::string_view prefix = kPrefixes[n % kPrefixes.size()];
        int number = static_cast<int>(n % kPerTier) + 1;
        std::string_view suffix = kSuffixes[n % kSuffixes.size()];
        benchmark::DoNotOptimize(store.ReadFloat(host::Key(prefix, number, suffix)));
        ++n;
    }
    state.counters["keys"] = static_cast<double>(store.Size());
}
BENCHMARK(BM_ReadFloatComposedKey);

void BM_WriteFloatExistingKey(benchmark::State& state) {
    host::PrefStore store;
    FillRoster(store);
    store.Flush();
    float value = 0.0f;
    for (auto _ : state) {
        // FillRoster has already made this key, so the loop overwrites an entry and adds none.
        store.WriteFloat(host::Key("СверхВоин_", 3, "Exp"), value += 1.0f);
    }
}
BENCHMARK(BM_WriteFloatExistingKey);

// A store over a fresh save file in a scratch folder, removed afterwards.
class SqliteFixture {
public:
    SqliteFixture()
        : m_folder(fs::temp_directory_path() / ("fray_bench_store_" + std::to_string(::getpid()))),
          m_backend(std::make_unique<platform::SqliteBackend>((m_folder / "save.db").string(), &m_log)),
          m_store(std::make_unique<host::PrefStore>(m_backend.get(), &m_log)) {
        FillRoster(*m_store);
        // Saves the roster before any timing, so the first measured pass carries just its 100
        // changes.
        m_store->Sync();
    }
    ~SqliteFixture() {
        // The store holds a raw pointer to the backend, so it goes first, and both must be gone
        // before their folder is deleted. Members would otherwise outlive this body.
        m_store.reset();
        m_backend.reset();
        std::error_code ec;
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        fs::remove_all(m_folder, ec);
    }
    host::PrefStore& Store() { return *m_store; }

    // Changes 100 of the roster's keys, as a busy second of play might.
    void Change100(float value) {
        for (int n = 0; n < 100; ++n) {
            // The index pattern repeats after 252 steps, so these are 100 different keys.
            m_store->WriteFloat(host::Key(kPrefixes[n % 7], n % kPerTier + 1, kSuffixes[n % 36]), value + n);
        }
    }

private:
    // Members are built in this order: the backend needs the folder and the log, and the store
    // needs the backend.
    fs::path m_folder;
    host::MemoryLog m_log;
    std::unique_ptr<platform::SqliteBackend> m_backend;
    std::unique_ptr<host::PrefStore> m_store;
};

void BM_FlushAndSync100KeysToSqlite(benchmark::State& state) {
    SqliteFixture fixture;
    float value = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Change100(value += 1000.0f);
        state.ResumeTiming();
        fixture.Store().Sync();  // flush, wait for the writer thread, checkpoint
    }
}
BENCHMARK(BM_FlushAndSync100KeysToSqlite)->Unit(benchmark::kMicrosecond);

void BM_FlushHandOff100KeysToSqlite(benchmark::State& state) {
    SqliteFixture fixture;
    float value = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Store().Sync();  // the writer is idle again before the next hand-off
        fixture.Change100(value += 1000.0f);
        state.ResumeTiming();
        fixture.Store().Flush();  // only what the frame thread pays
    }
}
BENCHMARK(BM_FlushHandOff100KeysToSqlite)->Unit(benchmark::kMicrosecond);

}  // namespace
