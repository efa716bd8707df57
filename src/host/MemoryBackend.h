#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"

namespace host {

// A backend that only lives as long as the process. A second store opened over the same
// instance sees what the first flushed, which is how the tests restart the game.
class MemoryBackend final : public StoreBackend {
public:
    std::vector<std::pair<std::string, StoreValue>> LoadAll() override;
    void Write(StoreBatch batch) override;

    const std::map<std::string, StoreValue, std::less<>>& Data() const { return m_data; }
    size_t WriteCount() const { return m_writeCount; }
    const StoreBatch& LastBatch() const { return m_lastBatch; }

private:
    std::map<std::string, StoreValue, std::less<>> m_data;
    size_t m_writeCount = 0;
    StoreBatch m_lastBatch;
};

}  // namespace host
