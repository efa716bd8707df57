/*
 * Reads a save into rows and refuses it unless a series of checks passes: the raw header, SQLite's
 * integrity check, the table's columns and finally the seal. ReadSave runs them in that order, and
 * any result but Ok leaves the rows empty. Column serves the one-column queries, ReadRow turns a
 * table row into a typed value, and RowSeal hashes that value for the sum. Whatever writes the
 * seal must hash rows in exactly the same way, or sound saves would be reported as damaged.
 */
#include "platform/store/SaveReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>

#include "host/Fnv.h"
#include "platform/store/Handles.h"

namespace platform {

namespace {

using host::StoreValue;

constexpr int kBusyTimeoutMs = 2000;

// Every SQLite file starts with these bytes; anything else is not ours to open.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
constexpr const char* kExpectedColumns[] = {"key", "type", "i", "f", "s"};

// The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff gives 11, SQLITE_CORRUPT.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

// The view points into memory SQLite owns and is good only until the statement steps again or is
// finalized, so a caller that needs the text longer must copy it. The byte count is asked for
// after the text, so it measures the UTF-8 form.
std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt, column))};
}

// Collects the first column of every row.
int Column(sqlite3* db, const char* sql, std::vector<std::string>& values) {
    int rc = 0;
    Statement stmt = PrepareStatement(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) values.emplace_back(ColumnText(stmt.get(), 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Nullopt for a row this version cannot make sense of.
std::optional<StoreValue> ReadRow(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return std::nullopt;
    sqlite3_int64 type = sqlite3_column_int64(stmt, 1);
    if (type == static_cast<int>(StoreValue::Type::Int)) {
        sqlite3_int64 i = sqlite3_column_int64(stmt, 2);
        // A number outside 32 bits is refused, not cut down: 2147483648 would otherwise turn into
        // -2147483648.
        if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER || i < std::numeric_limits<int32_t>::min() ||
            i > std::numeric_limits<int32_t>::max()) {
            return std::nullopt;
        }
        return StoreValue::Int(static_cast<int32_t>(i));
    }
    if (type == static_cast<int>(StoreValue::Type::Float)) {
        // The pattern is stored as an unsigned number, so negative floats lie above the int32
        // range: -1.0f is 3212836864.
        sqlite3_int64 bits = sqlite3_column_int64(stmt, 3);
        if (sqlite3_column_type(stmt, 3) != SQLITE_INTEGER || bits < 0 || bits > std::numeric_limits<uint32_t>::max()) {
            return std::nullopt;
        }
        return StoreValue::Float(std::bit_cast<float>(static_cast<uint32_t>(bits)));
    }
    if (type == static_cast<int>(StoreValue::Type::String)) {
        if (sqlite3_column_type(stmt, 4) != SQLITE_TEXT) return std::nullopt;
        return StoreValue::String(ColumnText(stmt, 4));
    }
    return std::nullopt;
}

struct Hasher {
    host::Fnv1a fnv;
    void Bytes(const void* data, size_t size) { fnv.Bytes(data, size); }
    void Number(uint64_t v) { Bytes(&v, sizeof v); }
    // The length goes in first to mark where the text ends, so "ab" followed by "c" hashes
    // differently from "a" followed by "bc".
    void Text(std::string_view text) {
        Number(text.size());
        Bytes(text.data(), text.size());
    }
};

}  // namespace

// The type is hashed too, so the integer 1 and the float whose bit pattern is 1 get different
// seals. Integers are sign-extended to 64 bits first. Changing any of these steps would make seals
// already written stop matching.
uint64_t RowSeal(std::string_view key, const StoreValue& value) {
    Hasher hasher;
    hasher.Text(key);
    hasher.Number(static_cast<uint64_t>(value.type));
    switch (value.type) {
    case StoreValue::Type::Int:
        hasher.Number(static_cast<uint64_t>(static_cast<int64_t>(value.i)));
        break;
    case StoreValue::Type::Float:
        hasher.Number(std::bit_cast<uint32_t>(value.f));
        break;
    case StoreValue::Type::String:
        hasher.Text(value.s);
        break;
    }
    return hasher.fnv.value;
}

bool HasDatabaseHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[sizeof kSqliteHeader] = {};
    in.read(header, sizeof header);
    // A missing file or one shorter than 16 bytes gives a smaller count and so is no database.
    return in.gcount() == sizeof header && std::memcmp(header, kSqliteHeader, sizeof header) == 0;
}

