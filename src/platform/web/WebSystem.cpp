#include "platform/web/WebSystem.h"

#include <cctype>
#include <cstdlib>

#include "platform/web/Browser.h"

namespace platform::web {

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
    std::free(tag);
    return language;
}

void WebSystem::OpenUrl(std::string_view url) { fray_open_url(std::string(url).c_str()); }

void ConsoleLog::Write(std::string_view line) { fray_log(std::string(line).c_str()); }

}  // namespace platform::web
