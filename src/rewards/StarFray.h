#pragma once

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Image;
struct AudioClip;
}  // namespace host

namespace game {

class OpenBox;

// The star power panel: draws characters at random until it shows one at level 9 ("<R>Star" = 1)
// and gives it its star power, once per box. The panel must be shown only while a star power is
// being revealed.
//
// The box opener copies this panel's portrait into its result slot at the start of each frame,
// before this step, so the tap lock is released only from the frame after the award. When no
// character in the whole roster is ready (reachable only through a roll of exactly 0) the panel
// empties its portrait and releases the box in the same way, so the box never waits and its
// summary shows no star card.
class StarFray final : public host::Behaviour {
public:
    HOST_REFLECTED(StarFray)

    host::Image* Icon = nullptr;
    OpenBox* Open = nullptr;
    float Rande = 0;
    float IdFray = 0;
    float Lolic = 0;  // 1 once this box's star power is given
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clips = nullptr;

    void Update() override;
    void Scip();
    void skup();

private:
    bool AnyoneReady();
    void Award(std::string_view key, int tier);

    bool m_recorded = false;  // the award, or the empty portrait, is older than this frame
    bool m_emptied = false;
};

}  // namespace game