ReadResult ReadSave(const std::string& path, SaveRows& rows, size_t& skipped, std::string& reason) {
    rows.clear();
    skipped = 0;
    {
        // The stream is closed at the end of this block, before SQLite opens the file: on POSIX
        // systems, closing any descriptor of a file drops the locks the process holds on it,
        // SQLite's included.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            reason = "cannot read it";
            return ReadResult::Unavailable;
        }
        char header[sizeof kSqliteHeader] = {};
        in.read(header, sizeof header);
        if (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
            reason = "not a database file";
            return ReadResult::Damaged;
        }
    }
    int rc = 0;
    const Database owner = OpenDatabase(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, rc);
    sqlite3* db = owner.get();
    // Every exit from here on goes through this, so rows collected before a failure never reach
    // the caller.
    auto finish = [&](ReadResult result, std::string why) {
        reason = std::move(why);
        if (result != ReadResult::Ok) rows.clear();
        return result;
    };
    auto fail = [&](int code) {
        const int primary = code & 0xff;
        ReadResult result = IsDamage(code)                                       ? ReadResult::Damaged
                            : primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? ReadResult::Busy
                                                                                 : ReadResult::Unavailable;
        return finish(result, ErrorText(db, code));
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // The full check, not the quick one: a save is small, and rows out of order or values of the
    // wrong type pass the quick check but are damage all the same.
    std::vector<std::string> check;
    if ((rc = Column(db, "PRAGMA integrity_check", check)) != SQLITE_OK) return fail(rc);
    // A sound database answers with the single row "ok"; otherwise the rows describe problems, and
    // the first one becomes the reason.
    if (check.size() != 1 || check[0] != "ok")
        return finish(ReadResult::Damaged, "integrity check: " + (check.empty() ? std::string("no answer") : check[0]));

    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    {
        Statement info = PrepareStatement(db, "PRAGMA table_info(prefs)", rc);
        if (rc != SQLITE_OK) return fail(rc);
        // Column 1 is the name and column 5 the position within the primary key, counted from 1,
        // with 0 for a column outside it. A table that does not exist gives no rows and no error,
        // which is the empty case below.
        while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
            columns.emplace_back(ColumnText(info.get(), 1));
            if (columns.back() == "key") keyIsPrimary = sqlite3_column_int(info.get(), 5) == 1;
        }
        if (rc != SQLITE_DONE) return fail(rc);
    }

    // Without the table, only a database holding no objects at all passes, as an empty save; one
    // with other contents belongs to something else.
    if (columns.empty()) {
        std::vector<std::string> objects;
        if ((rc = Column(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) return fail(rc);
        if (objects.size() != 1 || objects[0] != "0")
            return finish(ReadResult::Damaged, "a database without the progress table");
        return finish(ReadResult::Ok, {});
    }
    // Names, order and count must all match, so one extra column is enough to refuse the table.
    if (!keyIsPrimary ||
        !std::equal(columns.begin(), columns.end(), std::begin(kExpectedColumns), std::end(kExpectedColumns))) {
        return finish(ReadResult::Damaged, "the progress table has the wrong shape");
    }

    // Addition makes the result independent of the order in which rows are read.
    uint64_t sum = 0;
    {
        Statement select = PrepareStatement(db, "SELECT key, type, i, f, s FROM prefs", rc);
        if (rc != SQLITE_OK) return fail(rc);
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            if (auto value = ReadRow(select.get())) {
                rows.emplace_back(std::string(ColumnText(select.get(), 0)), std::move(*value));
                sum += RowSeal(rows.back().first, rows.back().second);
            } else {
                ++skipped;  // left in the file untouched
            }
        }
        if (rc != SQLITE_DONE) return fail(rc);
    }

    std::vector<std::string> seal;
    rc = Column(db, "SELECT sum FROM seal WHERE id = 1", seal);
    // SQLite integers are signed, so the sum is compared in signed form: a sum of 2^64 - 1 has to
    // read as -1. A seal table without its row passes, like a save with no seal table.
    if (rc == SQLITE_OK && !seal.empty() && seal[0] != std::to_string(static_cast<int64_t>(sum)))
        return finish(ReadResult::Damaged, "its values do not match their seal");
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_ERROR) return fail(rc);  // SQLITE_ERROR: no seal table
    return finish(ReadResult::Ok, {});
}

}  // namespace platform
