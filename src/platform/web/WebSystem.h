#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/Log.h"
#include "host/Services.h"

namespace platform::web {

// The browser as the operating system: the player's first preferred language and new tabs.
class WebSystem final : public host::System {
public:
    // The language of navigator.languages[0] in lower case ("ru" of "ru-RU"), "none" without one.
    std::string Language() override;
    // Opens a web address, or one of the game's own pages, in a new tab; anything else is not opened.
    void OpenUrl(std::string_view url) override;
    // The settings' save row: the session's export, and the page's file picker for an import.
    bool MovesSave() const override { return static_cast<bool>(m_export); }
    void ExportSave() override;
    void ImportSave() override;
    void SetExport(std::function<void()> exportSave) { m_export = std::move(exportSave); }

    static std::string LanguageOf(std::string_view tag);
    // What to open for an address: http(s) addresses as they are; a page shipped with the game
    // (letters, digits, '-', '_', '.', '/', no "..", not from the root) as a path relative to the
    // game's folder; "" for anything else.
    static std::string Resolve(std::string_view address);

private:
    std::function<void()> m_export;
};

// Log lines for the page: the important ones reach the browser's console; the game's own chatter
// (`diagnostic`, as the window's diagnostics) only when the page was opened with ?verbose.
class ConsoleLog final : public host::Log {
public:
    explicit ConsoleLog(bool diagnostic = false) : m_diagnostic(diagnostic) {}
    void Write(std::string_view line) override;

private:
    bool m_diagnostic;
};

}  // namespace platform::web
