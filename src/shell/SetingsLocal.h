#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;

// The words of the settings overlay, rewritten from the language flag in every frame step, and the
// content-policy link, which opens the page in the language the game is shown in.
class SetingsLocal final : public host::Behaviour {
public:
    HOST_REFLECTED(SetingsLocal)

    GlobalLocal* glob = nullptr;
    std::vector<host::Text*> Song;  // music, effects, then on/off of each switch
    host::Text* Locas = nullptr;
    host::Text* FanPoli = nullptr;
    host::Text* Run = nullptr;
    host::Text* Name = nullptr;
    std::vector<host::Text*> Infor;  // [0] the disclaimer, [1] the policy pointer
    host::Text* LocPrub = nullptr;
    host::Text* politic = nullptr;
    host::Text* TelegaError = nullptr;
    // The content-policy page for Russian and for English (set in the tree from the link settings).
    std::vector<std::string> PolicyAddress{"", ""};

    void Update() override;
    void UrlFanPolitic();
};

}  // namespace game
