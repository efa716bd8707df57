#pragma once

#include <string>
#include <string_view>

#include "host/Services.h"

namespace host {
class Log;
}

namespace platform::sdl {

// The operating system as SDL sees it: the player's first preferred language and the browser.
class SdlSystem final : public host::System {
public:
    // Pages shipped with the game are looked up under `assetDir`.
    explicit SdlSystem(host::Log* log, std::string assetDir = {}) : m_log(log), m_assetDir(std::move(assetDir)) {}

    // The first preferred locale's language in lower case ("ru" of "ru_RU"), "none" without one.
    std::string Language() override;
    // Opens the address in the system browser through SDL (never through a shell).
    void OpenUrl(std::string_view url) override;

    // What the browser is given for an address of the game's settings: an http(s) address as it
    // is; a page name relative to the assets ("pages/privacy.html": letters, digits, '-', '_', '.'
    // and '/', no "..") as a file:// address under `assetDir`, percent-encoded. Anything else is
    // refused with an empty result.
    static std::string Resolve(std::string_view address, std::string_view assetDir);

    // The language part of a locale name: letters before '_', '-' or '.', lower-cased.
    static std::string LanguageOf(std::string_view locale);

private:
    host::Log* m_log;
    std::string m_assetDir;
};

}  // namespace platform::sdl
