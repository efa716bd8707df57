// Marks the screens add on top of the game's rules: "can't afford" on shop prices, a badge on the
// store button, the current colour and icon in their pickers, a burst on an upgrade. Built once
// every screen exists; each mark is shown and hidden by its feedback controller only.
#include "shell/Feedback.h"
#include "box/OpenBox.h"
#include "characters/FrayersID.h"
#include "characters/InforFrayers.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Button.h"
#include "host/Image.h"
#include "pass/FrayPassStadion.h"
#include "profile/ColorName.h"
#include "profile/IdIcons.h"
#include "rewards/PointFray.h"
#include "scene/Parts.h"
#include "shell/Navigation.h"
#include "shell/PriceTaps.h"
#include "shell/ShellTexts.h"
#include "shop/Store.h"

namespace game::scene {

namespace {

void CollectStores(host::Node& node, std::vector<Store*>& out) {
    if (auto* store = node.Get<Store>()) out.push_back(store);
    for (auto& child : node.Children()) CollectStores(*child, out);
}

// The price pill of a tile bought with a currency; null for an advertisement's tile or none.
host::Node* PricedPill(const Store& store) {
    host::Node* pill = store.priceText && store.priceText->node() ? store.priceText->node()->Parent() : nullptr;
    return pill && !store.AdBool && *Affordable::CurrencyOf(store.Tips) != 0 ? pill : nullptr;
}

// A small round badge at the top right of a tile or button.
host::Node& Tick(host::Node& parent, float size) {
    const float w = parent.rect().size.x;
    host::Node& mark = Child(parent, "Выбрано", {w - size * 0.8f, -size * 0.2f, size, size});
    Panel(mark, palette::kPrimary, size / 2, 5, palette::kInk);
    Label(Fill(mark, "Галочка", size * 0.12f), "✓", Style::Heading, host::Align::Center, palette::kPrimaryText);
    mark.SetActive(false);
    return mark;
}

// Puts the price check in front of the purchase, so it judges the currency the purchase will.
void CheckFirst(host::Button& button, PriceTaps& taps, int index) {
    button.onClick.insert(button.onClick.begin(), host::Bind(taps, &PriceTaps::Check, index));
}

// Prices the player cannot pay shake and say so when tapped: the store's pills, the pass's price
// buttons, the character detail's two purchases.
void BuildPriceTaps(Parts& parts, const Art& art, host::Node& feedback, const std::vector<Store*>& stores) {
    PriceTaps& taps = feedback.AddChild("Цены").Add<PriceTaps>();
    taps.Audio = &taps.node()->Add<host::AudioSource>();
    taps.Clip = art.Clip("CantAfford");
    for (Store* store : stores) {
        host::Node* pill = PricedPill(*store);
        host::Button* button = pill ? pill->Get<host::Button>() : nullptr;
        if (!button) continue;
        CheckFirst(*button, taps, taps.Add(*pill, Affordable::CurrencyOf(store->Tips), &store->price));
    }
    if (parts.nav->FrayPass) {
        struct PassPrice {
            const char* path;
            const char* currency;
            float price;
        };
        for (const PassPrice& p :
             {PassPrice{"ПанельМонет/PassCoinAdd", "RealJeton", FrayPassStadion::kCoinPrice},
              PassPrice{"PanelNextLvlObj/Карточка/GemNextLvl", "RealGems", FrayPassStadion::kSkipPrice},
              PassPrice{"PanelBuyFpObj/Карточка/Пропуск/BuyFrayPass", "RealGems", FrayPassStadion::kPassPrice},
              PassPrice{"PanelBuyFpObj/Карточка/Набор/BuyBundle", "RealGems", FrayPassStadion::kBundlePrice}}) {
            host::Node* node = parts.nav->FrayPass->Find(p.path);
            host::Button* button = node ? node->Get<host::Button>() : nullptr;
            if (button) CheckFirst(*button, taps, taps.Add(*node, p.currency, nullptr, p.price));
        }
    }
    // The detail's buttons cannot be pressed while the player cannot pay; a tap still reaches them.
    if (InforFrayers* detail = parts.detail) {
        for (host::Node* node : {detail->ButtTrofeiObject, detail->ButtUpObject}) {
            host::Button* button = node ? node->Get<host::Button>() : nullptr;
            if (!button) continue;
            const int index = taps.Add(*node, "RealMani", nullptr);
            button->onRefused.push_back(host::Bind(taps, &PriceTaps::Refuse, index));
        }
    }
}

// "Tap to continue" over the power point panel once a pick is counted.
void BuildPickContinue(Parts& parts, host::Node& feedback) {
    PointFray* points = parts.openBox ? parts.openBox->Poitos : nullptr;
    if (!points || !points->Poinf) return;
    PickContinue& pick = feedback.AddChild("Дальше").Add<PickContinue>();
    pick.Points = points;
    pick.Box = parts.openBox;
    host::Node& layer = Fill(*points->Poinf, "ДальшеКасанием");
    host::Button& button = Press(layer, {host::Bind(pick, &PickContinue::Continue)});
    button.escape = host::Button::Escape::Close;
    host::Text& hint = Label(Child(layer, "Подсказка", {140, 1740, 800, 80}), "TAP TO CONTINUE", Style::Body,
                             host::Align::Center, host::Rgb(0xc9d6ff));
    parts.texts->Add(&hint, "НАЖМИ, ЧТОБЫ ПРОДОЛЖИТЬ", "TAP TO CONTINUE");
    layer.SetActive(false);
    pick.Layer = &layer;
}

}  // namespace

void BuildFeedback(Parts& parts, const Art& art) {
    host::Node& feedback = parts.shell->AddChild("Отклик");

    // Prices the player cannot pay, and the store button's badge.
    Affordable& afford = feedback.Add<Affordable>();
    std::vector<Store*> stores;
    CollectStores(*parts.shell, stores);
    for (Store* store : stores) {
        host::Node* pill = PricedPill(*store);
        if (!pill) continue;
        const host::Vec2 size = pill->rect().size;
        host::Node& tag = Child(*pill, "НеХватает", {size.x * 0.1f, size.y - 10, size.x * 0.8f, 36});
        Panel(tag, host::Rgb(0xe8365d), 22, 4, palette::kInk);
        parts.texts->Add(&Label(Fill(tag, "Текст", 4), "CAN'T AFFORD", Style::Small), "НЕ ХВАТАЕТ", "CAN'T AFFORD");
        tag.SetActive(false);
        afford.Tiles.push_back(store);
        afford.Short.push_back(&tag);
    }
    if (host::Node* button = parts.shell->Find("НачальноеМеню/КнопкаМагазин")) {
        host::Node& badge = Child(*button, "Значок", {button->rect().size.x - 52, -16, 64, 64});
        Panel(badge, host::Rgb(0xe8365d), 32, 5, palette::kInk);
        Label(Fill(badge, "!", 6), "!", Style::Heading);
        badge.SetActive(false);
        afford.Badge = &badge;
    }

    BuildPriceTaps(parts, art, feedback, stores);
    BuildPickContinue(parts, feedback);

    // The current name colour and icon.
    if (parts.colorName) {
        ChosenMark& colour = feedback.AddChild("Цвет").Add<ChosenMark>();
        colour.Key = "ColorName";
        colour.Unset = "ffffff";
        for (const ColorName::Choice& choice : ColorName::kChoices) {
            host::Node* tile = parts.colorName->Name[choice.preview] && parts.colorName->Name[choice.preview]->node()
                                   ? parts.colorName->Name[choice.preview]->node()->Parent()
                                   : nullptr;
            if (!tile) continue;
            colour.Values.emplace_back(choice.hex);
            colour.Marks.push_back(&Tick(*tile, 64));
        }
    }
    if (parts.idIcons) {
        ChosenMark& icon = feedback.AddChild("Иконка").Add<ChosenMark>();
        icon.Key = "IdIconsTaps";
        icon.IntKey = true;
        for (size_t i = 0; i < parts.idIcons->Sprit.size(); ++i) {
            host::Image* image = parts.idIcons->Sprit[i];
            if (!image || !image->node()) continue;
            icon.Values.push_back(std::to_string(i));
            icon.Marks.push_back(&Tick(*image->node(), 56));
        }
    }

    // "New" on the cards of characters unlocked in this launch, until first opened.
    NewMarks& fresh = feedback.AddChild("Новые").Add<NewMarks>();
    fresh.Detail = parts.detail;
    fresh.Nav = parts.nav;
    for (FrayersID* card : parts.cards) {
        if (!card || !card->node()) continue;
        host::Node& mark = Child(*card->node(), "Новый", {16, 16, 150, 56});
        Panel(mark, host::Rgb(0xe8365d), 28, 4, palette::kInk);
        parts.texts->Add(&Label(Fill(mark, "Текст", 6), "NEW", Style::Small), "НОВЫЙ", "NEW");
        mark.SetActive(false);
        fresh.Cards.push_back(card);
        fresh.Marks.push_back(&mark);
    }

    // A burst of light over the character detail on an upgrade or a rank-up.
    if (parts.detail && parts.detail->node()) {
        host::Node& burst = Child(*parts.detail->node(), "Салют", {140, 260, 800, 800});
        Picture(burst, art.Sprite("Glow")).color.a = 0;
        host::AnimationClip clip{"Салют", 0.7f, false, {}, {}};
        clip.tracks.push_back({host::Property::Scale, {{0, 0.4f}, {0.25f, 1.15f}, {0.7f, 1.35f}}});
        clip.tracks.push_back({host::Property::Alpha, {{0, 0}, {0.1f, 0.9f}, {0.7f, 0}}});
        auto& anim = burst.Add<host::Animation>();
        anim.AddClip(std::move(clip));
        Celebration& celebrate = feedback.AddChild("Празднование").Add<Celebration>();
        celebrate.Detail = parts.detail;
        celebrate.Burst = &anim;
    }
}

}  // namespace game::scene
