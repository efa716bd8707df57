// Screen 3: the icon choice. The 57 profile icons in a scrolling grid of three sections: the free
// icon with the level icons, the trophy icons, and one icon per character in roster order. Each
// cell asks IdIcons to choose its icon; the unlocks (IconPrifab) give the very same images their
// locked or unlocked look, and the name of each image's node is that icon's saved key.
#include <string>

#include "characters/IconPrifab.h"
#include "characters/TrueFrays.h"
#include "core/Roster.h"
#include "host/AudioSource.h"
#include "host/NumberFormat.h"
#include "host/ScrollView.h"
#include "profile/IdIcons.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

constexpr size_t kColumns = 5;
constexpr float kCell = 172;
constexpr float kGapX = 18;
constexpr float kRowPitch = 236;  // the cell and its caption
constexpr float kSide = 24;
constexpr float kSectionH = 88;
constexpr float kContentW = 984;

std::string IconKey(size_t icon) { return "ProfilIcon_" + std::to_string(icon); }
std::string LockedLook(size_t icon) { return "ProfilIconLock_" + std::to_string(icon); }

struct Grid {
    Parts& parts;
    host::Node& content;
    float y = 16;

    void Section(const char* ru, const char* en) {
        host::Node& title = Child(content, std::string("Раздел_") + en, {kSide, y, kContentW - 2 * kSide, 72});
        parts.texts->Add(&Label(title, en, Style::Body, host::Align::Left, host::Rgb(0x8be2ff)), ru, en);
        y += kSectionH;
    }

    // A row-major run of icons; the caption under each comes from `caption`, which may leave the
    // label to a language entry of its own.
    template <class Caption>
    void Cells(const std::vector<size_t>& icons, Caption caption) {
        for (size_t k = 0; k < icons.size(); ++k) {
            const size_t icon = icons[k];
            const float x = kSide + static_cast<float>(k % kColumns) * (kCell + kGapX);
            const float top = y + static_cast<float>(k / kColumns) * kRowPitch;
            Cell(icon, x, top, caption);
        }
        y += static_cast<float>((icons.size() + kColumns - 1) / kColumns) * kRowPitch + 16;
    }

    template <class Caption>
    void Cell(size_t icon, float x, float top, Caption caption) {
        IconPrifab& unlocks = *parts.iconPrifab;
        IdIcons& picker = *parts.idIcons;
        // The free icon is never redrawn by the unlocks, so it starts in its unlocked look.
        host::Node& cell = Child(content, IconKey(icon), {x, top, kCell, kCell});
        host::Image& image = Picture(cell, icon == 0 ? unlocks.Icons[0] : unlocks.IconBlack[icon]);
        Press(cell, {host::Bind(picker, &IdIcons::ButIcons, icon)});
        unlocks.Icon[icon] = &image;
        picker.Sprit[icon] = &image;
        host::Text& label =
            Label(Child(content, "Подпись_" + std::to_string(icon), {x - 8, top + kCell + 4, kCell + 16, 48}), "",
                  Style::Small, host::Align::Center, host::Rgb(0xc9d6ff));
        caption(icon, label);
    }
};

}  // namespace

void BuildIconChoice(Parts& parts, const Art& art) {
    Navigation& nav = *parts.nav;
    host::Node& screen = ScreenNode(parts, "Icon");
    nav.Icon = &screen;

    IconPrifab& unlocks = *parts.iconPrifab;
    IdIcons& picker = *parts.idIcons;
    unlocks.Icon.assign(IconPrifab::kIconCount, nullptr);
    unlocks.Icons.clear();
    unlocks.IconBlack.clear();
    for (size_t i = 0; i < IconPrifab::kIconCount; ++i) {
        unlocks.Icons.push_back(art.Sprite(IconKey(i)));
        unlocks.IconBlack.push_back(art.Sprite(LockedLook(i)));
    }
    picker.Sprit.assign(IconPrifab::kIconCount, nullptr);
    picker.Navig = &nav;
    picker.Local = parts.local;
    picker.Audio = &picker.node()->Add<host::AudioSource>();
    picker.Clip = art.Clip("Pop");

    host::Node& view = Child(screen, "Viewport", {48, 336, 984, 1536});
    Panel(view, palette::kPanel, 32, 6);
    auto& scroll = view.Add<host::ScrollView>();
    host::Node& content = view.AddChild("Content");
    content.EditRect().anchorMin = {0, 1};
    content.EditRect().anchorMax = {0, 1};
    content.EditRect().pivot = {0, 1};
    scroll.content = &content;

    Grid grid{parts, content};
    ShellTexts& texts = *parts.texts;

    grid.Section("ЗА УРОВЕНЬ ИГРОКА", "PLAYER LEVEL");
    std::vector<size_t> levelIcons{0};
    for (size_t i = 0; i < IconPrifab::kLevels.size(); ++i) levelIcons.push_back(IconPrifab::kFirstLevelIcon + i);
    grid.Cells(levelIcons, [&](size_t icon, host::Text& label) {
        if (icon == 0) {
            texts.Add(&label, "ПОДАРОК", "GIFT");
            return;
        }
        const std::string level = host::FormatGeneral(IconPrifab::kLevels[icon - IconPrifab::kFirstLevelIcon]);
        texts.Add(&label, "УР. " + level, "LVL " + level);
    });

    grid.Section("ЗА ТРОФЕИ", "TROPHIES");
    std::vector<size_t> trophyIcons;
    for (size_t i = 0; i < IconPrifab::kTrophies.size(); ++i) trophyIcons.push_back(IconPrifab::kFirstTrophyIcon + i);
    grid.Cells(trophyIcons, [&](size_t icon, host::Text& label) {
        label.text = host::FormatGeneral(IconPrifab::kTrophies[icon - IconPrifab::kFirstTrophyIcon]);
        label.color = palette::kTrophies;
    });

    grid.Section("ЗА БОЙЦОВ", "FRAYERS");
    std::vector<size_t> characterIcons(IconPrifab::kCharacterIcons.begin(), IconPrifab::kCharacterIcons.end());
    grid.Cells(characterIcons, [&](size_t icon, host::Text& label) {
        for (size_t r = 0; r < IconPrifab::kCharacterIcons.size(); ++r) {
            if (IconPrifab::kCharacterIcons[r] != icon) continue;
            const RosterEntry& who = Roster()[r];
            const DisplayName name = CharacterName(who.tier, who.number);
            texts.Add(&label, std::string(name.ru), std::string(name.en));
        }
    });

    content.EditRect().size = {kContentW, grid.y + 8};
}

void WireCollection(Parts& parts) {
    parts.iconPrifab->Game = parts.game;
    TrueFrays& restorer = *parts.trueFrays;
    restorer.Nav = parts.nav;
    // The list entries are the cards' "Frays" layers, under the list's content node by roster key
    // (the cards name them so); an entry that is not there stays null and is skipped.
    host::Node* list = parts.nav->ScrollFrayers;
    host::Node* content = list ? list->Find("Viewport/Content") : nullptr;
    restorer.Fray.assign(kRosterSize, nullptr);
    if (!content) return;
    for (size_t i = 0; i < RosterKeys().size(); ++i) restorer.Fray[i] = content->Find(RosterKeys()[i] + "/Frays");
}

}  // namespace game::scene
