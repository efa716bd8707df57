#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

// The shell's own captions (buttons and hints that no other text controller owns), rewritten every
// frame from the language flag like every text of the game: Russian for 1, English for 2, nothing
// for any other value.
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
};

}  // namespace game
