#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/Locale.h"
#include "host/Services.h"

namespace platform::headless {

// The operating system as a test sees it: a fixed language and a browser that only remembers
// the addresses it was asked to open. The language is given as a locale name and read the way
// the window reads the system's, so `--lang RU` and `--lang ru_RU.UTF-8` both mean Russian.
class HeadlessSystem final : public host::System {
public:
    explicit HeadlessSystem(std::string_view locale) : m_language(host::LanguageOfLocale(locale)) {}

    std::string Language() override { return m_language; }
    void OpenUrl(std::string_view url) override { m_urls.emplace_back(url); }

    // The addresses opened since the last call.
    std::vector<std::string> TakeUrls() { return std::exchange(m_urls, {}); }

private:
    std::string m_language;
    std::vector<std::string> m_urls;
};

}  // namespace platform::headless
