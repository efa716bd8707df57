#pragma once

#include "host/Behaviour.h"

namespace host {
class Animation;
class AudioSource;
class Image;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class FinOpetS;
class OpenBox;

// One power point card of the summary (seven of them). The box opener writes its portrait, tier
// and amount; the card plays its entrance while the sequence counter equals its Id and its
// entrance's end event (anis) lets the next card in. While the counter is 0 the entrance is held
// stopped, so a card waits in its first pose until its turn.
class FinalPoint final : public host::Behaviour {
public:
    HOST_REFLECTED(FinalPoint)

    host::Image* Bagraund = nullptr;
    host::Image* icon = nullptr;
    float Rande = 0;
    float Id = 0;  // 1..7, the card's place in the chain
    float Pusc = 0;
    host::Animation* Ani = nullptr;
    host::Text* PoitTxt = nullptr;
    FinOpetS* Start = nullptr;
    OpenBox* Oper = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void anis();
    void pisk();
};

}  // namespace game
