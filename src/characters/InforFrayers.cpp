#include "characters/InforFrayers.h"

#include "characters/CharacterTables.h"
#include "characters/TimeResurcesFray.h"
#include "core/Game.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"

namespace game {

HOST_DEFINE_FIELDS(InforFrayers, Rage, FrayID, JetonObject, ManiObject, GemsObject, ButtUpObject, ButtTrofeiObject,
                   MinTrofeiObject, MaxTrofeiObject, MinOpetObject, MaxOpetObject, Times, Strofui, Sopet, Game,
                   TrofiButton, OpetButton, NaimFrayers, RangTxt, BuiTroofiTxt, UpgraidTxt, TipFrayersTxt, LvlTxt,
                   JetonTxt, ManiTxt, GemsTxt, MaxTrofeiTxt, TrofeiTxt, MaxOpetTxt, OpetTxt, LvlRangTxt, BuiManiTxt,
                   ManTxt, _TrofeiTxt, _OpetTxt, _ManiUpTxt, IconFrayllers, FonsRage, StarIcon, RangImg, ManImg,
                   SckalaOpet, Lvl, Rang, Audio, RankUp, Jeton, Mani, Gems, Trofei, MaxTrofei, Opet, MaxOpet,
                   MaxTrofiNewRang, LvlTrofei, UpgraidLvlMani)
HOST_DEFINE_HANDLERS(InforFrayers, BuiTrofei, BuiUpgraid)

using namespace widgets;

namespace {

constexpr host::Color kWhite{1, 1, 1, 1};
constexpr host::Color kHalfWhite{1, 1, 1, 0.5f};
constexpr host::Color kRed{1, 0.031f, 0.1355f, 1};
constexpr host::Color kHalfRed{1, 0.031f, 0.1355f, 0.5f};

}  // namespace

void InforFrayers::Update() {
    host::PrefStore& store = Store();
    host::SpriteBank& bank = Sprites();
    if (const TierInfo* tier = Tier(Rage)) {
        if (IsCharacter(Rage, FrayID)) Paint(IconFrayllers, bank, RosterKeyRef(Rage, FrayID));
        Paint(FonsRage, bank, tier->fullFrameSprite);
    }
    if (std::optional<Income> income = IncomeAt(Rage, Lvl)) {
        Jeton = income->tokens;
        Mani = income->coins;
        Gems = income->gems;
    }

    // Without a portrait there is no key prefix, and an empty one would name the player's own
    // "Lvl" and "Opet": show nothing rather than touch those. The name lives in the sprite bank.
    const std::string_view key = SpriteName(IconFrayllers);
    if (key.empty()) return;
    Lvl = store.ReadFloat(host::Key(key, "Lvl"));
    Rang = store.ReadFloat(host::Key(key, "Rang"));
    Trofei = store.ReadFloat(host::Key(key, "Trofei"));
    LvlTrofei = store.ReadFloat(host::Key(key, "LvlTrofei"));
    Opet = store.ReadFloat(host::Key(key, "RealOpet"));

    if (Lvl <= kTopBoughtLevel) Paint(StarIcon, bank, "StarLvl");
    if (Lvl == kTopLevel) Paint(StarIcon, bank, "StarLvlMAX");

    Show(JetonObject, Jeton >= 0.1f);
    Show(ManiObject, Mani >= 0.1f);
    Show(GemsObject, Gems >= 0.1f);

    if (const RankRow* rank = RankAt(Rang)) {
        if (rank->trophies) MaxTrofei = *rank->trophies;
        Paint(RangImg, bank, rank->badge);
        MaxTrofiNewRang = rank->nextAt;
    }
    if (std::optional<LevelStep> step = LevelStepAt(Lvl)) {
        MaxOpet = step->powerPoints;
        UpgraidLvlMani = step->coins;
        m_pricedLevel = Lvl;
    }

    SetText(LvlTxt, host::FormatGeneral(Lvl));
    SetText(JetonTxt, host::FormatRate(Jeton));
    SetText(ManiTxt, host::FormatRate(Mani));
    SetText(GemsTxt, host::FormatRate(Gems));
    SetText(LvlRangTxt, host::FormatGeneral(Rang));
    SetText(TrofeiTxt, host::FormatGeneral(Trofei));
    SetText(MaxTrofeiTxt, host::FormatGeneral(MaxTrofiNewRang));
    SetText(MaxOpetTxt, host::FormatGeneral(MaxOpet));
    SetText(OpetTxt, host::FormatGeneral(Opet));
    SetText(_ManiUpTxt, host::FormatGeneral(UpgraidLvlMani));
    SetText(BuiManiTxt, host::FormatGeneral(Rang));

    if (Rang <= kTopRank - 1) Fill(Strofui, LvlTrofei, MaxTrofei);
    if (Lvl <= kTopBoughtLevel - 1) Fill(Sopet, Opet, MaxOpet);

    const float coins = Game ? Game->RealMani : 0.0f;
    UpdateTrophyButton(coins);
    UpdateUpgradeButton(coins);
    RankUpOnce(key);

    const bool maxLevel = Lvl >= kTopBoughtLevel;
    Show(ButtUpObject, !maxLevel);
    Show(MinOpetObject, !maxLevel);
    Show(MaxOpetObject, !maxLevel);
    if (maxLevel) {
        Fill(Sopet, 1, 1);
        Paint(SckalaOpet, bank, kBarFinal);
    }

    const bool maxRank = Rang == kTopRank;
    Show(ButtTrofeiObject, !maxRank);
    Show(MinTrofeiObject, !maxRank);
    Show(MaxTrofeiObject, !maxRank);
    if (maxRank) Fill(Strofui, 1, 1);
}

void InforFrayers::UpdateTrophyButton(float coins) {
    // The coins must exceed the price; paying the last coin is not offered.
    const bool canPay = coins > Rang;
    if (TrofiButton) TrofiButton->enabled = canPay;
    Tint(BuiManiTxt, canPay ? kWhite : kRed);
}

void InforFrayers::UpdateUpgradeButton(float coins) {
    std::string_view fill = kBarReady;
    if (Opet <= MaxOpet - 1) {
        Tint(UpgraidTxt, kHalfWhite);
        Tint(ManImg, kHalfWhite);
        if (OpetButton) {
            OpetButton->interactable = false;
            OpetButton->enabled = true;
        }
        // Less than one coin short leaves the price as it was.
        if (coins <= UpgraidLvlMani - 1) Tint(ManTxt, kHalfRed);
        if (coins >= UpgraidLvlMani) Tint(ManTxt, kHalfWhite);
        fill = kBarCollecting;
    } else if (Opet >= MaxOpet && coins < UpgraidLvlMani) {
        Tint(ManTxt, kRed);
        Tint(UpgraidTxt, kWhite);
        Tint(ManImg, kWhite);
        if (OpetButton) {
            OpetButton->interactable = true;
            OpetButton->enabled = false;
        }
    } else {
        Tint(UpgraidTxt, kWhite);
        Tint(ManTxt, kWhite);
        Tint(ManImg, kWhite);
        if (OpetButton) {
            OpetButton->interactable = true;
            OpetButton->enabled = true;
        }
    }
    if (Lvl <= kTopBoughtLevel - 1) Paint(SckalaOpet, Sprites(), fill);
}

void InforFrayers::RankUpOnce(std::string_view key) {
    // Rank 35 is the last: its trophy band is never looked up, so the band left in MaxTrofei (0
    // when the view opens on a rank-35 character) must not raise it further.
    if (Rang >= kTopRank) return;
    if (!(LvlTrofei >= MaxTrofei && Trofei <= kMostTrophies)) return;
    Rang += 1;
    if (Audio) Audio->PlayOneShot(RankUp);
    LvlTrofei -= MaxTrofei;
    host::PrefStore& store = Store();
    store.WriteFloat(host::Key(key, "LvlTrofei"), LvlTrofei);
    store.WriteFloat(host::Key(key, "Rang"), Rang);
}

void InforFrayers::BuiTrofei() {
    if (Trofei > kMostTrophies - 1) return;
    // The button is disabled when the player cannot pay, but several taps can reach it before the
    // next frame step re-judges it; none of them may spend coins the player does not have.
    // The coins are judged and taken from the saved key, not from Game's field: a handler runs
    // before Game reloads it, so the field misses the income credited since the last frame.
    host::PrefStore& store = Store();
    if (!Game || !(store.ReadFloat("RealMani") > Rang)) return;
    const std::string key(SpriteName(IconFrayllers));
    if (key.empty()) return;
    // Likewise the character's own keys: the fields are those of the last frame step.
    Trofei = store.ReadFloat(host::Key(key, "Trofei")) + 1;
    LvlTrofei = store.ReadFloat(host::Key(key, "LvlTrofei")) + 1;
    store.WriteFloat(host::Key(key, "Trofei"), Trofei);
    store.WriteFloat(host::Key(key, "LvlTrofei"), LvlTrofei);
    Game->AddSaved("RealMani", -Rang);
}

void InforFrayers::BuiUpgraid() {
    if (Lvl > kTopBoughtLevel - 1) return;
    // As for trophies: the button state is a frame old, so the handler checks the price itself,
    // and only once per frame step (the prices in the fields belong to the level they were read at).
    host::PrefStore& store = Store();
    if (!Game || Lvl != m_pricedLevel || Opet < MaxOpet || !(store.ReadFloat("RealMani") >= UpgraidLvlMani)) return;
    const std::string key(SpriteName(IconFrayllers));
    if (key.empty()) return;
    // Power points counted in since the last frame step are in the key, not yet in the field.
    Opet = store.ReadFloat(host::Key(key, "RealOpet")) - MaxOpet;
    Lvl += 1;
    store.WriteFloat("Opet", store.ReadFloat("Opet") + 2);
    store.WriteFloat(host::Key(key, "Lvl"), Lvl);
    store.WriteFloat(host::Key(key, "RealOpet"), Opet);
    Game->AddSaved("RealMani", -UpgraidLvlMani);
    if (Times) Times->StopCorutine = 1;
}

}  // namespace game
