/*
 * Keeps the store in a map in memory, applying each batch to it and remembering the last one.
 */
#include "host/MemoryBackend.h"

namespace host {

std::vector<std::pair<std::string, StoreValue>> MemoryBackend::LoadAll() { return {m_data.begin(), m_data.end()}; }

void MemoryBackend::Write(StoreBatch batch) {
    // Clearing must precede the changes, or it would wipe values this same batch sets.
    if (batch.eraseAllFirst) m_data.clear();
    for (const StoreChange& change : batch.changes) {
        if (change.value) {
            m_data.insert_or_assign(change.key, *change.value);
        } else if (auto it = m_data.find(change.key); it != m_data.end()) {
            m_data.erase(it);
        }
    }
    ++m_writeCount;
    // Moved last, since the loop above still reads it.
    m_lastBatch = std::move(batch);
}

}  // namespace host
