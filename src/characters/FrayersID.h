#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "host/Behaviour.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/ShownText.h"

namespace host {
class Image;
class Node;
class Slider;
class Text;
}  // namespace host

namespace game {

class InforFrayers;
class Navigation;

// One card of the character list (one per character, on the card's node under the list's
// content). Every frame it is shown it draws the character from the saved keys and writes back
// what the rest of the game reads from it: the income rates "<R>Jet", "<R>Man", "<R>Gem", the
// power points needed "<R>MaxOpet", the star power flag "<R>Star", and the first level and rank
// of a newly unlocked character.
//
// Ordering inside the frame step matters. The rates are looked up with the level read in the
// previous frame, and the keys are written before this frame's MaxOpet is looked up, so a level
// change reaches "<R>Jet"/"<R>Man"/"<R>Gem" and "<R>MaxOpet" one frame after the card read it;
// until the card has looked a value up at all it leaves the saved key alone.
// The card only keeps those keys current while it runs: on the list, on the detail view (which
// keeps the list shown underneath) and during the start-up logo.
class FrayersID final : public host::Behaviour {
public:
    HOST_REFLECTED(FrayersID)

    int ActivFray = 0;
    int Rage = 0;
    int FrayID = 0;
    host::Node* Astarlvl = nullptr;
    host::Node* Atrofei = nullptr;
    host::Node* Ajeton = nullptr;
    host::Node* Amani = nullptr;
    host::Node* Agems = nullptr;
    host::Node* Aopet = nullptr;
    host::Node* Aopen = nullptr;
    host::Node* Ablock = nullptr;
    host::Node* AmaxLvlTxt = nullptr;
    host::Node* Frays = nullptr;
    host::Text* Lactivtext = nullptr;
    host::Text* Lrang = nullptr;
    float Trofei = 0;
    float LvlTrofei = 0;
    float Lvl = 0;
    float Rang = 0;
    float MaxTrofei = 0;
    host::Image* IconFrayllers = nullptr;
    host::Image* FonsRage = nullptr;
    host::Image* StarLvl = nullptr;
    host::Image* RangImg = nullptr;
    host::Image* FonOpet = nullptr;
    host::Image* SOpet = nullptr;
    host::Text* NaimFrayers = nullptr;
    host::Text* TrofeiTxt = nullptr;
    host::Text* LvlTxt = nullptr;
    host::Text* RangTxt = nullptr;
    host::Text* OpetTxt = nullptr;
    host::Text* MaxLvlTxt = nullptr;
    host::Slider* Strofei = nullptr;
    host::Slider* Sopet = nullptr;
    host::Text* JetonTxt = nullptr;
    host::Text* ManiTxt = nullptr;
    host::Text* GemsTxt = nullptr;
    float Jeton = 0;
    float Mani = 0;
    float Gems = 0;
    float RealOpet = 0;
    float MaxOpet = 0;
    float AllFray = 0;
    int Block = 0;
    InforFrayers* Stats = nullptr;
    Navigation* Nav = nullptr;

    // Skipped while everything it reads is as it was after a step that changed nothing (see
    // Snapshot); a debug build runs it anyway and checks that it changes nothing then.
    void Update() override;

    // The card's press: the detail view shows this character (the same press opens screen 4).
    void StatsFrays();

private:
    // The card's keys, resolved once for the character it shows.
    struct Keys {
        const host::PrefStore* store = nullptr;
        std::string prefix;
        host::PrefStore::Handle activate, trofei, lvlTrofei, lvl, rang, realOpet, jet, man, gem, maxOpet, star;
    };
    enum Shown { kTrofeiShown, kLvlShown, kRangShown, kJetonShown, kManiShown, kGemsShown, kShownCount };

    // All a step reads besides the fixed tables, and all it writes: equal before and after a step,
    // the step is a fixed point, and while they stay equal the next steps would change nothing.
    struct Snapshot {
        // Addresses as 64-bit numbers, so no platform pads the layout.
        uint64_t store = 0, version = 0, activeEpoch = 0;
        uint64_t sprites[6] = {};
        int32_t ints[5] = {};
        uint32_t floats[17] = {};  // bit patterns
        uint32_t looked[2] = {};
        // No padding (checked where it is taken), so equal bytes are equal snapshots.
        bool operator==(const Snapshot& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
    };
    Snapshot Take();
    // The card's own keys as the store holds them (presence, int and float of each): a step reads
    // the store only through them, so a change elsewhere leaves a quiet card quiet.
    struct OwnValues {
        uint32_t present[11] = {}, ints[11] = {}, floats[11] = {};
        bool operator==(const OwnValues& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
    };
    OwnValues ReadOwn();
    void Step();
    const Keys& KeysFor(std::string_view key);
    void DrawUnlocked(const Keys& keys);
    void FollowUnlockOnList();
    // Writes the number only when it differs from what the label was last given.
    void ShowNumber(Shown which, host::Text* label, float value, std::string (*format)(float) = host::FormatGeneral);

    Keys m_keys;
    host::ShownText m_shown[kShownCount];

    bool m_ratesLookedUp = false;
    bool m_needLookedUp = false;
    bool m_settled = false;  // the last step changed nothing, and m_after is how it left things
    Snapshot m_after;
    OwnValues m_ownAfter;  // the card's keys as its last step left them
};

}  // namespace game
