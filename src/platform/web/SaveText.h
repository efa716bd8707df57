#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/StoreBackend.h"

namespace platform::web {

// The save of the browser game as one text, the value of one storage entry, so a batch reaches
// the browser whole in a single write. A header names the game and the version, one line a key,
// and a trailer with the number of keys shows that nothing was cut off:
//
//     fray-boxes save 1
//     i <TAB> key <TAB> 42
//     f <TAB> key <TAB> 3f800000        the float's bits, so NaN and -0 come back as themselves
//     s <TAB> key <TAB> text
//     end <TAB> 3
//
// Keys and strings escape backslash, tab, newline and carriage return (\\ \t \n \r) and every
// byte that is not part of valid UTF-8 (\xHH), since the browser keeps text, not bytes.
class SaveText {
public:
    using Entries = std::map<std::string, host::StoreValue, std::less<>>;
    static constexpr std::string_view kHeader = "fray-boxes save 1";

    static std::string Encode(const Entries& entries);

    struct Decoded {
        std::vector<std::pair<std::string, host::StoreValue>> entries;
        std::string error;  // empty when the text is a whole, sound save
    };
    // Anything but a whole save of ours (another program's entry, a cut-off or edited text, a
    // duplicated key) gives an error and no entries: such a text is set aside, not half read.
    static Decoded Decode(std::string_view text);

    static std::string Escape(std::string_view raw);
    static std::optional<std::string> Unescape(std::string_view escaped);
};

}  // namespace platform::web
