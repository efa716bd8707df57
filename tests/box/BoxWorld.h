#pragma once

#include <string>
#include <vector>

#include "box/FinOpetS.h"
#include "box/OpenBox.h"
#include "box/ShansVapodaniy.h"
#include "box/SpsAnim.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Image.h"
#include "profile/ProfilStation.h"
#include "rewards/NevFray.h"
#include "rewards/PointFray.h"
#include "rewards/StarFray.h"
#include "support/SceneWorld.h"

namespace box_testing {

// The start pair of each box kind 1..3.
inline int StartTaps(int kind) { return kind == 1 ? 4 : kind == 2 ? 5 : 10; }

// One result slot as the summary shows it.
struct Slot {
    std::string portrait;
    float tier;
    float points;
};

// What one opening did: each state it showed (Taps, plus P / N / S while a power point, new
// character or star power gift was on screen), the summary's cards and the result slots.
struct Opening {
    std::string trace;
    std::string cards;
    std::vector<Slot> slots;
    float gold = 0;
    bool finished = false;
};

// The whole game past the logo, with helpers that shape the collection consistently (unlock flag,
// tier counts, lifetime points) and open a box tapping as fast as the tap control lets through.
struct BoxWorld : testing_support::SceneWorld {
    BoxWorld() {
        store->WriteFloat("StartGame", 1);
        Bind();
        SkipLogo();
    }

    // The controllers of the current launch; Restart finds them again in the new tree.
    game::OpenBox* box = nullptr;
    game::ShansVapodaniy* chances = nullptr;
    game::PointFray* points = nullptr;
    game::NevFray* newFray = nullptr;
    game::StarFray* star = nullptr;
    game::ProfilStation* stats = nullptr;

    void Bind() {
        box = &Find<game::OpenBox>();
        chances = &Find<game::ShansVapodaniy>();
        points = &Find<game::PointFray>();
        newFray = &Find<game::NevFray>();
        star = &Find<game::StarFray>();
        stats = &Find<game::ProfilStation>();
    }
    void Restart() {
        SceneWorld::Restart();
        Bind();
    }

    static constexpr float kDt = 1.0f / 30;
    void Step(int frames = 1) { Frames(frames, kDt); }

    float F(const std::string& key) { return store->ReadFloat(key); }
    static std::string Key(int tier, int number, const char* suffix) { return game::RosterKey(tier, number) + suffix; }

    // Unlocks a character the way the game does, with a lifetime total below or at the cap.
    void Unlock(int tier, int number, float lifetime = 0) {
        store->WriteInt(Key(tier, number, "Activate"), 1);
        store->WriteFloat(Key(tier, number, "MaxOpet"), 20);
        store->WriteFloat(Key(tier, number, "MAXopet"), lifetime);
        if (lifetime < 1410) store->WriteFloat("Rare" + std::to_string(tier), F("Rare" + std::to_string(tier)) + 1);
        static const char* counts[8] = {nullptr,    nullptr,      "RareFray",      "SuperFray",
                                        "EpicFray", "MythicFray", "LegendaryFray", nullptr};
        if (counts[tier]) store->WriteFloat(counts[tier], F(counts[tier]) + 1);
    }

    // The first character (seeded on first launch) leaves the characters that take points.
    void CapFirstCharacter() {
        store->WriteFloat("НачалВоин_1MAXopet", 1410);
        store->WriteFloat("Rare1", 0);
    }

    // Makes one outcome certain by weights alone: only that outcome keeps a weight. The tier
    // counts of the other tiers read complete (the chances look only at the counts). Call it once
    // the collection is set up: the power points weight depends on the lifetime totals.
    void ForceOutcome(int outcome) {
        const char* counts[5] = {"RareFray", "SuperFray", "EpicFray", "MythicFray", "LegendaryFray"};
        const float sizes[5] = {4, 5, 6, 6, 5};
        for (int t = 2; t <= 6; ++t)
            if (t != outcome) store->WriteFloat(counts[t - 2], sizes[t - 2]);
        if (outcome == 1) return;
        float collected = 0;
        for (const std::string& key : game::RosterKeys()) collected += F(key + "MAXopet");
        chances->point = collected - 5000;  // the power points weight falls to 0
    }

    using TestWorld::Tap;
    void Tap() { TestWorld::Tap(box->But ? box->But->Get<host::Button>() : nullptr); }

    std::string State() const {
        std::string state = std::to_string(box->Taps);
        if (box->Lpoint->activeSelf() && box->Taps > 0) state += "P";
        if (box->LnewFray->activeSelf() && box->Taps > 0) state += "N";
        if (box->Lstar->activeSelf() && box->Taps > 0) state += "S";
        return state;
    }

    // Starts an opening as the shop does; the tap control shows from the first frame on.
    void Start(int kind) {
        box->OpBox = kind;
        box->Taps = StartTaps(kind);
        Step();
    }

    // Starts an opening and taps it open, up to its coins step.
    void OpenToCoins(int kind) {
        Start(kind);
        Tap();
        for (int frame = 0; frame < 300 && box->Taps == StartTaps(kind); ++frame) Step();
    }

    // Starts an opening whose roll is the given one: one closed frame (which loads the in-box tier
    // counts), then the coins step with the roll written in, as if drawn in the frame it opened.
    void OpenWithRoll(int kind, float roll, float previousOutcome = 1) {
        Start(kind);
        box->Taps = StartTaps(kind) - 1;
        box->Shans = roll;
        box->TipLutta = previousOutcome;
        Step();
    }

    // Starts an opening as the shop does and plays it to its end.
    Opening Open(int kind, int frameLimit = 6000) {
        box->OpBox = kind;
        box->Taps = StartTaps(kind);
        return Play(frameLimit);
    }

    Opening Play(int frameLimit = 6000) {
        Opening out;
        std::string last;
        for (int frame = 0; frame < frameLimit; ++frame) {
            Tap();
            Step();
            if (box->OpBox == 0) {
                out.finished = true;
                break;
            }
            const std::string state = State();
            if (state != last) {
                out.trace += (out.trace.empty() ? "" : " ") + state;
                last = state;
            }
            if (box->Taps == 0) Record(out);
        }
        return out;
    }

    void Record(Opening& out) const {
        out.cards.clear();
        for (size_t i = 0; i < box->OpFinal.size(); ++i)
            if (box->OpFinal[i]->activeSelf()) out.cards += (out.cards.empty() ? "" : " ") + std::to_string(i);
        out.slots.clear();
        for (size_t i = 0; i < 8; ++i)
            out.slots.push_back({box->Spritec[i] ? box->Spritec[i]->name : "", box->Fray[i], box->Pointos[i]});
        out.gold = box->Gold;
    }
};

}  // namespace box_testing
