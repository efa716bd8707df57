// The frame every screen shares: the backdrop, the currency pills, the header with back and home.
#include "core/Game.h"
#include "host/Button.h"
#include "host/FadeIn.h"
#include "host/Outline.h"
#include "host/Runtime.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"
#include "shell/TapGuard.h"

namespace game::scene {

namespace {

// Row one: back at the left, four pills, home at the right over the star-token pill's place
// (home is only shown on screens where the star tokens are not).
constexpr Box kBack{48, 64, 112, 112};
// The right edge falls at 920 + 112 = 1032, the same as the last pill's 824 + 208, so the row ends
// in one place whichever of the two is shown.
constexpr Box kHome{920, 64, 112, 112};
// Pills are less tall than the buttons, so they start 8 lower: 72 + 96 / 2 and 64 + 112 / 2 both
// put the centre at 120.
constexpr float kPillY = 72;
constexpr float kPillW = 208;
constexpr float kPillH = 96;
// Each step is the pill's width plus a gap of 8 (176 + 208 + 8 = 392), so a change to kPillW means
// new values here.
constexpr float kPillX[4] = {176, 392, 608, 824};

// Returns the number's label rather than the pill, because the caller already holds the pill and
// needs the label for Game.
host::Text& Pill(host::Node& pill, const host::Sprite* icon, host::Color rim) {
    Panel(pill, host::Rgb(0x101a4a, 0.85f), kPillH / 2, 5, rim);
    // The negative x lets the icon stick out past the pill's left end. It ends at 74, clear of the
    // number, which starts at 92.
    Picture(Child(pill, "Icon", {-14, 4, 88, 88}), icon);
    host::Node& number = Child(pill, "Число", {92, 8, kPillW - 108, kPillH - 16});
    host::Text& label = Label(number, "0", Style::Counter, host::Align::Right);
    label.rolls = true;
    return label;
}

}  // namespace

// The backdrop hangs on the canvas, while the bars, header and screens hang on the shell, so
// hiding the shell node leaves it in view.
void BuildBackdrop(Parts& parts, const Art& art) {
    host::Node& bg = Fill(*parts.canvas, "Фон");
    host::Image& image = Picture(bg, art.Sprite("BgMain"), false);
    parts.nav->Bg = &image;
    parts.nav->SpritBg = art.Sprites({"BgMain", "BgPass"});
}

void BuildTopBar(Parts& parts, const Art& art) {
    Navigation& nav = *parts.nav;
    Game& game = *parts.game;
    struct PillLook {
        // A pointer to member lets the loop below store each pill in its own Navigation field.
        host::Node* Navigation::*field;
        const char* name;
        const char* icon;
        host::Color rim;
    };
    // The order here sets both the place in kPillX and the index in numbers, so moving a row also
    // means changing the assignments to Game after the loop.
    const PillLook pills[4] = {
        {&Navigation::ПоказательЗолота, "ПоказательЗолота", "IconCoin", palette::kCoins},
        {&Navigation::ПоказательГемов, "ПоказательГемов", "IconGem", palette::kGems},
        {&Navigation::ПоказательЖетонов, "ПоказательЖетонов", "IconToken", palette::kTokens},
        {&Navigation::ПоказательЗвездныйЖетонов, "ПоказательЗвездныйЖетонов", "IconStarToken", palette::kStarTokens},
    };
    host::Text* numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        host::Node& pill = Child(*parts.shell, pills[i].name, {kPillX[i], kPillY, kPillW, kPillH});
        nav.*pills[i].field = &pill;
        numbers[i] = &Pill(pill, art.Sprite(pills[i].icon), pills[i].rim);
    }
    game.ManiTxt = numbers[0];
    game.GemsTxt = numbers[1];
    game.JetonTxt = numbers[2];
    game.StarJetonTxt = numbers[3];

    // The doubler indicator hangs under the token pill while doubled taps remain.
    host::Node& doubler = Child(*nav.ПоказательЖетонов, "JetonX2", {8, kPillH + 8, kPillW - 16, 64});
    Panel(doubler, host::Rgb(0xff8a2b), 32, 4, palette::kInk);
    Picture(Child(doubler, "Icon", {-6, -10, 84, 84}), art.Sprite("all_38"));
    host::Node& count = Child(doubler, "JetonX2Txt", {76, 6, kPillW - 108, 52});
    game.JetonX2Txt = &Label(count, "0", Style::Small, host::Align::Center, palette::kInk);
    game.JetonX2 = &doubler;
    // Starts hidden. As a child of the token pill it also disappears whenever that pill is hidden.
    doubler.SetActive(false);

    host::Node& back = Child(*parts.shell, "КнопкаНазад", kBack);
    Picture(back, art.Sprite("BackArrow"));
    host::Button& backButton = Press(back, {host::Bind(nav, &Navigation::NavigationZad)});
    nav.КнопкаНазад = &back;
    backButton.escape = host::Button::Escape::Back;  // Escape, once nothing on top of the screen is open

    host::Node& home = Child(*parts.shell, "КнопкаДомой", kHome);
    Picture(home, art.Sprite("Home"));
    Press(home, {host::Bind(nav, &Navigation::NavigatinButton, 0)});
    nav.КнопкаДомой = &home;
}

void BuildHeader(Parts& parts, const Art&) {
    host::Node& header = Child(*parts.shell, "NaimenText", {48, 192, 984, 120});
    Panel(header, palette::kPanel, 28, 6);
    host::Node& title = Fill(header, "NaimenNavigator", 16);
    // The title starts empty and is filled through this pointer.
    parts.nav->NaimenNavigator = &Label(title, "", Style::Heading);
    parts.nav->NaimenText = &header;
}

void BuildTapGuard(Parts& parts) {
    host::Node& holder = Fill(*parts.shell, "ЗаслонКасаний");
    // The guard sits on the holder, which stays active, and not on the cover, which is switched
    // off below and would take the guard with it.
    TapGuard& guard = holder.Add<TapGuard>();
    guard.Nav = parts.nav;
    host::Node& cover = Fill(holder, "Заслон");
    // Nothing is bound to this button: it takes the tap and does nothing, silently.
    host::Button& swallow = cover.Add<host::Button>();
    swallow.clickSound = false;
    cover.SetActive(false);
    guard.Guard = &cover;
}

host::Node& ScreenNode(Parts& parts, std::string name) {
    host::Node& screen = Fill(*parts.shell, std::move(name));
    screen.Add<host::FadeIn>();  // a quick fade as the screen changes
    // Screens start inactive; the caller fills the returned node and keeps its address, as the
    // store does in Navigation.
    screen.SetActive(false);
    return screen;
}

host::Text& ScreenHeading(Parts& parts, host::Node& screen, std::string ru, std::string en) {
    host::Node& node = Child(screen, "Заголовок", {48, 340, 984, 100});
    // The label must read en before the next line moves it away.
    host::Text& label = Label(node, en, Style::Heading);
    parts.texts->Add(&label, std::move(ru), std::move(en));
    return label;
}

}  // namespace game::scene
