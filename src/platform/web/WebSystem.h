#pragma once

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

    static std::string LanguageOf(std::string_view tag);
    // What to open for an address: http(s) addresses as they are; a page shipped with the game
    // (letters, digits, '-', '_', '.', '/', no "..", not from the root) as a path relative to the
    // game's folder; "" for anything else.
    static std::string Resolve(std::string_view address);
};

// Log lines go to the browser's console.
class ConsoleLog final : public host::Log {
public:
    void Write(std::string_view line) override;
};

}  // namespace platform::web
