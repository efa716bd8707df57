#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"

namespace platform {

// The shape of a save: one table of keys, each with its type and a column per type. Only the
// column named by `type` is set. A float is kept as its 32-bit pattern in `f` so it reads back
// bit for bit (SQLite would also turn a NaN into NULL).
//
// SQLite checks its pages, not what they hold: a flipped bit inside a value reads back as another
// value. So every commit also writes the seal, a sum of a hash of each row, and a save whose rows
// do not add up to its seal is damaged. A save from before the seal has none and is believed.
inline constexpr const char* kCreateSaveTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, i INTEGER, f INTEGER, s TEXT) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS seal(id INTEGER PRIMARY KEY CHECK(id = 1), sum INTEGER NOT NULL)";

// One row's share of the seal, the row as the backend writes it; sums wrap around.
uint64_t RowSeal(std::string_view key, const host::StoreValue& value);

using SaveRows = std::vector<std::pair<std::string, host::StoreValue>>;

enum class ReadResult {
    Ok,           // a sound save (or an empty database), read whole
    Damaged,      // not a database, damaged, or not ours: it must be set aside
    Unavailable,  // cannot be read now (permissions, a folder or disk SQLite cannot write to)
    Busy,         // another program holds the database's lock: try again later
};

// Whether the file starts as every SQLite database does.
bool HasDatabaseHeader(const std::string& path);

// Reads a save without changing it: opened read-only, after checking its header by hand, so not
// even SQLite may write to a file (or drop its -wal) before we know it is ours; the whole file
// passes SQLite's integrity check before a single row is believed. Rows this version cannot make
// sense of are skipped (and counted), never dropped from the file.
ReadResult ReadSave(const std::string& path, SaveRows& rows, size_t& skipped, std::string& reason);

}  // namespace platform
