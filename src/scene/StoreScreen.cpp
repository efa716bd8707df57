// Screen 7: the store. Sections of offer tiles in a scrolling shelf: the boxes and the star token,
// the mega box, the gem packs (with the gem counter) and the advertisement rewards. Each tile is a
// Store controller with its offer fixed here and a LocalSTORE for its titles. Only the price pill
// buys: a box opens with taps anywhere, and a stray tap after one must not spend anything, so the
// rest of a tile does not buy, and a box's picture shows what the box holds, as its "i" does.
//
// Prices: the first box costs 150 tokens, about a minute of tapping at one token a tap; a star
// token costs 100 tokens and a big box (about three boxes' worth) 4 star tokens; a mega box (about
// ten boxes) costs 80 gems, and gems come from coins at 10 coins a gem, more in the larger packs.
#include "box/OpenBox.h"
#include "core/Game.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/ScrollView.h"
#include "scene/Parts.h"
#include "shell/IdBoxes.h"
#include "shell/Navigation.h"
#include "shell/ShellTexts.h"
#include "shop/AdRewards.h"
#include "shop/LocalSTORE.h"
#include "shop/Store.h"

namespace game::scene {

namespace {

constexpr float kTileW = 300;
constexpr float kTileH = 420;
constexpr float kColumn[3] = {48, 390, 732};

struct Offer {
    const char* name;
    float tips;
    float price;
    float all;
    float kupon;
    const char* picture;
    const char* currency;  // icon on the price pill; nullptr for an advertisement
    const char* clip;      // the purchase sound
};

constexpr Offer kBox{"Ящик", 1, 150, 0, 0, "Box1", "IconToken", "Gift"};
constexpr Offer kBigBox{"БольшойЯщик", 2, 4, 0, 0, "Box2", "IconStarToken", "Gift"};
constexpr Offer kStarToken{"ЗвездныйЖетон", 3, 100, 0, 0, "IconStarToken", "IconToken", "Coin"};
constexpr Offer kMegaBox{"Мегаящик", 4, 80, 0, 0, "Box3", "IconGem", "Gift"};
constexpr Offer kGemPacks[3] = {
    {"Кристаллы1", 5, 200, 20, 0, "GemPack_1", "IconCoin", "Coin"},
    {"Кристаллы2", 5, 500, 55, 10, "GemPack_2", "IconCoin", "Coin"},
    {"Кристаллы3", 5, 1000, 125, 25, "GemPack_3", "IconCoin", "Coin"},
};
constexpr Offer kAdOffers[3] = {
    {"РекламаКапсула", 6, 0, 1, 0, "Box4", nullptr, ""},
    {"РекламаМонеты", 6, 0, 2, 0, "Монеты3", nullptr, ""},
    {"РекламаКристаллы", 6, 0, 3, 0, "Товар_9", nullptr, ""},
};

Store& MakeStore(Parts& parts, host::Node& tile, const Art& art, const Offer& offer) {
    Store& store = tile.Add<Store>();
    store.Games = parts.game;
    store.OpBox = parts.openBox;
    store.Statis = parts.stats;
    store.ScriptsAd = parts.ads;
    store.Tips = offer.tips;
    store.price = offer.price;
    store.All = offer.all;
    store.Kupon = offer.kupon;
    store.ActovPrice = offer.currency != nullptr;
    store.ActovAll = offer.tips == 5;
    store.ActovKupon = offer.kupon > 0;
    store.Audio = &tile.Add<host::AudioSource>();
    store.Clicps = art.Clip("Coin");
    LocalSTORE& local = tile.Add<LocalSTORE>();
    local.Glob = parts.local;
    local.Stor = &store;
    return store;
}

// The price pill is the tile's buy button.
void BuyButton(Store& store, const Offer& offer) {
    if (store.priceText && store.priceText->node() && store.priceText->node()->Parent())
        Press(*store.priceText->node()->Parent(), {host::Bind(store, &Store::RefordActiv, offer.clip)});
}

// The yellow pill with the price (or the cyan one of an advertisement).
host::Text& PricePill(host::Node& parent, Box box, const Art& art, const Offer& offer) {
    host::Node& pill = Child(parent, "Цена", box);
    const bool ad = offer.currency == nullptr;
    Panel(pill, ad ? palette::kSecondary : palette::kPrimary, box.h / 2, 6, palette::kInk);
    if (ad) {
        Picture(Child(pill, "Icon", {8, 4, box.h - 8, box.h - 8}), art.Sprite("AdBox"));
        return Label(Child(pill, "priceText", {box.h, 8, box.w - box.h - 12, box.h - 16}), "WATCH", Style::Button,
                     host::Align::Center, palette::kInk);
    }
    Picture(Child(pill, "Icon", {6, 4, box.h - 8, box.h - 8}), art.Sprite(offer.currency));
    return Label(Child(pill, "priceText", {box.h, 8, box.w - box.h - 16, box.h - 16}), "0", Style::Button,
                 host::Align::Center, palette::kPrimaryText);
}

// The sections' headings share one size and sit on their tiles, so two side by side stay in line.
host::Text& Heading(host::Node& parent, std::string name, Box box, host::Align align = host::Align::BottomLeft) {
    host::Text& heading = Label(Child(parent, std::move(name), box), "", Style::Heading, align);
    heading.bestFitMax = 52;
    heading.fontSize = 52;
    return heading;
}

Store& Tile(Parts& parts, host::Node& shelf, const Art& art, const Offer& offer, float x, float y) {
    host::Node& tile = Child(shelf, offer.name, {x, y, kTileW, kTileH});
    Panel(tile, palette::kCard, 28, 6, palette::kInk);
    Store& store = MakeStore(parts, tile, art, offer);
    // Two lines' room, so a long name breaks rather than shrinks below its neighbours'.
    store.Name = &Label(Child(tile, "Name", {16, 8, kTileW - 32, 96}), offer.tips == 3 ? "×1" : "", Style::Body);
    // A box's picture leaves the top right corner to its "i".
    const Box picture = offer.tips == 5 ? Box{60, 76, 180, 170} : Box{28, 112, 186, 186};
    Picture(Child(tile, "Picture", picture), art.Sprite(offer.picture));
    // The pill leaves room under it for the "can't afford" tag, inside the tile's border.
    store.priceText = &PricePill(tile, {18, 300, kTileW - 36, 84}, art, offer);
    BuyButton(store, offer);
    if (offer.tips == 5) {
        store.AllText = &Label(Child(tile, "AllText", {20, 234, kTileW - 40, 60}), "0", Style::Counter,
                               host::Align::Center, palette::kGems);
        if (offer.kupon > 0) {
            host::Node& ribbon = Child(tile, "Kupon", {100, -30, 216, 80});
            Panel(ribbon, host::Rgb(0xe8365d), 32, 5, palette::kInk);
            store.KuponText = &Label(Child(ribbon, "KuponText", {8, 4, 200, 72}), "", Style::Small);
        }
    }
    return store;
}

// The cooldown look of an advertisement tile: a grey cover with a radial fill and a countdown,
// all invisible while the slot is free. The advertisement controller drives them.
void AdCover(Parts& parts, const Art& art, host::Node& tile, size_t slot) {
    host::Node& cover = Fill(tile, "AdBlockImageZabl");
    host::Image& grey = Panel(cover, host::Rgb(0x5a6272, 0), 28, 0);
    // A ring round the picture: full while the slot is free, filled round again as it cools down.
    host::Node& ring = Child(cover, "AdBlock", {30, 74, 240, 240});
    host::Image& fill = Picture(ring, art.Sprite("AdRing"));
    fill.filled = true;
    fill.fillMethod = host::FillMethod::Radial360;
    fill.fillAmount = 0;
    host::Text& countdown = Label(Child(cover, "AdText", {20, 260, 260, 60}), "", Style::Counter);
    countdown.color.a = 0;
    if (!parts.ads) return;
    parts.ads->AdBlockImageZabl[slot] = &grey;
    parts.ads->AdBlock[slot] = &fill;
    parts.ads->AdText[slot] = &countdown;
    parts.ads->AdTemeRezerw[slot] = AdRewards::kCooldown;  // a free slot shows its ring full from the start
}

void ShowsBox(Parts& parts, host::Node& node, int boxId) {
    Press(node, {host::Bind(*parts.idBoxes, &IdBoxes::IdBoxe, boxId),
                 host::Bind(*parts.nav, &Navigation::NavigatinButton, 6)});
}

// A round "i" in a tile's corner that opens the box information screen on that box, and the
// tile's picture, which does the same.
void InfoButton(Parts& parts, host::Node& tile, int boxId, Box box) {
    if (host::Node* picture = tile.Find("Picture")) ShowsBox(parts, *picture, boxId);
    host::Node& node = Child(tile, "Инфо", box);
    Panel(node, palette::kSecondary, box.h / 2, 5, palette::kInk);
    ShowsBox(parts, node, boxId);
    Label(Fill(node, "i", 8), "i", Style::Button, host::Align::Center, palette::kInk);
}

}  // namespace

void BuildStore(Parts& parts, const Art& art) {
    host::Node& store = ScreenNode(parts, "Магазин");
    parts.nav->Магазин = &store;
    ScreenHeading(parts, store, "МАГАЗИН", "STORE");

    host::Node& view = Child(store, "Витрина", {0, 456, 1080, 1440});
    auto& scroll = view.Add<host::ScrollView>();
    host::Node& shelf = view.AddChild("Content");
    shelf.EditRect().anchorMin = {0, 1};
    shelf.EditRect().anchorMax = {0, 1};
    shelf.EditRect().pivot = {0, 1};
    shelf.EditRect().size = {1080, 2204};
    scroll.content = &shelf;

    // Boxes and the star token share the first row; each section's heading is its first tile's
    // group title (the second box tile writes its own into a hidden label). The star token's takes
    // two lines over its own tile, their foot in line with the boxes'.
    Store& box = Tile(parts, shelf, art, kBox, kColumn[0], 144);
    box.NameGroop = &Heading(shelf, "NameGroop", {48, 0, 620, 136});
    Store& bigBox = Tile(parts, shelf, art, kBigBox, kColumn[1], 144);
    bigBox.NameGroop = &Heading(shelf, "NameGroop2", {390, 0, 300, 136});
    bigBox.NameGroop->node()->SetActive(false);
    InfoButton(parts, *box.node(), 1, {224, 108, 64, 64});
    InfoButton(parts, *bigBox.node(), 2, {224, 108, 64, 64});
    Store& starToken = Tile(parts, shelf, art, kStarToken, kColumn[2], 144);
    starToken.NameGroop = &Heading(shelf, "NameGroop3", {732, 0, 300, 136}, host::Align::BottomRight);

    // The mega box as one wide banner.
    host::Node& mega = Child(shelf, kMegaBox.name, {48, 684, 984, 380});
    Panel(mega, host::Rgb(0x3a2a8f), 32, 6, palette::kInk);
    Store& megaBox = MakeStore(parts, mega, art, kMegaBox);
    megaBox.NameGroop = &Heading(shelf, "NameGroop4", {48, 604, 984, 72});
    Picture(Child(mega, "Picture", {30, 20, 340, 340}), art.Sprite(kMegaBox.picture));
    host::Text& worth = Label(Child(mega, "Ценность", {400, 96, 480, 130}), "LIKE 10 BOXES", Style::Heading);
    parts.texts->Add(&worth, "КАК 10 ЯЩИКОВ", "LIKE 10 BOXES");
    megaBox.Name = nullptr;
    megaBox.priceText = &PricePill(mega, {480, 240, 380, 104}, art, kMegaBox);
    BuyButton(megaBox, kMegaBox);
    InfoButton(parts, mega, 3, {896, 16, 72, 72});

    // Gem packs, with the gem counter beside their heading, above the packs' ribbons that stand
    // out of the tiles' tops.
    constexpr float kPacksY = 1208;
    Store* packs[3] = {};
    for (int i = 0; i < 3; ++i) packs[i] = &Tile(parts, shelf, art, kGemPacks[i], kColumn[i], kPacksY);
    packs[0]->NameGroop = &Heading(shelf, "NameGroop5", {48, 1088, 600, 72});
    for (int i = 1; i < 3; ++i) {
        packs[i]->NameGroop = &Heading(shelf, "NameGroop5_" + std::to_string(i), {48, 1088, 600, 72});
        packs[i]->NameGroop->node()->SetActive(false);
    }
    host::Node& gems = Child(shelf, "Кристаллы", {700, 1088, 332, 76});
    Panel(gems, host::Rgb(0x101a4a, 0.85f), 40, 5, palette::kGems);
    Picture(Child(gems, "Icon", {-8, -8, 96, 96}), art.Sprite("IconGem"));
    parts.game->GemsTxt2 =
        &Label(Child(gems, "GemsTxt2", {92, 8, 220, 64}), "0", Style::Counter, host::Align::Right, palette::kGems);

    // The advertisement rewards.
    for (int i = 0; i < 3; ++i) {
        Store& ad = Tile(parts, shelf, art, kAdOffers[i], kColumn[i], 1724);
        ad.NameGroop = &Heading(shelf, "NameGroop6_" + std::to_string(i), {48, 1644, 984, 72});
        ad.NameGroop->node()->SetActive(i == 0);
        parts.texts->Add(ad.priceText, "СМОТРЕТЬ", "WATCH");
        AdCover(parts, art, *ad.node(), static_cast<size_t>(i));
        if (i == 0) InfoButton(parts, *ad.node(), 4, {224, 108, 64, 64});
    }

    // The payout of finished advertisements must not wait for the player to come back to the
    // store, so it is done by an offer-less tile on the node that always runs (after the box
    // opener there, which keeps its place first).
    host::Node& system = *parts.openBox->node()->Parent();
    host::Node& payout = system.AddChild("ВыплатаРекламы");
    Store& pay = payout.Add<Store>();
    pay.Games = parts.game;
    pay.OpBox = parts.openBox;
    pay.Statis = parts.stats;
    pay.ScriptsAd = parts.ads;
    pay.AdBool = true;
    pay.Audio = &payout.Add<host::AudioSource>();
    pay.Clicps = art.Clip("Coin");
}

}  // namespace game::scene
