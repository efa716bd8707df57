#pragma once

#include <cstdint>

namespace host {

// What the player must be told about the save, posted by the platform between frames and shown
// by the notice overlay, which keeps the latest one. Frame thread only.
enum class SaveNotice : uint8_t {
    None,
    Restored,      // the save was damaged; the last good copy came back
    StartedFresh,  // the save was damaged and no good copy was left; it is kept aside, a new game began
    NotLoaded,     // the save could not be read: this launch plays without saving
    CannotSave,    // progress cannot be written right now; the game keeps it and keeps trying
    InUse,         // another window has this save: this one does not start
};

struct SaveStatus {
    SaveNotice notice = SaveNotice::None;
    uint32_t serial = 0;  // rises with every notice, so the same notice posted twice shows twice

    void Post(SaveNotice next) {
        notice = next;
        ++serial;
    }
};

}  // namespace host
