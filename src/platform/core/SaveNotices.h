#pragma once

#include "host/SaveStatus.h"

namespace platform::core {

// What the player is told about the save, posted to the status the notice overlay shows: the
// launch's news about the save it found, then "cannot save" the first time writing fails. Once a
// run: a disk that stays full is no news the second time.
class SaveNotices {
public:
    host::SaveStatus& Status() { return m_status; }
    const host::SaveStatus& Status() const { return m_status; }

    // What loading the save found (None says nothing).
    void Launched(host::SaveNotice notice) {
        if (notice != host::SaveNotice::None) m_status.Post(notice);
    }
    // Called every frame with whether the store's writes are failing now.
    void Note(bool failing) {
        if (failing && !m_toldCannotSave) {
            m_toldCannotSave = true;
            m_status.Post(host::SaveNotice::CannotSave);
        }
    }

private:
    host::SaveStatus m_status;
    bool m_toldCannotSave = false;
};

}  // namespace platform::core
