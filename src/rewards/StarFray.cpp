/*
 * Searches for the character one random pair per frame. Update shows the pair drawn a frame
 * earlier, reads its readiness through the portrait's sprite name, then either calls Award or
 * draws another pair. Award sets Lolic, which ends the search, and both Update and Scip wait for
 * m_recorded before they clear the opener's Scip.
 */
#include "rewards/StarFray.h"

#include <array>
#include <string>

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/SpriteBank.h"

namespace game {

HOST_DEFINE_FIELDS(StarFray, Icon, Open, Rande, IdFray, Lolic, Audio, Clips)
HOST_DEFINE_HANDLERS(StarFray, Scip, skup)

namespace {

// Income written with a star power, by tier 1..7. Rows 1 to 6 are the card's level-10 rows; the
// chromatic row differs and holds only until the character card next writes its own values.
struct StarIncome {
    float jet, man, gem;
};
constexpr std::array<StarIncome, 7> kStarIncome{{
    {1.5f, 0.7f, 0},
    {1.8f, 0.9f, 0},
    {2.4f, 1.8f, 0},
    {3.5f, 2.8f, 0.1f},
    {4.2f, 3.6f, 0.5f},
    {5.6f, 5.2f, 1.6f},
    {3.5f, 3.6f, 1.6f},
}};

}  // namespace

void StarFray::Update() {
    host::PrefStore& store = Store();
    // Taken before this frame can award or empty anything; set after Award, it would release the
    // box in the award's own frame.
    m_recorded = Lolic == 1 || m_emptied;
    m_emptied = false;

    // The Lolic test keeps the winner's portrait: Award clears the star flag, so afterwards the
    // roster may hold nobody ready.
    if (Lolic == 0 && !AnyoneReady()) {
        Rande = 0;
        IdFray = 0;
        detail::SetSprite(Icon, Sprites().Get(detail::kEmptySlot));
        m_emptied = true;
        if (m_recorded && Open) Open->Scip = 0;
        return;
    }

    const int tier = detail::WholeTier(Rande);
    const int number = detail::Whole(IdFray);
    if (IsCharacter(tier, number)) detail::SetSprite(Icon, Sprites().Get(CharacterKey(tier, number, "")));
    const std::string key(detail::SpriteName(Icon));

    const bool ready = store.ReadFloat(host::Key(key, "Star")) == 1;
    if (ready && Lolic == 0 && IsCharacter(tier, number)) Award(key, tier);

    // Any value but exactly 1 is not ready; such a character is drawn past like any other.
    host::Random& random = Rand();
    // Award has already set Lolic for a winner, so its pair is kept and only a miss is redrawn.
    if (!ready && Lolic == 0) {
        Rande = 0;
        IdFray = 0;
        Rande = static_cast<float>(random.Range(1, 7));
    } else if (Rande == 0) {
        Rande = static_cast<float>(random.Range(1, 7));
    }
    const int drawnTier = detail::WholeTier(Rande);
    if (IdFray == 0 && drawnTier != 0) IdFray = static_cast<float>(random.Range(1, TierSize(drawnTier)));

    if (Lolic == 1 && m_recorded && Open) Open->Scip = 0;
}

bool StarFray::AnyoneReady() {
    for (const std::string& key : RosterKeys())
        if (Store().ReadFloat(host::Key(key, "Star")) == 1) return true;
    return false;
}

void StarFray::Award(std::string_view key, int tier) {
    host::PrefStore& store = Store();
    // The index needs a tier of 1..7, hence the IsCharacter test before the call. Tier 4 takes row
    // 3: Jet 3.5, Man 2.8, Gem 0.1.
    const StarIncome& row = kStarIncome[static_cast<size_t>(tier - 1)];
    store.WriteFloat(host::Key(key, "Star"), 0);
    store.WriteFloat(host::Key(key, "Lvl"), 10);
    store.WriteFloat(host::Key(key, "Jet"), row.jet);
    store.WriteFloat(host::Key(key, "Man"), row.man);
    store.WriteFloat(host::Key(key, "Gem"), row.gem);
    Lolic = 1;
    if (Open) Open->GiftSaved(key, 0);
}

// Called at the end of the card's entrance, 0.9 s in. If the search is still running it does
// nothing, and Update releases the box later.
void StarFray::Scip() {
    if (Lolic == 1 && m_recorded && Open) Open->Scip = 0;
}

void StarFray::skup() { detail::PlayOnce(Audio, Clips); }

}  // namespace game
