// A bot plays the whole scene with random input, on stores a player could have and on stores no
// play could write, and checks after its steps what must hold whatever it pressed: no label shows
// a non-number, the per-tier counts of characters that can still take power points match the
// characters, no currency turns negative or NaN, and every box opening comes to an end.
// Crashes and undefined behaviour are the sanitizers' part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "box/OpenBox.h"
#include "characters/CharacterTables.h"
#include "characters/IconPrifab.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/Text.h"
#include "rewards/PointFray.h"
#include "support/SceneWorld.h"

namespace {

using testing_support::SceneWorld;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------------------------------------
// The saved keys the game reads, by type. Per-character keys are the roster key + a suffix.

enum class Type { Int, Float, String };

// Which part of the save a key belongs to, so a store can be spoilt one part at a time while the
// rest still plays.
enum Group : unsigned {
    kCurrencies = 1,
    kTierCounts = 2,    // "Rare1" .. "Rare7"
    kUnlockCounts = 4,  // "RareFray" .. "LegendaryFray"
    kPlayer = 8,
    kCharacters = 16,
    kEverything = 31,
};

struct SavedKey {
    std::string name;
    Type type;
    Group group;
};

std::vector<SavedKey> KnownKeys(const std::vector<std::string>& iconKeys) {
    std::vector<SavedKey> out;
    for (const char* key : {"RealMani", "RealGems", "RealJeton", "RealStarJeton", "2xJeton"})
        out.push_back({key, Type::Float, kCurrencies});
    for (int tier = 1; tier <= 7; ++tier) out.push_back({"Rare" + std::to_string(tier), Type::Float, kTierCounts});
    for (const char* key : {"RareFray", "SuperFray", "EpicFray", "MythicFray", "LegendaryFray"})
        out.push_back({key, Type::Float, kUnlockCounts});
    for (const char* key : {"StartGame", "Opet", "maxOpet", "Lvl", "LvlReawerd"})
        out.push_back({key, Type::Float, kPlayer});
    for (int slot = 1; slot <= 8; ++slot) out.push_back({"Statistika_" + std::to_string(slot), Type::Float, kPlayer});
    for (const std::string& key : iconKeys) out.push_back({key, Type::Float, kPlayer});
    for (const char* key : {"Local", "Song", "SongSfx", "IdIconsTaps", "AdFullImageBox", "LvlFrayPass", "FrayPass0Gold",
                            "FrayPass1Gold", "FrayPass2Gold", "FrayPass3Gold", "LvlRewardPass", "PassCoin",
                            "PassCoinMax", "BustFrayPass", "FreeAnims", "PassAnims"})
        out.push_back({key, Type::Int, kPlayer});
    for (const char* key : {"PlayerName", "ColorName"}) out.push_back({key, Type::String, kPlayer});
    for (const std::string& roster : game::RosterKeys()) {
        for (const char* suffix :
             {"Trofei", "LvlTrofei", "Lvl", "RealOpet", "MaxOpet", "MAXopet", "Rang", "Star", "Jet", "Man", "Gem"})
            out.push_back({roster + suffix, Type::Float, kCharacters});
        out.push_back({roster + "Activate", Type::Int, kCharacters});
    }
    return out;
}

const char* const kCurrencyKeys[] = {"RealMani", "RealGems", "RealJeton", "RealStarJeton"};

// The profile icon records are named after the icon nodes; the scene knows them.
std::vector<std::string> IconKeys(SceneWorld& w) {
    std::vector<std::string> out;
    for (host::Image* icon : w.Find<game::IconPrifab>().Icon)
        if (icon && icon->node()) out.push_back(icon->node()->Name());
    return out;
}

std::string Key(const std::string& rosterKey, const char* suffix) { return rosterKey + suffix; }

// ---------------------------------------------------------------------------------------------
// Stores a player can have.

void ReturningPlayer(SceneWorld& w, std::mt19937&) {
    host::PrefStore& s = *w.store;
    s.WriteFloat("StartGame", 1);
    s.WriteString("PlayerName", "Аня");
    s.WriteString("ColorName", "ffcc00");
    s.WriteInt("Local", 2);
    s.WriteInt("НачалВоин_1Activate", 1);
    s.WriteFloat("НачалВоин_1Jet", 0.1f);
    s.WriteFloat("НачалВоин_1MaxOpet", 20);
    s.WriteFloat("Rare1", 1);
    s.WriteFloat("RealJeton", 300000);
    s.WriteFloat("RealStarJeton", 4000);
    s.WriteFloat("RealGems", 60000);
    s.WriteFloat("RealMani", 200000);
    s.WriteFloat("Lvl", 4);
    s.WriteFloat("Opet", 20);
    s.WriteFloat("maxOpet", 38);
}

// Many characters unlocked, each as play leaves it: level, rank, trophies, power points toward the
// next level and in a lifetime (some at or just below the cap), the rates of its level, and the
// tier counts that go with them.
void GrownCollection(SceneWorld& w, std::mt19937& dice) {
    ReturningPlayer(w, dice);
    host::PrefStore& s = *w.store;
    s.WriteInt("Local", 1);
    s.WriteFloat("Lvl", 9);
    float eligible[8] = {};
    float unlocked[8] = {};
    const auto& roster = game::Roster();
    for (size_t i = 0; i < roster.size(); ++i) {
        const int tier = roster[i].tier;
        const bool first = tier == 1 && roster[i].number == 1;
        if (!first && std::uniform_int_distribution<int>(0, 99)(dice) >= 55) continue;
        const std::string& key = game::RosterKeys()[i];
        const float level = static_cast<float>(std::uniform_int_distribution<int>(1, 10)(dice));
        const float rank = static_cast<float>(std::uniform_int_distribution<int>(1, 35)(dice));
        const game::RankRow* row = game::RankAt(rank);
        const float lifetimes[] = {0, 37, 600, 1395, 1409, 1410};
        const float lifetime = lifetimes[std::uniform_int_distribution<size_t>(0, std::size(lifetimes) - 1)(dice)];
        const auto step = game::LevelStepAt(level);
        const auto income = game::IncomeAt(tier, level);
        s.WriteInt(Key(key, "Activate"), 1);
        s.WriteFloat(Key(key, "Lvl"), level);
        s.WriteFloat(Key(key, "Rang"), rank);
        s.WriteFloat(Key(key, "Trofei"), row->reachedAt + 3);
        s.WriteFloat(Key(key, "LvlTrofei"), 3);
        s.WriteFloat(Key(key, "MAXopet"), lifetime);
        s.WriteFloat(Key(key, "MaxOpet"), step ? step->powerPoints : 0);
        s.WriteFloat(Key(key, "RealOpet"), step ? std::min(lifetime, step->powerPoints + 5) : 0);
        s.WriteFloat(Key(key, "Star"), level == 9 ? 1.0f : 0.0f);
        s.WriteFloat(Key(key, "Jet"), income->tokens);
        s.WriteFloat(Key(key, "Man"), income->coins);
        s.WriteFloat(Key(key, "Gem"), income->gems);
        unlocked[tier] += 1;
        if (lifetime < game::PointFray::kCap) eligible[tier] += 1;
    }
    for (int tier = 1; tier <= 7; ++tier) s.WriteFloat("Rare" + std::to_string(tier), eligible[tier]);
    const char* counts[] = {"RareFray", "SuperFray", "EpicFray", "MythicFray", "LegendaryFray"};
    for (int tier = 2; tier <= 6; ++tier) s.WriteFloat(counts[tier - 2], unlocked[tier]);
}

// Every character unlocked, at level 9 with its star power waiting and every power point collected:
// boxes now give mostly star powers, and no power point gift has anyone to go to.
void LateGame(SceneWorld& w, std::mt19937& dice) {
    ReturningPlayer(w, dice);
    host::PrefStore& s = *w.store;
    s.WriteFloat("Lvl", 40);
    const auto& roster = game::Roster();
    float unlocked[8] = {};
    for (size_t i = 0; i < roster.size(); ++i) {
        const std::string& key = game::RosterKeys()[i];
        const auto income = game::IncomeAt(roster[i].tier, 9);
        s.WriteInt(Key(key, "Activate"), 1);
        s.WriteFloat(Key(key, "Lvl"), 9);
        s.WriteFloat(Key(key, "Rang"), 20);
        s.WriteFloat(Key(key, "Trofei"), 503);
        s.WriteFloat(Key(key, "LvlTrofei"), 3);
        s.WriteFloat(Key(key, "MAXopet"), game::PointFray::kCap);
        s.WriteFloat(Key(key, "RealOpet"), 0);
        s.WriteFloat(Key(key, "Star"), 1);
        s.WriteFloat(Key(key, "Jet"), income->tokens);
        s.WriteFloat(Key(key, "Man"), income->coins);
        s.WriteFloat(Key(key, "Gem"), income->gems);
        unlocked[roster[i].tier] += 1;
    }
    for (int tier = 1; tier <= 7; ++tier) s.WriteFloat("Rare" + std::to_string(tier), 0);
    const char* counts[] = {"RareFray", "SuperFray", "EpicFray", "MythicFray", "LegendaryFray"};
    for (int tier = 2; tier <= 6; ++tier) s.WriteFloat(counts[tier - 2], unlocked[tier]);
}

// ---------------------------------------------------------------------------------------------
// Stores no play could write: every known key, or some of them, with a value chosen to hurt.

enum class Hostility { NotANumber, Infinite, Huge, Fraction, Mixed, WrongType };

const float kHostileFloats[] = {kNaN, kInf, -kInf, -1, -1e30f, 1e30f, 0.5f, 9.5f, 1409.5f, 16777217.0f, -0.0f};
const int32_t kHostileInts[] = {INT_MIN, INT_MAX, -1, 99999, 2, 0, 7, -7};

std::vector<std::string> HostileStrings() {
    return {"<COLOR=#zz>",
            "</COLOR></COLOR><COLOR=#",
            "<COLOR=#ffffff><COLOR=#000000>x",
            std::string(3000, 'W'),
            [] {
                std::string s;
                for (int i = 0; i < 1500; ++i) s += "Ж🙂";
                return s;
            }(),
            "\xff\xfe\xc3",
            std::string("a\0b", 3),
            ""};
}

template <class T, size_t N>
T Pick(const T (&pool)[N], std::mt19937& dice) {
    return pool[std::uniform_int_distribution<size_t>(0, N - 1)(dice)];
}

float HostileFloat(Hostility h, std::mt19937& dice) {
    switch (h) {
    case Hostility::NotANumber:
        return kNaN;
    case Hostility::Infinite:
        return std::uniform_int_distribution<int>(0, 1)(dice) ? kInf : -kInf;
    case Hostility::Huge:
        return Pick<float>({1e30f, -1e30f, -1, 3.4e38f, -3.4e38f}, dice);
    case Hostility::Fraction:
        return Pick<float>({0.5f, 1.5f, 8.5f, 1409.5f, 0.1f}, dice);
    default:
        return Pick(kHostileFloats, dice);
    }
}

int32_t HostileInt(Hostility h, std::mt19937& dice) {
    switch (h) {
    case Hostility::Huge:
        return Pick<int32_t>({INT_MAX, INT_MIN, 99999, -99999}, dice);
    case Hostility::Fraction:
        return Pick<int32_t>({2, 3, -1}, dice);
    default:
        return Pick(kHostileInts, dice);
    }
}

// Writes one key as its own type with a hostile value, or, for WrongType, as another type.
void Corrupt(host::PrefStore& s, const SavedKey& key, Hostility h, std::mt19937& dice) {
    static const std::vector<std::string> strings = HostileStrings();
    const std::string& name = key.name;
    if (h == Hostility::WrongType) {
        const bool asInt = std::uniform_int_distribution<int>(0, 1)(dice);
        switch (key.type) {
        case Type::Float:
            asInt ? s.WriteInt(name, 1) : s.WriteString(name, "1");
            break;
        case Type::Int:
            asInt ? s.WriteFloat(name, 1) : s.WriteString(name, "1");
            break;
        case Type::String:
            asInt ? s.WriteInt(name, 7) : s.WriteFloat(name, 0.5f);
            break;
        }
        return;
    }
    switch (key.type) {
    case Type::Float:
        s.WriteFloat(name, HostileFloat(h, dice));
        break;
    case Type::Int:
        s.WriteInt(name, HostileInt(h, dice));
        break;
    case Type::String:
        s.WriteString(name, strings[std::uniform_int_distribution<size_t>(0, strings.size() - 1)(dice)]);
        break;
    }
}

// The keys of the groups (all of them, or about `share` percent), on top of what the store holds.
void CorruptStore(SceneWorld& w, std::mt19937& dice, Hostility h, unsigned groups, int share) {
    for (const SavedKey& key : KnownKeys(IconKeys(w)))
        if ((key.group & groups) && std::uniform_int_distribution<int>(0, 99)(dice) < share)
            Corrupt(*w.store, key, h, dice);
}

// ---------------------------------------------------------------------------------------------
// The scenarios.

struct Scenario {
    const char* name;
    void (*prepare)(SceneWorld&, std::mt19937&);
    unsigned spoilt;  // groups holding values no play writes; 0 for a store a player can have
    bool rich;        // enough currency that the bot's presses must open boxes
    int steps;
    uint32_t seed;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

void FreshStore(SceneWorld&, std::mt19937&) {}

template <auto Base, Hostility H, unsigned Groups, int Share = 100>
void Spoil(SceneWorld& w, std::mt19937& dice) {
    Base(w, dice);
    CorruptStore(w, dice, H, Groups, Share);
}

// Every known key spoilt in one way: mostly what the first frames make of it. One part of a store
// spoilt: the rest still plays, so boxes, cards and counts meet the bad values. A small collection
// draws many characters from boxes, a grown one many power points.
#define SPOILT(base, hostility, groups, ...) \
    Spoil<base, Hostility::hostility, groups __VA_OPT__(, ) __VA_ARGS__>, groups
const Scenario kScenarios[] = {
    {"FreshStore", FreshStore, 0, false, 3000, 11},
    {"ReturningPlayer", ReturningPlayer, 0, true, 3000, 12},
    {"GrownCollection", GrownCollection, 0, true, 1800, 13},
    {"LateGame", LateGame, 0, true, 1000, 14},
    {"EveryKeyNaN", SPOILT(FreshStore, NotANumber, kEverything), false, 500, 21},
    {"EveryKeyInfinite", SPOILT(FreshStore, Infinite, kEverything), false, 500, 22},
    {"EveryKeyHuge", SPOILT(FreshStore, Huge, kEverything), false, 500, 23},
    {"EveryKeyFraction", SPOILT(FreshStore, Fraction, kEverything), false, 500, 24},
    {"EveryKeyWrongType", SPOILT(FreshStore, WrongType, kEverything), false, 500, 25},
    {"ReturningWithNaNTierCounts", SPOILT(ReturningPlayer, NotANumber, kTierCounts), false, 1000, 31},
    {"ReturningWithHostileTierCounts", SPOILT(ReturningPlayer, Mixed, kTierCounts), false, 1000, 32},
    {"LateGameWithNaNTierCounts", SPOILT(LateGame, NotANumber, kTierCounts), false, 1000, 33},
    {"GrownWithHostileCounts", SPOILT(GrownCollection, Mixed, kTierCounts | kUnlockCounts), false, 600, 34},
    {"GrownWithHostileCurrencies", SPOILT(GrownCollection, Mixed, kCurrencies), false, 600, 35},
    {"GrownWithHostileCharacters", SPOILT(GrownCollection, Mixed, kCharacters), false, 600, 36},
    {"GrownWithHostileProfile", SPOILT(GrownCollection, Mixed, kPlayer), false, 600, 37},
    {"GrownWithSomeHostileKeys", SPOILT(GrownCollection, Mixed, kEverything, 25), false, 600, 38},
};
#undef SPOILT

// ---------------------------------------------------------------------------------------------
// The bot.

const char* const kTyped[] = {"Fray",         "Аня", "<COLOR=#zz>",          "</COLOR>",
                              "🙂🙂🙂", "x",   "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", "\x01\x7f"};
// A slow phone's frames let an opening's animations and counts run in fewer frames.
const float kFrameTimes[] = {1.0f / 60, 1.0f / 30, 0.1f, 0.1f, 0.25f};

// How long an opening may stay on one step. A power point count takes a few seconds of frames; a
// gift whose tier counts promise characters that are not there is drawn for 600 frames before it
// is dropped. Taps on the tap control are counted only while they are let through.
constexpr int kStuckFrameLimit = 1500;
constexpr int kStuckTapLimit = 400;

class Bot {
public:
    explicit Bot(const Scenario& scenario) : m_scenario(scenario), m_dice(scenario.seed) {
        m_world.random.Seed(scenario.seed);
        scenario.prepare(m_world, m_dice);
    }

