// The box opening: a full-screen layer over the shell (which hides itself while a box is open).
// Every state of an opening has its own full-screen panel with its own dimmed backdrop, and the
// box opener shows exactly one of them at a time: the closed box, the coins, a gift (power points,
// a new character or a star power) or the summary. The tap control lies over all of them, so a tap
// anywhere continues. Also here: the power point pick list's holder and the trophy road's coin
// card, which share the gift panels' pictures.
#include <string>

#include "box/FinOpetS.h"
#include "box/FinalMonet.h"
#include "box/FinalNevFray.h"
#include "box/FinalPoint.h"
#include "box/FinalStar.h"
#include "box/Mani.h"
#include "box/OpenBox.h"
#include "box/OpenBoxerLocal.h"
#include "box/Skip.h"
#include "box/SpsAnim.h"
#include "effects/Gradient1.h"
#include "effects/Motion.h"
#include "host/Animation.h"
#include "host/Animator.h"
#include "host/AudioSource.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "rewards/StarFray.h"
#include "scene/Parts.h"
#include "shell/Feedback.h"
#include "shell/ShellTexts.h"

namespace game::scene {

namespace {

constexpr float kW = host::kCanvasWidth;
constexpr float kH = host::kCanvasHeight;

// A node anchored at its parent's centre; its local position is an offset from there (y up),
// which is what the pops and the shaking animate.
host::Node& Centred(host::Node& parent, std::string name, float w, float h, float dx = 0, float dy = 0) {
    host::Node& node = parent.AddChild(std::move(name));
    node.EditRect().size = {w, h};
    node.EditLocalPosition() = {dx, dy, 0};
    return node;
}

// The title of a gift panel the gift counter (top right, down to y 328) stands over while a box
// opens: below it, so a long title cannot run under it.
constexpr Box kBelowGiftCounter{90, 352, 900, 120};

// A state panel: a full-canvas node whose own image dims whatever lies beneath.
host::Node& StatePanel(host::Node& parent, std::string name) {
    host::Node& panel = Fill(parent, std::move(name));
    Panel(panel, host::Rgb(0x070c26, 0.72f), 0, 0);
    panel.SetActive(false);
    return panel;
}

host::AnimationClip PopIn(std::string name, float length, float delay = 0) {
    host::AnimationClip clip{std::move(name), length, false, {}, {}};
    const float grow = delay + (length - delay) * 0.65f;
    clip.tracks.push_back({host::Property::Scale, {{0, 0}, {delay, 0}, {grow, 1.12f}, {length, 1}}});
    return clip;
}

host::AnimationClip Spin(float seconds) {
    host::AnimationClip clip{"Вращение", seconds, true, {}, {}};
    clip.tracks.push_back({host::Property::Rotation, {{0, 0}, {seconds, -360}}});
    return clip;
}

// A slowly turning glow behind a reward.
void Glow(host::Node& parent, const Art& art, float size, float dy = 0) {
    host::Node& glow = Centred(parent, "Сияние", size, size, 0, dy);
    Picture(glow, art.Sprite("BoxBurst"));
    auto& spin = glow.Add<host::Animation>();
    spin.AddClip(Spin(14));
    spin.playAutomatically = true;
    glow.Add<HoldStill>().Animations = {&spin};
}

// The closed box: waits with a little shake, squashes and bursts when tapped.
void AddBoxStates(host::Animator& animator, const char* parameter) {
    host::AnimationClip idle{"Ожидание", 1.6f, true, {}, {}};
    idle.tracks.push_back({host::Property::Rotation,
                           {{0, 0}, {0.9f, 0}, {1.0f, -6}, {1.1f, 6}, {1.2f, -5}, {1.3f, 5}, {1.4f, -2}, {1.5f, 0}}});
    idle.tracks.push_back({host::Property::Scale, {{0, 1}, {0.45f, 1.04f}, {0.9f, 1}}});
    idle.tracks.push_back({host::Property::PositionY, {{0, 0}, {0.45f, 14}, {0.9f, 0}}});
    idle.tracks.push_back({host::Property::Alpha, {{0, 1}}});
    animator.AddState(std::move(idle));

    host::AnimationClip open{"Открытие", 0.55f, false, {}, {}};
    open.tracks.push_back({host::Property::Rotation, {{0, 0}}});
    open.tracks.push_back({host::Property::Scale, {{0, 1}, {0.12f, 0.82f}, {0.3f, 1.3f}, {0.55f, 1.6f}}});
    open.tracks.push_back({host::Property::Alpha, {{0, 1}, {0.3f, 1}, {0.55f, 0}}});
    animator.AddState(std::move(open));
    animator.transitions.push_back({"Ожидание", "Открытие", parameter, host::Animator::Compare::Greater, 0.5f});
}

host::Text& Caption(Parts& parts, host::Node& parent, std::string name, Box box, std::string ru, std::string en,
                    Style style = Style::Heading, host::Color color = palette::kWhite) {
    host::Text& label = Label(Child(parent, std::move(name), box), en, style, host::Align::Center, color);
    parts.texts->Add(&label, std::move(ru), std::move(en));
    return label;
}

// A label whose words an OpenBoxerLocal writes (the English one until its first frame step).
host::Text& Words(host::Node& parent, std::string name, Box box, std::string en, Style style = Style::Heading,
                  host::Color color = palette::kWhite) {
    return Label(Child(parent, std::move(name), box), std::move(en), style, host::Align::Center, color);
}

OpenBoxerLocal& BoxWords(Parts& parts, host::Node& panel, int idRars = 0) {
    OpenBoxerLocal& words = panel.Add<OpenBoxerLocal>();
    words.opBox = parts.openBox;
    words.Global = parts.local;
    words.IdRars = idRars;
    return words;
}

host::AudioSource& Voice(host::Node& node) { return node.Add<host::AudioSource>(); }

struct ClosedBoxes {
    host::Node* models[3];
    host::Animator* animators[3];
};

// A 9:22 canvas (2376 high) and the box's offset below the centre on either side, with room.
constexpr float kDimHeight = kH + 800;

ClosedBoxes BuildClosedBoxes(host::Node& root, const Art& art) {
    ClosedBoxes out{};
    const char* names[3] = {"Box1", "Box2", "Box3"};
    const char* parameters[3] = {"OpenBoxer1", "OpenBoxer2", "OpenBoxer3"};
    for (int i = 0; i < 3; ++i) {
        // The opener places the box node off the centre; its dim reaches past the canvas (the
        // tallest a phone's is too) so the offset never uncovers an edge.
        host::Node& box = Centred(root, names[i], kW + 400, kDimHeight);
        Panel(box, host::Rgb(0x070c26, 0.72f), 0, 0);
        box.SetActive(false);
        host::Node& model = Centred(box, "Модель", 880, 880);
        Picture(model, art.Sprite(names[i]));
        auto& animator = model.Add<host::Animator>();
        AddBoxStates(animator, parameters[i]);
        out.models[i] = &box;
        out.animators[i] = &animator;
    }
    return out;
}

// The capsule: waits and shakes like a closed box; the opening effect bursts over it. Its result
// panel shows the roll's outcome and, for the four amounts, the amount.
void BuildCapsuleModel(host::Node& root, const Art& art, OpenBox& box) {
    host::Node& capsule = Centred(root, "CapsulaObj", kW + 400, kDimHeight);
    Panel(capsule, host::Rgb(0x070c26, 0.72f), 0, 0);
    capsule.SetActive(false);
    host::Node& model = Centred(capsule, "Модель", 600, 600);
    Picture(model, art.Sprite("Box4"));
    auto& animator = model.Add<host::Animator>();
    AddBoxStates(animator, "OpenCapsula");
    box.CapsulaObj = &capsule;
    box.AniCapsula = &animator;
}

void BuildCapsuleResult(Parts& parts, host::Node& root, const Art& art, OpenBox& box) {
    host::Node& panel = StatePanel(root, "ShotReward");
    host::Node& card = Centred(panel, "Карта", kW, 1200, 0, 40);
    Glow(card, art, 1000, 60);
    Caption(parts, card, "NameRars", {90, 30, 900, 90}, "ИЗ КАПСУЛЫ", "FROM THE CAPSULE", Style::Heading,
            host::Rgb(0xc9d6ff))
        .bestFitMax = 56;
    // What came out of the capsule, named by the box texts from the opener's roll: the prize is
    // the news, so its name is the largest words on the card.
    OpenBoxerLocal& words = BoxWords(parts, card);
    words.CapBool = true;
    words.CapText = &Words(card, "CapText", {90, 126, 900, 130}, "", Style::Heading, palette::kPrimary);
    words.CapText->bestFitMax = 96;
    words.CapText->fontSize = 96;
    box.ImCaps = &Picture(Child(card, "ImCaps", {290, 280, 500, 500}), art.Sprite("Вознагрождение_2"));
    host::Node& amount = Child(card, "TextAllObj", {290, 820, 500, 150});
    Panel(amount, host::Rgb(0x101a4a, 0.9f), 75, 6, palette::kPrimary);
    box.TextAll = &Label(Child(amount, "TextAll", {30, 14, 440, 122}), "0", Style::Heading);
    box.TextAllObj = &amount;
    auto& animation = card.Add<host::Animation>();
    animation.AddClip(PopIn("Появление", 0.45f));
    animation.playAutomatically = true;
    box.ShotReward = &panel;
}

// The opening effect: a burst of light over the box; its end tells the opener the box is open.
void BuildEffect(host::Node& root, const Art& art, OpenBox& box) {
    host::Node& sps = Centred(root, "Sps", 1100, 1100, 0, -0.75f * host::kPixelsPerUnit);
    Picture(sps, art.Sprite("BoxBurst"));
    sps.SetActive(false);
    auto& receiver = sps.Add<SpsAnim>();
    host::AnimationClip burst{"Вспышка", 0.9f, false, {}, {}};
    burst.tracks.push_back({host::Property::Scale, {{0, 0.2f}, {0.25f, 1.0f}, {0.9f, 1.4f}}});
    burst.tracks.push_back({host::Property::Rotation, {{0, 0}, {0.9f, 60}}});
    burst.tracks.push_back({host::Property::Alpha, {{0, 0}, {0.1f, 1}, {0.65f, 1}, {0.9f, 0}}});
    host::Bind(burst, 0.05f, receiver, &SpsAnim::SafeSong);
    host::Bind(burst, 0.9f, receiver, &SpsAnim::SpasAnims);
    auto& animation = sps.Add<host::Animation>();
    animation.AddClip(std::move(burst));
    box.Sps = &sps;
    box.SpsAni = &animation;
    box.Spas1 = &receiver;
}

host::AnimationClip& BuildCoins(Parts& parts, host::Node& root, const Art& art, OpenBox& box) {
    host::Node& panel = StatePanel(root, "LResurces");
    host::Node& card = Centred(panel, "Карта", kW, 1200, 0, 40);
    Glow(card, art, 1000, 60);
    BoxWords(parts, panel, 1).NameRars = &Words(card, "NameRars", {90, 40, 900, 110}, "COINS");
    box.ManiSpriter = &Picture(Child(card, "ManiSpriter", {290, 260, 500, 500}), art.Sprite("Монеты1"));
    host::Node& amount = Child(card, "Сумма", {290, 820, 500, 150});
    Panel(amount, host::Rgb(0x101a4a, 0.9f), 75, 6, palette::kCoins);
    Picture(Child(amount, "Icon", {14, 10, 130, 130}), art.Sprite("IconCoin"));
    box.ManiTxt = &Label(Child(amount, "ManiTxt", {150, 14, 320, 122}), "0", Style::Heading, host::Align::Center,
                         palette::kCoins);
    auto& animation = card.Add<host::Animation>();
    animation.playAutomatically = true;
    box.LResurces = &panel;
    return animation.AddClip(PopIn("Появление", 0.45f));
}

PointFray& BuildPointPanel(Parts& parts, host::Node& root, const Art& art) {
    host::Node& panel = StatePanel(root, "Lpoint");
    PointFray& points = panel.Add<PointFray>();
    points.Poinf = &panel;
    points.Audio = &Voice(panel);
    points.Clips = {art.Clip("Gift"), art.Clip("Whoosh"), art.Clip("PointTick"), art.Clip("BarFull")};

    host::Node& card = Centred(panel, "Карта", 880, 1120, 0, 30);
    Panel(card, palette::kPanel, 40, 8);
    BoxWords(parts, panel, 2).NameRars = &Words(card, "NameRars", {40, 36, 800, 100}, "POWER POINTS");
    host::Node& frame = Child(card, "Рамка", {190, 160, 500, 500});
    Panel(frame, palette::kCard, 32, 6, palette::kInk);
    points.Icon = &Picture(Child(frame, "Icon", {20, 20, 460, 460}), art.Sprite("StarLvl"));

    Picture(Child(card, "ИконкаОчков", {230, 686, 130, 130}), art.Sprite("PowerPointIcon"));
    points.PointTxt = &Label(Child(card, "PointTxt", {384, 694, 286, 114}), "0", Style::Heading, host::Align::Left,
                             host::Rgb(0xa8f56a));

    host::Node& bar = Child(card, "Шкала", {90, 840, 700, 96});
    Panel(bar, host::Rgb(0x101a4a), 48, 6, palette::kInk);
    host::Node& fill = Child(bar, "Slaiders", {8, 8, 684, 80});
    points.Slaiders = &Picture(fill, art.Sprite("Очки полного меню шкала ОчкиСилыV2"), false);
    auto& slider = bar.Add<host::Slider>();
    slider.fill = points.Slaiders;
    points.Slider = &slider;
    points.ObPointTxt = &Label(Child(bar, "ObPointTxt", {20, 8, 660, 80}), "0/0", Style::Counter);

    CaptionButton skip =
        ActionButton(card, "SkipBotton", {240, 966, 400, 128}, "SKIP", {host::Bind(points, &PointFray::Skiip)}, true);
    parts.texts->Add(skip.caption, "ПРОПУСТИТЬ", "SKIP");
    skip.node->SetActive(false);
    points.SkipBotton = skip.node;

    // The default clip brings the card in, then shows the skip button and starts the count; the
    // panel restarts it at every gift.
    host::AnimationClip enter{"Появление", 0.5f, false, {}, {}};
    enter.tracks.push_back({host::Property::Scale, {{0, 0.6f}, {0.2f, 1.08f}, {0.32f, 1}}});
    host::Bind(enter, 0.02f, points, &PointFray::AudioSfx);
    host::Bind(enter, 0.3f, points, &PointFray::skipBottonActiv);
    host::Bind(enter, 0.5f, points, &PointFray::PoinsStarts);
    host::AnimationClip finish{"PowerPainFinal", 0.3f, false, {}, {}};
    finish.tracks.push_back({host::Property::Scale, {{0, 1}, {0.12f, 1.08f}, {0.3f, 1}}});
    auto& animation = card.Add<host::Animation>();
    animation.AddClip(std::move(enter));
    animation.AddClip(std::move(finish));
    points.Anime = &animation;
    return points;
}

NevFray& BuildNewFrayPanel(Parts& parts, host::Node& root, const Art& art) {
    host::Node& panel = StatePanel(root, "LnewFray");
    NevFray& fray = panel.Add<NevFray>();
    fray.Audio = &Voice(panel);
    fray.Clips = {art.Clip("Whoosh"), art.Clip("Pop"), art.Clip("Gift"), art.Clip("NewFrayer"), art.Clip("RankUp")};

    OpenBoxerLocal& words = BoxWords(parts, panel, 3);
    words.NameRars = &Words(panel, "NameRars", kBelowGiftCounter, "NEW FRAYERS");
    host::Node& card = Centred(panel, "Карта", 1000, 1000, 0, 0);
    Glow(card, art, 1000);
    host::Node& bg = Centred(card, "Bg", 680, 680);
    fray.Bg = &Picture(bg, art.Sprite("НачаФрейерПолное"));
    fray.Icon = &Picture(Centred(bg, "Icon", 600, 600), art.Sprite("StarLvl"));
    // The new character's name, found from the portrait the panel shows.
    words.NameActiv = true;
    words.FrayIcon = fray.Icon;
    words.NameFray = &Words(panel, "NameFray", {90, 1330, 900, 110}, "");
    auto& shine = words.NameFray->node()->Add<Gradient1>();
    shine.EndColor = {255, 201, 40, 255};
    words.UNLOC = &Words(panel, "UNLOC", {140, 1450, 800, 90}, "UNLOCKED", Style::Heading, palette::kPrimary);

    // The trophy road's and the pass's character reward collect with this button; the panel shows
    // it only while such a reward is pending.
    CaptionButton collect =
        ActionButton(panel, "Activ", {290, 1600, 500, 160}, "GET", {host::Bind(fray, &NevFray::Activs)});
    parts.texts->Add(collect.caption, "ЗАБРАТЬ", "GET");
    collect.node->SetActive(false);
    fray.Activ = collect.button;

    host::AnimationClip enter = PopIn("Появление", 0.9f, 0.1f);
    host::Bind(enter, 0.02f, fray, &NevFray::Scroll);
    host::Bind(enter, 0.45f, fray, &NevFray::Range);
    host::Bind(enter, 0.9f, fray, &NevFray::Scip);
    auto& animation = card.Add<host::Animation>();
    animation.AddClip(std::move(enter));
    animation.playAutomatically = true;
    return fray;
}

StarFray& BuildStarPanel(Parts& parts, host::Node& root, const Art& art) {
    host::Node& panel = StatePanel(root, "Lstar");
    StarFray& star = panel.Add<StarFray>();
    star.Audio = &Voice(panel);
    star.Clips = art.Clip("StarPower");

    Caption(parts, panel, "NameRars", kBelowGiftCounter, "ЗВЕЗДНАЯ СИЛА", "STAR POWER");
    host::Node& card = Centred(panel, "Карта", 1000, 1000, 0, 0);
    Glow(card, art, 1000);
    Picture(Centred(card, "Звезда", 900, 900), art.Sprite("StarLvlMAX"));
    host::Node& frame = Centred(card, "Рамка", 500, 500, 0, -20);
    Panel(frame, palette::kCard, 40, 8, palette::kInk);
    star.Icon = &Picture(Child(frame, "Icon", {20, 20, 460, 460}), art.Sprite("StarLvl"));
    OpenBoxerLocal& words = BoxWords(parts, panel, 4);
    words.NameActiv = true;
    words.FrayIcon = star.Icon;
    words.NameFray = &Words(panel, "NameFray", {90, 1360, 900, 100}, "");
    words.NameRars = &Words(panel, "MaxLvl", {140, 1480, 800, 90}, "MAX LEVEL", Style::Heading, palette::kPrimary);

    host::AnimationClip enter = PopIn("Появление", 0.9f, 0.1f);
    host::Bind(enter, 0.35f, star, &StarFray::skup);
    host::Bind(enter, 0.9f, star, &StarFray::Scip);
    auto& animation = card.Add<host::Animation>();
    animation.AddClip(std::move(enter));
    animation.playAutomatically = true;
    return star;
}

// The summary's grid: the coins card first and the power point cards 1..7, four a row; the
// character or star card has a place of its own below, so it never leaves a gap in the grid.
Box GridCell(int index) {
    const int column = index % 4;
    const int row = index / 4;
    return {48 + 252.0f * static_cast<float>(column), 400 + 348.0f * static_cast<float>(row), 228, 324};
}
constexpr Box kFeaturedCell{360, 1110, 360, 500};

// A summary card waits in the first pose of its entrance (scale 0) until its turn: the entrance
// starts by itself when the summary is shown and the card's controller stops it at once.
template <class Card>
host::Animation& CardEntrance(host::Node& card, Card& controller, void (Card::*end)() = nullptr) {
    host::AnimationClip enter = PopIn("Появление", 0.45f, 0.08f);
    host::Bind(enter, 0.12f, controller, &Card::pisk);
    if (end) host::Bind(enter, 0.45f, controller, end);
    auto& animation = card.Add<host::Animation>();
    animation.AddClip(std::move(enter));
    animation.playAutomatically = true;
    return animation;
}

struct CardFace {
    host::Node* node;
    host::Image* frame;
    host::Image* portrait;
    host::Text* amount;
};

// A card: the tier frame with the portrait on top, a square as wide as the card, and a row for
// the amount (or the card's caption) below.
CardFace SummaryCard(host::Node& parent, std::string name, Box cell, const Art& art, const char* amountIcon) {
    host::Node& card = Child(parent, std::move(name), cell);
    Panel(card, palette::kCard, 28, 6, palette::kInk);
    const float side = cell.w - 32;
    host::Image& frame = Picture(Child(card, "Bg", {16, 16, side, side}), art.Sprite("НачаФрейер"), false);
    host::Image& portrait = Picture(
        Child(card, "Icon", {16 + side * 0.05f, 16 + side * 0.04f, side * 0.9f, side * 0.9f}), art.Sprite("StarLvl"));
    // The tier's mark on the frame's foot, large enough to count at the card's size.
    host::Node& mark =
        Child(card, "МеткаРедкости", {16 + side * 0.08f, 16 + side - side * 0.17f, side * 0.84f, side * 0.2f});
    FrameMark& marks = card.Add<FrameMark>();
    marks.Frame = &frame;
    marks.Mark = &Picture(mark, nullptr);
    host::Text* amount = nullptr;
    const float row = cell.h - side - 32;
    if (amountIcon) {
        Picture(Child(card, "ИконкаСуммы", {16, side + 24, row, row}), art.Sprite(amountIcon));
        amount = &Label(Child(card, "Сумма", {32 + row, side + 26, cell.w - row - 44, row - 4}), "0", Style::Counter,
                        host::Align::Left);
    }
    return {&card, &frame, &portrait, amount};
}

void BuildSummary(Parts& parts, host::Node& root, const Art& art, OpenBox& box) {
    host::Node& final = StatePanel(root, "Final");
    FinOpetS& sequence = final.Add<FinOpetS>();
    box.Final = &final;
    box.Start = &sequence;
    BoxWords(parts, final, 5).NameRars = &Words(final, "NameRars", {90, 250, 900, 120}, "YOU GOT:");
    host::AudioSource& voice = Voice(final);

    CardFace coins = SummaryCard(final, "Монеты", GridCell(0), art, "IconCoin");
    coins.frame->sprite = nullptr;
    coins.frame->color = host::Rgb(0x101a4a);
    coins.portrait->sprite = art.Sprite("Монеты2");
    FinalMonet& coinCard = coins.node->Add<FinalMonet>();
    coinCard.MonTxt = coins.amount;
    coinCard.Oper = &box;
    coinCard.Fins = &sequence;
    coinCard.Audio = &voice;
    coinCard.Clips = art.Clip("Coin");
    CardEntrance(*coins.node, coinCard, &FinalMonet::Stats);

    for (int i = 0; i < 7; ++i) {
        CardFace face =
            SummaryCard(final, "OpFinal (" + std::to_string(i) + ")", GridCell(i + 1), art, "PowerPointIcon");
        FinalPoint& card = face.node->Add<FinalPoint>();
        card.Bagraund = face.frame;
        card.icon = face.portrait;
        card.PoitTxt = face.amount;
        card.Id = static_cast<float>(i + 1);
        card.Start = &sequence;
        card.Oper = &box;
        card.Audio = &voice;
        card.Clips = art.Clip("Pop");
        card.Ani = &CardEntrance(*face.node, card, &FinalPoint::anis);
        box.OpFinal[static_cast<size_t>(i)] = face.node;
        box.Fin1[static_cast<size_t>(i)] = &card;
    }

    CardFace fray = SummaryCard(final, "OpFinal (7)", kFeaturedCell, art, nullptr);
    Caption(parts, *fray.node, "Новый", {20, 358, 320, 110}, "НОВЫЙ", "NEW", Style::Heading, palette::kPrimary);
    FinalNevFray& frayCard = fray.node->Add<FinalNevFray>();
    frayCard.Open = &box;
    frayCard.Fin = &sequence;
    frayCard.Icon = fray.portrait;
    frayCard.Bg = fray.frame;
    frayCard.Audio = &voice;
    frayCard.Clips = art.Clip("NewFrayer");
    frayCard.ani = &CardEntrance(*fray.node, frayCard);
    fray.node->SetActive(false);
    box.OpFinal[7] = fray.node;

    CardFace star = SummaryCard(final, "OpFinal (8)", kFeaturedCell, art, nullptr);
    Picture(Child(*star.node, "Звезда", {125, 352, 110, 110}), art.Sprite("StarLvlMAX"));
    FinalStar& starCard = star.node->Add<FinalStar>();
    starCard.Open = &box;
    starCard.Fin = &sequence;
    starCard.Icon = star.portrait;
    starCard.Bg = star.frame;
    starCard.Audio = &voice;
    starCard.Clips = art.Clip("StarPower");
    starCard.ani = &CardEntrance(*star.node, starCard);
    star.node->SetActive(false);
    box.OpFinal[8] = star.node;

    SummaryLayout& layout = final.Add<SummaryLayout>();
    layout.Grid.push_back(coins.node);
    for (int i = 0; i < 7; ++i) layout.Grid.push_back(box.OpFinal[static_cast<size_t>(i)]);
    layout.Featured = {box.OpFinal[7], box.OpFinal[8]};
}

void BuildGiftCounter(Parts& parts, host::Node& root, const Art& art, OpenBox& box) {
    host::Node& counter = Child(root, "BoxPodaroc", {800, 96, 232, 232});
    counter.SetActive(false);
    box.BoxPodaroc = &counter;
    Panel(counter, host::Rgb(0x101a4a, 0.9f), 116, 6, host::Rgb(0x9b84ff));
    Picture(Child(counter, "Icon", {26, 16, 180, 180}), art.Sprite("GiftIcon"));
    host::Node& badge = Child(counter, "Число", {120, 150, 112, 82});
    Panel(badge, palette::kPrimary, 41, 5, palette::kInk);
    box.PadrocTxt =
        &Label(Child(badge, "PadrocTxt", {8, 4, 96, 74}), "0", Style::Counter, host::Align::Center, palette::kWhite);
    // What the number counts, to the counter's left.
    OpenBoxerLocal& words = BoxWords(parts, counter);
    words.PokRewer = true;
    words.PokazRewars =
        &Label(Child(counter, "PokazRewars", {-440, 76, 424, 80}), "Items remaining:", Style::Body, host::Align::Right);
    auto& pop = counter.Add<host::Animation>();
    pop.AddClip(PopIn("Появление", 0.35f));
    pop.playAutomatically = true;
}

// Over every panel, so a tap anywhere continues; the panels' own buttons are only needed while it
// is hidden (the skip button while points are counted, the pick list's close outside a box).
Skip& BuildTapControl(Parts& parts, host::Node& root, const Art& art, OpenBox& box) {
    host::Node& tap = Fill(root, "But");
    Skip& skip = tap.Add<Skip>();
    skip.opBox = &box;
    skip.Audio = &Voice(tap);
    skip.Clips = art.Clip("Tap");
    Press(tap, {host::Bind(skip, &Skip::Voxel), host::Bind(box, &OpenBox::BoxerTaps)});
    host::Text& hint = Caption(parts, tap, "Подсказка", {140, 1740, 800, 80}, "НАЖМИ, ЧТОБЫ ПРОДОЛЖИТЬ",
                               "TAP TO CONTINUE", Style::Body, host::Rgb(0xc9d6ff));
    host::AnimationClip pulse{"Пульс", 1.2f, true, {}, {}};
    pulse.tracks.push_back({host::Property::Alpha, {{0, 1}, {0.6f, 0.35f}, {1.2f, 1}}});
    auto& animation = hint.node()->Add<host::Animation>();
    animation.AddClip(std::move(pulse));
    animation.playAutomatically = true;
    tap.SetActive(false);
    box.But = &tap;
    return skip;
}

// The power point pick list: the trophy road, the capsule and the pass park an amount here and
// the player picks who receives it. Its cards come with the picker.
PointRewrdFloat& BuildPickList(Parts& parts, const Art& art) {
    host::Node& list = Fill(*parts.overlays, "RewerdPoint");
    Panel(list, host::Rgb(0x070c26, 0.85f), 0, 0);
    list.SetActive(false);
    PointRewrdFloat& pick = list.Add<PointRewrdFloat>();
    OpenBoxerLocal& words = BoxWords(parts, list);
    words.RewardPointActiv = true;
    words.Rewards = &Words(list, "Rewards", {60, 200, 960, 110}, "POWER POINTS REWARD");
    words.RewardsTOY =
        &Words(list, "RewardsTOY", {90, 310, 900, 100}, "CHOOSE A FRAYER TO RECEIVE THE POWER POINTS", Style::Body);
    host::Node& amount = Child(list, "Сумма", {340, 420, 400, 110});
    Panel(amount, host::Rgb(0x101a4a), 55, 6, host::Rgb(0xa8f56a));
    Picture(Child(amount, "Icon", {10, 6, 98, 98}), art.Sprite("PowerPointIcon"));
    pick.PointTxt = &Label(Child(amount, "PointTxt", {116, 10, 260, 90}), "0", Style::Heading, host::Align::Center,
                           host::Rgb(0xa8f56a));
    host::Node& view = Child(list, "Viewport", {246, 560, 588, 1300});
    Panel(view, host::Rgb(0x101a4a, 0.6f), 24, 0);
    auto& scroll = view.Add<host::ScrollView>();
    host::Node& content = view.AddChild("ContectFray");
    content.EditRect().anchorMin = {0, 1};
    content.EditRect().anchorMax = {0, 1};
    content.EditRect().pivot = {0, 1};
    content.EditRect().size = {587, 270};
    scroll.content = &content;
    pick.ContectFray = &content;
    return pick;
}

// The trophy road's coin reward card; the road shows it while its coin reward is pending.
Mani& BuildCoinReward(Parts& parts, const Art& art) {
    host::Node& screen = Fill(*parts.overlays, "ObjectMani");
    Panel(screen, host::Rgb(0x070c26, 0.85f), 0, 0);
    screen.SetActive(false);
    Mani& mani = screen.Add<Mani>();
    mani.reward = parts.road;
    mani.Audio = &Voice(screen);
    mani.Clips = art.Clip("Coin");
    host::Node& card = Centred(screen, "Карта", 860, 1000, 0, 40);
    Panel(card, palette::kPanel, 40, 8);
    BoxWords(parts, screen, 1).NameRars = &Words(card, "NameRars", {40, 40, 780, 110}, "COINS");
    Picture(Child(card, "Монеты", {230, 170, 400, 400}), art.Sprite("Монеты3"));
    host::Node& amount = Child(card, "Сумма", {230, 600, 400, 130});
    Panel(amount, host::Rgb(0x101a4a), 65, 6, palette::kCoins);
    Picture(Child(amount, "Icon", {12, 10, 110, 110}), art.Sprite("IconCoin"));
    mani.ManiTxt = &Label(Child(amount, "ManiTxt", {128, 12, 250, 106}), "0", Style::Heading, host::Align::Center,
                          palette::kCoins);
    CaptionButton collect = ActionButton(card, "But", {230, 790, 400, 170}, "GET",
                                         {host::Bind(mani, &Mani::pusk), host::Bind(mani, &Mani::RewardMonet)});
    parts.texts->Add(collect.caption, "ЗАБРАТЬ", "GET");
    mani.But = collect.button;
    auto& pop = card.Add<host::Animation>();
    pop.AddClip(PopIn("Появление", 0.4f));
    pop.playAutomatically = true;
    return mani;
}

}  // namespace

void BuildBoxOpening(Parts& parts, const Art& art) {
    OpenBox& box = *parts.openBox;
    PointRewrdFloat& pick = BuildPickList(parts, art);
    Mani& coinReward = BuildCoinReward(parts, art);

    host::Node& root = Fill(*parts.overlays, "ОткрытиеЯщика");
    ClosedBoxes closed = BuildClosedBoxes(root, art);
    box.Box1 = closed.models[0];
    box.Box2 = closed.models[1];
    box.Box3 = closed.models[2];
    box.AniBox1 = closed.animators[0];
    box.AniBox2 = closed.animators[1];
    box.AniBox3 = closed.animators[2];
    BuildCapsuleModel(root, art, box);
    BuildEffect(root, art, box);
    host::AnimationClip& coinsEntrance = BuildCoins(parts, root, art, box);
    PointFray& points = BuildPointPanel(parts, root, art);
    NevFray& fray = BuildNewFrayPanel(parts, root, art);
    StarFray& star = BuildStarPanel(parts, root, art);
    BuildSummary(parts, root, art, box);
    BuildGiftCounter(parts, root, art, box);
    BuildCapsuleResult(parts, root, art, box);
    Skip& skip = BuildTapControl(parts, root, art, box);
    // The coins step releases the lock itself; the end of the coins' entrance does it as well.
    host::Bind(coinsEntrance, 0.45f, skip, &Skip::skips);

    points.PoitRewardes = pick.node();
    points.OpenBoxer = &box;
    points.Rewerd = parts.road;
    points.PointRewerd = &pick;
    fray.open = &box;
    fray.ReawardTrof = parts.road;
    fray.Times = parts.income;
    star.Open = &box;

    box.LnewFray = fray.node();
    box.Lstar = star.node();
    box.Lpoint = points.node();
    box.Poitos = &points;
    box.everFray = &fray;
    box.StarFray = &star;
    box.Pointes = &pick;
    box.ManiPusk = &coinReward;
    box.Prochent = parts.chances;
    box.Rewarde = parts.road;
    box.Games = parts.game;
    box.Statis = parts.stats;
    box.Ad = parts.ads;
    box.Audio = &parts.openBox->node()->Add<host::AudioSource>();
    box.Clips = {art.Clip("BoxOpen")};
    const host::Sprite* empty = art.Sprite("StarLvl");
    box.Spritec.assign(8, empty);
}

}  // namespace game::scene
