/*
 * Draws one character's card from its saved keys and saves back what is derived from them,
 * skipping frames that could change nothing. Update compares a snapshot of the current state with
 * the one left by the last settled step and, when only the store's version moved, the card's own
 * keys too; a match lets Step be skipped. Step paints the portrait first, because its sprite name
 * is the prefix KeysFor resolves the keys from, then hands an unlocked character to DrawUnlocked.
 * The public fields carry values from frame to frame, so the order of reads, lookups and writes
 * decides which frame sees a change.
 */
#include "characters/FrayersID.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <type_traits>

#include "characters/CharacterTables.h"
#include "characters/InforFrayers.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/Bits.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/QuietSteps.h"
#include "host/Slider.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(FrayersID, ActivFray, Rage, FrayID, Astarlvl, Atrofei, Ajeton, Amani, Agems, Aopet, Aopen, Ablock,
                   AmaxLvlTxt, Frays, Lactivtext, Lrang, Trofei, LvlTrofei, Lvl, Rang, MaxTrofei, IconFrayllers,
                   FonsRage, StarLvl, RangImg, FonOpet, SOpet, NaimFrayers, TrofeiTxt, LvlTxt, RangTxt, OpetTxt,
                   MaxLvlTxt, Strofei, Sopet, JetonTxt, ManiTxt, GemsTxt, Jeton, Mani, Gems, RealOpet, MaxOpet, AllFray,
                   Block, Stats, Nav)
HOST_DEFINE_HANDLERS(FrayersID, StatsFrays)

using namespace widgets;

FrayersID::Snapshot FrayersID::Take() {
    // Equality is a memcmp, so a padding byte with a stray value could make two equal states
    // differ and keep the card from settling.
    static_assert(std::has_unique_object_representations_v<Snapshot>);
    Snapshot s;
    const host::Image* images[] = {IconFrayllers, FonsRage, StarLvl, RangImg, FonOpet, SOpet};
    host::TakeQuietHead(s, Store(), images, s.sprites);
    // std::copy checks no bounds, so this list must stay as long as Snapshot::ints, five entries.
    // A card without Nav records -1.
    const int ints[] = {ActivFray, Rage, FrayID, Block, Nav ? Nav->NavigationInt : -1};
    std::copy(std::begin(ints), std::end(ints), s.ints);
    // A missing slider records 0 and 0, just like an empty one, so the last two entries tell them
    // apart.
    const float floats[] = {Trofei,
                            LvlTrofei,
                            Lvl,
                            Rang,
                            MaxTrofei,
                            Jeton,
                            Mani,
                            Gems,
                            RealOpet,
                            MaxOpet,
                            AllFray,
                            Strofei ? Strofei->value : 0,
                            Strofei ? Strofei->maxValue : 0,
                            Sopet ? Sopet->value : 0,
                            Sopet ? Sopet->maxValue : 0,
                            static_cast<float>(Strofei != nullptr),
                            static_cast<float>(Sopet != nullptr)};
    static_assert(std::size(floats) == std::size(Snapshot{}.floats));
    // Comparing bits lets a NaN equal itself, where a float comparison would keep the card
    // unsettled for good.
    for (size_t i = 0; i < std::size(floats); ++i) s.floats[i] = host::FloatBits(floats[i]);
    s.looked[0] = m_ratesLookedUp ? 1 : 0;
    s.looked[1] = m_needLookedUp ? 1 : 0;
    return s;
}

FrayersID::OwnValues FrayersID::ReadOwn() {
    OwnValues own;
    const host::PrefStore& store = Store();
    const host::PrefStore::Handle keys[] = {m_keys.activate, m_keys.trofei,   m_keys.lvlTrofei, m_keys.lvl,
                                            m_keys.rang,     m_keys.realOpet, m_keys.jet,       m_keys.man,
                                            m_keys.gem,      m_keys.maxOpet,  m_keys.star};
    static_assert(std::size(keys) == std::size(OwnValues{}.ints));
    // Both readings are kept because a step reads the activation key as an int and the progress
    // keys as floats.
    for (size_t i = 0; i < std::size(keys); ++i) {
        own.present[i] = store.Contains(keys[i]) ? 1 : 0;
        own.ints[i] = static_cast<uint32_t>(store.ReadInt(keys[i]));
        own.floats[i] = host::FloatBits(store.ReadFloat(keys[i]));
    }
    return own;
}

