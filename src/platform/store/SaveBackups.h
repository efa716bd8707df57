#pragma once

#include <string>

struct sqlite3;

namespace platform::backups {

// "save.db.backup-1" is the newest, "save.db.backup-<count>" the oldest.
std::string PathOf(const std::string& savePath, int n);

// Writes the open save to `to`, a name that must not exist yet: with VACUUM INTO, made a single
// file, checked whole and synced. Nothing is left at `to` if it fails.
bool WriteCopy(sqlite3* db, const std::string& to, std::string& reason);

// Copies the open save into a new backup: written with VACUUM INTO beside the save, made a
// single file, checked whole and synced before it takes the newest place; the older ones move
// down and the oldest drops out. A backup cut short never enters the rotation.
bool Make(sqlite3* db, const std::string& savePath, int count, std::string& reason);

}  // namespace platform::backups
