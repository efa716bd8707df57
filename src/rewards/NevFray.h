#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Button;
class Image;
struct AudioClip;
}  // namespace host

namespace game {

class OpenBox;
class RewardTrofei;
class TimeResurcesFray;

// The new character panel: unlocks the character its portrait shows, once per box or reward. In
// a box it draws numbers of the outcome's tier until it shows a locked one; the trophy road and
// the season pass name the character instead. The panel must be shown only while a new character
// is being revealed: its frame step unlocks whatever locked character it shows while Tips is 0.
//
// The box opener copies this panel's portrait into its result slot at the start of each frame,
// before this step, so the tap lock is released only from the frame after the unlock, once the
// opener has recorded the character.
class NevFray final : public host::Behaviour {
public:
    HOST_REFLECTED(NevFray)

    host::Image* Icon = nullptr;
    host::Image* Bg = nullptr;
    OpenBox* open = nullptr;
    RewardTrofei* ReawardTrof = nullptr;
    TimeResurcesFray* Times = nullptr;
    host::Button* Activ = nullptr;
    float Rande = 0;
    float IdFray = 0;
    float Tips = 0;
    float Plus = 0;
    float Plus1 = 0;
    float Pusc = 0;
    host::AudioSource* Audio = nullptr;
    std::vector<const host::AudioClip*> Clips;  // [0] scroll, [1]..[4] tier sounds

    void Update() override;
    void Activs();
    void Scip();
    void Scroll();
    void Range();

private:
    void Unlock(int tier, std::string_view key);
    bool TierHasLocked(int tier);
    void ReleaseIfRecorded();

    bool m_recorded = false;      // the opener has copied this box's choice (a frame has passed)
    bool m_emptied = false;       // the portrait was emptied: nothing of the tier is left to unlock
    bool m_releaseAsked = false;  // Scip was called before the choice was recorded
};

}  // namespace game
