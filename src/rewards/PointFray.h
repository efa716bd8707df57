#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Animation;
class AudioSource;
class Image;
class Node;
class Slider;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class OpenBox;
class PointRewrdFloat;
class RewardTrofei;

// The power point panel: gives one gift or pick of power points to one character, counting them on
// one by one with a sound per point, and holds every character at the lifetime cap of 1410.
//
// In a box it draws a character frame by frame among those that may still take points and have had
// no gift of this box; the pair drawn in one frame is shown and tested in the next. The box opener
// runs before this panel in every frame, so the panel sees the gift's amount in the very frame the
// gift opens, and the opener copies the panel's portrait of the previous frame into its result
// slot. For a pick the chosen pair arrives from the pick list.
class PointFray final : public host::Behaviour {
public:
    HOST_REFLECTED(PointFray)

    static constexpr float kCap = 1410;

    float RespecPoint = 0;
    float MAXopet = 0;
    float SkocPoin = 0;
    host::Node* Poinf = nullptr;
    host::Node* SkipBotton = nullptr;
    host::Node* PoitRewardes = nullptr;
    float Rande = 0;
    float IdFray = 0;
    float Point = 0;
    float Taps = 0;
    float full = 0;
    float Rars = 0;
    float PointReward = 0;  // pick: 0 none, 1 just taken, 2 amount loaded
    host::Text* PointTxt = nullptr;
    host::Text* ObPointTxt = nullptr;
    host::Text* Naime = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Slaiders = nullptr;
    host::Animation* Anime = nullptr;
    host::Slider* Slider = nullptr;
    OpenBox* OpenBoxer = nullptr;
    RewardTrofei* Rewerd = nullptr;
    PointRewrdFloat* PointRewerd = nullptr;
    host::AudioSource* Audio = nullptr;
    std::vector<const host::AudioClip*> Clips;  // gift start, effect, per point, bar full
    int Clip = 0;

    void Update() override;
    void PoinsStarts();
    void Skiip();
    void skipBottonActiv();
    void AudioSfx();

private:
    host::Routine AddPoint();
    bool BoxOpen() const;
    bool Accepted() const;
    bool Picked() const;  // a pick taken and saved, still being counted on screen
    void TakePick(const std::string& key);
    std::string_view Shown() const;
    void Draw();
    void DrawWithoutLuck();
    void SaveTotals();
    void LeaveTierCount();

    // Frames this gift has drawn without finding its character. Consistent tier counts find one in
    // a few dozen frames; a store whose counts disagree with its characters must not keep the box
    // waiting for ever, so past this many frames the draw walks the roster instead.
    static constexpr int kDrawPatience = 600;
    int m_drawFrames = 0;
};

}  // namespace game
