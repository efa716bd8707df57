#pragma once

#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace host {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class FinOpetS;
class OpenBox;

// The summary's coins card. Its entrance plays whenever the summary is shown and ends by calling
// Stats, which lets the first power point card in.
class FinalMonet final : public host::Behaviour {
public:
    HOST_REFLECTED(FinalMonet)

    host::Text* MonTxt = nullptr;
    OpenBox* Oper = nullptr;
    FinOpetS* Fins = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void Stats();
    void pisk();

private:
    host::ShownText m_coins;
};

}  // namespace game
