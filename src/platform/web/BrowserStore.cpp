#include "platform/web/BrowserStore.h"

#include "host/Log.h"

namespace platform::web {

namespace {

constexpr int kMaxAsideTries = 1000;

}  // namespace

BrowserStore::BrowserStore(TextStorage& storage, host::Log* log, std::string key)
    : m_storage(storage), m_log(log), m_key(std::move(key)) {}

void BrowserStore::Note(const std::string& line) {
    if (m_log) m_log->Write("save: " + line);
}

std::optional<std::string> BrowserStore::SetAside(const std::string& text, std::string_view kind) {
    for (int n = 1; n <= kMaxAsideTries; ++n) {
        std::string aside = m_key + '.' + std::string(kind) + '-' + std::to_string(n);
        bool failed = false;
        if (m_storage.Read(aside, failed) || failed) {
            if (failed) return std::nullopt;
            continue;  // taken: an earlier copy stays as it is
        }
        if (!m_storage.Write(aside, text)) return std::nullopt;
        // Only a copy that reads back whole counts as kept.
        std::optional<std::string> back = m_storage.Read(aside, failed);
        if (!back || *back != text) return std::nullopt;
        return aside;
    }
    return std::nullopt;
}

std::vector<std::pair<std::string, host::StoreValue>> BrowserStore::LoadAll() {
    m_entries.clear();
    m_known.reset();
    m_writable = false;
    m_outcome = Loaded::NotRead;
    bool failed = false;
    std::optional<std::string> text = m_storage.Read(m_key, failed);
    if (failed) {
        Note("the browser's storage cannot be read; playing without saving");
        return {};
    }
    if (!text) {
        m_writable = true;
        m_outcome = Loaded::Fresh;
        return {};
    }
    SaveText::Decoded decoded = SaveText::Decode(*text);
    if (decoded.error.empty()) {
        for (auto& [key, value] : decoded.entries) m_entries.emplace(key, value);
        m_known = std::move(text);
        m_writable = true;
        m_outcome = Loaded::Whole;
        return std::move(decoded.entries);
    }
    if (std::optional<std::string> aside = SetAside(*text, "damaged")) {
        Note("the saved progress is damaged (" + decoded.error + "); kept as " + *aside + ", starting afresh");
        m_known = std::move(text);  // kept, so the fresh save may take its place
        m_writable = true;
        m_outcome = Loaded::SetAside;
    } else {
        Note("the saved progress is damaged (" + decoded.error +
             ") and cannot be kept aside; playing without saving so it stays as it is");
    }
    return {};
}

void BrowserStore::Write(host::StoreBatch batch) {
    if (batch.eraseAllFirst) m_entries.clear();
    for (auto& change : batch.changes) {
        if (change.value)
            m_entries.insert_or_assign(std::move(change.key), std::move(*change.value));
        else if (auto it = m_entries.find(change.key); it != m_entries.end())
            m_entries.erase(it);
    }
    if (m_writable) Persist();
}

bool BrowserStore::Replace(const SaveText::Entries& entries) {
    bool failed = false;
    std::optional<std::string> now = m_storage.Read(m_key, failed);
    if (failed) return false;
    std::optional<std::string> aside;
    if (now && !(aside = SetAside(*now, "before-import"))) {
        Note("the save cannot be kept aside; the import is not made");
        return false;
    }
    std::string text = SaveText::Encode(entries);
    if (!m_storage.Write(m_key, text)) {
        Note("the browser refused the imported save; the save is as it was");
        return false;
    }
    Note("imported a save" + (aside ? "; the one before is kept as " + *aside : std::string()));
    m_entries = entries;
    m_known = std::move(text);
    m_writable = false;
    return true;
}

void BrowserStore::Sync() {
    if (m_writable && m_failing) Persist();
}

void BrowserStore::Persist() {
    bool failed = false;
    std::optional<std::string> now = m_storage.Read(m_key, failed);
    if (!failed && now != m_known && now) {
        // Someone else wrote the save since this page did: theirs is kept before ours replaces it.
        std::optional<std::string> aside = SetAside(*now, "other");
        if (!aside) {
            if (!m_failing) Note("the save was changed elsewhere and cannot be kept aside; not writing over it");
            m_failing = true;
            return;
        }
        Note("the save was changed elsewhere; kept as " + *aside);
    }
    std::string text = SaveText::Encode(m_entries);
    if (!m_storage.Write(m_key, text)) {
        if (!m_failing) Note("the browser refused the save (storage full?); keeping changes in memory and retrying");
        m_failing = true;
        m_known = failed ? std::nullopt : now;
        return;
    }
    if (m_failing) Note("the save is written again");
    m_failing = false;
    m_known = std::move(text);
}

}  // namespace platform::web
