#pragma once

#include <functional>
#include <utility>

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
    // Whether the store's writes are failing now, asked by Poll after every tick.
    void Watch(std::function<bool()> failing) { m_failing = std::move(failing); }
    void Poll() {
        if (m_failing) Note(m_failing());
    }
    void Note(bool failing) {
        if (failing && !m_toldCannotSave) {
            m_toldCannotSave = true;
            m_status.Post(host::SaveNotice::CannotSave);
        }
    }

private:
    host::SaveStatus m_status;
    std::function<bool()> m_failing;
    bool m_toldCannotSave = false;
};

}  // namespace platform::core
