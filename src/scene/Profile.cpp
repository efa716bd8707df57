// Screen 2: the profile. The player card (icon with its experience ring and level badge, the name in
// its colour, the level bar), the ways to the name editor, the name colour and the icon choice, and
// the eight lifetime statistics in two columns: boxes on the left, currencies on the right.
#include "host/Slider.h"
#include "profile/ColorName.h"
#include "profile/EditorName.h"
#include "profile/IdIcons.h"
#include "profile/LocalProfil.h"
#include "profile/ProfilStation.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

constexpr host::Color kXp = host::Rgb(0x3a8dff);
constexpr host::Color kCaption = host::Rgb(0xc9d6ff);
constexpr host::Color kTrack = host::Rgb(0x101a4a);

// The round avatar: a dark ring track, the experience ring filling clockwise over it, the chosen
// icon on a disc that opens the icon choice, and the level badge at the bottom.
void Avatar(Parts& parts, const Art& art, host::Node& card) {
    ProfilStation& stats = *parts.stats;
    host::Node& avatar = Child(card, "Аватар", {24, 32, 360, 360});
    Picture(Fill(avatar, "Дорожка"), art.Sprite("XpRingTrack"));
    host::Image& ring = Picture(Fill(avatar, "Кольцо"), art.Sprite("XpRing"));
    ring.filled = true;
    ring.fillMethod = host::FillMethod::Radial360;
    ring.fillAmount = 0;
    auto& ringBar = avatar.Add<host::Slider>();
    ringBar.fill = &ring;

    host::Node& disc = Child(avatar, "ИконкаПрофиля", {44, 44, 272, 272});
    Panel(disc, palette::kCard, 136, 6, palette::kInk);
    Press(disc, {host::Bind(*parts.nav, &Navigation::NavigatinButton, 3)});
    parts.profileIcon = &Picture(Child(disc, "Picture", {26, 26, 220, 220}), nullptr);

    host::Node& badge = Child(avatar, "Уровень", {118, 262, 124, 124});
    Picture(badge, art.Sprite("IconXp"));
    host::Text& level = Label(Child(badge, "LvlTex", {22, 34, 80, 60}), "1", Style::Counter);
    stats.LvlTex.push_back(&level);
    stats.SlidOpet.push_back(&ringBar);
}

// Name, level caption and number, the experience bar with its counter.
void NameAndLevel(Parts& parts, const Art& art, host::Node& card, LocalProfil& captions) {
    ProfilStation& stats = *parts.stats;
    stats.Name = &Label(Child(card, "Name", {408, 40, 552, 124}), "", Style::Heading, host::Align::Left);

    host::Node& xp = Child(card, "Опыт", {408, 184, 552, 220});
    Picture(Child(xp, "Звезда", {0, 0, 72, 72}), art.Sprite("IconXp"));
    parts.texts->Add(&Label(Child(xp, "Подпись", {84, 4, 300, 64}), "LEVEL", Style::Body, host::Align::Left, kCaption),
                     "УРОВЕНЬ", "LEVEL");
    stats.LvlTex.push_back(
        &Label(Child(xp, "LvlTex", {384, 0, 168, 72}), "1", Style::Counter, host::Align::Right, kXp));

    host::Node& bar = Child(xp, "SlidOpet", {0, 92, 552, 76});
    Panel(bar, kTrack, 38, 5, palette::kInk);
    host::Image& fill = Picture(Fill(bar, "Fill", 8), art.Sprite("XpBarFill"), false);
    fill.filled = true;
    fill.fillAmount = 0;
    auto& slider = bar.Add<host::Slider>();
    slider.fill = &fill;
    stats.SlidOpet.push_back(&slider);
    stats.OpetTex = &Label(Fill(bar, "OpetTex", 10), "0/26", Style::Counter);

    // The caption's texts are kept, but nothing gives it a value to introduce, so it is not shown:
    // alone under the bar it read as a word cut off.
    captions.Min = &Label(Child(xp, "Min", {8, 176, 260, 40}), "MIN-", Style::Small, host::Align::Left, kCaption);
    captions.Min->node()->SetActive(false);
}

