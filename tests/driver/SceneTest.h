#pragma once

#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/headless/Driver.h"

namespace drivertest {

// Options for a test: a store in memory and no sprite manifest, so no sprite counts as missing.
inline platform::headless::HeadlessOptions TestOptions() {
    platform::headless::HeadlessOptions options;
    options.assetDir = "";
    return options;
}

// The test scene after its first frame: start steps done, ready for actions and queries.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(d.Execute("frames 1").ok); }

    platform::headless::Driver d{TestOptions(), BuildTestScene};
};

}  // namespace drivertest