void FrayersID::Update() {
    const Snapshot before = Take();
    bool skip = m_settled && before == m_after;
    if (!skip && m_settled && m_keys.store == &Store()) {
        // The store changed: the card is still quiet if nothing but the version moved and its own
        // keys hold what its last step left.
        Snapshot versionAside = before;
        versionAside.version = m_after.version;
        if (versionAside == m_after && ReadOwn() == m_ownAfter) {
            skip = true;
            // Taking over the new version lets the next frame match on the snapshot alone, without
            // reading the eleven keys again.
            m_after.version = before.version;
        }
    }
    if (skip && host::QuietSteps::Skip()) return;
    Step();
    m_after = Take();
    // If a new level read in frame N brings new rates, those change in frame N+1, so N+2 is the
    // earliest step that can settle.
    m_settled = m_after == before;
    if (m_settled) m_ownAfter = ReadOwn();
    assert((!skip || m_settled) && "a card's step changed something while all it reads stayed the same");
}

void FrayersID::Step() {
    host::SpriteBank& bank = Sprites();
    if (const TierInfo* tier = Tier(Rage)) {
        // A pair that is no character leaves the portrait, and with it the key prefix, as it was.
        if (IsCharacter(Rage, FrayID)) Paint(IconFrayllers, bank, RosterKeyRef(Rage, FrayID));
        Paint(FonsRage, bank, tier->frameSprite);
    }
    // Last frame's level: the rates lag a level change by one frame.
    if (std::optional<Income> income = IncomeAt(Rage, Lvl)) {
        Jeton = income->tokens;
        Mani = income->coins;
        Gems = income->gems;
        m_ratesLookedUp = true;
    }

    // The portrait's sprite is the key prefix, as everywhere a controller only holds a picture; the
    // sprite, and so its name, lives as long as the tree.
    const Keys& keys = KeysFor(SpriteName(IconFrayllers));
    ActivFray = Store().ReadInt(keys.activate);
    // Zero is locked and positive is unlocked; a negative value matches neither branch and leaves
    // the areas as they are.
    if (ActivFray == 0) {
        for (host::Node* area : {Astarlvl, Atrofei, Aopet, Aopen, Agems, Amani, Ajeton, AmaxLvlTxt}) Show(area, false);
        Show(Ablock, true);
    } else if (ActivFray > 0) {
        DrawUnlocked(keys);
    }

    // A locked card has not read Lvl in this step, so the choice rests on the value the field
    // already held.
    Paint(FonOpet, bank, Lvl <= kTopBoughtLevel ? "ПодЛвлФрейер" : "ПодЛвлФрейерMAX");
    FollowUnlockOnList();
}

const FrayersID::Keys& FrayersID::KeysFor(std::string_view key) {
    host::PrefStore& store = Store();
    // Handles are resolved for one store and one prefix, so a change of either resolves them all
    // again.
    if (m_keys.store == &store && m_keys.prefix == key) return m_keys;
    auto at = [&](std::string_view suffix) { return store.Resolve(host::Key(key, suffix)); };
    // The values are matched to the members of Keys by position, and the handles share one type: a
    // swapped pair would compile and read the wrong key.
    m_keys =
        Keys{&store,         std::string(key), at("Activate"), at("Trofei"), at("LvlTrofei"), at("Lvl"), at("Rang"),
             at("RealOpet"), at("Jet"),        at("Man"),      at("Gem"),    at("MaxOpet"),   at("Star")};
    return m_keys;
}

void FrayersID::ShowNumber(Shown which, host::Text* label, float value, std::string (*format)(float)) {
    m_shown[which].Show(label, value, format);
}

