#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"

namespace host {
class Log;
}

// `fray save export FILE` and `fray save import FILE`: the whole save to readable JSON and back.
// Both take the save's lock like a game, so neither runs while the game has the save open. An
// import checks the whole file before touching the save, and keeps the save as it was in a file
// of its own ("save.db.before-import-N", never overwritten) before replacing it.
namespace platform::savetransfer {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 1;
inline constexpr int kSaveInUse = 3;

// The status is one of the above; `message` says what was done or why not, for the player.
int Export(const std::string& savePath, const std::string& file, host::Log& log, std::string& message);
int Import(const std::string& file, const std::string& savePath, host::Log& log, std::string& message);
// The whole save read for a command that only looks at it (`fray history`), with the same
// refusals as an export: a save in play, one that cannot be read, or none.
int Read(const std::string& savePath, host::Log& log, std::vector<std::pair<std::string, host::StoreValue>>& rows,
         std::string& message);

}  // namespace platform::savetransfer
