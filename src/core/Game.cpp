/*
 * Runs the main screen and the player's wallet against the saved store. Start seeds a first
 * launch; after that each Update resolves the keys it needs, sums the roster, reloads the currency
 * fields, draws the counters and last collects a box payout. Taps and payouts go through AddSaved,
 * which changes the saved value first and then the matching field. Handles belong to one store,
 * and m_keysOf records which, so the order of steps inside Update matters.
 */
#include "core/Game.h"

#include <algorithm>
#include <cmath>

#include "box/OpenBox.h"
#include "core/League.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "profile/ProfilStation.h"
#include "shell/Navigation.h"
#include "stats/PlayStats.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace game {

using widgets::SetText;

HOST_DEFINE_FIELDS(Game, PassButImg, PassIconImg, PassButSprit, TextPass, PassBut, RealTrofei, RealMani, RealJeton,
                   RealGems, RealStarJeton, AllFray, JetonTxt, JetonTxt2, StarJetonTxt, ManiTxt, GemsTxt, GemsTxt2,
                   TrofeiTxt, JetonX2Txt, Name, Opers, Reward, RewardBonus, Stas, Nav, JetonX2, LogoLoad, SmileObj,
                   LvlPassBloc, LigaIm, LigaSprit, LigaTxt, LigaObj)
HOST_DEFINE_HANDLERS(Game, Clickes)

namespace {

// A sprite list comes from the tree; a list shorter than the game expects must not crash it.
const host::Sprite* At(const std::vector<const host::Sprite*>& list, size_t index) {
    return index < list.size() ? list[index] : nullptr;
}

}  // namespace

void Game::Start() {
    if (LogoLoad) LogoLoad->SetActive(true);
    host::PrefStore& store = Store();
    if (store.ReadFloat("StartGame") == 0.0f && Nav) Nav->NavigationInt = 5;

    // The existence of this one key is the whole first-launch test.
    if (!store.Contains("НачалВоин_1Activate")) {
        // The seed opens the first starting character with a token rate of 0.1 per minute, which
        // the timed income pays out as about 0.0017 tokens a second.
        store.WriteInt("НачалВоин_1Activate", 1);
        store.WriteFloat("НачалВоин_1Jet", 0.1f);
        store.WriteFloat("Rare1", 1);
        store.WriteFloat("НачалВоин_1MaxOpet", 20);
    }
}

void Game::Update() {
    host::PrefStore& store = Store();
    // Has to run before m_keysOf takes over a new store further down: the pass button compares the
    // same field to learn that its own handle m_gold belongs to another store.
    UpdatePassButton();

    widgets::SetJoined(
        Name, {"<COLOR=#", store.ReadString(m_color.In(store)), ">", store.ReadString(m_name.In(store)), "</COLOR>"});

    // Income arrives in fractions of a unit, so the counters round down: 12.98 shows as 12. The
    // copies are taken before the reload, but an amount AddSaved has just put into a field is
    // already in them.
    const float shownJeton = std::floor(RealJeton);
    const float shownMani = std::floor(RealMani);
    const float shownGems = std::floor(RealGems);

    if (m_keysOf != &store) {
        m_activate.clear();
        m_trofei.clear();
        for (const std::string& key : RosterKeys()) {
            m_activate.push_back(store.Resolve(host::Key(key, "Activate")));
            m_trofei.push_back(store.Resolve(host::Key(key, "Trofei")));
        }
        m_keysOf = &store;
        // Any version other than the current one forces the sums below to run for the new store;
        // at version 0 the subtraction wraps round and still differs.
        m_summedAt = store.Version() - 1;
    }
    // The sums follow the store alone: added up again only once it has changed.
    if (store.Version() != m_summedAt) {
        float unlocked = 0;
        float trophies = 0;
        for (size_t i = 0; i < m_activate.size(); ++i) {
            // The saved flag is added as a number, so AllFray is a count of characters only while
            // an unlocked one is stored as 1.
            unlocked += static_cast<float>(store.ReadInt(m_activate[i]));
            trophies += store.ReadFloat(m_trofei[i]);
        }
        m_unlocked = unlocked;
        m_trophies = trophies;
        m_summedAt = store.Version();
    }
    AllFray = m_unlocked;
    // The trophy total is always derived from the characters' own keys, and UpdateLeague reads
    // this field, so it must be set first.
    RealTrofei = m_trophies;
    UpdateLeague();

    RealJeton = store.ReadFloat(m_jeton.In(store));
    RealStarJeton = store.ReadFloat(m_starJeton.In(store));
    RealMani = store.ReadFloat(m_mani.In(store));
    RealGems = store.ReadFloat(m_gems.In(store));

    m_jetonShown.Show(JetonTxt, shownJeton, host::FormatGeneral);
    m_jeton2Shown.Show(JetonTxt2, shownJeton, host::FormatGeneral);
    m_starJetonShown.Show(StarJetonTxt, RealStarJeton, host::FormatGeneral);
    m_maniShown.Show(ManiTxt, shownMani, host::FormatGeneral);
    m_gemsShown.Show(GemsTxt, shownGems, host::FormatGeneral);
    m_gems2Shown.Show(GemsTxt2, shownGems, host::FormatGeneral);
    m_trofeiShown.Show(TrofeiTxt, RealTrofei, host::FormatGeneral);

    // Only reachable with the desktop shortcuts switched on: the platform never reports the key
    // otherwise, so a stray press cannot wipe a player's progress.
    if (Input().KeyHeld(host::KeyCode::Delete)) {
        store.EraseAll();
        // The statistics are also held in memory, where erasing the store does not reach them. The
        // loop stops at the shorter of kSlots and the list.
        if (Stas)
            for (size_t slot = 0; slot < ProfilStation::kSlots && slot < Stas->StatiProgres.size(); ++slot)
                Stas->StatiProgres[slot] = 0;
    }

    TakeOverPayouts();

    const float doubler = store.ReadFloat(m_doubler.In(store));
    if (JetonX2) JetonX2->SetActive(doubler > 0);
    m_doublerShown.Show(JetonX2Txt, doubler, host::FormatGeneral);
}

