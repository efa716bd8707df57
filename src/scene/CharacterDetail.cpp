// Screen 4: one character in detail, over the character list (which stays shown underneath, so
// the cards keep the rates current while an upgrade is bought here). The large portrait on the
// full tier frame, the tier, level, rank and income, the trophy and power point bars, and the two
// purchases: a trophy, and the next level.
#include "characters/InforFrayers.h"
#include "characters/localInfFrayer.h"
#include "core/Roster.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

constexpr host::Color kUpgradeGreen = host::Rgb(0x34c24a);

// Call this on a finished Label: Label sets both fields from the style, and this replaces them
// together so that they stay equal.
host::Text& Sized(host::Text& label, float maxSize) {
    label.bestFitMax = maxSize;
    label.fontSize = maxSize;
    return label;
}

host::Slider& Bar(host::Node& node, const host::Sprite* fill, host::Image** fillImage) {
    Panel(node, host::Rgb(0x0b1238), node.rect().size.y / 2, 5, palette::kInk);
    host::Image& image = Picture(Fill(node, "Fill", 6), fill, false);
    auto& slider = node.Add<host::Slider>();
    slider.fill = &image;
    if (fillImage) *fillImage = &image;
    return slider;
}

// A bar with its three labels above it: the left end, the middle ("-" or the maximum word) and
// the right end.
struct BarRow {
    host::Node* row;
    // The left and right nodes are the holders of the end labels, kept beside the texts so that a
    // caller can reach an end as a whole. All the pointers refer to parts of the node tree; the
    // struct itself is just a way to return them.
    host::Node* left;
    host::Text* leftText;
    host::Text* middle;
    host::Node* right;
    host::Text* rightText;
    host::Slider* bar;
    host::Image* fill;
};

BarRow BuildBarRow(host::Node& panel, std::string name, float y, const host::Sprite* icon, const host::Sprite* fill,
                   host::Color numbers, const char* leftName, const char* rightName, const char* leftText,
                   const char* rightText, const char* middleName) {
    host::Node& row = Child(panel, std::move(name), {32, y, 920, 150});
    Panel(row, palette::kCard, 28, 6, palette::kInk);
    Picture(Child(row, "Icon", {12, 18, 114, 114}), icon);
    BarRow out{};
    out.row = &row;
    out.left = &Child(row, leftName, {144, 10, 296, 60});
    out.leftText = &Sized(Label(Fill(*out.left, leftText), "0", Style::Counter, host::Align::Left, numbers), 48);
    out.middle = &Sized(Label(Child(row, middleName, {370, 10, 260, 60}), "-", Style::Counter), 40);
    out.right = &Child(row, rightName, {600, 10, 300, 60});
    out.rightText = &Sized(Label(Fill(*out.right, rightText), "0", Style::Counter, host::Align::Right, numbers), 48);
    out.bar = &Bar(Child(row, "Bar", {140, 80, 760, 52}), fill, &out.fill);
    return out;
}

struct Purchase {
    host::Node* node;
    host::Button* button;
    host::Text* caption;
    host::Image* coin;
    host::Text* price;
};

// A big purchase button: the caption on top, the coin price on a dark pill below.
Purchase BuildPurchase(host::Node& panel, const Art& art, std::string name, Box box, host::Color color,
                       host::Color captionColor, bool outlinedCaption, std::vector<host::BoundHandler> handlers) {
    // Panel comes before Press, which takes the node's image as the button's graphic. The caption
    // starts empty and the price at "0", both to be set through the returned pointers.
    host::Node& node = Child(panel, std::move(name), box);
    Panel(node, color, 52, 6, palette::kInk);
    Purchase out{};
    out.node = &node;
    out.button = &Press(node, std::move(handlers));
    host::Node& caption = Child(node, "Caption", {20, 18, box.w - 40, 88});
    // Sized brings both styles to 52, so the choice between Counter and Button decides just
    // whether the caption has an outline.
    out.caption = &Sized(
        Label(caption, "", outlinedCaption ? Style::Counter : Style::Button, host::Align::Center, captionColor), 52);
    // Half the pill's width is taken from the middle of the box: for a width of 448 it starts at
    // 74 and leaves 74 on the right.
    host::Node& pill = Child(node, "Цена", {box.w / 2 - 150, 118, 300, 92});
    Panel(pill, host::Rgb(0x0b1238, 0.82f), 46, 0);
    out.coin = &Picture(Child(pill, "ManImg", {6, 4, 84, 84}), art.Sprite("IconCoin"));
    out.price = &Sized(Label(Child(pill, "Price", {96, 8, 188, 76}), "0", Style::Counter), 52);
    return out;
}

}  // namespace

