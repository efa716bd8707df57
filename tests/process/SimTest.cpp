// `fray sim` plays the same game for the same seed and profile, and --check fails on a milestone
// that drifts past its tolerance.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int Sim(const std::string& arguments) {
    const std::string command = std::string(FRAY_BINARY) + " sim " + arguments + " 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class SimTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fray_sim_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(SimTest, TheSameSeedPlaysTheSameGame) {
    const std::string run = " --profile steady --hours 0.04 --seeds 3 --every 30 --out ";
    ASSERT_EQ(Sim(run + (root / "a").string()), 0);
    ASSERT_EQ(Sim(run + (root / "b").string()), 0);
    for (const char* file : {"timeline.csv", "boxes.csv", "events.csv", "summary.json", "summary.md", "owned.svg"}) {
        SCOPED_TRACE(file);
        const std::string a = Read(root / "a" / file);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, Read(root / "b" / file));
    }
    // A box was bought with tapped tokens and listed with the chances it was rolled with.
    const std::string boxes = Read(root / "a" / "boxes.csv");
    EXPECT_NE(boxes.find("\n3,"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find(",box,store,"), std::string::npos) << boxes;
    EXPECT_NE(Read(root / "a" / "timeline.csv").find("\n3,0,"), std::string::npos);
}

TEST_F(SimTest, CheckFailsOnADriftedMilestone) {
    // A box in the first minute gives a gift to nobody within seconds; the rule wants it after 5 h.
    std::ofstream(root / "holds.json") << R"({"first_nobody": {"hours": 0.01, "tolerance": 0.05}})";
    std::ofstream(root / "drifts.json") << R"({"first_nobody": {"hours": 5, "tolerance": 0.5}})";
    std::ofstream(root / "unreached.json") << R"({"all41": {"hours": 0.02, "tolerance": 1}})";
    const std::string run = " --profile steady --hours 0.02 --seeds 1 --out " + (root / "out").string() + " --check ";
    EXPECT_EQ(Sim(run + (root / "holds.json").string()), 0);
    EXPECT_EQ(Sim(run + (root / "drifts.json").string()), 1);
    EXPECT_EQ(Sim(run + (root / "unreached.json").string()), 1) << "a milestone not reached has drifted";
    EXPECT_EQ(Sim(run + (root / "missing.json").string()), 2);
    EXPECT_EQ(Sim("--profile nobody.json --hours 1 --out " + (root / "x").string()), 2) << "no such profile";
    EXPECT_EQ(Sim("--profile steady --out " + (root / "x").string()), 2) << "no length";
}

}  // namespace
