// Marks the screens add on top of the game's rules: "can't afford" on shop prices, a badge on the
// store button, the current colour and icon in their pickers, a burst on an upgrade. Built once
// every screen exists; each mark is shown and hidden by its feedback controller only.
#include "shell/Feedback.h"
#include "characters/FrayersID.h"
#include "characters/InforFrayers.h"
#include "host/Animation.h"
#include "host/Image.h"
#include "profile/ColorName.h"
#include "profile/IdIcons.h"
#include "scene/Parts.h"
#include "shell/ShellTexts.h"
#include "shop/Store.h"

namespace game::scene {

namespace {

void CollectStores(host::Node& node, std::vector<Store*>& out) {
    if (auto* store = node.Get<Store>()) out.push_back(store);
    for (auto& child : node.Children()) CollectStores(*child, out);
}

// A small round badge at the top right of a tile or button.
host::Node& Tick(host::Node& parent, float size) {
    const float w = parent.rect.size.x;
    host::Node& mark = Child(parent, "Выбрано", {w - size * 0.8f, -size * 0.2f, size, size});
    Panel(mark, palette::kPrimary, size / 2, 5, palette::kInk);
    Label(Fill(mark, "Галочка", size * 0.12f), "✓", Style::Heading, host::Align::Center, palette::kPrimaryText);
    mark.SetActive(false);
    return mark;
}

}  // namespace

void BuildFeedback(Parts& parts, const Art& art) {
    host::Node& feedback = parts.shell->AddChild("Отклик");

    // Prices the player cannot pay, and the store button's badge.
    Affordable& afford = feedback.Add<Affordable>();
    std::vector<Store*> stores;
    CollectStores(*parts.shell, stores);
    for (Store* store : stores) {
        host::Node* pill = store->priceText && store->priceText->node() ? store->priceText->node()->Parent() : nullptr;
        if (!pill || store->AdBool || *Affordable::CurrencyOf(store->Tips) == 0) continue;
        const host::Vec2 size = pill->rect.size;
        host::Node& tag = Child(*pill, "НеХватает", {size.x * 0.1f, size.y - 14, size.x * 0.8f, 44});
        Panel(tag, host::Rgb(0xe8365d), 22, 4, palette::kInk);
        parts.texts->Add(&Label(Fill(tag, "Текст", 4), "CAN'T AFFORD", Style::Small), "НЕ ХВАТАЕТ", "CAN'T AFFORD");
        tag.SetActive(false);
        afford.Tiles.push_back(store);
        afford.Short.push_back(&tag);
    }
    if (host::Node* button = parts.shell->Find("НачальноеМеню/КнопкаМагазин")) {
        host::Node& badge = Child(*button, "Значок", {button->rect.size.x - 52, -16, 64, 64});
        Panel(badge, host::Rgb(0xe8365d), 32, 5, palette::kInk);
        Label(Fill(badge, "!", 6), "!", Style::Heading);
        badge.SetActive(false);
        afford.Badge = &badge;
    }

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
