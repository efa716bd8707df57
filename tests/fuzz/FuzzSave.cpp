// The save loader: a launch opens whatever file is at the save's path, loads it into the store and
// checks the values it loaded. The first byte chooses what the rest is:
//   even: the bytes of the file itself (a real save, or anything at all);
//   odd:  rows for the save's table, written into a well-formed file first, so the loader meets
//         every type tag, NULL, blob, duplicate-free key and value SQLite can hold.
// Sanitizers catch bad reads; the checks catch a load that keeps a value not finite, a name beyond
// its limit, or that the next launch would not load back exactly as this one holds it.
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SavedValues.h"
#include "host/Log.h"
#include "host/PrefStore.h"
#include "platform/store/SqliteBackend.h"
#include "profile/EditorName.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        // In memory where there is a place for it: every run writes, syncs and reopens a save.
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("fray-fuzz-save-" + std::to_string(getpid()));
        fs::create_directories(p);
        return p;
    }();
    return folder;
}

// Reads a little-endian number of `n` bytes from the input, as far as it goes.
uint64_t Take(std::string_view& in, size_t n) {
    uint64_t v = 0;
    for (size_t k = 0; k < n && !in.empty(); ++k) {
        v |= static_cast<uint64_t>(static_cast<unsigned char>(in[0])) << (8 * k);
        in.remove_prefix(1);
    }
    return v;
}

std::string_view TakeText(std::string_view& in) {
    const size_t n = std::min<size_t>(Take(in, 1), in.size());
    std::string_view text = in.substr(0, n);
    in.remove_prefix(n);
    return text;
}

// Each row: key, type tag, then one column kind (NULL, int, float bits, text, blob, real) for each
// of i, f and s.
void WriteRows(const std::string& path, std::string_view in) {
    { platform::SqliteBackend make(path, nullptr); }  // the table as the game makes it
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, i, f, s) VALUES(?, ?, ?, ?, ?)", -1, &insert,
                       nullptr);
    for (int row = 0; row < 64 && !in.empty(); ++row) {
        const std::string_view key = TakeText(in);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, static_cast<int8_t>(Take(in, 1)));
        for (int column = 3; column <= 5; ++column) {
            switch (Take(in, 1) % 6) {
            case 0:
                sqlite3_bind_null(insert, column);
                break;
            case 1:
                sqlite3_bind_int64(insert, column, static_cast<int64_t>(Take(in, 8)));
                break;
            case 2:
                sqlite3_bind_int64(insert, column, static_cast<uint32_t>(Take(in, 4)));
                break;
            case 3: {
                std::string_view text = TakeText(in);
                sqlite3_bind_text(insert, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            case 4: {
                std::string_view blob = TakeText(in);
                sqlite3_bind_blob(insert, column, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                sqlite3_bind_double(insert, column, std::bit_cast<double>(Take(in, 8)));
            }
        }
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

using Contents = std::vector<std::pair<std::string, host::StoreValue>>;

Contents Held(const host::PrefStore& store) {
    Contents out;
    store.ForEach([&](const std::string& key, const host::StoreValue& value) { out.emplace_back(key, value); });
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view in(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = (Folder() / "save.db").string();
    if (data[0] % 2 == 0) {
        std::ofstream(path, std::ios::binary).write(in.data(), static_cast<std::streamsize>(in.size()));
    } else {
        WriteRows(path, in);
    }

    host::MemoryLog log;
    Contents held;
    {
        platform::SqliteBackend backend(path, &log);
        host::PrefStore store(&backend, &log);
        game::CheckSavedValues(store, &log);
        held = Held(store);
        for (const auto& [key, value] : held)
            if (value.type == host::StoreValue::Type::Float && !std::isfinite(value.f)) std::abort();
        if (game::FirstCodePoints(store.ReadString("PlayerName"), game::EditorName::kNameLimit).size() !=
            store.ReadString("PlayerName").size())
            std::abort();
        store.Sync();
    }
    {
        // What this launch holds, and saved, is exactly what the next one loads.
        platform::SqliteBackend backend(path, &log);
        host::PrefStore store(&backend, &log);
        if (Held(store) != held) std::abort();
    }
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(Folder(), ignored)) fs::remove_all(entry.path(), ignored);
    return 0;
}
