// Every screen of the game drawn offscreen in both languages, with a long name and large numbers:
// no label may overflow its box or shrink below a readable size, and no picture may be missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Roster.h"
#include "host/Runtime.h"
#include "platform/assets/Manifest.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/Renderer.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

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

TEST(Screens, EveryLabelFitsAndEveryPictureIsThereInBothLanguages) {
    platform::Manifest manifest = platform::Manifest::Load(platform::Manifest::DefaultAssetDir());
    ASSERT_GT(manifest.Size(), 0u);
    host::MemoryLog log;
    platform::sdl::Offscreen shot(manifest, &log);
    ASSERT_TRUE(shot.Ok());
    std::string report;
    for (int language : {1, 2}) {
        GrownPlayer w(language);
        for (const Screen& screen : kScreens) {
            w.Find<game::Navigation>().NavigatinButton(screen.id);
            w.Frames(30);  // transitions and counters have settled
            DrawAudit audit;
            shot.Drawing().SetAudit(&audit);
            ASSERT_TRUE(shot.Render(*w.runtime));
            shot.Drawing().SetAudit(nullptr);
            for (const auto& problem : audit.problems)
                report += std::string(language == 1 ? "ru " : "en ") + screen.name + ": " + problem.path + " " +
                          problem.what + "\n";
        }
    }
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
