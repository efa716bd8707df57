// Screen 9: the season pass. The header with the season's picture, title and character; the track
// of 71 cells in a scroll view, the free side left, the paid side right, the level marker between
// them on the progress bar; the indicators that glide to the current level or the featured reward;
// the pass-coin bar with its buy and skip controls; the three panels; the input blocker last, so
// it covers the whole screen while a reward is handed out.
//
// Track geometry: the content is 21648 high; cell N's marker is centred 486 + 300 N below its top,
// so the filled bar (N x 300 + 636.69 from the top) ends at the bottom edge of the reached cell,
// and the viewport (1176 high) leaves a scroll range of 20472, which the glides' stops assume.
#include "box/OpenBox.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Outline.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "pass/FrayPassLocal.h"
#include "pass/FrayPassPoint.h"
#include "pass/FrayPassStadion.h"
#include "pass/PassPurse.h"
#include "pass/PassTables.h"
#include "pass/TrackGeometry.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"

namespace game::scene {

namespace {

constexpr float kViewX = 48, kViewY = 556, kViewW = 984, kViewH = 1176;
constexpr float kContentH = pass::kTrackHeight;
constexpr float kMarker = pass::kMarkerSize;
// Cell 0's halves begin at 486 - 136 = 350, just clear of the start picture, which ends at 324.
constexpr float kFirstMarkerCentre = 486;
// With 300 between cells, halves 272 high leave a gap of 28 between rows.
constexpr float kHalfW = 320, kHalfH = 272;
// The columns mirror each other: 97 free at either edge, and 417 to 567 between them. The marker,
// 120 wide around 492, takes 432 to 552 of that, with 15 to spare on both sides.
constexpr float kFreeX = 97, kPaidX = 567;  // the halves within the content
constexpr host::Color kGold = host::Rgb(0xffc928);
constexpr host::Color kShade{0.02f, 0.04f, 0.14f, 0.45f};

// One looping swell from 1 to the peak and back. A peak of 1 gives a flat clip, which the cells
// use as the "Stop" partner of a highlight: playing it holds the half at its normal size.
host::AnimationClip Pulse(std::string name, float peak) {
    host::AnimationClip clip{std::move(name), 1.1f, true, {}, {}};
    clip.tracks.push_back({host::Property::Scale, {{0, 1}, {0.55f, peak}, {1.1f, 1}}});
    return clip;
}

// Sets the fitting limit and the size together, so automatic fitting cannot grow the text past the
// requested size. Returns the same label, so it can wrap a Label call.
host::Text& Sized(host::Text& label, float size) {
    label.bestFitMax = size;
    label.fontSize = size;
    return label;
}

// A full-screen modal: the dim layer swallows taps around the card.
host::Node& Modal(host::Node& screen, std::string name, Box card, host::Node** cardOut) {
    host::Node& modal = Fill(screen, std::move(name));
    // The button has no handlers, so a tap beside the card ends here and does nothing. Clearing
    // its target graphic leaves it no picture to react with when pressed.
    Press(modal, {}).targetGraphic = nullptr;
    Panel(modal, palette::kDim, 0, 0);
    host::Node& body = Child(modal, "Карточка", card);
    Panel(body, palette::kPanel, 32, 6);
    // Modals start hidden. The card is handed out separately because the returned node is the
    // whole layer, the one to show and hide.
    modal.SetActive(false);
    *cardOut = &body;
    return modal;
}

// The close button's corner of a modal card, in the card's pixels from its right edge.
constexpr float kCloseReach = 112;

// A modal's title: centred and clear of the close button on either side, so a long title shrinks
// instead of running under the cross.
host::Text& ModalTitle(host::Node& card, std::string name, float y, host::Color color = palette::kWhite) {
    const float w = card.rect().size.x;
    return Label(Child(card, std::move(name), {kCloseReach, y, w - 2 * kCloseReach, 100}), "", Style::Heading,
                 host::Align::Center, color);
}

void CloseButton(host::Node& card, const Art& art, host::BoundHandler handler) {
    host::Node& close = Child(card, "Закрыть", {card.rect().size.x - 92, -20, 112, 112});
    Picture(close, art.Sprite("FPClose"));
    Press(close, {std::move(handler)}).escape = host::Button::Escape::Close;
}

// A yellow price button: the currency icon and the amount.
host::Node& PriceButton(host::Node& parent, std::string name, Box box, const Art& art, const char* icon,
                        std::string amount, std::vector<host::BoundHandler> handlers, bool secondary = false) {
    CaptionButton b = ActionButton(parent, std::move(name), box, std::move(amount), std::move(handlers), secondary);
    // A small icon on the left leaves the amount room to stay readable.
    const float side = box.h * 0.6f;
    b.caption->node()->EditRect().size = {-side - 40, -24};
    b.caption->node()->EditLocalPosition().x = side / 2 + 14;
    Picture(Child(*b.node, "Icon", {10, (box.h - side) / 2, side, side}), art.Sprite(icon));
    return *b.node;
}

void BuildCell(Parts& parts, const Art& art, host::Node& content, FrayPassStadion& stadion, host::AudioSource& voice,
               int level) {
    const pass::CellRewards& row = *pass::CellAt(level);
    const float centre = kFirstMarkerCentre + pass::kCellStep * static_cast<float>(level);
    const std::string name = FrayPassPoint::CellName(level);
    host::Node& cell = Child(content, name, {492 - kMarker / 2, centre - kMarker / 2, kMarker, kMarker});
    auto& point = cell.Add<FrayPassPoint>();
    point.LvlReward = level;
    point.FPStadion = &stadion;
    point.Statis = parts.stats;
    point.Games = parts.game;
    point.Rewarde = parts.road;
    point.TfRewards = parts.road;
    point.OperBox = parts.openBox;
    point.Source = &voice;
    point.Clips = art.Clip("Gift");
    // The tree gives the row's kinds, so the first frame already draws them.
    point.TipRewardFree = row.free.kind;
    point.RewardValueFree = row.free.amount;
    point.TipRewardPass = row.paid.kind;
    point.RewardValuePass = row.paid.amount;
    point.FreeSprit = art.Sprites({"FPFree_0", "FPFree_1", "FPFree_2"});
    point.PassSprit = art.Sprites({"FPPass_0", "FPPass_1", "FPPass_2"});
    point.RewardSprit =
        art.Sprites({"Box1", "Box2", "Box3", "Box4", "Монеты2", "Товар_9", "PowerPointIcon", "all_38", "FPSeasonEnd"});
    point.RewardFraySprit = art.Sprites({"FP1", "FP2", "FP3", "FP4"});
    point.PointSprit = art.Sprites({"FPPoint_0", "FPPoint_1"});
    point.ResurSprite = art.Sprites({"IconCoin", "IconGem", "PowerPointIcon"});

    // The marker is the cell's own node: its picture, its rim and its number.
    point.ImPoint = &Picture(cell, art.Sprite("FPPoint_0"), false);
    auto& rim = cell.Add<host::Outline>();
    rim.color = {0, 0, 0, 1};
    rim.distance = 5;
    point.TxtLvlReward =
        &Sized(Label(Child(cell, "TxtLvlReward", {10, 26, 100, 68}), std::to_string(level), Style::Counter), 48);

    struct Half {
        const char* name;
        float x;
        bool paid;
    };
    for (const Half half : {Half{"Free", kFreeX, false}, Half{"Pass", kPaidX, true}}) {
        const float x = half.x - (492 - kMarker / 2), y = (centre - kHalfH / 2) - (centre - kMarker / 2);
        host::Node& side = Child(cell, half.name, {x, y, kHalfW, kHalfH});
        host::Image& back = Picture(side, art.Sprite(half.paid ? "FPPass_0" : "FPFree_0"), false);
        Press(side, {host::Bind(point, &FrayPassPoint::ButtonReward, half.paid ? 1 : 0)});
        auto& highlight = side.Add<host::Animation>();
        const std::string on = half.paid ? "PsPass" : "PsFree";
        highlight.AddClip(Pulse(on, 1.06f));
        highlight.AddClip(Pulse(on + "Stop", 1));

        // The reward picture is centred a little above the middle; the cell sizes it by kind.
        host::Node& picture = side.AddChild("Image");
        picture.EditRect().anchorMin = picture.EditRect().anchorMax = {0.5f, 0.58f};
        picture.EditRect().size = {142, 139};
        host::Image& reward = Picture(picture, nullptr);

        host::Node& badge = Child(side, half.paid ? "ObjPassResuc" : "ObjFreeResuc", {14, 14, 72, 72});
        host::Image& badgeIcon = Picture(badge, art.Sprite("IconCoin"));
        badge.SetActive(false);
        host::Node& tick = Child(side, half.paid ? "ObjGalPass" : "ObjGalFree", {200, 12, 104, 104});
        Picture(tick, art.Sprite("Check"));
        tick.SetActive(false);

        // Captions are the cell's children, named after it ("Пункт (N)Free"), as the texts expect.
        host::Node& caption = Child(cell, name + half.name, {x + 16, y + kHalfH - 76, kHalfW - 32, 60});
        Sized(Label(Child(caption, "Text", {0, 0, kHalfW - 32, 60}), "", Style::Counter), 40);

        if (half.paid) {
            point.ObjPass = &side;
            point.ImPass = &back;
            point.ImPassReward = &reward;
            point.ImPassResur = &badgeIcon;
            point.ObjPassResuc = &badge;
            point.ObjGalPass = &tick;
            point.aniPass = &highlight;
            host::Node& lock = Fill(side, "ObjPassBlocc");
            Panel(lock, host::Rgb(0x0b1238, 0.5f), 28, 0);
            Picture(Child(lock, "Lock", {218, 10, 92, 92}), art.Sprite("Lock"));
            point.ObjPassBlocc = &lock;
            if (row.paid.kind == pass::kNone) {
                side.SetActive(false);
                caption.SetActive(false);
            }
        } else {
            point.ImFree = &back;
            point.ImFreeReward = &reward;
            point.ImFreeReur = &badgeIcon;
            point.ObjFreeResuc = &badge;
            point.ObjGalFree = &tick;
            point.aniFree = &highlight;
        }
    }

    auto& words = cell.Add<FrayPassLocal>();
    words.Loc = parts.local;
}

void BuildHeader(FrayPassStadion& stadion, FrayPassLocal& words, host::Node& screen, const Art& art) {
    host::Node& header = Child(screen, "ShapcaPass", {48, 184, 984, 256});
    stadion.ShapcaPass = &Picture(header, art.Sprite("ШапкаПасса_1"), false);
    stadion.ShapcaPassSprite = art.Sprites({"ШапкаПасса_1", "ШапкаПасса_2", "ШапкаПасса_3", "ШапкаПасса_4"});
    host::Node& rays = Child(header, "SpashPassGold", {694, -32, 320, 320});
    Picture(rays, art.Sprite("FPRays"));
    rays.Add<SpashPassGold>().spash = 0;
    stadion.FrayInPassImg = &Picture(Child(header, "FrayInPassImg", {734, 8, 240, 240}), art.Sprite("ХромВоин_1"));
    stadion.FrayinPass = art.Sprites({"ХромВоин_1", "ХромВоин_2", "ХромВоин_3", "ХромВоин_4"});
    words.LvlFrayPass = &Sized(
        Label(Child(header, "LvlFrayPass", {36, 28, 640, 60}), "", Style::Counter, host::Align::Left, kGold), 44);
    words.NameFrayPass =
        &Label(Child(header, "NameFrayPass", {36, 96, 640, 120}), "", Style::Heading, host::Align::Left);
}

void BuildTrack(Parts& parts, const Art& art, FrayPassStadion& stadion, host::Node& screen, host::AudioSource& voice) {
    host::Node& view = Child(screen, "ScrollBarr", {kViewX, kViewY, kViewW, kViewH});
    Panel(view, host::Rgb(0x101a4a, 0.55f), 28, 0);
    auto& scroll = view.Add<host::ScrollView>();
    stadion.ScrollBarr = &scroll;
    host::Node& content = view.AddChild("ScrollContent");
    content.EditRect().anchorMin = content.EditRect().anchorMax = {0, 1};
    content.EditRect().pivot = {0, 1};
    content.EditRect().size = {kViewW, kContentH};
    scroll.content = &content;
    stadion.ScrollContent = &content;

    auto topBar = [&](std::string name, float width, host::Color color, float height) -> host::Node& {
        host::Node& bar = content.AddChild(std::move(name));
        bar.EditRect().anchorMin = bar.EditRect().anchorMax = bar.EditRect().pivot = {0.5f, 1};
        bar.EditRect().size = {width, height};
        Panel(bar, color, width / 2, 0);
        return bar;
    };
    topBar("Дорожка", 40, host::Rgb(0x0b1238), kContentH - 360).EditLocalPosition().y = -336;
    host::Node& filled = topBar("AtivPols", pass::kBarWidth, host::Rgb(0xff8a2b), stadion.vectoresActiv);
    stadion.AtivPols = &filled;
    // The start of the track, above cell 0 and over the bar's top: the pass's
    // ticket in its rays.
    host::Node& start = Child(content, "Начало", {kViewW / 2 - 150, 24, 300, 300});
    Picture(start, art.Sprite("FPRays"));
    start.Add<SpashPassGold>().spash = 1;
    Picture(Child(content, "Билет", {kViewW / 2 - 110, 64, 220, 220}), art.Sprite("FPTicket"));
    for (int level = 0; level <= pass::kMaxLevel; ++level) BuildCell(parts, art, content, stadion, voice, level);

    // The shade over the cells not reached yet, anchored at the bottom of the track.
    host::Node& shade = content.AddChild("AtiBg");
    shade.EditRect().anchorMin = shade.EditRect().anchorMax = shade.EditRect().pivot = {0.5f, 0};
    shade.EditRect().size = {pass::kShadeWidth, stadion.vectoresBg};
    Panel(shade, kShade, 0, 0);
    stadion.AtiBg = &shade;
}

// The indicators float in the track's right margin, beside the paid column, so they never cover a
// cell's number or caption whatever the track's position.
constexpr float kMarginX = kViewX + kPaidX + kHalfW + 4, kMarginW = kViewW - kPaidX - kHalfW - 8;

void BuildIndicators(FrayPassStadion& stadion, host::Node& screen, const Art& art) {
    host::Node& top = Child(screen, "TopSkollObj", {kMarginX, kViewY + 12, kMarginW, 132});
    Panel(top, host::Rgb(0xff8a2b), 28, 5, palette::kInk);
    Press(top, {host::Bind(stadion, &FrayPassStadion::ScrollTaps, 0)});
    Picture(Child(top, "Стрелка", {(kMarginW - 56) / 2, 6, 56, 56}), art.Sprite("FPArrowUp"));
    stadion.TopSkollTxt = &Sized(Label(Child(top, "TopSkollTxt", {4, 64, kMarginW - 8, 60}), "1", Style::Counter), 44);
    top.SetActive(false);
    stadion.TopSkollObj = &top;

    host::Node& bottom = Child(screen, "NizSkollObj", {kMarginX, kViewY + kViewH - kMarginW - 12, kMarginW, kMarginW});
    stadion.NizSkollImg = &Picture(bottom, art.Sprite("ПунктНаграды"), false);
    Press(bottom, {host::Bind(stadion, &FrayPassStadion::ScrollTaps, 1)});
    host::Node& number = Child(bottom, "NizSkollTxtObj", {6, kMarginW * 0.22f, kMarginW - 12, kMarginW * 0.45f});
    stadion.NizSkollTxt = &Label(number, "1", Style::Counter);
    bottom.SetActive(false);
    stadion.NizSkollObj = &bottom;
    stadion.NizSkollTxtObj = &number;
    stadion.SpritFrayUkaz = art.Sprites({"ПунктНаграды", "FP1", "FP2", "FP3", "FP4"});
}

void BuildCoinBar(FrayPassStadion& stadion, host::Node& screen, const Art& art) {
    host::Node& bar = Child(screen, "ПанельМонет", {48, 1744, 984, 152});
    Panel(bar, palette::kPanel, 32, 6);
    stadion.PassCoinSprite = art.Sprites({"PassCoin_0", "PassCoin_1"});

    host::Node& coin = Child(bar, "PassCoinImg", {8, 12, 128, 128});
    stadion.PassCoinImg.push_back(&Picture(coin, art.Sprite("PassCoin_0")));
    auto& animation = coin.Add<host::Animation>();
    auto& script = coin.Add<AnimationScript>();
    script.Animations = {&animation};
    host::AnimationClip finish{"PassCoinAddsFinish", 0.45f, false, {}, {}};
    finish.tracks.push_back({host::Property::Scale, {{0, 1}, {0.18f, 1.35f}, {0.45f, 1}}});
    host::Bind(finish, 0.45f, script, &AnimationScript::EndAnimation, 0);
    host::AnimationClip idle{"PassCoinAddsStation", 2.4f, true, {}, {}};
    idle.tracks.push_back({host::Property::Rotation, {{0, 0}, {0.6f, 6}, {1.8f, -6}, {2.4f, 0}}});
    animation.AddClip(std::move(finish));
    animation.AddClip(std::move(idle));
    animation.defaultClip = "PassCoinAddsStation";
    animation.playAutomatically = true;
    stadion.AniPassCoin = {&animation};

    // A tap on the bar opens the skip panel too; that press layer and the two buttons are the
    // controls of a level still to climb, hidden at the last one, where the bar reads "Max".
    host::Node& track = Child(bar, "SliderCoin", {144, 40, 440, 72});
    Panel(track, host::Rgb(0x0b1238), 36, 5, palette::kInk);
    host::Image& fill = Picture(Fill(track, "Fill", 6), art.Sprite("XpBarFill"), false);
    auto& slider = track.Add<host::Slider>();
    slider.fill = &fill;
    stadion.SliderCoin = &slider;
    stadion.PassCoinTxt = &Sized(Label(Fill(track, "PassCoinTxt", 4), "0/25", Style::Counter), 44);
    host::Node& skipBar = Fill(track, "Пропуск");
    Press(skipBar, {host::Bind(stadion, &FrayPassStadion::GemNextLvlPanel, 0)});

    host::Node& skip = PriceButton(bar, "ButtonNextLvl", {820, 24, 152, 104}, art, "IconGem", "25",
                                   {host::Bind(stadion, &FrayPassStadion::GemNextLvlPanel, 0)}, true);
    host::Node& buy = PriceButton(bar, "PassCoinAdd", {596, 24, 212, 104}, art, "PassCoin_0", "+1",
                                  {host::Bind(stadion, &FrayPassStadion::PassCoinAdd)});
    buy.Get<host::Button>()->repeats = true;  // a coin a tap; a finger held on it keeps buying
    stadion.PassCoinImg.push_back(buy.Find("Icon")->Get<host::Image>());
    // What a coin costs, to the right of the amount and clear of it.
    Picture(Child(buy, "Жетон", {162, 56, 40, 40}), art.Sprite("IconToken"));
    if (host::Node* caption = buy.Find("Caption")) {
        caption->EditRect().size.x = -62 - 90;
        caption->EditLocalPosition().x = 10;
    }
    stadion.ButtonNextLvlObj = {&skip, &skipBar, &buy};
}

void BuildPanels(FrayPassStadion& stadion, FrayPassLocal& words, host::Node& screen, const Art& art) {
    // One variable serves the three modals in turn, so each card must be filled before the next
    // Modal call overwrites the pointer.
    host::Node* card = nullptr;
    stadion.PanelNextLvlObj = &Modal(screen, "PanelNextLvlObj", {140, 620, 800, 640}, &card);
    words.PanelNextLvlGem = &ModalTitle(*card, "PanelNextLvlGem", 48);
    words.PanelNextLvlGem1 = &Label(Child(*card, "PanelNextLvlGem1", {56, 170, 688, 200}), "", Style::Body);
    PriceButton(*card, "GemNextLvl", {220, 420, 360, 150}, art, "IconGem", "25",
                {host::Bind(stadion, &FrayPassStadion::GemNextLvl)});
    // The same method opens and closes the panel: 0 from the coin bar, 1 from this cross.
    CloseButton(*card, art, host::Bind(stadion, &FrayPassStadion::GemNextLvlPanel, 1));

    stadion.PanelBuyFpObj = &Modal(screen, "PanelBuyFpObj", {90, 440, 900, 1080}, &card);
    words.PanelByuFrayPass = &ModalTitle(*card, "PanelByuFrayPass", 44, kGold);
    words.PanelByuFrayPass1 = &Label(Child(*card, "PanelByuFrayPass1", {60, 150, 780, 70}), "", Style::Body);
    host::Node& plain = Child(*card, "Пропуск", {40, 244, 820, 360});
    Panel(plain, palette::kCard, 28, 6, palette::kInk);
    Picture(Child(plain, "Значок", {24, 40, 280, 280}), art.Sprite("FPTicket"));
    // This title is not handed to the localised texts, so it reads the same in both languages.
    Sized(Label(Child(plain, "Название", {320, 48, 470, 90}), "FRAY PASS", Style::Heading, host::Align::Center, kGold),
          64);
    // The argument names the offer: 0 is the pass alone, 1 the bundle below.
    PriceButton(plain, "BuyFrayPass", {380, 180, 360, 140}, art, "IconGem", "169",
                {host::Bind(stadion, &FrayPassStadion::BuyFrayPass, 0)});
    host::Node& bundle = Child(*card, "Набор", {40, 632, 820, 400});
    Panel(bundle, palette::kCard, 28, 6, kGold);
    Picture(Child(bundle, "Значок", {24, 60, 280, 280}), art.Sprite("FPBundle"));
    words.PanelByuFray1Pass2 = &Sized(
        Label(Child(bundle, "PanelByuFray1Pass2", {320, 28, 470, 80}), "", Style::Heading, host::Align::Center, kGold),
        56);
    words.PanelByuFrayPass2 = &Label(Child(bundle, "PanelByuFrayPass2", {320, 112, 470, 70}), "", Style::Body);
    PriceButton(bundle, "BuyBundle", {380, 220, 360, 140}, art, "IconGem", "249",
                {host::Bind(stadion, &FrayPassStadion::BuyFrayPass, 1)});
    // Closes with 1. The offer button above the track opens the panel through the same method with
    // 0.
    CloseButton(*card, art, host::Bind(stadion, &FrayPassStadion::PanelBuyFrayPass, 1));

    // The three ways out of this warning share one method: 0 for the upper button, 1 for the lower
    // and 2 for the cross.
    stadion.WarbingObj = &Modal(screen, "WarbingObj", {140, 600, 800, 720}, &card);
    words.Warning = &ModalTitle(*card, "Warning", 48);
    words.Warning1 = &Label(Child(*card, "Warning1", {56, 170, 688, 160}), "", Style::Body);
    CaptionButton go = ActionButton(*card, "WarningBuy1", {80, 370, 640, 130}, "",
                                    {host::Bind(stadion, &FrayPassStadion::Warning, 0)}, true);
    words.WarningBuy1 = go.caption;
    CaptionButton confirm = ActionButton(*card, "WarningBuy2", {80, 530, 640, 130}, "",
                                         {host::Bind(stadion, &FrayPassStadion::Warning, 1)});
    words.WarningBuy2 = confirm.caption;
    CloseButton(*card, art, host::Bind(stadion, &FrayPassStadion::Warning, 2));
}

}  // namespace

void BuildSeasonPass(Parts& parts, const Art& art) {
    host::Node& screen = ScreenNode(parts, "FrayPass");
    parts.nav->FrayPass = &screen;
    parts.pass = &screen.Add<FrayPassStadion>();
    FrayPassStadion& stadion = *parts.pass;
    auto& words = screen.Add<FrayPassLocal>();
    words.StadFray = true;
    words.Loc = parts.local;
    auto& voice = screen.Add<host::AudioSource>();
    stadion.Sources = &voice;
    stadion.Clips = {art.Clip("BarFull"), art.Clip("PointTick"), art.Clip("RankUp"), art.Clip("NewFrayer")};

    auto& purse = screen.Add<PassPurse>();
    struct Pill {
        const char* name;
        const char* icon;
        host::Color rim;
        host::Text* PassPurse::*label;
        float x;
    };
    for (const Pill pill : {Pill{"Кристаллы", "IconGem", palette::kGems, &PassPurse::GemsTxt, 576},
                            Pill{"Жетоны", "IconToken", palette::kTokens, &PassPurse::JetonTxt, 808}}) {
        host::Node& node = Child(screen, pill.name, {pill.x, 72, 224, 96});
        Panel(node, host::Rgb(0x101a4a, 0.85f), 48, 5, pill.rim);
        Picture(Child(node, "Icon", {-14, 0, 96, 96}), art.Sprite(pill.icon));
        purse.*pill.label = &Label(Child(node, "Число", {100, 8, 104, 80}), "0", Style::Counter, host::Align::Right);
    }

    BuildHeader(stadion, words, screen, art);

    // Above the track: the free side's caption and the paid side's offer, over the columns.
    host::Node& free = Child(screen, "FreePass", {kViewX + kFreeX, 452, kHalfW, 92});
    Panel(free, palette::kCard, 28, 6, palette::kInk);
    words.FreePass = &Label(Fill(free, "Caption", 12), "", Style::Button);
    host::Node& gold = Child(screen, "FrayPassGold", {kViewX + kPaidX, 452, kHalfW, 92});
    Panel(gold, kGold, 28, 6, palette::kInk);
    Label(Fill(gold, "Caption", 12), "FRAY PASS", Style::Button, host::Align::Center, palette::kPrimaryText);
    CaptionButton activ = ActionButton(screen, "activObj", {kViewX + kPaidX, 452, kHalfW, 92}, "",
                                       {host::Bind(stadion, &FrayPassStadion::PanelBuyFrayPass, 0)}, true);
    stadion.activObj = activ.node;
    words.FrayPassActiv = activ.caption;

    BuildTrack(parts, art, stadion, screen, voice);
    BuildIndicators(stadion, screen, art);
    BuildCoinBar(stadion, screen, art);
    BuildPanels(stadion, words, screen, art);

    host::Node& blocker = Fill(screen, "PanelBloc");
    Press(blocker, {});  // swallows taps while the pass settles a reward
    blocker.SetActive(false);
    parts.nav->PanelBloc = &blocker;
}

// The power point amount holder is made with the box opening, after this screen.
void WirePass(Parts& parts) {
    // Does nothing if the pass screen or its track was not built.
    if (!parts.pass || !parts.pass->ScrollContent) return;
    // The bars, the start pictures and the shade are children too. They carry no cell script, so
    // the lookup gives null and they are skipped.
    for (const auto& child : parts.pass->ScrollContent->Children())
        if (auto* cell = child->Get<FrayPassPoint>()) cell->Pointes = parts.openBox ? parts.openBox->Pointes : nullptr;
}

}  // namespace game::scene
