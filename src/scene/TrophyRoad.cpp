// The trophy road: its strip on the main menu (the next reward, its threshold, the bar and the
// collect button), the bonus card, and the 41 cards of the power point pick list. The road's other
// reward screens are built with the box opening, whose pictures they share: the character reward
// is the new-character panel, the coin reward the coin card.
#include <string>

#include "box/Mani.h"
#include "box/OpenBox.h"
#include "box/OpenBoxerLocal.h"
#include "core/Game.h"
#include "core/LocalGames.h"
#include "core/Roster.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Outline.h"
#include "host/Slider.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/PointRewrdFloat.h"
#include "rewards/PowerPoinReward.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"

namespace game::scene {

namespace {

host::AnimationClip PopIn(float length) {
    host::AnimationClip clip{"Появление", length, false, {}, {}};
    clip.tracks.push_back({host::Property::Scale, {{0, 0}, {length * 0.65f, 1.12f}, {length, 1}}});
    return clip;
}

host::AnimationClip Pulse() {
    host::AnimationClip clip{"Пульс", 1.1f, true, {}, {}};
    clip.tracks.push_back({host::Property::Scale, {{0, 1}, {0.55f, 1.06f}, {1.1f, 1}}});
    return clip;
}

host::Node& Centred(host::Node& parent, std::string name, float w, float h, float dx = 0, float dy = 0) {
    host::Node& node = parent.AddChild(std::move(name));
    node.EditRect().size = {w, h};
    node.EditLocalPosition() = {dx, dy, 0};
    return node;
}

// The strip above the bottom buttons: the next reward's icon, the bar from the previous level's
// threshold to this one's, the threshold, and the collect button while the reward is reachable.
void BuildStrip(Parts& parts, const Art& art, RewardTrofei& road) {
    host::Node& menu = *parts.nav->НачальноеМеню;
    host::Node& strip = Child(menu, "ТрофейнаяДорога", {48, 1512, 984, 148});
    Panel(strip, palette::kPanel, 28, 6);

    host::Node& slot = Child(strip, "Награда", {14, 8, 132, 132});
    Panel(slot, palette::kCard, 24, 5, palette::kInk);
    road.Icon = &Picture(Child(slot, "Icon", {6, 6, 120, 120}), art.Sprite("Вознагрождение_2"));

    // Shown while there is a road ahead; the road hides it for good once every level is taken.
    host::Node& next = Child(strip, "Recrut", {160, 10, 400, 52});
    road.Recrut = &next;
    host::Text& caption = Label(next, "NEXT REWARD", Style::Small, host::Align::Left, host::Rgb(0xc9d6ff));
    parts.texts->Add(&caption, "СЛЕДУЮЩАЯ НАГРАДА", "NEXT REWARD");

    host::Node& goal = Child(strip, "Цель", {584, 8, 192, 60});
    Picture(Child(goal, "Icon", {0, 0, 60, 60}), art.Sprite("IconTrophy"));
    road.MaxTrofeiTxt = &Label(Child(goal, "MaxTrofeiTxt", {68, 4, 124, 52}), "0", Style::Counter, host::Align::Left,
                               palette::kTrophies);

    host::Node& bar = Child(strip, "Slid", {160, 76, 616, 56});
    Panel(bar, host::Rgb(0x101a4a), 28, 5, palette::kInk);
    host::Image& fill = Picture(Child(bar, "Fill", {6, 6, 604, 44}), art.Sprite("TrophyBarFill"), false);
    auto& slider = bar.Add<host::Slider>();
    slider.fill = &fill;
    road.Slid = &slider;

    CaptionButton collect =
        ActionButton(strip, "RewerdGo", {792, 14, 180, 120}, "GET", {host::Bind(road, &RewardTrofei::ActivReward)});
    parts.localGames->Rewerds = collect.caption;
    auto& pulse = collect.node->Add<host::Animation>();
    pulse.AddClip(Pulse());
    pulse.playAutomatically = true;
    collect.node->SetActive(false);
    road.RewerdGo = collect.node;
}

void BuildBonusCard(Parts& parts, const Art& art, BonusReward& bonus) {
    host::Node& screen = Fill(*parts.overlays, "RewerdBonus");
    Panel(screen, host::Rgb(0x070c26, 0.85f), 0, 0);
    screen.SetActive(false);
    bonus.Audio = &screen.Add<host::AudioSource>();
    bonus.Clips = {art.Clip("Gift"), art.Clip("Coin")};

    host::Node& card = Centred(screen, "Карта", 860, 1000, 0, 40);
    Panel(card, palette::kPanel, 40, 8);
    host::Text& title = Label(Child(card, "NameRars", {40, 40, 780, 110}), "BONUS", Style::Heading);
    Picture(Child(card, "Сияние", {180, 140, 500, 500}), art.Sprite("Glow"));
    bonus.Icon = &Picture(Child(card, "Icon", {230, 170, 400, 400}), art.Sprite("all_38"));
    // The box texts name the bonus by its picture: the token doubler or gems.
    OpenBoxerLocal& words = card.Add<OpenBoxerLocal>();
    words.opBox = parts.openBox;
    words.Global = parts.local;
    words.IdRars = 6;
    words.NameRars = &title;
    words.RewardIcon = bonus.Icon;
    host::Node& amount = Child(card, "Сумма", {200, 600, 460, 130});
    Panel(amount, host::Rgb(0x101a4a), 65, 6, palette::kTokens);
    bonus.RewardTxt = &Label(Child(amount, "RewardTxt", {20, 12, 420, 106}), "", Style::Heading);
    CaptionButton collect =
        ActionButton(card, "But", {230, 790, 400, 170}, "GET",
                     {host::Bind(bonus, &BonusReward::pusk), host::Bind(bonus, &BonusReward::Botreward)});
    parts.texts->Add(collect.caption, "ЗАБРАТЬ", "GET");
    bonus.But = collect.button;
    auto& pop = card.Add<host::Animation>();
    pop.AddClip(PopIn(0.4f));
    pop.playAutomatically = true;
    parts.road->RewerdBonus = &screen;
}

// One card a character, in roster order; each card places itself after the eligible ones before
// it, so the list has no gaps.
void BuildPickCards(Parts& parts, const Art& art, PointRewrdFloat& list, PointFray& panel) {
    host::Node& content = *list.ContectFray;
    for (const RosterEntry& entry : Roster()) {
        host::Node& card = Child(content, RosterKey(entry.tier, entry.number), {6, 8, 280, 250});
        PowerPoinReward& pick = card.Add<PowerPoinReward>();
        pick.Point = &panel;
        pick.PointFloat = &list;
        pick.RewerdTrof = parts.road;
        pick.Rande = entry.tier;
        pick.IdFray = entry.number;
        pick.PoitFray = panel.node();

        host::Node& face = Fill(card, "Spase");
        Panel(face, palette::kCard, 24, 5, palette::kInk);
        Press(face, {host::Bind(pick, &PowerPoinReward::ActivPower)});
        pick.Spase = &face;
        pick.Bg = &Picture(Child(face, "Bg", {70, 8, 140, 140}), art.Sprite(Tier(entry.tier)->frameSprite), false);
        pick.Icon = &Picture(Child(face, "Icon", {78, 12, 124, 124}), art.Sprite("StarLvl"));
        const DisplayName name = CharacterName(entry.tier, entry.number);
        pick.Name = &Label(Child(face, "Name", {10, 150, 260, 40}), std::string(name.en), Style::Small);
        parts.texts->Add(pick.Name, std::string(name.ru), std::string(name.en));
        host::Node& bar = Child(face, "Slid", {16, 196, 248, 44});
        Panel(bar, host::Rgb(0x101a4a), 22, 4, palette::kInk);
        host::Image& fill =
            Picture(Child(bar, "SlidBg", {4, 4, 240, 36}), art.Sprite("Очки полного меню шкала ОчкиСилыV2"), false);
        auto& slider = bar.Add<host::Slider>();
        slider.fill = &fill;
        pick.Slid = &slider;
        pick.SlidBg = &fill;
        // The bar's fill is bright: a dark rim keeps the white numbers readable on it.
        pick.OpPoint = &Label(Child(bar, "OpPoint", {10, 5, 228, 34}), "0/0", Style::Small);
        auto& rim = pick.OpPoint->node()->Add<host::Outline>();
        rim.color = palette::kInk;
        rim.distance = 3;
        list.Frays.push_back(&card);
    }
}

// Over the empty list while every character owned is at the cap: a note and a way out.
void BuildNoPick(Parts& parts, PointRewrdFloat& list) {
    host::Node& empty = Child(*list.node(), "Empty", {140, 900, 800, 420});
    Panel(empty, palette::kPanel, 32, 6);
    host::Text& note = Label(Child(empty, "Текст", {30, 30, 740, 180}), "", Style::Body);
    parts.texts->Add(&note, "ВСЕ ТВОИ БОЙЦЫ УЖЕ НАБРАЛИ МАКСИМУМ ОЧКОВ СИЛЫ",
                     "ALL YOUR FRAYERS HAVE THE MOST POWER POINTS ALREADY");
    CaptionButton ok =
        ActionButton(empty, "NoPick", {200, 240, 400, 150}, "OK", {host::Bind(list, &PointRewrdFloat::NoPick)});
    parts.texts->Add(ok.caption, "ПОНЯТНО", "OK");
    empty.SetActive(false);
    list.Empty = &empty;
    list.Rewerd = parts.road;
}

}  // namespace

void BuildTrophyRoad(Parts& parts, const Art& art) {
    RewardTrofei& road = *parts.road;
    OpenBox& box = *parts.openBox;
    BonusReward& bonus = *parts.bonus;

    BuildStrip(parts, art, road);
    BuildBonusCard(parts, art, bonus);
    if (box.Pointes && box.Poitos) {
        BuildPickCards(parts, art, *box.Pointes, *box.Poitos);
        BuildNoPick(parts, *box.Pointes);
    }

    road.TrofeiReturn = parts.game;
    road.NewFray = box.everFray;
    road.OpBox = &box;
    road.Bonus = &bonus;
    road.PoitReward = box.Pointes;
    road.Poinf = box.Poitos;
    road.Stas = parts.stats;
    road.ObjectFrayNew = box.LnewFray;
    road.ObjectMani = box.ManiPusk ? box.ManiPusk->node() : nullptr;
    road.RewerdPoint = box.Pointes ? box.Pointes->node() : nullptr;
    bonus.Reward = &road;

    // The shell hides while a pick is chosen or counted outside a box: the road clears Activ while
    // its pick list is up, so the shell watches the two screens themselves.
    parts.nav->RewerPointObj = road.RewerdPoint;
    parts.nav->PointObj = box.Lpoint;
}

}  // namespace game::scene
