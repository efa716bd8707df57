/*
 * Runs the scene through several launches and checks what crosses from one to the next. Stored
 * values, an erased store and the list of played sounds carry over, while controllers are built
 * anew and read their counts back in Start. The Restarts cases run once on a memory store and once
 * on an SQLite file; the last test replaces the whole driver, so there only the file can carry the
 * values.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SceneTest.h"

namespace drivertest {
namespace {

using platform::headless::Driver;

enum class Backend { Memory, Sqlite };

// Each case gets a fresh folder for its save file.
class Restarts : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name holds a slash, as in KeepEraseAll/Sqlite, which would
        // otherwise split the folder name in two.
        for (char& c : name)
            if (c == '/') c = '-';
        // The process id keeps runs at the same time apart, the test name keeps cases within one
        // run apart.
        m_dir = std::filesystem::temp_directory_path() / ("fray-driver-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    platform::headless::HeadlessOptions Options() const {
        auto options = TestOptions();
        // The memory case leaves savePath unset and its folder stays empty.
        if (GetParam() == Backend::Sqlite) options.savePath = (m_dir / "save.db").string();
        return options;
    }

    std::filesystem::path m_dir;
};

TEST_P(Restarts, KeepTheStoreAndStartTheSceneAgain) {
    Driver d(Options(), BuildTestScene);
    ASSERT_TRUE(d.Run("frames 1\npress /Canvas/Main/AddTen\npress Slot[Id=3].Pick\nset string Note kept").ok);
    // No frame ran since the changes, so nothing was flushed yet: restart has to flush them.
    ASSERT_TRUE(d.Execute("restart").ok);
    EXPECT_FALSE(d.Host().Launched());  // the scene of the next launch waits for its first frame
    EXPECT_EQ(d.Query("get string Note"), "kept");
    // The pick stored 3 for beta. Writing 4 before the frame means the new controller's Start
    // reads 4, which shows that it takes its count from the store.
    ASSERT_TRUE(d.Run("set int Count_beta 4\nframes 1").ok);
    EXPECT_EQ(d.Host().Launches(), 2);
    EXPECT_EQ(d.Query("f Counter[Title=alpha].Count"), "10");
    EXPECT_EQ(d.Query("f Counter[Title=beta].Count"), "4");  // set between the launches
    EXPECT_EQ(d.Query("f Probe.Starts"), "1");               // a new controller, started once
    EXPECT_EQ(d.Query("text Counter[Title=alpha].Label"), "alpha\\n10");
    EXPECT_EQ(d.ExitStatus(), 0);
}

TEST_P(Restarts, KeepEraseAll) {
    Driver d(Options(), BuildTestScene);
    // The first restart carries A into the next launch, so the erase meets a value kept from an
    // earlier one; the second shows that it does not come back.
    ASSERT_TRUE(d.Run("set int A 1\nframes 1\nrestart\nerase-all\nrestart\nframes 1").ok);
    EXPECT_EQ(d.Query("has A"), "0");
}

TEST_P(Restarts, KeepSoundsUntilAsked) {
    Driver d(Options(), BuildTestScene);
    ASSERT_TRUE(d.Run("frames 1\ncall Probe.Beep\nrestart\nframes 1\ncall Probe.Beep").ok);
    EXPECT_EQ(d.Query("sounds"), "beep | beep");
}

INSTANTIATE_TEST_SUITE_P(Stores, Restarts, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return info.param == Backend::Memory ? "Memory" : "Sqlite"; });

TEST(SaveFile, OutlivesTheDriver) {
    auto dir = std::filesystem::temp_directory_path() / ("fray-driver-save-file-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto options = TestOptions();
    options.savePath = (dir / "save.db").string();
    {
        // The inner scope destroys this driver before the next one opens the same file. Money is
        // set after the last frame, so it has to be saved without another frame or a restart.
        Driver d(options, BuildTestScene);
        ASSERT_TRUE(d.Run("frames 1\ncall Counter[Title=alpha].Add 12\nset float Money 2.5").ok);
    }
    Driver again(options, BuildTestScene);
    EXPECT_EQ(again.Query("get float Money"), "2.5");
    ASSERT_TRUE(again.Execute("frames 1").ok);
    EXPECT_EQ(again.Query("f Counter[Title=alpha].Count"), "12");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace drivertest
