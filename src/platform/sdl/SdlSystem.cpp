/*
 * Turns the preferred locale into a bare language code and hands vetted addresses to the browser.
 * An address passes through Resolve first, and only a non-empty result reaches SDL. Refusals and
 * SDL failures end in the log, when there is one, and the caller is not told.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <cctype>

#include "host/Log.h"

namespace platform::sdl {

std::string SdlSystem::LanguageOf(std::string_view locale) {
    std::string out;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // tolower is undefined for negative values, which a plain char may hold.
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string SdlSystem::Language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language;
    if (locales && locales[0].language) language = LanguageOf(locales[0].language);
    // The language was copied out above, so the list can go; SDL_free accepts null.
    SDL_free(locales);
    // The C locale ("C", "POSIX") names no language.
    if (language.empty() || language == "c" || language == "posix") return "none";
    return language;
}

namespace {

// substr clamps to the length, so an `s` shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool PagePathChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '/';
}

// Percent-encodes everything but the characters a path may carry as they are.
std::string EncodePath(std::string_view path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (PagePathChar(c) || c == '~') {
            out += c;
        } else {
            out += '%';
            // High half first: a space (0x20) becomes "%20", and a UTF-8 letter gives one triple
            // per byte.
            out += kHex[u >> 4];
            out += kHex[u & 0xf];
        }
    }
    return out;
}

}  // namespace

std::string SdlSystem::Resolve(std::string_view address, std::string_view assetDir) {
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return {};  // no spaces or control bytes
    if (StartsWith(address, "https://") || StartsWith(address, "http://")) return std::string(address);
    // The empty test must precede front(), which is undefined on an empty view.
    if (address.empty() || address.front() == '/' || assetDir.empty()) return {};
    // ':' and '%' fail here, so other schemes and ready-made escapes are refused.
    for (char c : address)
        if (!PagePathChar(c)) return {};
    if (address.find("..") != std::string_view::npos) return {};
    std::string path(assetDir);
    if (path.front() != '/') return {};  // only an absolute folder makes a file:// address
    if (path.back() != '/') path += '/';
    return "file://" + EncodePath(path) + std::string(address);
}

void SdlSystem::OpenUrl(std::string_view url) {
    const std::string target = Resolve(url, m_assetDir);
    if (target.empty()) {
        if (m_log) m_log->Write("not an address the game opens: " + std::string(url));
        return;
    }
    if (SDL_OpenURL(target.c_str()) != 0 && m_log) m_log->Write("cannot open " + target + ": " + SDL_GetError());
}

}  // namespace platform::sdl
