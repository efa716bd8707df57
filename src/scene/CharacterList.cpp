// Screen 1: the character list. At the top of the scrolling content the collection's income per
// minute; below it the 41 cards, two a row, in roster order. Each card is the node "<roster key>"
// under the content, with its controllers (the card, then its words) on it.
#include "characters/FrayersID.h"
#include "characters/TimeResurcesFray.h"
#include "characters/localFray.h"
#include "core/Roster.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

constexpr float kContentW = 984;
constexpr float kViewportH = 1536;
constexpr float kCardW = 480;
constexpr float kCardH = 600;
constexpr float kColumnX[2] = {8, 496};
constexpr float kRowStep = kCardH + 24;
constexpr float kIncomeH = 176;  // the income strip above the first row

// The hint is written with a best-fit maximum of 13 or 15 (set by its text controller); its node is
// scaled so those sizes read at card size.
constexpr float kHintScale = 2.5f;

// A bar: a dark rounded track with the fill picture inset; the slider drives the fill.
host::Slider& Bar(host::Node& node, const host::Sprite* fill, host::Image** fillImage) {
    Panel(node, host::Rgb(0x0b1238), node.rect().size.y / 2, 4, palette::kInk);
    host::Image& image = Picture(Fill(node, "Fill", 5), fill, false);
    auto& slider = node.Add<host::Slider>();
    slider.fill = &image;
    if (fillImage) *fillImage = &image;
    return slider;
}

host::Text& Outlined(host::Text& label, float maxSize) {
    label.bestFitMax = maxSize;
    label.fontSize = maxSize;
    return label;
}

// One currency chip of a card: icon and rate, on a dark pill rimmed in the currency's colour.
host::Text& RateChip(host::Node& chip, const host::Sprite* icon, host::Color rim) {
    Panel(chip, host::Rgb(0x101a4a, 0.9f), 26, 4, rim);
    Picture(Child(chip, "Icon", {-8, -4, 56, 56}), icon);
    return Outlined(Label(Child(chip, "Txt", {58, 4, 80, 44}), "0", Style::Counter, host::Align::Center, rim), 34);
}