    void Play() {
        for (m_step = 0; m_step < m_scenario.steps && !m_failed; ++m_step) {
            Act();
            Check();
        }
    }

    int NotedNonNumbers() const { return m_notedNonNumbers; }
    int Openings() const { return m_openings; }
    int Frames() const { return m_frames; }

private:
    // One random action: time passes, a button is pressed, the player types, or the game restarts.
    // Frames are what a run costs; most advances are a single frame, a few are long.
    void Act() {
        const int roll = std::uniform_int_distribution<int>(0, 999)(m_dice);
        if (roll < 180) return Advance(FrameCount());
        if (roll < 915) return Press();
        if (roll < 935) return TapOrDrag();
        if (roll < 945) return Hold();
        if (roll < 998) return Type();
        Note("restart");
        m_world.Restart();
        m_controlsFrame = -1;
        m_openingState = {0, 0};
        m_presses.clear();
    }

    int FrameCount() {
        const int roll = std::uniform_int_distribution<int>(0, 99)(m_dice);
        if (roll < 70) return 1;
        if (roll < 95) return std::uniform_int_distribution<int>(2, 4)(m_dice);
        return std::uniform_int_distribution<int>(5, 15)(m_dice);
    }

    void Advance(int frames) {
        const float dt = Pick(kFrameTimes, m_dice);
        Note("frames " + std::to_string(frames));
        for (int i = 0; i < frames && !m_failed; ++i) {
            m_world.Frames(1, dt);
            ++m_frames;
            ++m_stuckFrames;
            FollowOpening();
            CheckCurrencies();
        }
    }

