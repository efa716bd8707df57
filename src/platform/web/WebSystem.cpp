/*
 * Connects the game's system and log services to the page: language, links, save transfer and
 * console lines. Links pass through Resolve first, and an empty result means the link is logged
 * instead of opened.
 */
#include "platform/web/WebSystem.h"

#include <cctype>
#include <cstdlib>

#include "platform/web/Browser.h"

namespace platform::web {

// Cuts at the first separator, so "pt_BR.UTF-8" gives "pt"; an empty tag, or one that starts with
// a separator, gives "none".
std::string WebSystem::LanguageOf(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out.empty() ? "none" : out;
}

std::string WebSystem::Language() {
    char* tag = fray_language();
    std::string language = LanguageOf(tag ? tag : "");
    // Freed only after LanguageOf has built its own string from it; free accepts null.
    std::free(tag);
    return language;
}

std::string WebSystem::Resolve(std::string_view address) {
    // Runs before the http test, so a space or control byte refuses a full web address too.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return {};
    if (address.starts_with("https://") || address.starts_with("http://")) return std::string(address);
    // Only relative pages get past here: "help/rules.html" comes back unchanged, while "mailto:a"
    // fails below on its colon.
    if (address.empty() || address.front() == '/' || address.find("..") != std::string_view::npos) return {};
    for (char c : address) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '/';
        if (!plain) return {};
    }
    return std::string(address);
}

void WebSystem::OpenUrl(std::string_view url) {
    std::string target = Resolve(url);
    if (target.empty()) {
        std::string line = "not an address the game opens: " + std::string(url);
        fray_log(line.data(), static_cast<int>(line.size()), 0);
        return;
    }
    fray_open_url(target.c_str());
}

void WebSystem::ExportSave() {
    if (m_export) m_export();
}

void WebSystem::ImportSave() { fray_save_pick(); }

void ConsoleLog::Write(std::string_view line) {
    fray_log(line.data(), static_cast<int>(line.size()), m_diagnostic ? 1 : 0);
}

}  // namespace platform::web
