#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/Services.h"

namespace platform::headless {

// The operating system as a test sees it: a fixed language and a browser that only remembers
// the addresses it was asked to open.
class HeadlessSystem final : public host::System {
public:
    explicit HeadlessSystem(std::string language) : m_language(std::move(language)) {}

    std::string Language() override { return m_language; }
    void OpenUrl(std::string_view url) override { m_urls.emplace_back(url); }

    // The addresses opened since the last call.
    std::vector<std::string> TakeUrls() { return std::exchange(m_urls, {}); }

private:
    std::string m_language;
    std::vector<std::string> m_urls;
};

}  // namespace platform::headless
