// Screen 8: the name colour. Twelve tiles in two columns, each a swatch and the player's name in
// that colour; a tile chooses its colour. The odd ids run down the left column (previews 0..5), the
// even ids down the right (previews 6..11), so each row pairs neighbouring colours.
#include <string>

#include "host/Markup.h"
#include "profile/ColorName.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

host::Color FromHex(std::string_view hex) {
    host::Color color{1, 1, 1, 1};
    host::ParseHexColor(hex, color);
    return color;
}

}  // namespace

void BuildNameColour(Parts& parts, const Art&) {
    host::Node& screen = ScreenNode(parts, "ColorName");
    parts.nav->ColorName = &screen;
    // On the screen itself: the previews and the header title are written only while it is shown.
    ColorName& colours = screen.Add<ColorName>();
    parts.colorName = &colours;
    colours.Loc = parts.local;
    colours.Nav = parts.nav;
    colours.Name.assign(ColorName::kChoices.size(), nullptr);

    constexpr float kPanelH = 1368;
    host::Node& panel = Child(screen, "Панель", {48, 336, 984, kPanelH});
    Panel(panel, palette::kPanel, 32, 6);
    parts.texts->Add(&Label(Child(panel, "Подсказка", {32, 20, 920, 72}), "TAP A COLOUR FOR YOUR NAME", Style::Body,
                            host::Align::Center, host::Rgb(0xc9d6ff)),
                     "ВЫБЕРИ ЦВЕТ СВОЕГО ИМЕНИ", "TAP A COLOUR FOR YOUR NAME");

    constexpr float kTileW = 448, kTileH = 180, kGapX = 24, kGapY = 24, kTop = 112;
    for (const ColorName::Choice& choice : ColorName::kChoices) {
        const size_t column = choice.preview / 6, row = choice.preview % 6;
        const float x = 32 + static_cast<float>(column) * (kTileW + kGapX);
        const float y = kTop + static_cast<float>(row) * (kTileH + kGapY);
        // The grid stays whole in the middle of a taller panel.
        host::Node& tile = Middle(Child(panel, "Цвет_" + std::to_string(choice.id), {x, y, kTileW, kTileH}), kPanelH);
        Panel(tile, palette::kCard, 28, 6, palette::kPanelBorder);
        Press(tile, {host::Bind(colours, &ColorName::ColorsName, choice.id)});
        Panel(Child(tile, "Образец", {24, 36, 108, 108}), FromHex(choice.hex), 54, 7, palette::kInk);
        colours.Name[choice.preview] =
            &Label(Child(tile, "Name", {152, 24, 240, 132}), "", Style::Heading, host::Align::Left);
        // A long name of one word breaks across lines rather than shrinking out of reading.
        colours.Name[choice.preview]->bestFitMin = 30;
    }
}

}  // namespace game::scene
