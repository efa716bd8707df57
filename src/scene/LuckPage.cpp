// The profile's luck page: a button beside the profile's links opens it over the statistics; it
// shows the luck against the odds, the statistics the eight totals leave out, and the last
// openings (LuckScreen writes them).
#include <iterator>

#include "scene/Parts.h"
#include "shell/ShellTexts.h"
#include "stats/LuckScreen.h"

namespace game::scene {

namespace {

constexpr host::Color kCaption = host::Rgb(0xc9d6ff);
constexpr size_t kRows = 9;

}  // namespace

void BuildLuckPage(Parts& parts, const Art& art, host::Node& profile) {
    // The button first, so the open page covers it.
    CaptionButton open = ActionButton(profile, "КнопкаУдача", {804, 820, 228, 160}, "LUCK", {}, true);
    parts.texts->Add(open.caption, "УДАЧА", "LUCK");
    LinkCaption(*open.caption);
    Middle(*open.node, host::kCanvasHeight);  // in the row of links
    host::Node& page = Child(profile, "Удача", {48, 336, 984, 1520});
    Panel(page, palette::kPanel, 32, 6);
    auto& screen = page.Add<LuckScreen>();
    screen.Loc = parts.local;
    screen.Page = &page;
    open.button->onClick.push_back(host::Bind(screen, &LuckScreen::Open));

    screen.Title = &Label(Child(page, "Заголовок", {32, 24, 800, 88}), "LUCK", Style::Heading);
    host::Node& close = Child(page, "Закрыть", {984 - 128, 16, 112, 112});
    Picture(close, art.Sprite("FPClose"));
    Press(close, {host::Bind(screen, &LuckScreen::Close)});

    host::Node& odds = Child(page, "Шансы", {32, 136, 920, 540});
    Panel(odds, palette::kCard, 24, 6, palette::kPanelBorder);
    host::Text* LuckScreen::*const lines[] = {&LuckScreen::Luck,   &LuckScreen::Stars,   &LuckScreen::Nobody,
                                              &LuckScreen::Played, &LuckScreen::Sources, &LuckScreen::Coins,
                                              &LuckScreen::Gems};
    for (size_t i = 0; i < std::size(lines); ++i) {
        const float y = 20 + static_cast<float>(i) * 72;
        host::Text& line =
            Label(Child(odds, "Строка" + std::to_string(i + 1), {28, y, 864, 68}), "",
                  i == 0 ? Style::Body : Style::Small, host::Align::Left, i == 0 ? palette::kWhite : kCaption);
        screen.*lines[i] = &line;
    }

    screen.RecentTitle = &Label(Child(page, "Последние", {32, 700, 920, 80}), "LAST OPENINGS", Style::Body);
    host::Node& list = Child(page, "Открытия", {32, 788, 920, 700});
    Panel(list, palette::kCard, 24, 6, palette::kPanelBorder);
    for (size_t i = 0; i < kRows; ++i) {
        const float y = 16 + static_cast<float>(i) * 74;
        screen.Rows.push_back(&Label(Child(list, "Открытие" + std::to_string(i + 1), {28, y, 864, 70}), "",
                                     Style::Small, host::Align::Left));
    }
    page.SetActive(false);
}

}  // namespace game::scene
