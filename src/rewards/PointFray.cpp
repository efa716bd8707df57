#include "rewards/PointFray.h"

#include <algorithm>
#include <string>

#include "box/Helpers.h"
#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Animation.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Slider.h"
#include "host/SpriteBank.h"
#include "rewards/PointRewrdFloat.h"
#include "stats/LuckHistory.h"
#include "trophy/RewardTrofei.h"

namespace game {

HOST_DEFINE_FIELDS(PointFray, RespecPoint, MAXopet, SkocPoin, Poinf, SkipBotton, PoitRewardes, Rande, IdFray, Point,
                   Taps, full, Rars, PointReward, PointTxt, ObPointTxt, Naime, Icon, Slaiders, Anime, Slider, OpenBoxer,
                   Rewerd, PointRewerd, Audio, Clips, Clip)
HOST_DEFINE_HANDLERS(PointFray, PoinsStarts, Skiip, skipBottonActiv, AudioSfx)

namespace {

// The result slots an accepted character must differ from; slot 6 takes the last gift of the
// largest box and is never compared.
constexpr size_t kComparedSlots = 6;

bool InSlots(const OpenBox& box, std::string_view key) {
    for (size_t i = 0; i < kComparedSlots && i < box.Spritec.size(); ++i)
        if (detail::SpriteName(box.Spritec[i]) == key) return true;
    return false;
}

float* InBoxCount(OpenBox& box, int tier) {
    if (tier < 1 || static_cast<size_t>(tier) > box.rares.size()) return nullptr;
    return &box.rares[static_cast<size_t>(tier - 1)];
}

}  // namespace

bool PointFray::BoxOpen() const { return OpenBoxer && OpenBoxer->OpBox >= 1; }
bool PointFray::Picked() const { return PointReward == 2 && !BoxOpen(); }
bool PointFray::Accepted() const { return OpenBoxer && OpenBoxer->activFray == 1; }
std::string_view PointFray::Shown() const { return detail::SpriteName(Icon); }

void PointFray::Update() {
    host::PrefStore& store = Store();
    const int tier = detail::WholeTier(Rande);
    const int number = detail::Whole(IdFray);
    if (IsCharacter(tier, number)) detail::SetSprite(Icon, Sprites().Get(CharacterKey(tier, number, "")));
    const std::string key(Shown());

    if (BoxOpen()) Point = OpenBoxer->ScocPoint;
    if (OpenBoxer && OpenBoxer->Scip == 1 && RespecPoint == 0) OpenBoxer->Scip = 0;

    SkocPoin = store.ReadFloat(host::Key(key, "RealOpet"));
    MAXopet = store.ReadFloat(host::Key(key, "MAXopet"));
    if (Picked()) {
        // A pick is saved whole when it is taken; the count only shows it arriving.
        SkocPoin -= RespecPoint;
        MAXopet -= RespecPoint;
    }
    const float need = store.ReadFloat(host::Key(key, "MaxOpet"));
    if (Slider) {
        Slider->value = SkocPoin;
        Slider->maxValue = need;
    }
    detail::SetText(PointTxt, host::FormatGeneral(Point));
    detail::SetText(ObPointTxt, host::FormatGeneral(SkocPoin) + "/" + host::FormatGeneral(need));
    detail::SetSprite(
        Slaiders, Sprites().Get(SkocPoin >= need ? "Очки полного меню шкалаV2" : "Очки полного меню шкала ОчкиСилыV2"));

    if (Taps == 0) {
        Clip = 1;
        detail::PlayOnce(Audio, detail::At(Clips, 0));
        if (!Picked()) RespecPoint = Point;
        Taps = 1;
        m_drawFrames = 0;
        // The panel may stay shown from one gift to the next, so its clip is started afresh here:
        // the clip's events (skip button, start of the count) belong to this gift.
        if (Anime) {
            Anime->Stop();
            Anime->Play();
        }
    }

    if (RespecPoint == 0) {
        StopAllRoutines();
        if (store.ReadInt("SongSfx") == 0 && Audio) Audio->volume = 1;
        if (SkocPoin >= need && Clip == 1) detail::PlayOnce(Audio, detail::At(Clips, 3));
        Clip = 0;
    }

    if (MAXopet >= kCap) LeaveTierCount();

    const bool unlocked = store.ReadInt(host::Key(key, "Activate")) == 1;
    if (OpenBoxer && unlocked && MAXopet < kCap && !InSlots(*OpenBoxer, key)) OpenBoxer->activFray = 1;
    if (OpenBoxer && !unlocked) OpenBoxer->activFray = 0;

    if (BoxOpen() && OpenBoxer->activFray == 0) {
        if (++m_drawFrames > kDrawPatience)
            DrawWithoutLuck();
        else
            Draw();
    }

    if (OpenBoxer && OpenBoxer->activFray == 1 && OpenBoxer->rarpoit == 0) {
        if (float* left = InBoxCount(*OpenBoxer, detail::WholeTier(Rande))) {
            *left -= 1;
            OpenBoxer->rarpoit = 1;
        }
    }

    if (PointReward == 1) TakePick(key);
}

// The pick is credited whole in the step that takes it, with the road's advance or the end of
// its mark: a launch cut short during the count neither loses the rest nor hands the pick out
// again.
void PointFray::TakePick(const std::string& key) {
    host::PrefStore& store = Store();
    detail::Show(PoitRewardes, false);
    Point = PointRewerd ? PointRewerd->Point : 0;
    if (PointRewerd) PointRewerd->Point = 0;
    const float room = kCap - MAXopet;
    const float given = !key.empty() && Point > 0 && room > 0 ? std::min(Point, room) : 0;
    if (given > 0) {
        store.WriteFloat(host::Key(key, "RealOpet"), SkocPoin + given);
        store.WriteFloat(host::Key(key, "MAXopet"), MAXopet + given);
        const int tier = detail::WholeTier(Rande);
        if (MAXopet + given >= kCap && tier != 0 && full == 0) {
            const host::Key tierKey("Rare", tier);
            Rars = store.ReadFloat(tierKey) - 1;
            store.WriteFloat(tierKey, Rars);
            full = 1;
        }
    }
    RespecPoint = given;
    if (Rewerd) {
        Rewerd->PickTaken();
        Rewerd->SobytiePoit = 0;
    }
    PointReward = 2;
}

// One frame of the box draw: a tier, then a number within it, until a character is accepted. A
// tier whose in-box count is used up is drawn again in the next frame.
void PointFray::Draw() {
    host::Random& random = Rand();
    if (Rande == 0) {
        Rande = static_cast<float>(random.Range(1, 7));
        IdFray = 0;
    }
    const int tier = detail::WholeTier(Rande);
    const float* left = InBoxCount(*OpenBoxer, tier);
    if (left && *left >= 1) IdFray = static_cast<float>(random.Range(1, TierSize(tier)));
    if (!left || *left <= 0) Rande = 0;
}

// The draw has run far longer than any consistent collection needs: take the first character in
// roster order that may still receive points and has had no gift of this box. With none at all
// the gift has no receiver; it is dropped with an empty portrait, so the box moves on and its
// summary shows no card for it.
void PointFray::DrawWithoutLuck() {
    host::PrefStore& store = Store();
    for (const RosterEntry& entry : Roster()) {
        const host::Key key = CharacterKey(entry.tier, entry.number, "");
        if (store.ReadInt(host::Key(key.View(), "Activate")) != 1) continue;
        if (store.ReadFloat(host::Key(key.View(), "MAXopet")) >= kCap) continue;
        if (InSlots(*OpenBoxer, key.View())) continue;
        Rande = static_cast<float>(entry.tier);
        IdFray = static_cast<float>(entry.number);
        return;
    }
    luck::NoteNobody(Store(), RespecPoint, true);
    RespecPoint = 0;
    Rande = 0;
    IdFray = 0;
    for (float& left : OpenBoxer->rares) left = 0;
    detail::SetSprite(Icon, Sprites().Get(detail::kEmptySlot));
}

// The tier count falls in the same step that saves the capped total: were it left to the next
// frame step, a launch ending in between would keep the count one too high for good.
void PointFray::SaveTotals() {
    const std::string key(Shown());
    if (key.empty() || Picked()) return;
    Store().WriteFloat(host::Key(key, "RealOpet"), SkocPoin);
    Store().WriteFloat(host::Key(key, "MAXopet"), MAXopet);
    if (MAXopet >= kCap) LeaveTierCount();
    if (BoxOpen()) OpenBoxer->GiftSaved(key, RespecPoint);
}

// The character of this gift has reached the cap: it leaves its tier's count, once per gift.
void PointFray::LeaveTierCount() {
    const int tier = detail::WholeTier(Rande);
    if (!Accepted() || full != 0 || tier == 0) return;
    luck::NoteNobody(Store(), RespecPoint, BoxOpen());  // the rest of the gift: its frayer is full
    RespecPoint = 0;
    const host::Key tierKey("Rare", tier);
    Rars = Store().ReadFloat(tierKey) - 1;
    Store().WriteFloat(tierKey, Rars);
    full = 1;
}

host::Routine PointFray::AddPoint() {
    // The panel's clip may ask for the count before the draw has found the gift's character; the
    // count waits for it instead of ending with nothing counted.
    while (RespecPoint > 0 && !Accepted() && PointReward != 1) co_await host::NextFrame();
    while (RespecPoint > 0 && MAXopet < kCap && (Accepted() || PointReward == 1)) {
        MAXopet += 1;
        SkocPoin += 1;
        RespecPoint -= 1;
        SaveTotals();
        if (Store().ReadInt("SongSfx") == 0 && Audio) {
            Audio->volume = 0.2f;
            detail::PlayOnce(Audio, detail::At(Clips, 2));
        }
        co_await host::Wait(Point > 0 ? 1.0f / Point : 0.0f);
    }
}

void PointFray::PoinsStarts() {
    if (RespecPoint < 1) return;
    StopAllRoutines();  // one count at a time
    StartRoutine(AddPoint());
}

void PointFray::Skiip() {
    if (!BoxOpen() && RespecPoint <= 0) {
        Taps = 0;
        full = 0;
        if (Rewerd) Rewerd->Activ = 0;
        PointReward = 0;
        detail::Show(Poinf, false);
        detail::Show(SkipBotton, false);
    }
    if (RespecPoint > 0 && MAXopet < kCap && (Accepted() || PointReward == 1)) {
        if (Anime) Anime->Play("PowerPainFinal");
        MAXopet += RespecPoint;
        SkocPoin += RespecPoint;
        RespecPoint = 0;
        if (MAXopet > kCap) {
            const float excess = MAXopet - kCap;
            luck::NoteNobody(Store(), excess, BoxOpen());
            MAXopet -= excess;
            SkocPoin -= excess;
        }
        SaveTotals();
        if (PointReward == 0) detail::Show(SkipBotton, false);
    }
}

void PointFray::skipBottonActiv() { detail::Show(SkipBotton, true); }

void PointFray::AudioSfx() { detail::PlayOnce(Audio, detail::At(Clips, 1)); }

}  // namespace game
