/*
 * Fills the three labels of the box information screen: title, description and list of chances.
 * Each step turns the language setting into 1 or 2, then uses the navigation's box number to
 * choose the texts. Both chance lists go through one shared joiner, which pairs a table of labels
 * with a function that returns the number for each index. Boxes up to 3 share one set of
 * percentages, while box 4 has its own table.
 */
#include "box/localBoxInfor.h"

#include <array>
#include <string_view>

#include "box/CapsuleChances.h"
#include "box/ShansVapodaniy.h"
#include "core/GlobalLocal.h"
#include "host/NumberFormat.h"
#include "host/Text.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(localBoxInfor, Navig, Local, Proz, Lain, Inform1, Inform2, Rrandom)
HOST_DEFINE_NO_HANDLERS(localBoxInfor)

namespace {

// One line of a chances list: its label in each language and the run of spaces before it. The
// labels have a fixed width on screen, so each run wraps the next entry onto a line of its own.
struct Entry {
    std::string_view ru;
    int spacesRu;
    std::string_view en;
    int spacesEn;
};

// Labels and numbers are matched by index alone, so this order must stay the same as the values
// array in BoxChancesText. The first entry has no spaces because no entry comes before it. Each
// label opens a colour tag that Join closes.
constexpr std::array<Entry, 7> kBoxEntries{{
    {"Очки силы и монеты: <COLOR=#cacfd3>", 0, "Power points + Coins: <COLOR=#cacfd3>", 0},
    {"Редкий боец: <COLOR=#cacfd3>", 25, "Rare frayer: <COLOR=#cacfd3>", 22},
    {"Сверхредкий боец: <COLOR=#cacfd3>", 34, "Super rare frayer: <COLOR=#cacfd3>", 32},
    {"Эпический боец: <COLOR=#cacfd3>", 28, "Epic frayer: <COLOR=#cacfd3>", 25},
    {"Мифический боец: <COLOR=#cacfd3>", 31, "Mythic frayer: <COLOR=#cacfd3>", 32},
    {"Легендарный боец: <COLOR=#cacfd3>", 28, "Legendary frayer: <COLOR=#cacfd3>", 28},
    {"Звездная сила: <COLOR=#cacfd3>", 24, "Star power: <COLOR=#cacfd3>", 22},
}};

// In the order of the capsule outcomes 1..7, as kCapsuleChances.
constexpr std::array<Entry, 7> kCapsuleEntries{{
    {"Ящик: <COLOR=#cacfd3>", 0, "Box: <COLOR=#cacfd3>", 0},
    {"Большой ящик: <COLOR=#cacfd3>", 76, "Big box: <COLOR=#cacfd3>", 76},
    {"Мегаящик: <COLOR=#cacfd3>", 68, "Mega box: <COLOR=#cacfd3>", 72},
    {"Монеты: <COLOR=#cacfd3>", 73, "Coins: <COLOR=#cacfd3>", 72},
    {"Кристаллы: <COLOR=#cacfd3>", 74, "Gem: <COLOR=#cacfd3>", 74},
    {"Удвоитель жетонов: <COLOR=#cacfd3>", 72, "Token doubler: <COLOR=#cacfd3>", 77},
    {"Очки силы: <COLOR=#cacfd3>", 63, "Power points: <COLOR=#cacfd3>", 66},
}};

// Value is called with the entry's index and returns the number as text, which lets float and
// whole percentages share this loop. Entry 1 in English becomes 22 spaces, the label, the number,
// then the closing tag and a percent sign, which therefore stays outside the colour.
template <class Value>
std::string Join(int language, const std::array<Entry, 7>& entries, Value value) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        out.append(static_cast<size_t>(language == 1 ? e.spacesRu : e.spacesEn), ' ');
        out += language == 1 ? e.ru : e.en;
        out += value(i);
        out += "</COLOR>%";
    }
    return out;
}

struct Description {
    std::string_view ru;
    std::string_view en;
};

// Indexed by BoxId - 1: the first three rows are the boxes, the fourth is the capsule.
constexpr std::array<Description, 4> kDescriptions{{
    {"Это обычный Ящик, который может содержать в себе Монеты, Кристаллы, Очки силы и новых Бойцов. Шансы "
     "получения наград фиксированы, в то время как шанс получения бойца зависит от значения твоей Удачи.",
     "This is a standard Box that can contain Coins, Gems, power points, and new Frayers. The chances of getting "
     "rewards are fixed, while the chance of getting a new Frayer on the value of your Luck."},
    {"Открывание Большого Ящика равно открыванию 3 Ящиков, но очки силы при этом распределяются между меньшим "
     "количеством бойцов.",
     "One Big Box gives you rewerds simliar to opening three Fray Boxes. However, the Power Points are distributed "
     "among fewer Frayers."},
    {"Открывание Мегаящика равно открыванию 10 Ящиков, но очки силы при этом распределяются между меньшим "
     "количеством бойцов.",
     "One Mega Box gives you rewerds simliar to opening ten Fray Boxes. However, the Power Points are distributed "
     "among fewer Frayers."},
    {"Открывание Капсулы можно получить одно из перечисленных бонусов, в то время получение бонуса зависит от "
     "значение вашей Удачи:",
     "Opening the Capsule can get one of the listed bonuses, while getting the bonus depends on the value of your "
     "Luck:"},
}};

// Takes the text by value so that it can be moved into the label; a null label is skipped.
void Write(host::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

// Join treats any language other than 1 as English, so Update filters out unknown languages before
// calling this.
std::string localBoxInfor::BoxChancesText(int language, const ShansVapodaniy& c) {
    const std::array<float, 7> values{c.PowerPointsProz, c.RareFrayProz,      c.SuperFrayProz, c.EpicFrayProz,
                                      c.MythicFrayProz,  c.LegendaryFrayProz, c.StarFrayProz};
    return Join(language, kBoxEntries, [&](size_t i) { return host::FormatFixed4(values[i]); });
}

// Needs no chances object, so the capsule's list can be written even when Proz is null.
std::string localBoxInfor::CapsuleChancesText(int language) {
    return Join(language, kCapsuleEntries, [](size_t i) { return std::to_string(kCapsuleChances[i].percent); });
}

void localBoxInfor::Update() {
    if (!Local) return;
    Lain = static_cast<float>(Local->GlobLoc);
    const int language = Local->GlobLoc == 1 ? 1 : Lain == 2 ? 2 : 0;
    // With an unknown language all three labels keep their text.
    if (language == 0) return;

    // Only the title depends on the open screen; the description and the list below are written
    // whichever screen is showing.
    if (Navig && Navig->NavigationInt == kBoxInfo) Write(Inform2, language == 1 ? "СВЕДЕНИЯ О ЯЩИКЕ" : "BOX INFO");
    // Without Navig the box number is 0: the description is left alone, but the list is still
    // written, since 0 passes the box <= 3 test below.
    const int box = Navig ? Navig->BoxId : 0;
    if (box >= 1 && box <= 4) {
        const Description& d = kDescriptions[static_cast<size_t>(box - 1)];
        Write(Inform1, std::string(language == 1 ? d.ru : d.en));
    }
    if (box <= 3 && Proz) Write(Rrandom, BoxChancesText(language, *Proz));
    if (box == 4) Write(Rrandom, CapsuleChancesText(language));
}

}  // namespace game
