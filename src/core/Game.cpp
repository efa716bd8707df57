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
        store.WriteInt("НачалВоин_1Activate", 1);
        store.WriteFloat("НачалВоин_1Jet", 0.1f);
        store.WriteFloat("Rare1", 1);
        store.WriteFloat("НачалВоин_1MaxOpet", 20);
    }
}

void Game::Update() {
    host::PrefStore& store = Store();
    UpdatePassButton();

    widgets::SetJoined(Name,
                       {"<COLOR=#", store.ReadString("ColorName"), ">", store.ReadString("PlayerName"), "</COLOR>"});

    const float shownJeton = std::floor(RealJeton);
    const float shownMani = std::floor(RealMani);
    const float shownGems = std::floor(RealGems);

    float unlocked = 0;
    float trophies = 0;
    if (m_keysOf != &store) {
        m_activate.clear();
        m_trofei.clear();
        for (const std::string& key : RosterKeys()) {
            m_activate.push_back(store.Resolve(host::Key(key, "Activate")));
            m_trofei.push_back(store.Resolve(host::Key(key, "Trofei")));
        }
        m_keysOf = &store;
    }
    for (size_t i = 0; i < m_activate.size(); ++i) {
        unlocked += static_cast<float>(store.ReadInt(m_activate[i]));
        trophies += store.ReadFloat(m_trofei[i]);
    }
    AllFray = unlocked;
    RealTrofei = trophies;
    UpdateLeague();

    RealJeton = store.ReadFloat("RealJeton");
    RealStarJeton = store.ReadFloat("RealStarJeton");
    RealMani = store.ReadFloat("RealMani");
    RealGems = store.ReadFloat("RealGems");

    SetText(JetonTxt, host::FormatGeneral(shownJeton));
    SetText(JetonTxt2, host::FormatGeneral(shownJeton));
    SetText(StarJetonTxt, host::FormatGeneral(RealStarJeton));
    SetText(ManiTxt, host::FormatGeneral(shownMani));
    SetText(GemsTxt, host::FormatGeneral(shownGems));
    SetText(GemsTxt2, host::FormatGeneral(shownGems));
    SetText(TrofeiTxt, host::FormatGeneral(RealTrofei));

    // Only reachable with the desktop shortcuts switched on: the platform never reports the key
    // otherwise, so a stray press cannot wipe a player's progress.
    if (Input().KeyHeld(host::KeyCode::Delete)) {
        store.EraseAll();
        if (Stas)
            for (size_t slot = 0; slot < ProfilStation::kSlots && slot < Stas->StatiProgres.size(); ++slot)
                Stas->StatiProgres[slot] = 0;
    }

    TakeOverPayouts();

    const float doubler = store.ReadFloat("2xJeton");
    if (JetonX2) JetonX2->SetActive(doubler > 0);
    SetText(JetonX2Txt, host::FormatGeneral(doubler));
}

void Game::UpdatePassButton() {
    host::PrefStore& store = Store();
    const int season = store.ReadInt("LvlFrayPass");
    const bool bought = store.ReadInt(host::Key("FrayPass", season, "Gold")) != 0;
    if (PassButImg) PassButImg->sprite = At(PassButSprit, bought ? 1 : 0);

    if (store.ReadFloat("Lvl") >= 5) {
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

void Game::UpdateLeague() {
    if (LigaObj) LigaObj->SetActive(RealTrofei >= 500);
    std::optional<LeagueBadge> badge = LeagueFor(RealTrofei);
    if (!badge) return;
    if (LigaIm) LigaIm->sprite = At(LigaSprit, static_cast<size_t>(badge->index));
    SetText(LigaTxt, std::string(badge->subLevel));
}

void Game::TakeOverPayouts() {
    if (Opers && Opers->Gold > 0 && Opers->OpBox == 0) {
        AddSaved("RealMani", Opers->Gold);
        Opers->Gold = 0;
    }
}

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
