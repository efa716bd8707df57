#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;

// The words of the settings overlay, written from the language flag (again only when it changes),
// and the content-policy link, which opens the page in the language the game is shown in.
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

private:
    // One a fixed label: the six of Song, then Locas, FanPoli, Run, Name, the disclaimer, LocPrub,
    // politic and TelegaError.
    std::array<host::ShownText, 14> m_shown;
};

}  // namespace game
