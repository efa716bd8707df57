// `fray history` on a save a driven game wrote: the box bought in the store is listed with the
// chances its roll faced, and the command refuses while a game has the save open.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DriveProcess.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
};

Ran History(const std::string& arguments) {
    Ran ran;
    const std::string command = std::string(FRAY_BINARY) + " history " + arguments + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return ran;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) ran.out.append(buf, n);
    const int status = ::pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fray_history_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        save = (root / "save.db").string();
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    std::string save;
};

TEST_F(HistoryTest, ListsABoxOpenedThroughTheDriverWithItsChances) {
    std::string chances;
    {
        fraytest::DriveProcess game({"--save", save});
        game.Send(
            "set float StartGame 1\nset float RealJeton 150\nwait 3\nsetf Navigation.NavigationInt 7\nframes 1\n"
            "press Store[Tips=1].RefordActiv\nwait 3\n");
        // Tap through: the closed box, the coins, the gifts and the summary.
        for (int tap = 0; tap < 6; ++tap) game.Send("call OpenBox.BoxerTaps\nwait 3\n");
        game.Send("f OpenBox.OpBox\nget float LuckOpenChance1\nget string LuckLog0\n");
        EXPECT_EQ(game.Answer(), "0");
        EXPECT_EQ(game.Answer(), "0") << "the opening's pending chances go with its end";
        const std::optional<std::string> entry = game.Answer();
        ASSERT_TRUE(entry && !entry->empty());
        // The entry's fifth field holds the seven chances as the roll faced them.
        size_t at = 0;
        for (int field = 0; field < 5; ++field) at = entry->find(';', at) + 1;
        chances = entry->substr(at, entry->find(';', at) - at);

        // While the game holds the save, the history is refused like an export.
        const Ran refused = History("--save " + save);
        EXPECT_EQ(refused.status, 3) << refused.out;
        EXPECT_NE(refused.out.find("open in the game"), std::string::npos) << refused.out;
        EXPECT_EQ(game.Finish(), 0);
    }
    const Ran text = History("--save " + save);
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("openings: 1 (box 1, big box 0, mega box 0, capsule 0)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("box       store    "), std::string::npos) << text.out;
    const Ran csv = History("--save " + save + " --csv");
    ASSERT_EQ(csv.status, 0) << csv.out;
    EXPECT_EQ(csv.out.rfind("when_s,kind,from,outcome,points_pct", 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find(",box,store,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(chances), std::string::npos) << "the chances as recorded: " << chances << "\n" << csv.out;

    EXPECT_EQ(History("--save " + (root / "none.db").string()).status, 1) << "no save, nothing to list";
}

}  // namespace
