// Every screen of the game drawn offscreen in both languages, with a long name and large numbers:
// no label may overflow its box or shrink below a readable size, and no picture may be missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "box/OpenBox.h"
#include "core/Roster.h"
#include "host/Button.h"
#include "host/Runtime.h"
#include "host/Text.h"
#include "pass/FrayPassStadion.h"
#include "platform/assets/Manifest.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"
#include "trophy/RewardTrofei.h"

namespace {

using platform::sdl::DrawAudit;

// A player far into the game: a name as long as the editor takes, six-digit currencies and
// statistics in the millions.
struct GrownPlayer : testing_support::SceneWorld {
    explicit GrownPlayer(int language) {
        store->WriteInt("Local", language);
        store->WriteFloat("StartGame", 1);
        store->WriteString("PlayerName", "Вячеслав Шумихин");
        for (const char* key : {"RealMani", "RealGems", "RealJeton", "RealStarJeton"}) store->WriteFloat(key, 987654);
        for (int i = 1; i <= 8; ++i) store->WriteFloat("Statistika_" + std::to_string(i), 9876543);
        store->WriteFloat("Lvl", 99);
        store->WriteFloat("Opet", 123);
        store->WriteFloat("maxOpet", 418);
        for (const std::string& key : game::RosterKeys()) {
            store->WriteInt(key + "Activate", 1);
            store->WriteFloat(key + "Lvl", 9);
            store->WriteFloat(key + "Trofei", 1999);
        }
        Restart();
        SkipLogo();
    }
};

struct Screen {
    const char* name;
    int id;
};

const Screen kScreens[] = {{"main menu", game::kMainMenu},
                           {"character list", game::kCharacterList},
                           {"profile", game::kProfile},
                           {"icon choice", game::kIconChoice},
                           {"character detail", game::kCharacterDetail},
                           {"name editor", game::kNameEditor},
                           {"box information", game::kBoxInfo},
                           {"store", game::kStore},
                           {"name colour", game::kNameColour},
                           {"season pass", game::kSeasonPass}};

// Draws the frame and notes what the audit found under the name of the view.
struct Auditor {
    platform::sdl::Offscreen& shot;
    std::string report;
    void Check(host::Runtime& runtime, const std::string& view) {
        DrawAudit audit;
        shot.Drawing().SetAudit(&audit);
        ASSERT_TRUE(shot.Render(runtime));
        shot.Drawing().SetAudit(nullptr);
        for (const auto& problem : audit.problems) report += view + ": " + problem.path + " " + problem.what + "\n";
    }
};

// A tap on the button at a path from the root, as a player's finger.
void TapAt(GrownPlayer& w, const char* path) {
    host::Node* node = w.Root().Find(path);
    ASSERT_NE(node, nullptr) << path;
    EXPECT_TRUE(w.Tap(node->Get<host::Button>())) << path;
}

// A tap on a button calling that handler, the first a player's finger reaches (shown, in view, not
// covered), as the driver's `press C.Handler`.
void Press(GrownPlayer& w, const std::string& handler) {
    std::vector<host::Node*> open{&w.Root()};
    while (!open.empty()) {
        host::Node* node = open.back();
        open.pop_back();
        if (!node->activeInHierarchy()) continue;
        if (auto* button = node->Get<host::Button>())
            for (const host::BoundHandler& bound : button->onClick)
                if (bound.name == handler && w.Tap(button)) return;
        for (const std::unique_ptr<host::Node>& child : node->Children()) open.push_back(child.get());
    }
    ADD_FAILURE() << "no button calling " << handler << " could be tapped";
}

bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// No shown label under `within` lies under `cover` (drawn over them), which would hide part of it.
void CheckUncovered(host::Runtime& runtime, host::Node* within, host::Node* cover, const std::string& view,
                    std::string& report) {
    ASSERT_NE(within, nullptr) << view;
    ASSERT_NE(cover, nullptr) << view;
    runtime.Layout();
    std::vector<host::Node*> open{within};
    while (!open.empty()) {
        host::Node* node = open.back();
        open.pop_back();
        if (node == cover || !node->activeInHierarchy()) continue;
        if (node->Get<host::Text>() && Overlap(node->worldRect, cover->worldRect))
            report += view + ": " + node->Path() + " lies under " + cover->Name() + "\n";
        for (const std::unique_ptr<host::Node>& child : node->Children()) open.push_back(child.get());
    }
}

// A pass panel's card and its close button.
void CheckClearOfClose(host::Runtime& runtime, host::Node* modal, const std::string& view, std::string& report) {
    ASSERT_NE(modal, nullptr) << view;
    host::Node* card = modal->Find("Карточка");
    ASSERT_NE(card, nullptr) << view;
    CheckUncovered(runtime, card, card->Find("Закрыть"), view, report);
}

TEST(Screens, EveryLabelFitsAndEveryPictureIsThereInBothLanguages) {
    platform::Manifest manifest = platform::Manifest::Load(platform::Manifest::DefaultAssetDir());
    ASSERT_GT(manifest.Size(), 0u);
    host::MemoryLog log;
    platform::sdl::Offscreen shot(manifest, &log);
    ASSERT_TRUE(shot.Ok());
    Auditor auditor{shot, {}};
    for (int language : {1, 2}) {
        const std::string lang = language == 1 ? "ru " : "en ";
        GrownPlayer w(language);
        auto& nav = w.Find<game::Navigation>();
        for (const Screen& screen : kScreens) {
            nav.NavigatinButton(screen.id);
            w.Frames(30);  // transitions and counters have settled
            auditor.Check(*w.runtime, lang + screen.name);
            // The gem counter beside the gem packs' heading stays clear of their ribbons.
            if (screen.id == game::kStore) {
                host::Node* shelf = nav.Магазин->Find("Витрина/Content");
                CheckUncovered(*w.runtime, shelf, shelf ? shelf->Find("Кристаллы") : nullptr, lang + screen.name,
                               auditor.report);
            }
        }
        // The settings over a screen, and their language list.
        nav.NavigatinButton(game::kProfile);
        w.Frames(30);
        TapAt(w, "Canvas/Shell/NaimenText/НастройкиКнопка");
        w.Frames(40);
        auditor.Check(*w.runtime, lang + "settings");
        TapAt(w, "Canvas/Overlays/Setings/Слайд/Окно/ПолитикаКонтента");
        w.Frames(20);
        auditor.Check(*w.runtime, lang + "content policy");
        TapAt(w, "Canvas/Overlays/Setings/Слайд/PoliticContent/Закрыть");
        w.Frames(10);
        TapAt(w, "Canvas/Overlays/Setings/Слайд/Окно/Язык/Выбрать");
        w.Frames(20);
        auditor.Check(*w.runtime, lang + "languages");
        // A box opened: closed, then its summary.
        GrownPlayer box(language);
        auto& opener = box.Find<game::OpenBox>();
        opener.OpBox = 3;
        opener.Taps = 10;
        box.Frames(30);
        auditor.Check(*box.runtime, lang + "closed box");
        // The gift counter stays up over the panels of a new frayer and of a star power.
        for (host::Node* panel : {opener.LnewFray, opener.Lstar}) {
            ASSERT_NE(panel, nullptr);
            panel->SetActive(true);
            opener.BoxPodaroc->SetActive(true);
            CheckUncovered(*box.runtime, panel, opener.BoxPodaroc, lang + "box gift", auditor.report);
            panel->SetActive(false);
        }
        opener.BoxPodaroc->SetActive(false);
        for (int frame = 0; frame < 3000 && opener.Taps != 0; ++frame) {
            box.Tap(opener.But ? opener.But->Get<host::Button>() : nullptr);
            box.Frames(1);
            if (frame == 40) auditor.Check(*box.runtime, lang + "gift");
        }
        box.Frames(200);
        auditor.Check(*box.runtime, lang + "summary");
        // The store's capsule, closed and opened.
        opener.OpBox = 4;
        opener.Taps = 2;
        box.Frames(30);
        auditor.Check(*box.runtime, lang + "capsule");
        box.Tap(opener.But ? opener.But->Get<host::Button>() : nullptr);
        box.Frames(120);
        auditor.Check(*box.runtime, lang + "capsule result");

        // The trophy road's reward screens, each collected before the next, for a player who has
        // yet to meet the road's character.
        GrownPlayer road(language);
        road.store->WriteInt("НачалВоин_2Activate", 0);
        road.Restart();
        road.SkipLogo();
        auto& trophies = road.Find<game::RewardTrofei>();
        struct Reward {
            int level;  // 0: the screen the last one led to
            const char* view;
            const char* collect;
        };
        for (const Reward& reward : {Reward{2, "new character", "Activs"}, Reward{4, "road coins", "RewardMonet"},
                                     Reward{7, "road bonus", "Botreward"}, Reward{9, "power point pick", "ActivPower"},
                                     Reward{0, "power points counted", "Continue"}}) {
            if (reward.level != 0) {
                trophies.LvlReawerd = reward.level;
                road.Frames(2);
                Press(road, "ActivReward");
            }
            road.Frames(60);
            auditor.Check(*road.runtime, lang + reward.view);
            Press(road, reward.collect);
            road.Frames(120);
        }

        // The pass's panels: the purchase, a level skipped for gems, the season end's warning.
        Press(road, "FrayPassStad");
        road.Frames(30);
        auto& pass = road.Find<game::FrayPassStadion>();
        struct Panel {
            const char* view;
            host::Node* game::FrayPassStadion::*modal;
            const char* open;
            const char* close;
        };
        for (const Panel& panel :
             {Panel{"pass purchase", &game::FrayPassStadion::PanelBuyFpObj, "PanelBuyFrayPass", "PanelBuyFrayPass"},
              Panel{"pass level skip", &game::FrayPassStadion::PanelNextLvlObj, "GemNextLvlPanel",
                    "GemNextLvlPanel"}}) {
            Press(road, panel.open);
            road.Frames(30);
            auditor.Check(*road.runtime, lang + panel.view);
            CheckClearOfClose(*road.runtime, pass.*panel.modal, lang + panel.view, auditor.report);
            host::Node* card = (pass.*panel.modal)->Find("Карточка");
            road.Tap(card->Find("Закрыть")->Get<host::Button>());
            road.Frames(10);
        }
        pass.WarbingObj->SetActive(true);
        road.Frames(5);
        CheckClearOfClose(*road.runtime, pass.WarbingObj, lang + "season end", auditor.report);
    }
    EXPECT_TRUE(auditor.report.empty()) << auditor.report;
}

}  // namespace
