#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

// The shell's own captions (buttons and hints that no other text controller owns), written from the
// language flag like every text of the game: Russian for 1, English for 2, nothing for any other
// value. They depend on nothing else, so they are written again only when the flag changes (and a
// caption added since, at once); a debug build checks every frame that no one else wrote them.
class GlobalLocal;

class ShellTexts final : public host::Behaviour {
public:
    HOST_REFLECTED(ShellTexts)

    struct Entry {
        host::Text* label;
        std::string ru;
        std::string en;
    };
    GlobalLocal* Loc = nullptr;
    std::vector<Entry> Entries;

    void Add(host::Text* label, std::string ru, std::string en);
    void Update() override;

private:
    int m_language = 0;
    size_t m_written = 0;  // the entries written in m_language
};

}  // namespace game