void FrayersID::DrawUnlocked(const Keys& key) {
    host::PrefStore& store = Store();
    Show(Astarlvl, true);
    Show(Aopen, true);
    Show(Atrofei, true);
    Show(Ablock, false);

    Trofei = store.ReadFloat(key.trofei);
    LvlTrofei = store.ReadFloat(key.lvlTrofei);
    Lvl = store.ReadFloat(key.lvl);
    Rang = store.ReadFloat(key.rang);
    RealOpet = store.ReadFloat(key.realOpet);

    // Written before this frame's MaxOpet is looked up: "<R>MaxOpet" follows a level one frame late.
    // Values this card has not looked up yet (its first frame after a launch or an unlock, or a
    // need above level 8 since the launch) are not written: they would replace the saved rates and
    // need, or those an unlock has just written, with zeros.
    if (m_ratesLookedUp) {
        store.WriteFloat(key.jet, Jeton);
        store.WriteFloat(key.man, Mani);
        store.WriteFloat(key.gem, Gems);
    }
    if (m_needLookedUp) store.WriteFloat(key.maxOpet, MaxOpet);

    ShowNumber(kTrofeiShown, TrofeiTxt, Trofei);
    ShowNumber(kLvlShown, LvlTxt, Lvl);
    ShowNumber(kRangShown, RangTxt, Rang);
    ShowNumber(kJetonShown, JetonTxt, Jeton, host::FormatRate);
    ShowNumber(kManiShown, ManiTxt, Mani, host::FormatRate);
    ShowNumber(kGemsShown, GemsTxt, Gems, host::FormatRate);

    // Both bars are filled before the lookups below, so they use the MaxOpet and MaxTrofei of an
    // earlier step.
    Fill(Sopet, RealOpet, MaxOpet);
    if (Trofei <= kMostTrophies - 1)
        Fill(Strofei, LvlTrofei, MaxTrofei);
    else
        Fill(Strofei, 1, 1);

    // A character unlocked by another part has no level or rank saved yet.
    if (Lvl == 0) {
        // The field is set along with the key so that the lookup below already finds level 1; the
        // label follows in the next step.
        Lvl = 1;
        store.WriteFloat(key.lvl, 1);
    }
    if (Rang == 0) {
        Rang = 1;
        store.WriteFloat(key.rang, 1);
    }

    host::SpriteBank& bank = Sprites();
    if (Lvl == kTopLevel) Paint(StarLvl, bank, "StarLvlMAX");
    if (const RankRow* rank = RankAt(Rang)) {
        // A rank row without a trophy band leaves the earlier MaxTrofei in place.
        if (rank->trophies) MaxTrofei = *rank->trophies;
        Paint(RangImg, bank, rank->badge);
    }
    if (std::optional<LevelStep> step = LevelStepAt(Lvl)) {
        MaxOpet = step->powerPoints;
        m_needLookedUp = true;
    }

    // The float nearest 0.1 is about 0.1000000015 as a double, so a rate of exactly one tenth is
    // still shown.
    Show(Ajeton, static_cast<double>(Jeton) >= 0.1);
    Show(Amani, static_cast<double>(Mani) >= 0.1);
    Show(Agems, static_cast<double>(Gems) >= 0.1);

    if (Lvl <= kTopBoughtLevel - 1) {
        Show(Aopet, true);
        Show(AmaxLvlTxt, false);
        // The need was looked up just above, so it belongs to this frame's level. Equality counts
        // as ready: 30 of 30 is ready, 29 of 30 is still collecting.
        Paint(SOpet, bank, RealOpet >= MaxOpet ? kBarReady : kBarCollecting);
    } else {
        Show(AmaxLvlTxt, true);
        Show(Aopet, false);
    }

    // Written on every unlocked step, so any level other than kTopBoughtLevel, higher ones
    // included, clears the flag.
    store.WriteFloat(key.star, Lvl == kTopBoughtLevel ? 1.0f : 0.0f);
}

void FrayersID::FollowUnlockOnList() {
    if (!Nav || Nav->NavigationInt != kCharacterList) return;
    // Block 0 shows Frays for an unlocked character and hides it for a locked one; Block 1 hides
    // it once unlocked. Other combinations leave it alone.
    if (Block == 0) {
        if (ActivFray == 1) Show(Frays, true);
        if (ActivFray == 0) Show(Frays, false);
    } else if (Block == 1 && ActivFray == 1) {
        Show(Frays, false);
    }
}

void FrayersID::StatsFrays() {
    if (!Stats) return;
    // InforFrayers::Update looks the character up by both values together, so they must be written
    // as a pair.
    Stats->Rage = Rage;
    Stats->FrayID = FrayID;
}

}  // namespace game