void Game::UpdatePassButton() {
    host::PrefStore& store = Store();
    const int season = store.ReadInt(m_season.In(store));
    // The key contains the season, so season 3 reads "FrayPass3Gold". The handle is resolved again
    // when the season or the store changes, and otherwise reused every frame.
    if (m_keysOf != &store || m_gold == host::PrefStore::Handle() || season != m_goldSeason) {
        m_gold = store.Resolve(host::Key("FrayPass", season, "Gold"));
        m_goldSeason = season;
    }
    const bool bought = store.ReadInt(m_gold) != 0;
    if (PassButImg) PassButImg->sprite = At(PassButSprit, bought ? 1 : 0);

    // The level decides only opacity and whether the button reacts; the bought or not bought
    // picture above is chosen at any level.
    if (store.ReadFloat(m_lvl.In(store)) >= 5) {
        const host::Color opaque{1, 1, 1, 1};
        widgets::Tint(PassButImg, opaque);
        widgets::Tint(PassIconImg, opaque);
        if (TextPass) TextPass->color = opaque;
        if (LvlPassBloc) LvlPassBloc->SetActive(false);
        if (PassBut) PassBut->interactable = true;
    } else {
        const host::Color faded{1, 1, 1, 0.7f};
        widgets::Tint(PassButImg, faded);
        widgets::Tint(PassIconImg, faded);
        if (TextPass) TextPass->color = faded;
        if (PassBut) PassBut->interactable = false;
    }
}

// The 500 here equals the first threshold in LeagueFor, below which there is no badge: the node is
// hidden and the picture and text stay as they were. A total of 1300 falls in the band from 1000,
// giving picture 1 and sub-level "II".
void Game::UpdateLeague() {
    if (LigaObj) LigaObj->SetActive(RealTrofei >= 500);
    std::optional<LeagueBadge> badge = LeagueFor(RealTrofei);
    if (!badge) return;
    if (LigaIm) LigaIm->sprite = At(LigaSprit, static_cast<size_t>(badge->index));
    SetText(LigaTxt, std::string(badge->subLevel));
}

// Coins from a box wait in Opers->Gold until OpBox is back at 0. Clearing Gold right after the
// credit keeps the next frame from paying it again.
void Game::TakeOverPayouts() {
    if (Opers && Opers->Gold > 0 && Opers->OpBox == 0) {
        AddSaved("RealMani", Opers->Gold);
        Opers->Gold = 0;
    }
}

// Starts from the saved value, not from the field, which may be older. If the sum is not finite,
// nothing is written and the unchanged saved value is returned. A key that matches none of the
// four fields is still saved.
float Game::AddSaved(std::string_view key, float amount) {
    host::PrefStore& store = Store();
    const float value = store.ReadFloat(key) + amount;
    // Only a wallet far beyond any play could overflow; it stays as it was rather than become an
    // infinity that no later purchase could ever be judged against.
    if (!std::isfinite(value)) return store.ReadFloat(key);
    store.WriteFloat(key, value);
    if (key == "RealMani") RealMani = value;
    if (key == "RealGems") RealGems = value;
    if (key == "RealJeton") RealJeton = value;
    if (key == "RealStarJeton") RealStarJeton = value;
    return value;
}

// The doubler counts the taps it has left: at 2, two taps pay 2 tokens each and the third pays 1.
// AddSaved touches only the wallet, so the statistic is booked separately and its amount must
// match.
void Game::Clickes() {
    host::PrefStore& store = Store();
    stats::AddTap(store);
    const float doubler = store.ReadFloat("2xJeton");
    if (doubler > 0) {
        ProfilStation::AddStatistic(Stas, Stat::TokensEarned, 2);
        // A doubler of a fraction of a tap (a bonus of 0.5, say) still pays one doubled tap, and
        // ends at 0, not below it.
        store.WriteFloat("2xJeton", std::max(0.0f, doubler - 1));
        AddSaved("RealJeton", 2);
    } else {
        ProfilStation::AddStatistic(Stas, Stat::TokensEarned, 1);
        AddSaved("RealJeton", 1);
    }
}

}  // namespace game
