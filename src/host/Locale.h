#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace host {

// The language a locale name stands for, as every platform reports it to the game: the letters
// before '_', '-', '.' or '@', lower-cased ("ru" of "RU", "ru_RU.UTF-8" or "ru@petr1708"), and
// "none" for no name or the C locale.
inline std::string LanguageOfLocale(std::string_view locale) {
    std::string out;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (out.empty() || out == "c" || out == "posix") return "none";
    return out;
}

}  // namespace host