// Eight tiles: slots 0..3 (boxes) down the left column, 4..7 (currencies) down the right, each
// with its picture, caption and total.
void Statistics(Parts& parts, const Art& art, host::Node& profile, LocalProfil& captions) {
    ProfilStation& stats = *parts.stats;
    host::Node& panel = Child(profile, "Статистика", {48, 1012, 984, 844});
    Panel(panel, palette::kPanel, 32, 6);
    parts.texts->Add(&Label(Child(panel, "Заголовок", {32, 20, 920, 76}), "STATISTICS", Style::Heading), "СТАТИСТИКА",
                     "STATISTICS");

    struct Slot {
        const char* sprite;
        host::Text* LocalProfil::*caption;
        host::Color color;
    };
    const Slot slots[ProfilStation::kSlots] = {
        {"Box1", &LocalProfil::Box, palette::kWhite},
        {"Box2", &LocalProfil::BigBox, palette::kWhite},
        {"Box3", &LocalProfil::MegaBox, palette::kWhite},
        {"Box4", &LocalProfil::Capsul, palette::kWhite},
        {"IconCoin", &LocalProfil::Mani, palette::kCoins},
        {"IconGem", &LocalProfil::Gem, palette::kGems},
        {"IconToken", &LocalProfil::Jeton, palette::kTokens},
        {"IconStarToken", &LocalProfil::StarJeton, palette::kStarTokens},
    };
    constexpr float kTileW = 448, kTileH = 160, kGapX = 24, kGapY = 20, kTop = 116;
    for (size_t i = 0; i < ProfilStation::kSlots; ++i) {
        const float x = 32 + static_cast<float>(i / 4) * (kTileW + kGapX);
        const float y = kTop + static_cast<float>(i % 4) * (kTileH + kGapY);
        host::Node& tile = Child(panel, "Statistika_" + std::to_string(i + 1), {x, y, kTileW, kTileH});
        Panel(tile, palette::kCard, 24, 6, palette::kPanelBorder);
        Picture(Child(tile, "Icon", {12, 28, 104, 104}), art.Sprite(slots[i].sprite));
        // Room for two lines: the Russian captions are long.
        captions.*slots[i].caption =
            &Label(Child(tile, "Caption", {132, 8, 304, 80}), "", Style::Small, host::Align::Left, kCaption);
        // One size for all eight, the longest Russian caption's, so the grid reads evenly.
        (captions.*slots[i].caption)->bestFitMax = 28;
        host::Text& total =
            Label(Child(tile, "Total", {136, 88, 300, 64}), "0", Style::Counter, host::Align::Left, slots[i].color);
        total.rolls = true;
        stats.StatiProgresText.push_back(&total);
    }
}

}  // namespace

void BuildProfile(Parts& parts, const Art& art) {
    Navigation& nav = *parts.nav;
    host::Node& profile = ScreenNode(parts, "Профиль");
    nav.Профиль = &profile;
    // On the screen itself: its captions and the header title are written only while it is shown.
    LocalProfil& captions = profile.Add<LocalProfil>();
    parts.localProfil = &captions;
    captions.Loc = parts.local;

    ProfilStation& stats = *parts.stats;
    stats.StatiProgresText.clear();
    stats.LvlTex.clear();
    stats.SlidOpet.clear();

    host::Node& card = Child(profile, "Игрок", {48, 336, 984, 452});
    Panel(card, palette::kPanel, 32, 6);
    Avatar(parts, art, card);
    NameAndLevel(parts, art, card, captions);

    struct Link {
        const char* name;
        int screen;
        const char* ru;
        const char* en;
        float x;
    };
    const Link links[] = {
        // Four in the row: the luck page's button is the fourth (LuckPage.cpp).
        {"КнопкаИмя", 5, "ИМЯ", "NAME", 48},
        {"КнопкаЦвет", 8, nullptr, "Name color", 300},
        {"КнопкаИконка", 3, "ИКОНКА", "ICON", 552},
    };
    for (const Link& link : links) {
        CaptionButton b = ActionButton(profile, link.name, {link.x, 820, 228, 160}, link.en,
                                       {host::Bind(nav, &Navigation::NavigatinButton, link.screen)}, true);
        LinkCaption(*b.caption);
        // On a taller screen the row keeps between the player's card and the statistics.
        Middle(*b.node, host::kCanvasHeight);
        if (link.ru)
            parts.texts->Add(b.caption, link.ru, link.en);
        else
            captions.NicRPG = b.caption;
    }

    Statistics(parts, art, profile, captions);
    BuildLuckPage(parts, art, profile);
}

void LinkCaption(host::Text& caption) {
    caption.bestFitMax = 40;
    caption.fontSize = 40;
    caption.node()->EditRect().size = {-24, -24};
}

void WireProfile(Parts& parts) {
    host::Text* header = parts.nav->NaimenNavigator;
    if (parts.localProfil) parts.localProfil->NameMenu = header;
    if (parts.colorName) parts.colorName->SelectName = header;
    if (parts.editorName) parts.editorName->RoomText = header;
    if (IdIcons* icons = parts.idIcons) {
        icons->tex = header;
        icons->Global = {parts.profileIcon, parts.mainMenuIcon};
    }
}

}  // namespace game::scene
