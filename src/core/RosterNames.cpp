#include "core/Roster.h"

#include <cstddef>

namespace game {

namespace {

struct NameRow {
    int tier;
    int number;
    DisplayName name;
};

// Legendary and chromatic names are shown in capitals; the rest in ordinary case.
constexpr NameRow kNames[] = {
    // Tier 1: starting
    {1, 1, {"Фингал", "Shiner"}},    // street kid, backwards red cap, purple black eye, gap-tooth grin
    {1, 2, {"Кнопка", "Pip"}},       // girl, purple pigtails, teal headband, freckles
    {1, 3, {"Болтик", "Rivet"}},     // boxy steel robot, antenna bulb, dented corner, screen eyes
    {1, 4, {"Царапка", "Scratch"}},  // orange tabby cat, torn ear, brow scar, teal bandana
    {1, 5, {"Бутуз", "Chomp"}},      // bulldog pup, spiked red collar, underbite fangs
    {1, 6, {"Квак", "Croak"}},       // frog, dented tin bucket for a helmet, yellow raincoat
    {1, 7, {"Снежок", "Flurry"}},    // grumpy kid, striped bobble beanie, long red scarf
    {1, 8, {"Шныра", "Swipe"}},      // raccoon, bandit mask, orange hoodie, sly fang grin
    {1, 9, {"Ёрш", "Bristle"}},      // punk kid, tall green mohawk, gold ear studs, black jacket
    {1, 10, {"Бачок", "Clatter"}},   // trash-can robot, tilted lid, one orange lens eye
    {1, 11, {"Пухляш", "Puff"}},     // hamster, stuffed cheeks, red sweatband, buck teeth
    // Tier 2: rare
    {2, 1, {"Плут", "Rascal"}},       // red fox, purple headband with flying tails, wink
    {2, 2, {"Хук", "Haymaker"}},      // boxer girl, big afro, red headguard, gloves up
    {2, 3, {"Козырь", "Ace"}},        // stubborn goat, curled horns, tuft beard, brass bell
    {2, 4, {"Штопор", "Corkscrew"}},  // aviator kid, leather cap, big goggles, flying scarf
    // Tier 3: super rare
    {3, 1, {"Топтыгин", "Rumble"}},    // brown bear in a blue wrestler mask with gold flames
    {3, 2, {"Зубастик", "Fintooth"}},  // kid in a blue shark hood with a fin and felt teeth
    {3, 3, {"Клинок", "Edge"}},        // swordkid, topknot, steel forehead plate, cheek scar
    {3, 4, {"Сыч", "Hoot"}},           // purple owl, round gold glasses, pink scarf
    {3, 5, {"Децибел", "Decibel"}},    // DJ robot, huge headphones, visor face, speaker chest
    // Tier 4: epic
    {4, 1, {"Латник", "Bulwark"}},   // young knight, round helm with visor up, red plume
    {4, 2, {"Вьюга", "Gale"}},       // shield-maiden, horned helm, golden braids, war paint
    {4, 3, {"Косой", "Patch"}},      // pirate rabbit, tricorn, eyepatch, gold hoop, red coat
    {4, 4, {"Искра", "Zap"}},        // electric kid, spiky yellow hair, lightning cheek mark
    {4, 5, {"Кипяток", "Simmer"}},   // hot-tempered teapot, lid hat, curled spout, steam curls
    {4, 6, {"Мухомор", "Spotcap"}},  // mushroom wizard, red spotted cap, long white beard
    // Tier 5: mythic
    {5, 1, {"Дракоша", "Scorch"}},  // red dragon whelp, swept horns, cheek frills, flame aura
    {5, 2, {"Сугроб", "Drift"}},    // shaggy yeti, ice-blue face, crystal crown, frost aura
    {5, 3, {"Уголёк", "Cinder"}},   // charcoal fire imp, flame hair, glowing eyes, embers
    {5, 4, {"Морок", "Wisp"}},      // hooded ghost, dark void face, glowing eyes, lantern
    {5, 5, {"Прибой", "Riptide"}},  // mer-kid, fin ears, starfish and pearls, bubbles
    {5, 6, {"Валун", "Bedrock"}},   // stone golem, glowing rune cracks, mossy top with a bud
    // Tier 6: legendary
    {6, 1, {"РЫК", "ROAR"}},          // lion king, huge flame-red mane, jewelled gold crown
    {6, 2, {"ЗАРНИЦА", "SKYFIRE"}},   // firebird frayer, fan of flame feathers, gold mask
    {6, 3, {"ПОЛНОЧЬ", "MIDNIGHT"}},  // star witch, towering hat with moon buckle, lilac hair
    {6, 4, {"КОЛОСС", "MEGAFIST"}},   // white-and-gold mecha, tall V crest, red visor
    {6, 5, {"ЗЕНИТ", "ZENITH"}},      // sun queen, blazing sun-disc halo, gold circlet
    // Tier 7: chromatic
    {7, 1, {"ПРИЗМА", "PRISM"}},      // crystal knight, faceted rainbow helm, shard crown
    {7, 2, {"КОСМОКОТ", "STARPAW"}},  // cosmic cat, galaxy fur full of stars, planet ring
    {7, 3, {"ОПАЛ", "OPAL"}},         // opal dragon lord, iridescent scales, rainbow fins
    {7, 4, {"ПЕРЕЛИВ", "IRIS"}},      // rainbow chameleon, curled casque, turret eyes
};

constexpr int kTierSizes[] = {11, 4, 5, 6, 6, 5, 4};

static_assert(sizeof(kNames) / sizeof(kNames[0]) == 41, "one name per character");

// Index of the tier's first row, or -1 for a pair outside the roster.
constexpr int RowIndex(int tier, int number) {
    if (tier < 1 || tier > 7) return -1;
    if (number < 1 || number > kTierSizes[tier - 1]) return -1;
    int index = 0;
    for (int t = 1; t < tier; ++t) index += kTierSizes[t - 1];
    return index + number - 1;
}

constexpr bool TableInOrder() {
    for (int tier = 1; tier <= 7; ++tier) {
        for (int number = 1; number <= kTierSizes[tier - 1]; ++number) {
            const NameRow& row = kNames[RowIndex(tier, number)];
            if (row.tier != tier || row.number != number) return false;
            if (row.name.ru.empty() || row.name.en.empty()) return false;
        }
    }
    return true;
}

static_assert(TableInOrder(), "rows follow the roster order");

}  // namespace

DisplayName CharacterName(int tier, int number) {
    const int index = RowIndex(tier, number);
    if (index < 0) return {"", ""};
    return kNames[static_cast<std::size_t>(index)].name;
}

}  // namespace game