    // What can be pressed or typed into, gathered once per frame: only frame steps show and hide
    // most of it, and a press on a button that a handler has just disabled does nothing anyway.
    struct Controls {
        std::vector<host::Button*> buttons;
        std::vector<host::InputField*> fields;
    };

    static void Collect(host::Node& node, Controls& out) {
        if (!node.activeSelf()) return;
        for (auto& component : node.Components()) {
            if (auto* button = dynamic_cast<host::Button*>(component.get()); button && button->CanPress())
                out.buttons.push_back(button);
            if (auto* field = dynamic_cast<host::InputField*>(component.get()); field && field->enabled)
                out.fields.push_back(field);
        }
        for (auto& child : node.Children()) Collect(*child, out);
    }

    const Controls& Current() {
        if (m_controlsFrame != m_frames) {
            m_controls = {};
            Collect(m_world.Root(), m_controls);
            m_controlsFrame = m_frames;
        }
        return m_controls;
    }

    // Half the picks favour buttons pressed least so far, so deep screens and rare tiles get their
    // share next to the buttons that are on screen all the time.
    host::Button* PickButton() {
        const std::vector<host::Button*>& buttons = Current().buttons;
        if (buttons.empty()) return nullptr;
        if (std::uniform_int_distribution<int>(0, 1)(m_dice))
            return buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(m_dice)];
        std::vector<double> weights;
        weights.reserve(buttons.size());
        for (host::Button* button : buttons) {
            auto it = m_presses.find(button);
            weights.push_back(1.0 / (1 + (it == m_presses.end() ? 0 : it->second)));
        }
        return buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_dice)];
    }

    void Press() {
        host::Button* button = PickButton();
        if (!button) return Advance(1);
        ++m_presses[button];
        std::string what = "press " + button->node()->Path();
        for (const host::BoundHandler& h : button->onClick) what += " " + h.Label();
        Note(what);
        const bool letThrough = button == TapControl() && m_world.Find<game::OpenBox>().Scip == 0;
        if (button->Click() && letThrough) ++m_stuckTaps;
        FollowOpening();
    }

    host::Button* TapControl() {
        const game::OpenBox& box = m_world.Find<game::OpenBox>();
        return box.But ? box.But->Get<host::Button>() : nullptr;
    }

    // A real touch through the runtime's hit test: a tap on a pressable button, or a drag.
    void TapOrDrag() {
        m_world.runtime->Layout();
        host::Vec2 from{std::uniform_real_distribution<float>(0, host::kCanvasWidth)(m_dice),
                        std::uniform_real_distribution<float>(0, host::kCanvasHeight)(m_dice)};
        host::Button* button = PickButton();
        if (button && std::uniform_int_distribution<int>(0, 1)(m_dice)) {
            const host::Rect& r = button->node()->worldRect;
            from = {r.x + r.w / 2, r.y + r.h / 2};
            Note("tap " + std::to_string(from.x) + "," + std::to_string(from.y));
            m_world.runtime->PointerDown(from);
            m_world.runtime->PointerUp(from);
            return Advance(1);
        }
        const host::Vec2 to{from.x + std::uniform_real_distribution<float>(-600, 600)(m_dice),
                            from.y + std::uniform_real_distribution<float>(-1200, 1200)(m_dice)};
        Note("drag");
        m_world.runtime->PointerDown(from);
        for (int i = 1; i <= 2; ++i) {
            m_world.runtime->PointerMove({from.x + (to.x - from.x) * i / 2, from.y + (to.y - from.y) * i / 2});
            Advance(1);
        }
        m_world.runtime->PointerUp(to);
        Advance(1);
    }

    // What the platform reports as held: a finger or the mouse button down, the automatic scroll's
    // key. The reset key is left alone: erasing the whole save is what it is for.
    void Hold() {
        host::InputState& input = m_world.input;
        switch (std::uniform_int_distribution<int>(0, 2)(m_dice)) {
        case 0:
            input.pointerHeld = !input.pointerHeld;
            break;
        case 1:
            input.touchCount = input.touchCount ? 0 : 1;
            break;
        default: {
            bool& key = input.keys[static_cast<int>(host::KeyCode::Keypad1)];
            key = !key;
        }
        }
        Note("held: pointer " + std::to_string(input.pointerHeld) + ", touches " + std::to_string(input.touchCount) +
             ", keypad 1 " + std::to_string(input.KeyHeld(host::KeyCode::Keypad1)));
    }

    void Type() {
        const std::vector<host::InputField*>& fields = Current().fields;
        if (fields.empty()) return Advance(1);
        host::InputField* field = fields[std::uniform_int_distribution<size_t>(0, fields.size() - 1)(m_dice)];
        const int how = std::uniform_int_distribution<int>(0, 9)(m_dice);
        if (how == 0) {
            Note("clear field");
            field->SetText("");
        } else if (how == 1) {
            Note("backspace");
            field->Backspace();
        } else {
            const char* text = Pick(kTyped, m_dice);
            Note(std::string("type ") + text);
            field->Type(text);
        }
    }

    // ------------------------------------------------------------------------------------------

    void Check() {
        // Labels are written by frame steps; a press alone changes few of them.
        if (m_frames == m_framesChecked) return;
        m_framesChecked = m_frames;
        CheckLabels();
        // The counts and the characters are saved in the same steps, so they agree at every frame,
        // in the middle of an opening too.
        if (!(m_scenario.spoilt & (kTierCounts | kCharacters))) CheckTierCounts();
    }

    // An opening must keep moving: its step changes within a bounded number of frames and taps.
    void FollowOpening() {
        const game::OpenBox& box = m_world.Find<game::OpenBox>();
        const std::pair<int, int> state{box.OpBox, box.Taps};
        if (box.OpBox == 0 || state != m_openingState) {
            if (box.OpBox != 0 && m_openingState.first == 0) ++m_openings;
            m_openingState = state;
            m_stuckFrames = m_stuckTaps = 0;
            return;
        }
        if (m_stuckFrames > kStuckFrameLimit || m_stuckTaps > kStuckTapLimit)
            Fail("an opening is stuck at OpBox " + std::to_string(box.OpBox) + ", Taps " + std::to_string(box.Taps) +
                 " for " + std::to_string(m_stuckFrames) + " frames and " + std::to_string(m_stuckTaps) +
                 " taps: Scip " + std::to_string(box.Scip) + ", Padaroc " + std::to_string(box.Padaroc) +
                 ", TipLutta " + std::to_string(box.TipLutta));
    }

    // A spoilt part of the save may show its own bad values, but never spread them into a wallet
    // that held good ones.
    void CheckCurrencies() {
        if (m_scenario.spoilt & kCurrencies) return;
        for (const char* key : kCurrencyKeys) {
            const float value = m_world.store->ReadFloat(key);
            if (!(value >= 0)) Fail(std::string(key) + " became " + std::to_string(value));
        }
    }

    // "NaN", "inf", "Infinity" and "-Infinity" in any letter case, as words of their own (so "BOX
    // INFO" is not one); no text of the game contains either.
    static bool ShowsNonNumber(std::string_view text) {
        auto letter = [&](size_t i) { return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); };
        auto at = [&](size_t i, std::string_view word) {
            if (i + word.size() > text.size()) return false;
            for (size_t k = 0; k < word.size(); ++k)
                if (std::tolower(static_cast<unsigned char>(text[i + k])) != word[k]) return false;
            return (i == 0 || !letter(i - 1)) && !letter(i + word.size());
        };
        for (size_t i = 0; i + 3 <= text.size(); ++i)
            if (at(i, "nan") || at(i, "inf") || at(i, "infinity")) return true;
        return false;
    }

    void CheckLabels() { CheckLabels(m_world.Root()); }
    void CheckLabels(host::Node& node) {
        if (!node.activeSelf() || m_failed) return;
        if (const host::Text* label = node.Get<host::Text>(); label && ShowsNonNumber(label->text)) {
            if (m_scenario.spoilt)
                ++m_notedNonNumbers;
            else
                Fail(node.Path() + " shows \"" + label->text + "\"");
        }
        for (auto& child : node.Children()) CheckLabels(*child);
    }

    void CheckTierCounts() {
        host::PrefStore& s = *m_world.store;
        float eligible[8] = {};
        const auto& roster = game::Roster();
        for (size_t i = 0; i < roster.size(); ++i) {
            const std::string& key = game::RosterKeys()[i];
            if (s.ReadInt(Key(key, "Activate")) == 1 && s.ReadFloat(Key(key, "MAXopet")) < game::PointFray::kCap)
                eligible[roster[i].tier] += 1;
        }
        for (int tier = 1; tier <= 7; ++tier) {
            const float saved = s.ReadFloat("Rare" + std::to_string(tier));
            if (saved != eligible[tier])
                Fail("Rare" + std::to_string(tier) + " is " + std::to_string(saved) + " but " +
                     std::to_string(eligible[tier]) + " characters of that tier can take power points");
        }
    }

    void Note(std::string what) {
        m_recent.push_back(std::to_string(m_step) + ": " + std::move(what));
        if (m_recent.size() > 40) m_recent.pop_front();
    }

    void Fail(const std::string& what) {
        if (m_failed) return;
        m_failed = true;
        std::ostringstream out;
        out << m_scenario.name << ", step " << m_step << ": " << what << "\nlast actions:\n";
        for (const std::string& line : m_recent) out << "  " << line << "\n";
        ADD_FAILURE() << out.str();
    }

    const Scenario& m_scenario;
    std::mt19937 m_dice;
    SceneWorld m_world;
    int m_step = 0;
    std::pair<int, int> m_openingState{0, 0};  // OpBox, Taps
    int m_stuckFrames = 0;
    int m_stuckTaps = 0;
    int m_openings = 0;
    int m_frames = 0;
    int m_framesChecked = 0;
    int m_controlsFrame = -1;
    Controls m_controls;
    std::unordered_map<const host::Button*, int> m_presses;  // this launch's
    int m_notedNonNumbers = 0;
    bool m_failed = false;
    std::deque<std::string> m_recent;
};

class Soak : public testing::TestWithParam<Scenario> {};

TEST_P(Soak, RandomPlayKeepsTheGameSound) {
    Bot bot(GetParam());
    bot.Play();
    if (GetParam().spoilt) RecordProperty("non_number_labels", bot.NotedNonNumbers());
    if (GetParam().rich) {
        EXPECT_GT(bot.Openings(), 0) << "the bot never opened a box, so the openings went unchecked";
    }
    RecordProperty("frames", bot.Frames());
    RecordProperty("openings", bot.Openings());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Soak, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

}  // namespace
