/*
 * Runs the season pass track as one frame step plus button handlers that meet in the store and in
 * a few glide flags. The step repairs the saved season and level, draws the bar, turns coins into
 * a level, moves the content along any running glide, picks the indicators and then ends glides
 * that have arrived. Handlers take payment, change the level or season, or raise a flag, and the
 * next step acts on it. Order matters inside the step: glide speeds are taken before the flags are
 * tested for arrival, and a new touch cancels the glides last.
 */
#include "pass/FrayPassStadion.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "host/Text.h"
#include "pass/PassTables.h"
#include "pass/TrackGeometry.h"

namespace game {

HOST_DEFINE_FIELDS(FrayPassStadion, NizSkollTxt, TopSkollTxt, PassCoinTxt, vectoresActiv, vectoresBg, TopSckrollsNumber,
                   NizSckrollsNumber, AtivPols, AtiBg, ScrollContent, NizSkollObj, NizSkollTxtObj, TopSkollObj,
                   PanelNextLvlObj, PanelBuyFpObj, WarbingObj, activObj, ButtonNextLvlObj, NizSkollImg, FrayInPassImg,
                   ShapcaPass, PassCoinImg, SpritFrayUkaz, FrayinPass, PassCoinSprite, ShapcaPassSprite, ScrollBarr,
                   SliderCoin, AniPassCoin, IdNizScroll, PanelBlocInt, idscrolrewards, idscrolrewardsPozition, FpString,
                   ScrollBollTop, ScrollBollNiz, ScrollBollNizDef, ScrollBollDefault, ScrollBollRewards, Clips, Sources)
HOST_DEFINE_HANDLERS(FrayPassStadion, ScrollTaps, GemNextLvlPanel, PanelBuyFrayPass, GemNextLvl, PassCoinAdd,
                     BuyFrayPass, Warning)

HOST_DEFINE_FIELDS(AnimationScript, Animations)
HOST_DEFINE_HANDLERS(AnimationScript, EndAnimation)

namespace {

constexpr float kStep = pass::kCellStep;
constexpr float kFeatured = pass::kFeaturedLevel * kStep;
// Compared with the name of the sprite shown in NizSkollImg, so renaming that sprite stops the
// bottom indicator from choosing the current level as its target.
constexpr const char* kLevelMarker = "ПунктНаграды";

void Show(host::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(host::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

template <class T>
T At(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, because a negative index would become a huge size_t.
    // Outside the list the result is null, which SetPicture stores as an empty picture.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
}

void SetPicture(host::Image* image, const host::Sprite* sprite) {
    if (image) image->sprite = sprite;
}

const std::string& SpriteName(const host::Image* image) {
    static const std::string kNone;
    return image && image->sprite ? image->sprite->name : kNone;
}

// A position key as saved, repaired in the store when it is out of range, so the cells below this
// controller read the same values this frame.
int RepairedKey(host::PrefStore& store, const char* key, int low, int high) {
    // The store is written just when the value changes: with a low bound of 0, a saved -3 is
    // returned as 0 and saved as 0, while a value in range causes no write.
    const int saved = store.ReadInt(key);
    const int value = std::clamp(saved, low, high);
    if (value != saved) store.WriteInt(key, value);
    return value;
}

}  // namespace

float FrayPassStadion::ContentY() const { return ScrollContent ? ScrollContent->localPosition().y : 0.0f; }

void FrayPassStadion::PlaceContent(float y) {
    if (!ScrollContent) return;
    ScrollContent->SetLocalPosition({0, y, ScrollContent->localPosition().z});
}

// Works out as (target - y) / kGlideDivisor, so the speed grows with the distance left and its
// sign gives the direction.
float FrayPassStadion::GlideSpeed(float target) const { return (ContentY() - target) / -pass::kGlideDivisor; }

void FrayPassStadion::Glide(float speed) {
    constexpr float kPixelsPerUnit = 160;
    if (!ScrollContent) return;
    host::Vec3 p = ScrollContent->localPosition();
    // One unit of speed is 4 * 160 = 640 offset units a second. A speed of 2 over a 0.02 s frame
    // moves the content by 25.6.
    p.y += speed * DeltaTime() * 4 * kPixelsPerUnit;
    ScrollContent->SetLocalPosition(p);
}

void FrayPassStadion::Calm(float deceleration, float elasticity) {
    if (!ScrollBarr) return;
    ScrollBarr->decelerationRate = deceleration;
    ScrollBarr->elasticity = elasticity;
}

void FrayPassStadion::Play(size_t clip) {
    if (Sources && clip < Clips.size() && Clips[clip]) Sources->PlayOneShot(Clips[clip]);
}

// Runs before Update rewrites PassCoinMax and before it spends coins, so in the frame that gains a
// level the label and slider still show the old level with its full count. The bar length computed
// here is applied to AtivPols later in Update.
void FrayPassStadion::UpdateProgress(int level) {
    host::PrefStore& store = Store();
    const bool climbing = level <= pass::kMaxLevel - 1;
    for (host::Node* button : ButtonNextLvlObj) Show(button, climbing);
    vectoresActiv = pass::BarLength(level);
    if (climbing) {
        SetText(NizSkollTxt, std::to_string(level + 1));
        const int coins = store.ReadInt("PassCoin");
        const int need = store.ReadInt("PassCoinMax");
        SetText(PassCoinTxt, std::to_string(coins) + "/" + std::to_string(need));
        if (SliderCoin) {
            SliderCoin->value = static_cast<float>(coins);
            SliderCoin->maxValue = static_cast<float>(need);
        }
    } else {
        SetText(NizSkollTxt, "70");
        SetText(PassCoinTxt, "Max");
        if (SliderCoin) {
            SliderCoin->value = 1;
            SliderCoin->maxValue = 1;
        }
    }
}

void FrayPassStadion::Update() {
    host::PrefStore& store = Store();
    const int season = RepairedKey(store, "LvlFrayPass", 0, pass::kSeasons - 1);
    int level = RepairedKey(store, "LvlRewardPass", 0, pass::kMaxLevel);
    // The collection pointers only walk forward from 0; one outside 0..71 would match no cell.
    RepairedKey(store, "FreeAnims", 0, pass::kCells);
    RepairedKey(store, "PassAnims", 0, pass::kCells);
    // The purchase is stored per season, and the value 1 alone counts as bought.
    const int gold = store.ReadInt(host::Key("FrayPass", season, "Gold"));

    UpdateProgress(level);
    // The lesser pointer marks the earliest cell with something left to collect: free at 5 and
    // paid at 3 give 3. With both at 71 the result is past the last cell, so its users clamp it to
    // 70.
    idscrolrewards = std::min(store.ReadInt("FreeAnims"), store.ReadInt("PassAnims"));
    Show(activObj, gold != 1);
    if (PanelBlocInt >= 1) --PanelBlocInt;

    SetPicture(ShapcaPass, At(ShapcaPassSprite, season));
    vectoresBg = pass::ShadeHeight(level);
    if (AtivPols) AtivPols->SetSize({pass::kBarWidth, vectoresActiv});
    if (AtiBg) AtiBg->SetSize({pass::kShadeWidth, vectoresBg});
    SetPicture(FrayInPassImg, At(FrayinPass, season));

    // Written before the comparison below so that the price matches this level. After a level is
    // gained, the key holds the old level's price until the next step.
    store.WriteInt("PassCoinMax", pass::CoinsNeeded(level));
    if (level >= pass::kMaxLevel) store.WriteInt("PassCoin", 0);

    // At most one level a frame; a surplus of coins carries over to the following frames.
    const int coins = store.ReadInt("PassCoin");
    const int need = store.ReadInt("PassCoinMax");
    if (coins >= need && level <= pass::kMaxLevel - 1) {
        store.WriteInt("PassCoin", coins - need);
        // The local copy is raised too, so the glide targets, indicators and bundle count below
        // use the new level in this same step. The bar and shade were sized above and follow one
        // step later.
        ++level;
        store.WriteInt("LvlRewardPass", level);
        Play(0);
        // Consumed further down in this same step, where it becomes a glide if the content is far
        // from the new level.
        ScrollBollDefault = true;
        if (host::Animation* animation = At(AniPassCoin, 0)) animation->Play("PassCoinAddsFinish");
    }

    for (host::Image* icon : PassCoinImg) SetPicture(icon, At(PassCoinSprite, gold == 1 ? 1 : 0));
    SetText(TopSkollTxt, std::to_string(level + 1));
    FpString = "FP" + std::to_string(season + 1);

    // Holds the picture chosen by the previous step, since UpdateIndicators runs later. Its name
    // decides where a tap on the bottom indicator leads.
    const std::string& bottom = SpriteName(NizSkollImg);
    // The target is frozen during a bottom glide, so Stops tests the same target that the held
    // speed was taken for.
    if (!ScrollBollNiz) {
        if (bottom == kLevelMarker)
            IdNizScroll = 0;
        else if (bottom == FpString)
            IdNizScroll = 1;
    }

    const float here = static_cast<float>(level) * kStep;
    if (ScrollBollTop) {
        Calm(0, 0);
        Glide(TopSckrollsNumber);
    } else {
        // Retaken each step while no upward glide runs, then held, so the glide moves at a
        // constant speed. The extra -4 pushes towards smaller offsets: alone it gives -4 * 640 *
        // 0.02 = -51.2 in a 0.02 s frame.
        TopSckrollsNumber = GlideSpeed(here + pass::kGlideAim) - 4;
        Calm(0.04f, 0.05f);
    }
    if (!ScrollBollNiz) {
        if (bottom == kLevelMarker) {
            NizSckrollsNumber = GlideSpeed(here + pass::kGlideAim);
            Calm(0.04f, 0.05f);
        } else if (bottom == FpString) {
            NizSckrollsNumber = GlideSpeed(kFeatured + pass::kGlideAim);
            Calm(0.05f, 0.05f);
        }
    }
    // This glide and the two below set the scroll view to zero after the idle values above, so the
    // zeros are what remains while one of them runs.
    if (ScrollBollNiz) {
        Calm(0, 0);
        Glide(NizSckrollsNumber);
    }
    if (ScrollBollNizDef) {
        Calm(0, 0);
        // Unlike the tapped glides, this one takes its speed anew from the current offset each
        // step, so it slows as it nears its aim.
        Glide(GlideSpeed(here + pass::kGlideAim));
    }
    if (ScrollBollRewards) {
        Calm(0, 0);
        // The field holds a speed, not an offset. It is refreshed after this move, from the offset
        // the move has reached.
        Glide(idscrolrewardsPozition);
    }

    // BuyFrayPass reads this count back to know how many levels the bundle grants.
    if (level <= pass::kMaxLevel) store.WriteInt("BustFrayPass", pass::BundleLevels(level));
    // The reward glide moves by the speed of the previous frame; its first frame by what was left.
    const float reward = static_cast<float>(std::clamp(idscrolrewards, 0, pass::kMaxLevel)) * kStep;
    if (ScrollBollRewards) idscrolrewardsPozition = GlideSpeed(reward - pass::kGlideAim);

    UpdateIndicators(ContentY(), level, season);

    // Turns the request into a glide when the level is far enough away. With here at 3000, an
    // offset of 2700 starts the downward glide, 3100 the upward one, and 2750 to 3050 leaves the
    // content where it is.
    if (ScrollBollDefault) {
        const float y = ContentY();
        if (y < here - 250)
            ScrollBollNizDef = true;
        else if (y > here + 50)
            ScrollBollTop = true;
    }
    ScrollBollDefault = false;

    Stops(ContentY(), level);

    const host::InputState& input = Input();
    // Just the start of a touch cancels glides, including one requested earlier in this step. A
    // finger already resting on the screen does not stop a glide that begins later.
    if (input.touchCount >= 1 && input.touchPhase == host::TouchPhase::Began) {
        ScrollBollNizDef = false;
        ScrollBollTop = false;
        ScrollBollNiz = false;
        ScrollBollRewards = false;
    }
}

void FrayPassStadion::UpdateIndicators(float y, int level, int season) {
    // Both indicators stay hidden during a tapped glide, so neither can be tapped again until it
    // ends.
    if (ScrollBollTop || ScrollBollNiz) {
        Show(NizSkollObj, false);
        Show(TopSkollObj, false);
        return;
    }
    const float here = static_cast<float>(level) * kStep;
    Show(TopSkollObj, y >= here + 300);
    auto marker = [&](bool withNumber, const host::Sprite* picture) {
        Show(NizSkollObj, true);
        Show(NizSkollTxtObj, withNumber);
        SetPicture(NizSkollImg, picture);
    };
    // Near or past the current level the season's featured picture is shown; further back the
    // numbered level marker takes over. With here at 6000 and a level up to 59, offset 5800 gives
    // the featured picture and 5000 the marker. From level 60 to 69 the indicator is hidden once
    // the offset is within 450 of the level.
    if (y <= 17250 && y > here - 450 && level <= 59)
        marker(false, At(SpritFrayUkaz, season + 1));
    else if ((y <= here - 450 && level <= 69) || (y <= 20250 && level >= 70))
        marker(true, At(SpritFrayUkaz, 0));
    else
        Show(NizSkollObj, false);
}

void FrayPassStadion::Stops(float y, int level) {
    const float here = static_cast<float>(level) * kStep;
    const int first = std::clamp(idscrolrewards, 0, pass::kMaxLevel);
    const float reward = static_cast<float>(first) * kStep;
    // Clears the flag and snaps to the exact target, so the overshoot of the last frame is not
    // left on screen.
    auto stop = [&](bool& flag, float target) {
        flag = false;
        PlaceContent(target);
    };
    const float above = here - pass::kStopAbove, featured = kFeatured - pass::kStopAbove;
    // Each test uses the offset passed in, not one placed by an earlier stop, and the fixed limits
    // end a glide near the ends of the track even before its target is crossed.
    if (ScrollBollTop && (y < 0 || y < above)) stop(ScrollBollTop, above);
    if (ScrollBollNiz && IdNizScroll == 0 && (y > 20473 || y > above)) stop(ScrollBollNiz, above);
    if (ScrollBollNiz && IdNizScroll == 1 && y > featured) stop(ScrollBollNiz, featured);
    if (ScrollBollNizDef && (y > above || y > 20100)) stop(ScrollBollNizDef, above);
    // The test is met as soon as the offset is below the target, so a reward further down the
    // track is reached by a jump in the first step, and only an upward glide is gradual.
    if (ScrollBollRewards && (y < 0 || y < reward - pass::kStopAbove || (first >= pass::kMaxLevel && y > 20100)))
        stop(ScrollBollRewards, reward - pass::kStopAbove);
}

void FrayPassStadion::ScrollTaps(int Id) {
    if (Id == 0) ScrollBollTop = true;
    if (Id == 1) ScrollBollNiz = true;
}

void FrayPassStadion::GemNextLvlPanel(int Id) {
    if (Id == 0) Show(PanelNextLvlObj, true);
    if (Id == 1) Show(PanelNextLvlObj, false);
}

void FrayPassStadion::PanelBuyFrayPass(int Id) {
    if (Id == 0) Show(PanelBuyFpObj, true);
    if (Id == 1) Show(PanelBuyFpObj, false);
}

// The skip's controls are hidden at the last level; the handler also refuses there, so a call
// from elsewhere never takes gems for a level that does not exist.
void FrayPassStadion::GemNextLvl() {
    host::PrefStore& store = Store();
    const float gems = store.ReadFloat("RealGems");
    const int level = pass::ClampLevel(store.ReadInt("LvlRewardPass"));
    // Written as a negated comparison so that a NaN balance is refused as well; exactly 25 gems is
    // enough and leaves 0.
    if (!(gems >= kSkipPrice) || level >= pass::kMaxLevel) return;
    store.WriteInt("LvlRewardPass", level + 1);
    ScrollBollDefault = true;
    Play(0);
    Show(PanelNextLvlObj, false);
    store.WriteFloat("RealGems", gems - kSkipPrice);
    // A skip discards the coins gathered towards the skipped level; they do not carry over as a
    // surplus does in Update.
    store.WriteInt("PassCoin", 0);
}

// At the last level the route stops and coins are not kept, so none is sold there.
void FrayPassStadion::PassCoinAdd() {
    host::PrefStore& store = Store();
    const float tokens = store.ReadFloat("RealJeton");
    const int coins = store.ReadInt("PassCoin");
    // The INT_MAX test keeps coins + 1 from overflowing, and it comes before any token is taken.
    if (!(tokens >= kCoinPrice) || coins == INT_MAX) return;
    if (pass::ClampLevel(store.ReadInt("LvlRewardPass")) >= pass::kMaxLevel) return;
    store.WriteFloat("RealJeton", tokens - kCoinPrice);
    store.WriteInt("PassCoin", coins + 1);
    Play(1);
}

// A pass already bought is not sold again: its control is hidden, and a second purchase would
// take the gems for nothing.
void FrayPassStadion::BuyFrayPass(int Id) {
    host::PrefStore& store = Store();
    const int season = pass::ClampSeason(store.ReadInt("LvlFrayPass"));
    const host::Key goldKey("FrayPass", season, "Gold");
    if (store.ReadInt(goldKey) == 1) return;
    const float gems = store.ReadFloat("RealGems");
    if (Id == 1) {
        const int levels = store.ReadInt("BustFrayPass");
        // An empty bundle is refused before gems are taken. Otherwise the count is capped at 10
        // and the result at the last level: level 65 with 10 levels ends at 70. Coins already
        // gathered are kept, unlike in GemNextLvl.
        if (!(gems >= kBundlePrice) || levels <= 0) return;
        const int level = pass::ClampLevel(store.ReadInt("LvlRewardPass"));
        store.WriteInt(goldKey, 1);
        Play(3);
        store.WriteFloat("RealGems", gems - kBundlePrice);
        // The count is rewritten every frame, but a handler may run before the first frame step.
        store.WriteInt("LvlRewardPass", std::min(level + std::min(levels, 10), pass::kMaxLevel));
    } else if (Id == 0) {
        if (!(gems >= kPassPrice)) return;
        store.WriteInt(goldKey, 1);
        Play(2);
        store.WriteFloat("RealGems", gems - kPassPrice);
    } else {
        // An unknown Id leaves before the shared ending below, as a refused purchase does, so the
        // panel stays open and no glide starts.
        return;
    }
    ScrollBollRewards = true;
    Show(PanelBuyFpObj, false);
}

void FrayPassStadion::Warning(int Id) {
    // 0 leads to the uncollected rewards, 1 gives them up for the next season, and 2 merely closes
    // the warning.
    if (Id == 0) ScrollBollRewards = true;
    if (Id == 1) StartNextSeason();
    if (Id >= 0 && Id <= 2) Show(WarbingObj, false);
}

void FrayPassStadion::StartNextSeason() {
    host::PrefStore& store = Store();
    const int season = pass::ClampSeason(store.ReadInt("LvlFrayPass"));
    if (season >= pass::kSeasons - 1) return;
    store.WriteInt("LvlFrayPass", season + 1);
    // Clears any purchase saved earlier under the new season's key, so the season starts unpaid.
    store.WriteInt(host::Key("FrayPass", season + 1, "Gold"), 0);
    store.WriteInt("LvlRewardPass", 0);
    ScrollBollDefault = true;
    // The pointers go back to 0 together with the level; left at their old values they would point
    // past the new season's first cells.
    store.WriteInt("FreeAnims", 0);
    store.WriteInt("PassAnims", 0);
}

void AnimationScript::EndAnimation(int Id) {
    if (Id != 0 || Animations.empty() || !Animations[0]) return;
    Animations[0]->Play("PassCoinAddsStation");
}

}  // namespace game
