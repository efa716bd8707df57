#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"
#include "platform/web/SaveText.h"

namespace host {
class Log;
}

namespace platform::web {

// Named text entries that outlive the page: the browser's localStorage in the game, a map in tests.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    // nullopt for an absent entry; `failed` is set when the storage cannot be read at all.
    virtual std::optional<std::string> Read(std::string_view key, bool& failed) = 0;
    virtual bool Write(std::string_view key, std::string_view value) = 0;
};

// The save of the browser game: the whole store as one SaveText entry, rewritten with each batch,
// so a batch lands whole or not at all (the storage writes an entry at once).
//
// As with the save file, nothing is lost. An entry that is not a whole save of ours is copied
// aside under a new name (`<key>.damaged-N`, never one in use) before a fresh save is started; if
// it cannot be copied, the game plays from memory and never writes over it. An entry that changed
// since this page last read or wrote it (the game open twice) is copied aside the same way
// (`<key>.other-N`) before it is replaced. A write the browser refuses (the storage is full)
// keeps the changes in memory and is tried again with every later batch and at Sync, with one
// log line when writing starts failing and one when it works again.
class BrowserStore final : public host::StoreBackend {
public:
    static constexpr std::string_view kKey = "fray-boxes/save";

    BrowserStore(TextStorage& storage, host::Log* log, std::string key = std::string(kKey));

    std::vector<std::pair<std::string, host::StoreValue>> LoadAll() override;
    void Write(host::StoreBatch batch) override;
    void Sync() override;
    // Puts another save in the place of this one (an import): the one there is kept aside first
    // (`<key>.before-import-N`), and this launch writes no more, so the page can start again on
    // the new one. False, with nothing changed, when the old one cannot be kept or the new one
    // cannot be written.
    bool Replace(const SaveText::Entries& entries);

    // How the last LoadAll went, for the notice the player gets.
    enum class Loaded { Fresh, Whole, SetAside, NotRead };
    Loaded Outcome() const { return m_outcome; }
    // Whether batches reach the storage (false before loading or when the old entry had to stay).
    bool Writable() const { return m_writable; }
    bool Failing() const { return m_failing; }

private:
    std::optional<std::string> SetAside(const std::string& text, std::string_view kind);
    void Persist();
    void Note(const std::string& line);

    TextStorage& m_storage;
    host::Log* m_log;
    std::string m_key;
    SaveText::Entries m_entries;
    // What the entry holds as far as this page knows: what it loaded or last wrote.
    std::optional<std::string> m_known;
    bool m_writable = false;
    bool m_failing = false;
    Loaded m_outcome = Loaded::Fresh;
};

}  // namespace platform::web
