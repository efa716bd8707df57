#pragma once

#include <array>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"
#include "host/ShownText.h"

namespace host {
class Slider;
class Text;
}  // namespace host

namespace game {

// The statistics slots of ProfilStation::StatiProgres, saved as "Statistika_1" ... "Statistika_8".
enum class Stat : size_t {
    Boxes,
    BigBoxes,
    MegaBoxes,
    Capsules,
    CoinsEarned,
    GemsEarned,
    TokensEarned,
    StarTokensEarned
};

// The eight lifetime statistics, the player's experience and level, and the coloured name on the
// profile. Other controllers add to a slot with AddStatistic; this controller loads the
// slots once at start and saves them every frame, so it sits on the never-hidden system node and a
// slot added between two of its frames reaches the store at its next frame step.
//
// Experience turns into at most one level per frame; a surplus waits for the next frames. The
// labels and bars are written before the level-up, so they show the level of the previous frame
// for one frame after a level is gained.
class ProfilStation final : public host::Behaviour {
public:
    HOST_REFLECTED(ProfilStation)

    std::vector<host::Text*> StatiProgresText;
    std::vector<float> StatiProgres = std::vector<float>(kSlots, 0.0f);
    host::Text* OpetTex = nullptr;
    host::Text* Name = nullptr;
    std::vector<host::Text*> LvlTex;
    std::vector<host::Slider*> SlidOpet;

    void Start() override;
    void Update() override;

    static constexpr size_t kSlots = 8;
    // Adds to a slot of `station`; nothing without a station or with a slot list cut short.
    static void AddStatistic(ProfilStation* station, Stat slot, float amount);
    // Experience needed for the first level; every level needs this much more than the last.
    static constexpr float kFirstLevelNeed = 26;
    static constexpr float kNeedPerLevel = 4;

private:
    const host::PrefStore* m_slotKeysOf = nullptr;
    std::array<host::PrefStore::Handle, kSlots> m_slotKeys{};
    host::StoreKey m_opet{"Opet"}, m_maxOpet{"maxOpet"}, m_lvl{"Lvl"}, m_color{"ColorName"}, m_name{"PlayerName"};
    std::array<host::ShownText, kSlots> m_slotShown;
    host::ShownText m_opetShown;
    std::vector<host::ShownText> m_lvlShown;
};

}  // namespace game
