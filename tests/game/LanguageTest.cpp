/*
 * Checks how the language number is settled: the first frame maps the system language to 1 or 2
 * and stores it under Local, and a number already stored there is kept, also across a restart.
 */
#include <gtest/gtest.h>

#include "core/GlobalLocal.h"
#include "support/SceneWorld.h"

namespace {

using testing_support::SceneWorld;

TEST(Language, ChosenOnceFromTheSystem) {
    // A region after - or _ is ignored, but the language part must match whole: rus gives 2.
    const std::pair<const char*, int> cases[] = {
        {"ru", 1}, {"uk", 1}, {"be", 1},   {"uk-UA", 1}, {"be_BY", 1},
        {"en", 2}, {"de", 2}, {"none", 2}, {"", 2},      {"rus", 2},
    };
    for (auto [system, expected] : cases) {
        SceneWorld w;
        w.system.language = system;
        w.Frames(1);
        EXPECT_EQ(w.store->ReadInt("Local"), expected) << system;
        EXPECT_EQ(w.Find<game::GlobalLocal>().GlobLoc, expected) << system;
    }
}

TEST(Language, AChoiceInTheStoreWinsOverTheSystemLanguage) {
    SceneWorld w;
    w.system.language = "uk";
    w.store->WriteInt("Local", 2);
    w.Frames(2);
    EXPECT_EQ(w.Find<game::GlobalLocal>().GlobLoc, 2);
    w.Restart();
    w.Frames(1);
    EXPECT_EQ(w.Find<game::GlobalLocal>().GlobLoc, 2);
}

}  // namespace
