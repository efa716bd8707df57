#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

#include "host/Locale.h"
#include "host/Log.h"

namespace platform::sdl {

std::string SdlSystem::Language() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = host::LanguageOfLocale(locales && locales[0].language ? locales[0].language : "");
    SDL_free(locales);
    return language;
}

void SdlSystem::OpenUrl(std::string_view url) {
    std::string copy(url);
    if (SDL_OpenURL(copy.c_str()) != 0 && m_log) m_log->Write("cannot open " + copy + ": " + SDL_GetError());
}

}  // namespace platform::sdl