void BuildCharacterDetail(Parts& parts, const Art& art) {
    ShellTexts& texts = *parts.texts;
    host::Node& detail = ScreenNode(parts, "ИнформацияВоина");
    parts.nav->ИнформацияВоина = &detail;
    constexpr float kPanelH = 1536;
    host::Node& panel = Child(detail, "Панель", {48, 336, 984, kPanelH});
    Panel(panel, palette::kPanel, 32, 6);
    // The list lies underneath: taps and drags that hit nothing here must stop at the panel.
    host::Node& guard = Fill(panel, "Заслон");
    guard.Add<host::Button>();
    guard.Add<host::ScrollView>();

    auto& v = detail.Add<InforFrayers>();
    parts.detail = &v;
    v.Rage = 1;
    v.FrayID = 1;

    v.NaimFrayers =
        &Label(Child(panel, "NaimFrayers", {32, 24, 920, 100}), std::string(CharacterName(1, 1).en), Style::Heading);
    v.TipFrayersTxt = &Sized(Label(Child(panel, "TipFrayersTxt", {32, 124, 920, 64}), "", Style::Body), 44);

    v.FonsRage = &Picture(Child(panel, "FonsRage", {32, 208, 500, 611}), art.Sprite(Tier(1)->fullFrameSprite), false);
    // The portrait stands on the inner edge of the frame's window.
    v.IconFrayllers = &Picture(Child(panel, "IconFrayllers", {72, 346, 420, 420}), art.Sprite(RosterKey(1, 1)));

    // Right column: level, rank, income.
    host::Node& level = Child(panel, "Уровень", {556, 208, 396, 188});
    Panel(level, palette::kCard, 28, 6, palette::kInk);
    v.StarIcon = &Picture(Child(level, "StarIcon", {10, 14, 160, 160}), art.Sprite("StarLvl"));
    texts.Add(&Label(Child(level, "Слово", {186, 18, 194, 56}), "LEVEL", Style::Body), "УРОВЕНЬ", "LEVEL");
    v.LvlTxt = &Sized(Label(Child(level, "LvlTxt", {176, 76, 204, 96}), "1", Style::Heading), 80);

    host::Node& rank = Child(panel, "Ранг", {556, 412, 396, 188});
    Panel(rank, palette::kCard, 28, 6, palette::kInk);
    v.RangImg = &Picture(Child(rank, "RangImg", {10, 14, 160, 160}), art.Sprite("Ранг_1"));
    v.RangTxt = &Label(Child(rank, "RangTxt", {176, 18, 204, 56}), "RANK", Style::Body);
    v.LvlRangTxt = &Sized(Label(Child(rank, "LvlRangTxt", {176, 76, 204, 96}), "1", Style::Heading), 80);

    host::Node& income = Child(panel, "Доход", {556, 616, 396, 203});
    Panel(income, palette::kCard, 28, 6, palette::kInk);
    texts.Add(&Label(Child(income, "Заголовок", {16, 8, 364, 44}), "PER MINUTE", Style::Small), "В МИНУТУ",
              "PER MINUTE");
    struct Rate {
        const char* name;
        const char* icon;
        host::Color color;
        host::Node* InforFrayers::*row;
        host::Text* InforFrayers::*label;
        const char* labelName;
    };
    const Rate rates[3] = {
        {"JetonObject", "IconToken", palette::kTokens, &InforFrayers::JetonObject, &InforFrayers::JetonTxt, "JetonTxt"},
        {"ManiObject", "IconCoin", palette::kCoins, &InforFrayers::ManiObject, &InforFrayers::ManiTxt, "ManiTxt"},
        {"GemsObject", "IconGem", palette::kGems, &InforFrayers::GemsObject, &InforFrayers::GemsTxt, "GemsTxt"},
    };
    for (int i = 0; i < 3; ++i) {
        host::Node& row = Child(income, rates[i].name, {16, 54 + 48.0f * static_cast<float>(i), 364, 46});
        Picture(Child(row, "Icon", {0, -4, 54, 54}), art.Sprite(rates[i].icon));
        v.*rates[i].label = &Sized(Label(Child(row, rates[i].labelName, {66, 0, 298, 46}), "0", Style::Counter,
                                         host::Align::Left, rates[i].color),
                                   40);
        v.*rates[i].row = &row;
    }

    // Trophies: this rank's goal at the right; power points: the need for the next level.
    BarRow trophies =
        BuildBarRow(panel, "Трофеи", 848, art.Sprite("IconTrophy"), art.Sprite("TrophyBarFill"), palette::kTrophies,
                    "MinTrofeiObject", "MaxTrofeiObject", "TrofeiTxt", "MaxTrofeiTxt", "_TrofeiTxt");
    v.MinTrofeiObject = trophies.left;
    v.TrofeiTxt = trophies.leftText;
    v._TrofeiTxt = trophies.middle;
    v.MaxTrofeiObject = trophies.right;
    v.MaxTrofeiTxt = trophies.rightText;
    v.Strofui = trophies.bar;
    // The two bars keep between the character above and the buttons below on a taller panel.
    Middle(*trophies.row, kPanelH);

    BarRow points =
        BuildBarRow(panel, "Очки", 1014, art.Sprite("IconPower"), art.Sprite("Очки полного меню шкала ОчкиСилыV2"),
                    host::Rgb(0xd68cff), "MinOpetObject", "MaxOpetObject", "OpetTxt", "MaxOpetTxt", "_OpetTxt");
    v.MinOpetObject = points.left;
    v.OpetTxt = points.leftText;
    v._OpetTxt = points.middle;
    v.MaxOpetObject = points.right;
    v.MaxOpetTxt = points.rightText;
    v.Sopet = points.bar;
    v.SckalaOpet = points.fill;
    Middle(*points.row, kPanelH);

    Purchase trophy = BuildPurchase(panel, art, "ButtTrofeiObject", {32, 1216, 448, 232}, palette::kPrimary,
                                    palette::kPrimaryText, false, {host::Bind(v, &InforFrayers::BuiTrofei)});
    v.ButtTrofeiObject = trophy.node;
    v.TrofiButton = trophy.button;
    trophy.button->repeats = true;  // a trophy a tap; a finger held on it keeps buying
    v.BuiTroofiTxt = trophy.caption;
    v.BuiManiTxt = trophy.price;

    // The price label is both the number (_ManiUpTxt) and what the button states colour (ManTxt).
    Purchase upgrade = BuildPurchase(panel, art, "ButtUpObject", {504, 1216, 448, 232}, kUpgradeGreen, palette::kWhite,
                                     true, {host::Bind(v, &InforFrayers::BuiUpgraid)});
    v.ButtUpObject = upgrade.node;
    v.OpetButton = upgrade.button;
    v.UpgraidTxt = upgrade.caption;
    v.ManImg = upgrade.coin;
    v._ManiUpTxt = upgrade.price;
    v.ManTxt = upgrade.price;

    v.Audio = &detail.Add<host::AudioSource>();
    v.RankUp = art.Clip("RankUp");

    auto& words = detail.Add<localInfFrayer>();
    words.Fray = &v;
    words.Loc = parts.local;
}

}  // namespace game::scene
