#include "shell/Feedback.h"

#include <algorithm>
#include <cassert>
#include <charconv>

#include "box/OpenBox.h"
#include "characters/FrayersID.h"
#include "characters/InforFrayers.h"
#include "core/Roster.h"
#include "host/Animation.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/QuietSteps.h"
#include "host/SpriteBank.h"
#include "host/Text.h"
#include "rewards/PointFray.h"
#include "shell/Navigation.h"
#include "shop/Store.h"

namespace game {

HOST_DEFINE_FIELDS(Affordable, Tiles, Short, Badge)
HOST_DEFINE_NO_HANDLERS(Affordable)
HOST_DEFINE_FIELDS(ChosenMark, Key, IntKey, Unset, Values, Marks)
HOST_DEFINE_NO_HANDLERS(ChosenMark)
HOST_DEFINE_FIELDS(ChosenLook, Chosen, Looks, Marks, Captions)
HOST_DEFINE_NO_HANDLERS(ChosenLook)
HOST_DEFINE_FIELDS(BoxMarks, Nav, Marks)
HOST_DEFINE_NO_HANDLERS(BoxMarks)
HOST_DEFINE_FIELDS(FrameMark, Frame, Mark)
HOST_DEFINE_NO_HANDLERS(FrameMark)
HOST_DEFINE_FIELDS(Celebration, Detail, Burst, Rage, FrayID, Lvl, Rang)
HOST_DEFINE_NO_HANDLERS(Celebration)
HOST_DEFINE_FIELDS(NewMarks, Cards, Marks, Detail, Nav, Seen)
HOST_DEFINE_NO_HANDLERS(NewMarks)
HOST_DEFINE_FIELDS(PickContinue, Points, Box, Layer)
HOST_DEFINE_HANDLERS(PickContinue, Continue)
HOST_DEFINE_FIELDS(SummaryLayout, Grid, Featured)
HOST_DEFINE_NO_HANDLERS(SummaryLayout)

int Affordable::CurrencyIndex(float tips) {
    if (tips == 1 || tips == 3) return 0;
    if (tips == 2) return 1;
    if (tips == 4) return 2;
    if (tips == 5) return 3;
    return -1;
}

const char* Affordable::CurrencyOf(float tips) {
    const int index = CurrencyIndex(tips);
    return index < 0 ? "" : kCurrencies[static_cast<size_t>(index)];
}

void Affordable::Update() {
    host::PrefStore& store = Store();
    bool boxAffordable = false;
    for (size_t i = 0; i < Tiles.size(); ++i) {
        const game::Store* tile = Tiles[i];
        if (!tile) continue;
        const int index = CurrencyIndex(tile->Tips);
        host::StoreKey* currency = index < 0 ? nullptr : &m_currencies[static_cast<size_t>(index)];
        const bool priced = !tile->AdBool && currency && tile->price > 0;
        const bool affordable = priced && store.ReadFloat(currency->In(store)) >= tile->price;
        if (i < Short.size() && Short[i]) Short[i]->SetActive(priced && !affordable);
        if (affordable && (tile->Tips == 1 || tile->Tips == 2 || tile->Tips == 4)) boxAffordable = true;
    }
    if (Badge) Badge->SetActive(boxAffordable);
}

void ChosenMark::Update() {
    host::PrefStore& store = Store();
    const host::PrefStore::Handle key = m_key.Name(Key).In(store);
    char digits[12];  // any int32 with its sign
    std::string_view current;
    if (IntKey) {
        const auto written = std::to_chars(digits, digits + sizeof digits, store.ReadInt(key));
        current = std::string_view(digits, static_cast<size_t>(written.ptr - digits));
    } else {
        current = store.ReadString(key);
    }
    if (current.empty()) current = Unset;
    // Only this step sets the marks; unchanged since, they are as this choice sets them.
    const bool same = m_markedEpoch == host::Node::ActiveEpoch() && m_markedCount == Marks.size() &&
                      m_marked == current && m_markedValues == Values;
    if (same && host::QuietSteps::Skip()) return;
    for (size_t i = 0; i < Marks.size(); ++i)
        if (Marks[i]) Marks[i]->SetActive(i < Values.size() && Values[i] == current);
    assert((!same || m_markedEpoch == host::Node::ActiveEpoch()) && "a chosen mark moved while its choice stayed");
    m_marked.assign(current);
    m_markedValues = Values;
    m_markedCount = Marks.size();
    m_markedEpoch = host::Node::ActiveEpoch();
}

void ChosenLook::Update() {
    for (size_t i = 0; i < Looks.size(); ++i) {
        const bool chosen = Looks[i] && Looks[i]->sprite && Looks[i]->sprite->name == Chosen;
        if (i < Marks.size() && Marks[i]) Marks[i]->SetActive(chosen);
        if (i < Captions.size() && Captions[i])
            Captions[i]->color = chosen ? host::Rgb(0x3b2500) : host::Color{1, 1, 1, 1};
    }
}

void BoxMarks::Update() {
    if (Marks && Nav) Marks->SetActive(Nav->BoxId >= 1 && Nav->BoxId <= 3);
}

void FrameMark::Update() {
    if (!Mark || !Mark->node()) return;
    int shown = 0;
    if (Frame && Frame->sprite)
        for (int tier = 1; tier <= 7 && shown == 0; ++tier)
            if (const TierInfo* info = Tier(tier); info && Frame->sprite->name == info->frameSprite) shown = tier;
    if (shown > 0) Mark->sprite = Sprites().Get("МеткаРедкости_" + std::to_string(shown));
    Mark->node()->SetActive(shown > 0);
}

void Celebration::Update() {
    if (!Detail) return;
    const bool same = Detail->Rage == Rage && Detail->FrayID == FrayID;
    // Going from level 3 to 4 on one character plays the burst; switching to another at level 9 is
    // only recorded below.
    if (same && (Detail->Lvl > Lvl || Detail->Rang > Rang) && Burst) {
        Burst->node()->SetActive(true);
        Burst->Stop();
        Burst->Play();
    }
    Rage = Detail->Rage;
    FrayID = Detail->FrayID;
    Lvl = Detail->Lvl;
    Rang = Detail->Rang;
}

NewMarks::Inputs NewMarks::Take() const {
    const host::PrefStore& store = Store();
    Inputs in{&store, store.Version(), host::Node::ActiveEpoch(), Nav ? Nav->NavigationInt : -1, -1, -1};
    if (Detail) {
        in.tier = Detail->Rage;
        in.number = Detail->FrayID;
    }
    return in;
}

bool NewMarks::CardsAsResolved() const {
    if (Seen.size() != Cards.size() || m_keys.size() != Cards.size()) return false;
    for (size_t i = 0; i < Cards.size() && i < Marks.size(); ++i) {
        const FrayersID* card = Cards[i];
        if (card && Marks[i] && (!m_keys[i].named || m_keys[i].tier != card->Rage || m_keys[i].number != card->FrayID))
            return false;
    }
    return true;
}

void NewMarks::Update() {
    const Inputs before = Take();
    const bool skip = m_settled && before == m_after && Seen == m_seenAfter && CardsAsResolved();
    if (skip && host::QuietSteps::Skip()) return;
    const bool changed = Step();
    m_after = Take();
    m_seenAfter = Seen;
    m_settled = !changed && m_after == before;
    assert((!skip || m_settled) && "the new marks changed while all they read stayed the same");
}

bool NewMarks::Step() {
    host::PrefStore& store = Store();
    bool changed = Seen.size() != Cards.size() || m_keys.size() != Cards.size();
    Seen.resize(Cards.size(), -1);
    m_keys.resize(Cards.size());
    const bool detailShown = Detail && Nav && Nav->NavigationInt == kCharacterDetail;
    for (size_t i = 0; i < Cards.size() && i < Marks.size(); ++i) {
        const FrayersID* card = Cards[i];
        host::Node* mark = Marks[i];
        if (!card || !mark) continue;
        CardKey& key = m_keys[i];
        if (!key.named || key.tier != card->Rage || key.number != card->FrayID) {
            key.tier = card->Rage;
            key.number = card->FrayID;
            key.activate.Name(CharacterKey(card->Rage, card->FrayID, "Activate"));
            key.named = true;
            changed = true;
        }
        const int unlocked = store.ReadInt(key.activate.In(store)) == 1 ? 1 : 0;
        if (Seen[i] == 0 && unlocked == 1) mark->SetActive(true);
        if (unlocked == 0) mark->SetActive(false);
        changed |= Seen[i] != unlocked;
        Seen[i] = unlocked;
        if (detailShown && Detail->Rage == card->Rage && Detail->FrayID == card->FrayID) mark->SetActive(false);
    }
    return changed;
}

bool PickContinue::Counted() const {
    const bool boxOpen = Box && Box->OpBox >= 1;
    return Points && Points->Poinf && Points->Poinf->activeInHierarchy() && !boxOpen && Points->PointReward == 2 &&
           Points->RespecPoint <= 0;
}

void PickContinue::Update() {
    const bool counted = Counted();
    if (Layer) Layer->SetActive(counted);
}

void PickContinue::Continue() {
    if (Counted()) Points->Skiip();
}

void SummaryLayout::Update() {
    std::vector<host::Node*> shown;
    for (host::Node* card : Grid)
        if (card && card->activeSelf()) shown.push_back(card);
    host::Node* featured = nullptr;
    for (host::Node* card : Featured)
        if (card && card->activeSelf()) featured = card;
    const size_t rows = (shown.size() + 3) / 4;
    float height = rows > 0 ? static_cast<float>(rows) * (kCardH + kGap) - kGap : 0;
    if (featured) height += (rows > 0 ? kGap : 0) + kFeaturedH;
    const float top = std::max(kTop, kTop + (kBottom - kTop - height) / 2);
    // Positions as the scene places them: the centre, from the parent's top-left corner.
    auto place = [](host::Node& node, float x, float y, float w, float h) {
        node.EditLocalPosition().x = x + w / 2;
        node.EditLocalPosition().y = -(y + h / 2);
    };
    for (size_t k = 0; k < shown.size(); ++k) {
        const size_t row = k / 4, column = k % 4;
        const auto inRow = static_cast<float>(std::min<size_t>(4, shown.size() - row * 4));
        const float left = (kCanvasW - inRow * kCardW - (inRow - 1) * kGap) / 2;
        place(*shown[k], left + static_cast<float>(column) * (kCardW + kGap),
              top + static_cast<float>(row) * (kCardH + kGap), kCardW, kCardH);
    }
    if (featured)
        place(*featured, (kCanvasW - kFeaturedW) / 2, top + static_cast<float>(rows) * (kCardH + kGap), kFeaturedW,
              kFeaturedH);
}

}  // namespace game
