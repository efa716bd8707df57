/*
 * Puts the box opening's words into text labels in Russian or English. Each step first settles the
 * language, then goes through groups of labels that do not depend on each other, each behind its
 * own flag or number. The character's name and two of the reward captions are worked out from the
 * sprite an image is showing, so the pictures have to be set before the words can follow.
 */
#include "box/OpenBoxerLocal.h"

#include <array>
#include <string_view>

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/GlobalLocal.h"
#include "core/Roster.h"

namespace game {

HOST_DEFINE_FIELDS(OpenBoxerLocal, opBox, Global, NameActiv, FrayIcon, NameFray, IdRars, NameRars, UNLOC, RewardIcon,
                   RewardPointActiv, Rewards, RewardsTOY, PokRewer, PokazRewars, CapBool, CapText)
HOST_DEFINE_NO_HANDLERS(OpenBoxerLocal)

namespace {

struct Pair {
    std::string_view ru;
    std::string_view en;
};

// Captions by IdRars 1..5; 6 depends on the reward picture.
constexpr std::array<Pair, 5> kCaptions{{
    {"МОНЕТЫ", "COINS"},
    {"ОЧКИ СИЛЫ", "POWER POINTS"},
    {"НОВЫЙ БОЕЦ", "NEW FRAYERS"},
    {"МАКСИМАЛЬНЫЙ УРОВЕНЬ", "MAX LEVEL"},
    {"ТЫ ПОЛУЧИЛ:", "YOU GOT:"},
}};

// The capsule's outcome captions by OpenBox::Shot 1..7.
constexpr std::array<Pair, 7> kCapsule{{
    {"Ящик", "Box"},
    {"Большой ящик", "Big box"},
    {"Мегаящик", "Mega box"},
    {"Монеты", "Coins"},
    {"Кристаллы", "Gem"},
    {"Удвоитель жетонов", "Token doubler"},
    {"Очки силы", "Power points"},
}};

std::string Pick(const Pair& pair, bool russian) { return std::string(russian ? pair.ru : pair.en); }

}  // namespace

void OpenBoxerLocal::Update() {
    if (!Global) return;
    // Any language number other than 1 or 2 writes nothing and leaves the labels as they were.
    if (Global->GlobLoc == 1) Write(true);
    if (Global->GlobLoc == 2) Write(false);
}

void OpenBoxerLocal::Write(bool russian) {
    if (NameActiv) {
        // The portrait's sprite name doubles as the roster key. The index found in the keys is
        // then used on Roster(), so both lists must keep the same order. Without a match NameFray
        // keeps its old text.
        const std::string_view portrait = detail::SpriteName(FrayIcon);
        const auto& keys = RosterKeys();
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] != portrait) continue;
            const RosterEntry& who = Roster()[i];
            const DisplayName name = CharacterName(who.tier, who.number);
            detail::SetText(NameFray, std::string(russian ? name.ru : name.en));
            break;
        }
    }

    if (IdRars >= 1 && IdRars <= 5)
        detail::SetText(NameRars, Pick(kCaptions[static_cast<size_t>(IdRars - 1)], russian));
    // Type 3 fills two labels: its caption from the table above and this extra line.
    if (IdRars == 3) detail::SetText(UNLOC, russian ? "РАЗБЛОКИРОВАНА" : "UNLOCKED");
    if (IdRars == 6) {
        const std::string_view reward = detail::SpriteName(RewardIcon);
        if (reward == "all_38") detail::SetText(NameRars, russian ? "УДВОИТЕЛЬ ЖЕТОНОВ" : "TOKEN DOUBLER");
        if (reward == "Товар_9") detail::SetText(NameRars, russian ? "КРИСТАЛЛЫ" : "GEM");
    }

    if (RewardPointActiv) {
        detail::SetText(Rewards, russian ? "ОЧКИ СИЛЫ В НАГРАДУ" : "POWER POINTS REWARD");
        detail::SetText(RewardsTOY, russian ? "ВЫБЕРИ БОЙЦА КОТОРЫЙ ПОЛУЧИТ ОЧКИ СИЛЫ"
                                            : "CHOOSE A FRAYER TO RECEIVE THE POWER POINTS");
    }
    if (PokRewer) detail::SetText(PokazRewars, russian ? "Осталось наград:" : "Items remaining:");

    if (CapBool && opBox) {
        // Shot 4 reads kCapsule[3], "Coins"; a value outside 1..7 leaves CapText unchanged.
        const int shot = detail::Whole(opBox->Shot);
        if (shot >= 1 && shot <= 7) detail::SetText(CapText, Pick(kCapsule[static_cast<size_t>(shot - 1)], russian));
    }
}

}  // namespace game
