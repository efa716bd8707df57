#pragma once

#include <string>

namespace platform {

// What a save's -wal file holds, read by hand before SQLite sees it. SQLite replays a -wal up to
// its first frame that fails its checksum and silently drops everything after, committed or not,
// then truncates the file on the next write; this check finds that case first so the file can be
// copied aside while it still holds the lost transactions.
enum class WalState {
    None,     // no -wal, or an empty one
    Intact,   // every frame of the current generation is sound (a torn last frame included: it
              // was never committed)
    Damaged,  // a bad header, or a bad frame followed by more frames of the same generation
};

WalState CheckWal(const std::string& walPath, std::string& reason);

}  // namespace platform
