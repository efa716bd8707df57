#pragma once

#include <string>

#include "core/GlobalLocal.h"
#include "host/Button.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "pass/FrayPassLocal.h"
#include "pass/FrayPassPoint.h"
#include "pass/FrayPassStadion.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

namespace pass_testing {

// The whole game past the logo with the pass screen open, as a player of level 5 opens it.
struct PassWorld : testing_support::SceneWorld {
    explicit PassWorld(bool open = true) {
        store->WriteFloat("StartGame", 1);
        store->WriteFloat("Lvl", 5);
        SkipLogo();
        Bind();
        if (open) Open();
    }

    game::FrayPassStadion* stadion = nullptr;
    game::Navigation* nav = nullptr;

    void Bind() {
        stadion = &Find<game::FrayPassStadion>();
        nav = &Find<game::Navigation>();
    }
    void Restart() {
        SceneWorld::Restart();
        SkipLogo();
        Bind();
        Open();
    }
    void Open() {
        nav->FrayPassStad();
        nav->NavigatinButton(game::kSeasonPass);
        Step();
    }
    void Step(int frames = 1) { Frames(frames); }

    // A tap at the centre of the node's button, through the pointer queue as a finger would.
    bool Tap(host::Node& node) {
        runtime->Layout();
        const host::Rect r = node.worldRect;
        const host::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        host::Button* hit = runtime->ButtonAt(centre);
        runtime->PointerDown(centre);
        runtime->PointerUp(centre);
        Step();
        return hit && hit->node() == &node;
    }

    host::Node& Cell(int level) { return *stadion->ScrollContent->Find(game::FrayPassPoint::CellName(level)); }
    game::FrayPassPoint& Point(int level) { return *Cell(level).Get<game::FrayPassPoint>(); }
    host::Node& Side(int level, bool paid) { return *Cell(level).Find(paid ? "Pass" : "Free"); }

    int I(const std::string& key) { return store->ReadInt(key); }
    float F(const std::string& key) { return store->ReadFloat(key); }
    static std::string State(int level, int season, bool paid) {
        return "Point" + std::to_string(level) + "FP" + std::to_string(season) + (paid ? "Pass" : "Free");
    }
    static std::string Key(const char* a, int n, const char* b) { return a + std::to_string(n) + b; }
    // Every reward of a season collected, as a player who took them all leaves the store.
    void CollectAll(int season) {
        for (int n = 0; n <= 70; ++n) {
            store->WriteInt(State(n, season, false), 2);
            if (n < 70) store->WriteInt(State(n, season, true), 2);
        }
    }
    void SetLanguage(int flag) { Find<game::GlobalLocal>().GlobLoc = flag; }
};

}  // namespace pass_testing