FrayersID& BuildCard(Parts& parts, const Art& art, host::Node& content, int tier, int number, Box box) {
    const std::string key = RosterKey(tier, number);
    host::Node& card = Child(content, key, box);
    host::Image& face = Panel(card, palette::kCard, 28, 6, palette::kInk);
    auto& c = card.Add<FrayersID>();
    c.Rage = tier;
    c.FrayID = number;
    c.Block = 0;
    c.Nav = parts.nav;

    c.FonsRage = &Picture(Child(card, "FonsRage", {16, 16, 448, 340}), art.Sprite(Tier(tier)->frameSprite), false);
    c.IconFrayllers = &Picture(Child(card, "IconFrayllers", {84, 22, 312, 312}), art.Sprite(key));
    host::Node& plate = Child(card, "Табличка", {16, 292, 448, 64});
    Panel(plate, host::Rgb(0x0b1238, 0.62f), 20, 0);
    c.NaimFrayers = &Outlined(
        Label(Fill(plate, "NaimFrayers", 8), std::string(CharacterName(tier, number).en), Style::Counter), 44);

    // The rank badge and the trophy row only mean something once the character is owned.
    host::Node& trophies = Fill(card, "Atrofei");
    c.Atrofei = &trophies;
    c.RangImg = &Picture(Child(trophies, "RangImg", {364, 0, 116, 116}), art.Sprite("Ранг_1"));
    // The digit on a dark disc of its own, so the chevron's lines never run through it.
    host::Node& disc = Child(trophies, "ДискРанга", {388, 24, 68, 68});
    Panel(disc, palette::kInk, 34, 4, host::Rgb(0x8fa0d8));
    c.RangTxt = &Outlined(Label(Fill(disc, "RangTxt", 6), "1", Style::Counter), 48);
    host::Node& ribbon = Child(trophies, "Лента", {362, 106, 120, 40});
    Panel(ribbon, host::Rgb(0x0b1238, 0.85f), 20, 3, host::Rgb(0x8fa0d8));
    c.Lrang = &Label(Fill(ribbon, "Lrang", 1), "RANK", Style::Small);
    Picture(Child(trophies, "IconTrophy", {14, 360, 64, 64}), art.Sprite("IconTrophy"));
    c.Strofei = &Bar(Child(trophies, "Strofei", {84, 372, 276, 40}), art.Sprite("TrophyBarFill"), nullptr);
    c.TrofeiTxt = &Outlined(Label(Child(trophies, "TrofeiTxt", {366, 364, 104, 56}), "0", Style::Counter,
                                  host::Align::Left, palette::kTrophies),
                            40);

    host::Node& income = Child(card, "Aopen", {16, 424, 448, 52});
    c.Aopen = &income;
    host::Node& tokens = Child(income, "Ajeton", {0, 0, 144, 52});
    c.Ajeton = &tokens;
    c.JetonTxt = &RateChip(tokens, art.Sprite("IconToken"), palette::kTokens);
    host::Node& coins = Child(income, "Amani", {152, 0, 144, 52});
    c.Amani = &coins;
    c.ManiTxt = &RateChip(coins, art.Sprite("IconCoin"), palette::kCoins);
    host::Node& gems = Child(income, "Agems", {304, 0, 144, 52});
    c.Agems = &gems;
    c.GemsTxt = &RateChip(gems, art.Sprite("IconGem"), palette::kGems);

    // The level area: the pill behind it, the star with the level, then the power point bar or,
    // from level 9, the maximum-level words.
    c.FonOpet = &Picture(Child(card, "FonOpet", {16, 492, 448, 96}), art.Sprite("ПодЛвлФрейер"), false);
    host::Node& level = Child(card, "Astarlvl", {2, 476, 128, 128});
    c.Astarlvl = &level;
    c.StarLvl = &Picture(Fill(level, "StarLvl"), art.Sprite("StarLvl"));
    c.LvlTxt = &Outlined(Label(Child(level, "LvlTxt", {28, 34, 72, 60}), "1", Style::Counter), 48);
    host::Node& points = Child(card, "Aopet", {136, 514, 316, 52});
    c.Aopet = &points;
    c.Sopet = &Bar(points, art.Sprite("Очки полного меню шкала ОчкиСилыV2"), &c.SOpet);
    c.OpetTxt = &Outlined(Label(Fill(points, "OpetTxt", 2), "0/20", Style::Counter), 36);
    host::Node& maxLevel = Child(card, "AmaxLvlTxt", {148, 506, 304, 68});
    c.AmaxLvlTxt = &maxLevel;
    c.MaxLvlTxt = &Outlined(
        Label(Fill(maxLevel, "MaxLvlTxt"), "MAX LEVEL", Style::Counter, host::Align::Center, palette::kCoins), 40);
    maxLevel.SetActive(false);

    // Locked: the card darkens, a padlock over the portrait, the way to unlock over the level pill.
    host::Node& lock = Fill(card, "Ablock");
    c.Ablock = &lock;
    Panel(lock, host::Rgb(0x0b1238, 0.64f), 28, 0);
    Picture(Child(lock, "Padlock", {166, 88, 148, 148}), art.Sprite("Padlock"));
    constexpr Box kHint{28, 492, 424, 96};
    // A pill of the hint's own size under it: two lines of a long hint stay inside it.
    Panel(Child(lock, "ПодложкаПодсказки", {kHint.x - 8, kHint.y - 6, kHint.w + 16, kHint.h + 12}), host::Rgb(0x101a4a),
          40, 4, host::Rgb(0x4a5fb0));
    constexpr float kHintW = kHint.w / kHintScale, kHintH = kHint.h / kHintScale;
    host::Node& hint =
        Child(lock, "Lactivtext", {kHint.x + (kHint.w - kHintW) / 2, kHint.y + (kHint.h - kHintH) / 2, kHintW, kHintH});
    hint.EditScale() = {kHintScale, kHintScale};
    host::Text& hintText = Label(hint, "", Style::Body);
    hintText.bestFitMax = localFray::kHintSizeEn;
    hintText.fontSize = localFray::kHintSizeEn;
    hintText.bestFitMin = 6;
    c.Lactivtext = &hintText;

    // The press layer is the list entry that follows the unlock state (Block 0): a locked card
    // cannot be pressed, so the detail view only ever shows owned characters.
    host::Node& press = Fill(card, "Frays");
    host::Button& button =
        Press(press, {host::Bind(c, &FrayersID::StatsFrays), host::Bind(*parts.nav, &Navigation::NavigatinButton, 4)});
    button.targetGraphic = &face;
    c.Frays = &press;

    auto& words = card.Add<localFray>();
    words.Fray = &c;
    words.Loc = parts.local;
    return c;
}

