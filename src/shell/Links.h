#pragma once

#include <string_view>

namespace game {

// The three addresses the settings open, kept in this one place. They are settings of the game,
// never built from anything a player types. An address without a scheme names a page shipped with
// the game under its assets ("pages/..."); the window opens it from disk, the web build from the
// site. The channel is the makers' public channel, through its web link.
struct Links {
    std::string_view privacy;
    std::string_view contentPolicyRu;
    std::string_view contentPolicyEn;
    std::string_view channel;
};

inline constexpr Links kLinks{
    "pages/privacy.html",
    "pages/content-policy-ru.html",
    "pages/content-policy-en.html",
    "https://t.me/frayboxes",
};

}  // namespace game
