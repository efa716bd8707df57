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
    explicit SdlSystem(host::Log* log) : m_log(log) {}

    // The first preferred locale's language in lower case ("ru" of "ru_RU"), "none" without one.
    std::string Language() override;
    void OpenUrl(std::string_view url) override;

private:
    host::Log* m_log;
};

}  // namespace platform::sdl