// The collection's income per minute, summed by the timed income from the cards' rates.
void BuildIncome(Parts& parts, const Art& art, host::Node& content) {
    host::Node& strip = Child(content, "Доход", {8, 8, kContentW - 16, kIncomeH - 24});
    Panel(strip, palette::kPanel, 28, 6);
    parts.texts->Add(&Label(Child(strip, "Заголовок", {24, 8, 920, 52}), "INCOME PER MINUTE", Style::Body),
                     "ДОХОД В МИНУТУ", "INCOME PER MINUTE");
    struct Pill {
        const char* name;
        const char* icon;
        host::Color rim;
        host::Text* TimeResurcesFray::*label;
    };
    const Pill pills[3] = {
        {"JetonTex", "IconToken", palette::kTokens, &TimeResurcesFray::JetonTex},
        {"ManiTex", "IconCoin", palette::kCoins, &TimeResurcesFray::ManiTex},
        {"GemTex", "IconGem", palette::kGems, &TimeResurcesFray::GemTex},
    };
    for (int i = 0; i < 3; ++i) {
        host::Node& pill = Child(strip, pills[i].name, {24 + 312.0f * static_cast<float>(i), 64, 296, 72});
        Panel(pill, host::Rgb(0x101a4a, 0.9f), 36, 5, pills[i].rim);
        Picture(Child(pill, "Icon", {-8, -4, 80, 80}), art.Sprite(pills[i].icon));
        (*parts.income).*pills[i].label =
            &Label(Child(pill, "Число", {96, 6, 180, 60}), "0", Style::Counter, host::Align::Right, pills[i].rim);
    }
}

}  // namespace

void BuildCharacterList(Parts& parts, const Art& art) {
    host::Node& list = ScreenNode(parts, "ScrollFrayers");
    parts.nav->ScrollFrayers = &list;
    host::Node& view = Child(list, "Viewport", {48, 336, kContentW, kViewportH});
    Panel(view, host::Rgb(0x101a4a, 0.5f), 28, 0);
    auto& scroll = view.Add<host::ScrollView>();
    scroll.topWhenShown = true;  // back from the main menu, the list starts at its top again
    host::Node& content = view.AddChild("Content");
    content.EditRect().anchorMin = {0, 1};
    content.EditRect().anchorMax = {0, 1};
    content.EditRect().pivot = {0, 1};
    scroll.content = &content;

    BuildIncome(parts, art, content);
    parts.cards.clear();
    for (size_t i = 0; i < kRosterSize; ++i) {
        const RosterEntry& who = Roster()[i];
        const Box box{kColumnX[i % 2], kIncomeH + kRowStep * static_cast<float>(i / 2), kCardW, kCardH};
        parts.cards.push_back(&BuildCard(parts, art, content, who.tier, who.number, box));
    }
    const float rows = static_cast<float>((kRosterSize + 1) / 2);
    content.EditRect().size = {kContentW, kIncomeH + kRowStep * rows};
}

}  // namespace game::scene
