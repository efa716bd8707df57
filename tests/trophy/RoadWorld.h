#pragma once

#include <string>

#include "box/BoxWorld.h"
#include "box/Mani.h"
#include "core/Game.h"
#include "host/Button.h"
#include "rewards/PointRewrdFloat.h"
#include "rewards/PowerPoinReward.h"
#include "shell/Navigation.h"
#include "trophy/BonusReward.h"
#include "trophy/RewardTrofei.h"
#include "trophy/RoadTable.h"

namespace road_testing {

// The whole game with the road's controllers at hand and a player who collects what the road
// hands out by pressing the buttons on screen.
struct RoadWorld : box_testing::BoxWorld {
    RoadWorld() { BindRoad(); }

    game::RewardTrofei* road = nullptr;
    game::BonusReward* bonus = nullptr;
    game::Mani* coinCard = nullptr;
    game::Game* game = nullptr;
    game::Navigation* nav = nullptr;

    void BindRoad() {
        road = &Find<game::RewardTrofei>();
        bonus = &Find<game::BonusReward>();
        coinCard = &Find<game::Mani>();
        game = &Find<game::Game>();
        nav = &Find<game::Navigation>();
    }
    void Restart() {
        BoxWorld::Restart();
        BindRoad();
    }

    // Trophies as the character detail's purchase leaves them: on the first character.
    void SetTrophies(float trophies) {
        store->WriteFloat("НачалВоин_1Trofei", trophies);
        Step();
    }

    static bool Click(host::Node* node) {
        host::Button* button = node ? node->GetInSubtree<host::Button>() : nullptr;
        return button && node->activeInHierarchy() && button->Click();
    }
    static bool Click(host::Button* button) { return button && button->node()->activeInHierarchy() && button->Click(); }

    bool PressCollect() { return Click(road->RewerdGo); }

    // The first card of the pick list that can be picked, in list order.
    game::PowerPoinReward* FirstPickable() {
        for (host::Node* card : points->PointRewerd->Frays)
            if (auto* pick = card->Get<game::PowerPoinReward>(); pick && pick->Spase->activeInHierarchy()) return pick;
        return nullptr;
    }

    // Takes whatever the road has on screen, as a player would: opens the box, presses the
    // character's, the coins' or the bonus's button, or picks the first card and skips the count.
    // Returns what it took.
    std::string TakeReward(int frameLimit = 3000) {
        for (int frame = 0; frame < frameLimit; ++frame) {
            if (box->OpBox != 0) {
                // As fast as a player can: a tap a frame, and each count of power points skipped.
                for (int i = 0; i < 6000 && box->OpBox != 0; ++i) {
                    Tap();
                    Click(points->SkipBotton);
                    Step();
                }
                return box->OpBox == 0 ? "box" : "stuck box";
            }
            if (Click(newFray->Activ)) return "character";
            if (coinCard->node()->activeInHierarchy() && Click(coinCard->But)) return "coins";
            if (bonus->Reward && Click(bonus->But)) return "bonus";
            if (points->PointRewerd->node()->activeInHierarchy()) {
                game::PowerPoinReward* pick = FirstPickable();
                if (!pick || !Click(pick->Spase)) return "no card";
                // Skipped while counting; once counted, continued with the tap anywhere.
                for (int i = 0; i < 600 && points->PointReward != 0; ++i) {
                    Step();
                    if (!Click(points->SkipBotton)) Click(points->Poinf->Find("ДальшеКасанием"));
                }
                Step();
                return "points";
            }
            Step();
        }
        return "nothing";
    }
};

}  // namespace road_testing
