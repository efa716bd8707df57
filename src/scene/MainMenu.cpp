// The main menu: who the player is, the featured character to tap for tokens, and the way out to
// the store, the characters, the season pass and the profile.
#include "core/Game.h"
#include "core/LocalGames.h"
#include "effects/Motion.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"
#include "shell/TapPop.h"

namespace game::scene {

namespace {

// A node anchored at its parent's centre: its local position is an offset from there (y up), which
// is what the floating and bouncing clips animate.
host::Node& Centred(host::Node& parent, std::string name, float w, float h, float dx = 0, float dy = 0) {
    host::Node& node = parent.AddChild(std::move(name));
    node.EditRect().size = {w, h};
    node.EditLocalPosition() = {dx, dy, 0};
    return node;
}

host::AnimationClip PopClip() {
    host::AnimationClip clip{"Pop", 0.8f, false, {}, {}};
    clip.tracks.push_back({host::Property::PositionY, {{0, 40}, {0.8f, 300}}});
    clip.tracks.push_back({host::Property::PositionX, {{0, 0}, {0.8f, 0}}});
    clip.tracks.push_back({host::Property::Scale, {{0, 0.5f}, {0.12f, 1.15f}, {0.24f, 1}}});
    clip.tracks.push_back({host::Property::Alpha, {{0, 1}, {0.45f, 1}, {0.8f, 0}}});
    return clip;
}

// The scale starts and ends at 1, so a finished bounce leaves the character at its natural size.
// In between it dips to 0.92 and overshoots to 1.05.
host::AnimationClip BounceClip() {
    host::AnimationClip clip{"Bounce", 0.2f, false, {}, {}};
    clip.tracks.push_back({host::Property::Scale, {{0, 1}, {0.06f, 0.92f}, {0.14f, 1.05f}, {0.2f, 1}}});
    return clip;
}

// The first and last keys are equal, so the 3 s loop repeats without a jump.
host::AnimationClip FloatClip() {
    host::AnimationClip clip{"Float", 3.0f, true, {}, {}};
    clip.tracks.push_back({host::Property::PositionY, {{0, 0}, {1.5f, 18}, {3.0f, 0}}});
    return clip;
}

// Both pointers are borrowed: the nodes belong to the menu's tree. The caption is handed back
// because it is built empty and the caller decides who writes it.
struct MenuButton {
    host::Node* node;
    host::Text* caption;
};

// The row's height and the tile size are fixed here and the caller picks only x, so the tiles stay
// in line: 48 ends at 256, and the next starts at 288.
MenuButton BottomButton(host::Node& menu, std::string name, float x, const host::Sprite* icon,
                        std::vector<host::BoundHandler> handlers) {
    host::Node& node = Child(menu, std::move(name), {x, 1672, 208, 200});
    Panel(node, palette::kCard, 32, 6, palette::kInk);
    Press(node, std::move(handlers));
    Picture(Child(node, "Icon", {34, 12, 140, 124}), icon);
    host::Text& caption = Label(Child(node, "Caption", {18, 136, 172, 52}), "", Style::Small);
    return {&node, &caption};
}

}  // namespace

void BuildMainMenu(Parts& parts, const Art& art) {
    Game& game = *parts.game;
    Navigation& nav = *parts.nav;
    ShellTexts& texts = *parts.texts;
    host::Node& menu = ScreenNode(parts, "НачальноеМеню");
    nav.НачальноеМеню = &menu;

    // Who the player is: icon, name, league badge, trophies; below the doubler's tag, which hangs
    // under the token pill.
    host::Node& player = Child(menu, "Игрок", {48, 256, 984, 200});
    Panel(player, palette::kPanel, 28, 6);
    host::Node& icon = Child(player, "ИконкаИгрока", {20, 16, 168, 168});
    Panel(icon, palette::kCard, 24, 6, palette::kInk);
    parts.mainMenuIcon = &Picture(Child(icon, "Picture", {10, 10, 148, 148}), nullptr);
    game.Name = &Label(Child(player, "Name", {212, 16, 752, 76}), "", Style::Heading, host::Align::Left);
    host::Node& league = Child(player, "LigaObj", {212, 100, 190, 88});
    Panel(league, host::Rgb(0x101a4a, 0.85f), 44, 5, host::Rgb(0x8fa0d8));
    game.LigaIm = &Picture(Child(league, "LigaIm", {-6, -12, 112, 112}), art.Sprite("Liga_0"));
    game.LigaTxt = &Label(Child(league, "LigaTxt", {100, 10, 76, 68}), "I", Style::Counter);
    game.LigaObj = &league;
    game.LigaSprit = art.Sprites({"Liga_0", "Liga_1", "Liga_2", "Liga_3", "Liga_4", "Liga_5", "Liga_6", "Liga_7",
                                  "Liga_8", "Liga_9", "Liga_10"});
    host::Node& trophies = Child(player, "Трофеи", {424, 104, 300, 80});
    Panel(trophies, host::Rgb(0x101a4a, 0.85f), 40, 5, palette::kTrophies);
    Picture(Child(trophies, "Icon", {-8, -8, 96, 96}), art.Sprite("IconTrophy"));
    game.TrofeiTxt = &Label(Child(trophies, "TrofeiTxt", {90, 10, 190, 60}), "0", Style::Counter, host::Align::Right);

    // The big token counter over the stage.
    // The counter and the stage keep to the middle on a taller screen.
    host::Node& bank = Middle(Child(menu, "Банк", {240, 472, 600, 110}), host::kCanvasHeight);
    Picture(Child(bank, "Icon", {0, 0, 110, 110}), art.Sprite("IconToken"));
    game.JetonTxt2 =
        &Label(Child(bank, "JetonTxt2", {120, 6, 440, 98}), "0", Style::Heading, host::Align::Left, palette::kTokens);
    game.JetonTxt2->rolls = true;

    // The stage: a glowing plinth and the featured character, which is the tap area.
    host::Node& stage = Middle(Child(menu, "Сцена", {90, 590, 900, 840}), host::kCanvasHeight);
    host::Node& glow = Centred(stage, "SmileObj", 860, 860, 0, 40);
    Picture(glow, art.Sprite("Glow"));
    game.SmileObj = &glow;
    Picture(Centred(stage, "Plinth", 720, 360, 0, -300), art.Sprite("Plinth"));
    host::Node& floating = Centred(stage, "Парение", 560, 560, 0, 60);
    floating.Add<host::Animation>().AddClip(FloatClip());
    floating.Get<host::Animation>()->playAutomatically = true;
    floating.Add<HoldStill>().Animations = {floating.Get<host::Animation>()};
    host::Node& hero = Centred(floating, "Боец", 560, 560);
    Picture(hero, art.Sprite("НачалВоин_1"));
    auto& bounce = hero.Add<host::Animation>();
    bounce.AddClip(BounceClip());

    parts.tapPop = &stage.Add<TapPop>();
    TapPop& tap = *parts.tapPop;
    // Enough pops for the quickest taps: each floats for 0.8 s.
    for (int i = 0; i < 6; ++i) {
        host::Node& pop = Centred(stage, i == 0 ? "Pop" : "Pop (" + std::to_string(i) + ")", 240, 120);
        host::Text& popText = Label(pop, "+1", Style::Heading, host::Align::Center, palette::kTokens);
        auto& popAnim = pop.Add<host::Animation>();
        popAnim.AddClip(PopClip());
        popText.color.a = 0;
        tap.Pop.push_back(&pop);
        tap.PopTxt.push_back(&popText);
        tap.PopAnim.push_back(&popAnim);
    }
    tap.Bounce = &bounce;
    tap.Sound = &stage.Add<host::AudioSource>();
    tap.TapClip = art.Clip("Tap");
    // The tap area is the whole stage; the pop reads the doubler before the tap spends it.
    Press(stage, {host::Bind(tap, &TapPop::Tapped), host::Bind(game, &Game::Clickes)}).clickSound = false;

    host::Node& hint = Child(menu, "Подсказка", {140, 1440, 800, 64});
    texts.Add(&Label(hint, "TAP THE FRAYER TO EARN TOKENS", Style::Body, host::Align::Center, host::Rgb(0xc9d6ff)),
              "ЖМИ НА БОЙЦА, ЧТОБЫ ПОЛУЧАТЬ ЖЕТОНЫ", "TAP THE FRAYER TO EARN TOKENS");

    // Along the bottom: store, characters, season pass, profile.
    MenuButton store = BottomButton(menu, "КнопкаМагазин", 48, art.Sprite("IconStore"),
                                    {host::Bind(nav, &Navigation::NavigatinButton, 7)});
    parts.localGames->Stor = store.caption;
    MenuButton frayers = BottomButton(menu, "КнопкаБойцы", 288, art.Sprite("IconCharacters"),
                                      {host::Bind(nav, &Navigation::NavigatinButton, 1)});
    parts.localGames->Fray = frayers.caption;
    MenuButton profile = BottomButton(menu, "КнопкаПрофиль", 824, art.Sprite("IconProfile"),
                                      {host::Bind(nav, &Navigation::NavigatinButton, 2)});
    texts.Add(profile.caption, "Профиль", "Profile");

    host::Node& pass = Child(menu, "PassBut", {528, 1672, 272, 200});
    game.PassButImg = &Picture(pass, art.Sprite("PassBut_0"), false);
    game.PassButSprit = art.Sprites({"PassBut_0", "PassBut_1"});
    game.PassBut =
        &Press(pass, {host::Bind(nav, &Navigation::FrayPassStad), host::Bind(nav, &Navigation::NavigatinButton, 9)});
    game.PassIconImg = &Picture(Child(pass, "PassIconImg", {68, 10, 136, 124}), art.Sprite("PassIcon"));
    game.TextPass = &Label(Child(pass, "TextPass", {12, 136, 248, 52}), "Pass", Style::Small);
    texts.Add(game.TextPass, "Пропуск", "Pass");
    host::Node& lock = Child(pass, "LvlPassBloc", {0, 0, 272, 200});
    // Opaque: the pass's own caption must not show through the level it waits for.
    Panel(lock, host::Rgb(0x141d4d), 32, 6, palette::kInk);
    Picture(Child(lock, "Lock", {86, 20, 100, 100}), art.Sprite("Lock"));
    texts.Add(&Label(Child(lock, "Уровень", {12, 124, 248, 56}), "Level 5", Style::Small), "Уровень 5", "Level 5");
    game.LvlPassBloc = &lock;
}

}  // namespace game::scene
