/*
 * Writes the labels of the pass in Russian or English. Update takes one of two paths by StadFray.
 * The screen path builds its texts from the saved season and coin values on each call. The cell
 * path first finds the FrayPassPoint on its own node and the two caption labels, then goes through
 * Cell, which calls Compose only when the rewards, the season or the language differ from the
 * cached ones. SpashPassGold stands apart from this and only turns its own node.
 */
#include "pass/FrayPassLocal.h"

#include <array>
#include <cmath>
#include <string>

#include "core/GlobalLocal.h"
#include "core/Roster.h"
#include "core/Widgets.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "pass/FrayPassPoint.h"
#include "pass/PassTables.h"

namespace game {

HOST_DEFINE_FIELDS(FrayPassLocal, Loc, PassBR, TxtNameFree, TxtNamePass, PanelNextLvlGem, PanelNextLvlGem1,
                   PanelByuFrayPass, PanelByuFrayPass1, PanelByuFrayPass2, PanelByuFray1Pass2, LvlFrayPass,
                   NameFrayPass, FreePass, FrayPassActiv, Warning, Warning1, WarningBuy1, WarningBuy2, StadFray)
HOST_DEFINE_NO_HANDLERS(FrayPassLocal)

HOST_DEFINE_FIELDS(SpashPassGold, spash)
HOST_DEFINE_NO_HANDLERS(SpashPassGold)

namespace {

using Words = FrayPassLocal::Words;

// Each season is named after its chromatic character, who waits on cell 60.
constexpr std::array<Words, pass::kSeasons> kSeasonTitles{{
    {"ГРАНИ СВЕТА", "FACETS OF LIGHT"},
    {"ЗВЁЗДНАЯ ОХОТА", "STARDUST PROWL"},
    {"ОПАЛОВЫЙ ТРОН", "THE OPAL THRONE"},
    {"МАСКАРАД ЦВЕТОВ", "COLOUR MASQUERADE"},
}};

// The reward kind itself is the index, so the order must follow the kinds from kBox to kCapsule,
// and Compose checks that range before it reads the table.
constexpr std::array<Words, 4> kBoxKinds{{
    {"ЯЩИК", "BOX"},
    {"БОЛЬШОЙ ЯЩИК", "BIG BOX"},
    {"МЕГАЯЩИК", "MEGA BOX"},
    {"КАПСУЛА", "CAPSULE"},
}};

void Set(host::Text* label, std::string_view text) { widgets::SetText(label, text); }

void Set(host::Text* label, Words words, bool russian) { Set(label, russian ? words.ru : words.en); }

}  // namespace

// The views point at string literals, so a caller may keep the result for as long as it likes.
FrayPassLocal::Words FrayPassLocal::SeasonTitle(int season) {
    return kSeasonTitles[static_cast<size_t>(pass::ClampSeason(season))];
}

void FrayPassLocal::Update() {
    const int language = Loc ? Loc->GlobLoc : 0;
    if (StadFray) {
        if (language == 1 || language == 2) Screen(language == 1);
        return;
    }
    // The lookup comes before the language check and repeats each frame until the node has a
    // FrayPassPoint. Once PassBR is set it is not tried again: a caption missing at that moment
    // stays null, and a PassBR assigned beforehand leaves the two labels as they were assigned.
    if (!PassBR) {
        host::Node* self = node();
        PassBR = self ? self->Get<FrayPassPoint>() : nullptr;
        if (!PassBR) return;
        const std::string name = FrayPassPoint::CellName(PassBR->LvlReward);
        host::Node* free = self->Find(name + "Free/Text");
        host::Node* paid = self->Find(name + "Pass/Text");
        TxtNameFree = free ? free->Get<host::Text>() : nullptr;
        TxtNamePass = paid ? paid->Get<host::Text>() : nullptr;
    }
    if (language == 1 || language == 2) Cell(language == 1);
}

void FrayPassLocal::Cell(bool russian) {
    const FrayPassPoint& cell = *PassBR;
    const int season = pass::ClampSeason(cell.LvlFrayPass);  // the cell's copy of this frame
    // The captions are composed again only when what they name changed; the labels are written
    // every frame, so a caption changed from elsewhere is put right as before.
    const CellCaptions::Named named{
        cell.TipRewardFree, cell.RewardValueFree, cell.TipRewardPass, cell.RewardValuePass, season, russian};
    // The flag matters on the first frame: a default Named equals a cell with kind 0, amount 0 and
    // season 0 in English, which would pass for captions already composed.
    if (!m_captions.valid || !(m_captions.named == named)) {
        m_captions.valid = true;
        m_captions.named = named;
        Compose(m_captions);
    }
    // A reward without a caption leaves the label's text alone rather than clearing it.
    if (m_captions.hasFree) Set(TxtNameFree, m_captions.free);
    if (m_captions.hasPaid) Set(TxtNamePass, m_captions.paid);
}

void FrayPassLocal::Compose(CellCaptions& captions) {
    const CellCaptions::Named& n = captions.named;
    const bool russian = n.russian;
    auto box = [russian](int kind) {
        const Words words = kBoxKinds[static_cast<size_t>(kind)];
        return std::string(russian ? words.ru : words.en);
    };
    captions.hasFree = true;
    // A box kind shows its name and a higher kind its amount, so a capsule reads CAPSULE and a
    // later kind with freeValue 50 reads 50.
    if (n.free >= pass::kBox && n.free <= pass::kCapsule)
        captions.free = box(n.free);
    else if (n.free > pass::kCapsule)
        captions.free = std::to_string(n.freeValue);
    else
        captions.hasFree = false;

    const int paid = n.paid;
    const int season = n.season;
    captions.hasPaid = true;
    if (paid >= pass::kBox && paid <= pass::kCapsule) {
        captions.paid = box(paid);
    } else if (paid >= pass::kCoins && paid <= pass::kDoubler) {
        captions.paid = std::to_string(n.paidValue);
    } else if (paid == pass::kSeasonCharacter) {
        // Seasons count from 0 and these characters from 1, so season 2 names character 3, the
        // same pair that FrayPassPoint::HandOver delivers.
        const DisplayName name = CharacterName(7, season + 1);
        captions.paid = std::string(russian ? name.ru : name.en);
    } else if (paid == pass::kSeasonEnd) {
        // The season shown to the player is season + 1, so the next one is season + 2: season 0
        // gives "GO TO 2 LVL", while season 3, the last, gives "SOON 5 LVL".
        const std::string next = std::to_string(season + 2);
        if (season <= pass::kSeasons - 2)
            captions.paid = russian ? "ВПЕРЕД НА " + next + " УР." : "GO TO " + next + " LVL";
        else
            captions.paid = russian ? next + " УР. СКОРО" : "SOON " + next + " LVL";
    } else {
        captions.hasPaid = false;
    }
}

void FrayPassLocal::Screen(bool russian) {
    const host::PrefStore& store = Store();
    const int season = pass::ClampSeason(store.ReadInt("LvlFrayPass"));
    const std::string bundle = std::to_string(store.ReadInt("BustFrayPass"));
    // Widened before the subtraction, since the difference of two saved ints can leave the int
    // range, as 2147483647 - (-1) does.
    const std::string missing = std::to_string(static_cast<long long>(store.ReadInt("PassCoinMax")) -
                                               static_cast<long long>(store.ReadInt("PassCoin")));
    const std::string shown = std::to_string(season + 1);
    auto pick = [russian](std::string_view ru, std::string_view en) { return russian ? ru : en; };
    using widgets::SetJoined;

    if (russian)
        SetJoined(LvlFrayPass, {shown, "-Й УРОВЕНЬ"});
    else
        SetJoined(LvlFrayPass, {"LEVEL ", shown});
    Set(FreePass, pick("БЕСПЛАТНО", "FREE"));
    Set(FrayPassActiv, pick("АКТИВИРОВАТЬ", "ACTIVATE"));
    Set(PanelNextLvlGem, pick("ПРОЙТИ УРОВЕНЬ?", "ADVANCE TIER?"));
    if (russian)
        SetJoined(PanelNextLvlGem1, {"Купить ", missing, " PassCoin и перейти на следующий уровень"});
    else
        SetJoined(PanelNextLvlGem1, {"Bui ", missing, " PassCoin and advance to the next Tier?"});
    Set(PanelByuFrayPass, pick("КУПИТЬ FRAY PASS", "GET FRAY PASS!"));
    Set(PanelByuFrayPass1, pick("Разблокируй награды FRAY PASS", "Unlock FRAY PASS Rewards"));
    if (russian)
        SetJoined(PanelByuFrayPass2, {"FRAY PASS + УРОВНИ (", bundle, ")"});
    else
        SetJoined(PanelByuFrayPass2, {"FRAY PASS ", bundle, " TIERS"});
    Set(PanelByuFray1Pass2, pick("НАБОР FRAY PASS", "FRAY PASS BUNDLE"));
    Set(Warning, pick("ПОДТВЕРДИТЬ?", "CONFIRM?"));
    Set(Warning1, pick("Не все награды были собраны !", "Not all rewards were collected !"));
    Set(WarningBuy1, pick("ПЕРЕЙТИ К НАГРАДЕ", "GO TO REWARD"));
    Set(WarningBuy2, pick("ПОДТВЕРДИТЬ", "CONFIRM"));
    Set(NameFrayPass, SeasonTitle(season), russian);
}

void SpashPassGold::Update() {
    host::Node* self = node();
    // When Reduced holds, the node keeps the angle it has and is not turned back to 0.
    if (!self || m_choice.Reduced(Store())) return;
    // The factors come to -8.1 and 5.1 for each unit of DeltaTime, so the two kinds turn opposite
    // ways at different speeds; any other spash stands still.
    if (spash == 0) self->rotation += DeltaTime() * -3 * 2.7f;
    if (spash == 1) self->rotation += DeltaTime() * 3 * 1.7f;
    self->rotation = std::fmod(self->rotation, 360.0f);  // a long session must not lose precision
}

}  // namespace game
