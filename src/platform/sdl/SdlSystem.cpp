#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include <cctype>

#include "host/Log.h"

namespace platform::sdl {

std::string SdlSystem::LanguageOf(std::string_view locale) {
    std::string out;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string SdlSystem::Language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language;
    if (locales && locales[0].language) language = LanguageOf(locales[0].language);
    SDL_free(locales);
    // The C locale ("C", "POSIX") names no language.
    if (language.empty() || language == "c" || language == "posix") return "none";
    return language;
}

void SdlSystem::OpenUrl(std::string_view url) {
    std::string copy(url);
    if (SDL_OpenURL(copy.c_str()) != 0 && m_log) m_log->Write("cannot open " + copy + ": " + SDL_GetError());
}

}  // namespace platform::sdl
