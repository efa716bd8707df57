#pragma once

#include "host/Behaviour.h"
#include "host/SaveStatus.h"

namespace host {
class Node;
class Text;
}  // namespace host

namespace game {

class GlobalLocal;

// The notice about the save, over everything: the save was restored, cannot be written, could not
// be read, or is open in another window. It shows the latest notice the platform posted, in the
// language of `Loc` (or of `Lang` where there is no game behind it), for a few seconds or until
// tapped; a save open elsewhere stays on screen, since this window does not start. The platform
// posts between frames, so a notice appears in the frame after its post.
class SaveAlert final : public host::Behaviour {
public:
    HOST_REFLECTED(SaveAlert)

    host::Node* Panel = nullptr;
    host::Text* AlertTxt = nullptr;
    GlobalLocal* Loc = nullptr;
    int Lang = 2;
    float Left = 0;
    int Seen = 0;
    int Notice = 0;

    void Update() override;
    void Close();

    static constexpr float kShowSeconds = 8.0f;
    // The notice's text in a language (1 Russian, 2 English); empty for none.
    static const char* TextFor(host::SaveNotice notice, int language);
};

}  // namespace game
