// `fray sim` plays the same game for the same seed and profile, and --check fails on a milestone
// that drifts past its tolerance.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
    // Relaunches and advertisements skipped at random are part of what must play the same.
    std::ofstream(root / "p.json") << R"({"sessionMinutes": 1, "watchAds": true, "skipAds": 0.5})";
    const std::string run = " --profile " + (root / "p.json").string() + " --hours 0.04 --seeds 3 --every 30 --out ";
    ASSERT_EQ(Sim(run + (root / "a").string()), 0);
    ASSERT_EQ(Sim(run + (root / "b").string()), 0);
    for (const char* file :
         {"timeline.csv", "boxes.csv", "events.csv", "summary.json", "summary.md", "owned.svg", "road.svg"}) {
        SCOPED_TRACE(file);
        const std::string a = Read(root / "a" / file);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, Read(root / "b" / file));
    }
    // Boxes and capsules are listed with the chances they were rolled with.
    const std::string boxes = Read(root / "a" / "boxes.csv");
    EXPECT_NE(boxes.find("\n3,"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find(",box,"), std::string::npos) << boxes;
    EXPECT_NE(boxes.find(",capsule,ad,"), std::string::npos) << "the advertisement's capsule " << boxes;
    EXPECT_NE(Read(root / "a" / "events.csv").find(",relaunch,"), std::string::npos);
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
    for (const char* until : {"road0", "road166", "pass5", "pass1.71", "owned7", "road"}) {
        SCOPED_TRACE(until);
        EXPECT_EQ(Sim(std::string("--profile steady --hours 1 --until ") + until + " --out " + (root / "x").string()),
                  2);
    }
}

// The last row of a timeline, by column name.
std::map<std::string, double> LastRow(const std::string& csv) {
    std::istringstream lines(csv);
    std::string header, line, last;
    std::getline(lines, header);
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    std::map<std::string, double> row;
    std::istringstream names(header), values(last);
    for (std::string name, value; std::getline(names, name, ',') && std::getline(values, value, ',');)
        row[name] = std::stod(value);
    return row;
}

TEST_F(SimTest, UntilStopsAtTheRoadAndTheProfilesSpendByTheirRules) {
    // Trophies bought with the first coins move the road within minutes; the seed stops there.
    ASSERT_EQ(Sim("--profile steady --hours 1 --seeds 2 --every 10 --until road3,road2 --out " + (root / "s").string()),
              0);
    const std::string events = Read(root / "s" / "events.csv");
    EXPECT_NE(events.find(",road3,"), std::string::npos) << events;
    const auto steady = LastRow(Read(root / "s" / "timeline.csv"));
    EXPECT_GE(steady.at("road_level"), 2) << "the last row comes before the stop";
    EXPECT_LT(steady.at("minute"), 30) << "stopped once both were reached";
    EXPECT_GT(steady.at("spent_coins_trophies"), 0);
    EXPECT_EQ(steady.at("ads_watched"), 0);
    EXPECT_NE(Read(root / "s" / "summary.md").find("| road3 | 1/1 |"), std::string::npos);

    // The same minutes with every advertisement watched: the three slots pay at once.
    std::ofstream(root / "watcher.json") << R"({"watchAds": true, "coins": "none", "passShare": 0})";
    ASSERT_EQ(
        Sim("--profile " + (root / "watcher.json").string() + " --hours 0.03 --seeds 2 --out " + (root / "a").string()),
        0);
    const auto ads = LastRow(Read(root / "a" / "timeline.csv"));
    EXPECT_GE(ads.at("ads_watched"), 3);
    EXPECT_GE(ads.at("coins_ads"), 250);
    EXPECT_EQ(ads.at("spent_coins_trophies"), 0) << "coins go nowhere by that profile";
    EXPECT_EQ(ads.at("spent_tokens_pass"), 0);
}

}  // namespace
