#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Animation;
class Image;
class Node;
class Text;
}  // namespace host

namespace game {

class FrayersID;
class InforFrayers;
class Navigation;
class OpenBox;
class PointFray;
class Store;

// Feedback the screens give on top of the game's own rules: none of these writes anything a
// controller reads, and none plays a sound; they only show and hide their own marks.

// "Can't afford" on every shop price the player cannot pay, and a badge on the main menu's store
// button while a box of any kind can be bought. Reads the saved currencies, the truth.
class Affordable final : public host::Behaviour {
public:
    HOST_REFLECTED(Affordable)

    std::vector<game::Store*> Tiles;
    std::vector<host::Node*> Short;  // one mark a tile, at the same index
    host::Node* Badge = nullptr;

    void Update() override;
    // The saved currency a tile of that kind is paid with; empty for advertisement tiles.
    static const char* CurrencyOf(float tips);

private:
    static constexpr std::array<const char*, 4> kCurrencies{"RealJeton", "RealStarJeton", "RealGems", "RealMani"};
    // A tile kind's place in kCurrencies; -1 for a tile paid with none.
    static int CurrencyIndex(float tips);

    std::array<host::StoreKey, 4> m_currencies{host::StoreKey{kCurrencies[0]}, host::StoreKey{kCurrencies[1]},
                                               host::StoreKey{kCurrencies[2]}, host::StoreKey{kCurrencies[3]}};
};

// Marks the current choice in a picker: the mark at the index whose value equals the saved key.
class ChosenMark final : public host::Behaviour {
public:
    HOST_REFLECTED(ChosenMark)

    std::string Key;
    bool IntKey = false;  // an int key (compared in decimal), else a string key
    std::string Unset;    // what an empty string key shows as (a name without a colour is white)
    std::vector<std::string> Values;
    std::vector<host::Node*> Marks;

    // The marks are set again only when the current choice reads otherwise, the values were set to
    // others (the driver's `set`) or anything was shown or hidden since they were set; a debug
    // build sets them anyway and checks that nothing moved.
    void Update() override;

private:
    host::StoreKey m_key;  // Key, resolved again whenever Key is set to another
    // What the marks were last set from, and the shown/hidden epoch just after.
    std::string m_marked;
    std::vector<std::string> m_markedValues;
    size_t m_markedCount = 0;
    uint64_t m_markedEpoch = 0;
};

// Marks the button whose picture shows it chosen (the language panel's): each mark shows while its
// picture is the sprite named `Chosen`, and each caption is dark on the chosen look, white on the other.
class ChosenLook final : public host::Behaviour {
public:
    HOST_REFLECTED(ChosenLook)

    std::string Chosen;
    std::vector<host::Image*> Looks;
    std::vector<host::Node*> Marks;     // one a look, at the same index
    std::vector<host::Text*> Captions;  // likewise

    void Update() override;
};

// The tier marks of the box information, shown for the boxes (whose chances name tiers) and not
// for the capsule.
class BoxMarks final : public host::Behaviour {
public:
    HOST_REFLECTED(BoxMarks)

    Navigation* Nav = nullptr;
    host::Node* Marks = nullptr;

    void Update() override;
};

// A tier's mark beside its frame where the frame is small (the box summary's cards): the mark of
// the tier whose frame `Frame` shows, hidden while it shows none.
class FrameMark final : public host::Behaviour {
public:
    HOST_REFLECTED(FrameMark)

    host::Image* Frame = nullptr;
    host::Image* Mark = nullptr;

    void Update() override;
};

// A short burst of light over the character detail when the character shown gains a level or a
// rank; a switch to another character is no celebration.
class Celebration final : public host::Behaviour {
public:
    HOST_REFLECTED(Celebration)

    InforFrayers* Detail = nullptr;
    host::Animation* Burst = nullptr;
    int Rage = -1;
    int FrayID = -1;
    float Lvl = 0;
    float Rang = 0;

    void Update() override;
};

// A "new" mark on each character card unlocked while the game runs, until the player first opens
// that character. Nothing is saved: a card unlocked before this launch is not new.
class NewMarks final : public host::Behaviour {
public:
    HOST_REFLECTED(NewMarks)

    std::vector<FrayersID*> Cards;
    std::vector<host::Node*> Marks;  // one a card, at the same index
    InforFrayers* Detail = nullptr;
    Navigation* Nav = nullptr;
    std::vector<int> Seen;  // each card's unlock flag as last seen; -1 before the first look

    // Skipped while all it reads is as a step that changed nothing left it; a debug build steps
    // anyway and checks that nothing changes then.
    void Update() override;

private:
    // All a step reads besides the cards' own characters (checked against the resolved keys).
    struct Inputs {
        const host::PrefStore* store = nullptr;
        uint64_t version = 0, epoch = 0;
        int screen = -1, tier = -1, number = -1;
        bool operator==(const Inputs&) const = default;
    };
    Inputs Take() const;
    // Whether the step changed anything.
    bool Step();
    bool CardsAsResolved() const;
    bool m_settled = false;
    Inputs m_after;
    std::vector<int> m_seenAfter;  // Seen as the last step left it: the driver may set it

    // Each card's "<R>Activate", named for the character it last showed.
    struct CardKey {
        int tier = 0, number = 0;
        host::StoreKey activate;
        bool named = false;
    };
    std::vector<CardKey> m_keys;
};

// A pick of power points (from the road, the capsule or the pass) once counted: "tap to continue"
// over the whole panel, as in a box; the skip button, which then only closes it, stays. `Layer` is that full-panel
// button; it calls Continue, which closes the panel as the skip button would. A box's gifts keep the box's own continue
// control.
class PickContinue final : public host::Behaviour {
public:
    HOST_REFLECTED(PickContinue)

    PointFray* Points = nullptr;
    OpenBox* Box = nullptr;
    host::Node* Layer = nullptr;

    void Update() override;
    void Continue();
    // The pick is counted and only closing is left.
    bool Counted() const;
};

// The box summary's cards, laid out as they come: the shown grid cards in centred rows of four,
// the featured card (a new character or star power) under them, the whole block centred in the
// space below the caption. Only positions change; the cards' own controllers show and hide them.
class SummaryLayout final : public host::Behaviour {
public:
    HOST_REFLECTED(SummaryLayout)

    std::vector<host::Node*> Grid;
    std::vector<host::Node*> Featured;

    void Update() override;

    static constexpr float kCanvasW = 1080, kTop = 400, kBottom = 1780;
    static constexpr float kCardW = 228, kCardH = 324, kGap = 24, kFeaturedW = 360, kFeaturedH = 500;
};

}  // namespace game
