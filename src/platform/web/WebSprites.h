#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace host {
class Log;
}

namespace platform::web {

// Pictures by sprite name, drawn by the browser from the SVGs of the page's bundle, as the
// window's SpriteCache does with its files: drawn at the picture's own size first
// and again, in doubling steps, when the screen shows it clearly larger, so big pictures stay
// sharp. A name the page does not have gets a magenta and black checker and one line in the log.
class WebSprites {
public:
    explicit WebSprites(host::Log* log) : m_log(log) {}
    ~WebSprites();
    WebSprites(const WebSprites&) = delete;
    WebSprites& operator=(const WebSprites&) = delete;

    bool Has(std::string_view name) const;
    // The picture's texture for about wantWidth x wantHeight output pixels; 0 (nothing to draw)
    // while the page is still decoding it or cannot make textures at all.
    int Get(std::string_view name, int wantWidth, int wantHeight);
    // Whether a picture was left out since the last call because it was still decoding.
    bool TakeWaiting() { return std::exchange(m_waiting, false); }
    bool IsPlaceholder(int texture) const { return texture != 0 && texture == m_placeholder; }
    float Aspect(std::string_view name);

    static constexpr int kMaxRasterSide = 2048;

private:
    struct Entry {
        int texture = 0;
        int baseWidth = 0, baseHeight = 0;
        int factor = 0;
    };
    Entry* Load(std::string_view name);
    int Placeholder();

    host::Log* m_log;
    std::map<std::string, Entry, std::less<>> m_entries;
    std::set<std::string, std::less<>> m_failed;
    int m_placeholder = 0;
    bool m_waiting = false;
};

}  // namespace platform::web
