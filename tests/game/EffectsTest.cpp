#include <gtest/gtest.h>

#include <vector>

#include "effects/AnimationBg.h"
#include "effects/AnimationSpiral.h"
#include "effects/Gradient1.h"
#include "effects/SpawnSmill.h"
#include "effects/World.h"
#include "host/Image.h"
#include "host/PrefStore.h"
#include "shell/MotionSwitch.h"
#include "support/SceneWorld.h"
#include "support/TestWorld.h"

namespace {

using game::Gradient1;
using testing_support::TestWorld;

// A quad as the renderer hands it over: canvas pixels, y down, top-left first.
std::vector<host::Vertex> Quad(float x, float y, float w, float h) {
    const host::Color grey{0.5f, 0.5f, 0.5f, 1};
    return {{{x, y}, grey}, {{x + w, y}, grey}, {{x + w, y + h}, grey}, {{x, y + h}, grey}};
}

int Byte(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

struct Rgb {
    int r, g, b;
};
Rgb Of(const host::Vertex& v) { return {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b)}; }

TEST(Gradient, EdgesAndOffset) {
    struct Case {
        Gradient1::Type type;
        float offset;
        // the colour's grey level at the quad's top-left, top-right, bottom-right, bottom-left
        int tl, tr, br, bl;
    };
    const Case cases[] = {
        {Gradient1::Vertical, 0, 255, 255, 0, 0},          // white top, black bottom
        {Gradient1::Vertical, 0.5f, 127, 127, 0, 0},       // the lower half black, the top t = 0.5
        {Gradient1::Vertical, -0.5f, 255, 255, 127, 127},  // the other way
        {Gradient1::Horizontal, 0, 0, 255, 255, 0},        // black left, white right
        {Gradient1::Vertical, 2, 0, 0, 0, 0},              // all past the end: clamped
    };
    for (const Case& c : cases) {
        TestWorld w;
        auto& gradient = w.Root().AddChild("Label").Add<Gradient1>();
        gradient.GradientType = c.type;
        gradient.Offset = c.offset;
        std::vector<host::Vertex> mesh = Quad(100, 200, 300, 80);
        host::VertexStream stream(mesh);
        gradient.ModifyMesh(stream);
        const int expected[4] = {c.tl, c.tr, c.br, c.bl};
        for (int i = 0; i < 4; ++i) {
            const Rgb rgb = Of(mesh[static_cast<size_t>(i)]);
            EXPECT_EQ(rgb.r, expected[i]) << "offset " << c.offset << " corner " << i;
            EXPECT_EQ(rgb.g, expected[i]);
            EXPECT_EQ(rgb.b, expected[i]);
            EXPECT_EQ(mesh[static_cast<size_t>(i)].color.a, 1.0f);
        }
        EXPECT_EQ(mesh[2].position.x, 400) << "positions stay as they were";
    }
}

TEST(Gradient, ColoursChannelByChannelAndLeavesEmptyOrInactiveMeshes) {
    TestWorld w;
    host::Node& node = w.Root().AddChild("Picture");
    auto& gradient = node.Add<Gradient1>();
    gradient.StartColor = {255, 200, 0, 255};
    gradient.EndColor = {0, 100, 250, 55};
    const Gradient1::Color32 mid = gradient.At(0.5f);
    EXPECT_EQ(mid.r, 127);
    EXPECT_EQ(mid.g, 150);
    EXPECT_EQ(mid.b, 125);
    EXPECT_EQ(mid.a, 155);

    std::vector<host::Vertex> none;
    host::VertexStream empty(none);
    gradient.ModifyMesh(empty);
    EXPECT_TRUE(none.empty());

    for (int inactive = 0; inactive < 3; ++inactive) {
        gradient.enabled = inactive != 1;
        node.SetActive(inactive != 2);
        std::vector<host::Vertex> mesh = Quad(0, 0, 10, 10);
        host::VertexStream stream(mesh);
        gradient.ModifyMesh(stream);
        const bool changed = Of(mesh[0]).r == 255;  // the top edge takes the start colour
        EXPECT_EQ(changed, inactive == 0) << inactive;
    }
}

TEST(Gradient, ZeroExtentTakesTheMiddleWithoutDividingByZero) {
    TestWorld w;
    auto& gradient = w.Root().AddChild("Line").Add<Gradient1>();
    for (float offset : {0.0f, 0.5f, -0.5f}) {
        gradient.Offset = offset;
        std::vector<host::Vertex> flat = Quad(10, 50, 200, 0);  // every vertex on y = 50
        host::VertexStream stream(flat);
        gradient.ModifyMesh(stream);
        const int expected = offset == 0 ? 127 : offset > 0 ? 0 : 255;
        for (const host::Vertex& v : flat) EXPECT_EQ(Of(v).r, expected) << offset;
    }
}

// A small tree: a full-canvas parent, the wave's template under it with the drift.
struct Wave : TestWorld {
    host::Node& parent = Fill();
    host::Node& Fill() {
        host::Node& node = Root().AddChild("Волна");
        node.EditRect().anchorMin = {0, 0};
        node.EditRect().anchorMax = {1, 1};
        return node;
    }
};

TEST(BackgroundWave, ACopyIsRemovedInTheFirstFrameItsWorldXReachesFour) {
    Wave w;
    host::Node& smill = w.parent.AddChild("Smill");
    smill.EditRect().size = {100, 100};
    smill.Add<game::AnimationBg>();
    smill.SetActive(false);
    auto& spawn = w.parent.Add<game::SpawnSmill>();
    spawn.Smill = &smill;
    spawn.SmillRoditell = &w.parent;
    spawn.PositionSmil.assign(12, {3.9f, 0});
    spawn.PositionSmil[0] = {3.9f, 0};
    spawn.Release();
    ASSERT_EQ(w.parent.Children().size(), 13u);
    host::Node& copy = *w.parent.Children().back();
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_NEAR(game::effects::WorldPosition(copy).x, 3.9f, 1e-5);
    EXPECT_NEAR(game::effects::WorldPosition(copy).y, 0.0f, 1e-5);
    ASSERT_NE(copy.Get<game::AnimationBg>(), nullptr) << "the copy drifts too";

    // 0.15 units a second to the right: x passes 4 after 2/3 of a second. While the copy is there its
    // world x is below 4; it is gone at the end of the frame whose step took it to 4.
    const float dt = 1.0f / 60;
    int frames = 0;
    float next = 0;
    while (w.parent.Children().size() > 1 && frames < 200) {
        const float x = game::effects::WorldPosition(*w.parent.Children().back()).x;
        EXPECT_LT(x, 4.0f) << "frame " << frames;
        next = x + dt * 0.15f;
        w.Frames(1, dt);
        ++frames;
    }
    EXPECT_GE(next, 4.0f - 1e-5f);
    EXPECT_NEAR(frames, 40, 1);
    EXPECT_EQ(w.parent.Children().size(), 1u) << "the template stays";
}

TEST(BackgroundWave, AWaveEveryElevenSecondsAndTheSpiralTurns) {
    Wave w;
    host::Node& smill = w.parent.AddChild("Smill");
    smill.SetActive(false);
    auto& spawn = w.parent.Add<game::SpawnSmill>();
    spawn.Smill = &smill;
    spawn.SmillRoditell = &w.parent;
    for (int k = 0; k < 12; ++k) spawn.PositionSmil.push_back({-3.0f + 0.5f * static_cast<float>(k), -2});
    host::Node& turning = w.parent.AddChild("Turning");
    turning.Add<game::AnimationSpiral>();

    w.Frames(10 * 60 + 59, 1.0f / 60);  // just under 11 seconds
    EXPECT_EQ(w.parent.Children().size(), 2u);
    EXPECT_NEAR(turning.rotation, 21.0f * (10 + 59.0f / 60), 0.01f) << "21 degrees a second";
    w.Frames(2, 1.0f / 60);
    EXPECT_EQ(w.parent.Children().size(), 14u);
    EXPECT_NEAR(game::effects::WorldPosition(*w.parent.Children()[13]).x, 2.5f, 1e-5);
    w.Frames(11 * 60, 1.0f / 60);
    EXPECT_EQ(w.parent.Children().size(), 26u);
}

TEST(BackgroundWave, TheGamesWaveComesAndGoes) {
    testing_support::SceneWorld w;
    w.store->WriteFloat("StartGame", 1);
    w.SkipLogo();
    host::Node& wave = *w.Root().Find("Canvas/Волна");
    const size_t before = wave.Children().size();
    w.Frames(11 * 30, 1.0f / 30);
    EXPECT_EQ(wave.Children().size(), before + 12);
    // Every copy leaves the canvas in time: after a long while only the waves of the last minute
    // or so are left, and they never pile up.
    w.Frames(180 * 10, 1.0f / 10);
    EXPECT_LT(wave.Children().size(), before + 12 * 8);
    for (auto& child : wave.Children())
        if (child->activeSelf()) {
            const host::Vec2 p = game::effects::WorldPosition(*child);
            EXPECT_LT(p.x, 4.01f);
            EXPECT_LT(p.y, 6.01f);
        }
}

// Reduced motion: the switch saves the choice, the decorations stand where they are while it is
// on and move again once it is off, and every rule keeps its time: the store of a game played
// with it on holds exactly what one played with it off holds.
TEST(ReducedMotion, DecorationsStandStillAndTheRulesKeepTheirTime) {
    testing_support::SceneWorld calm, moving;
    for (testing_support::SceneWorld* w : {&calm, &moving}) {
        w->store->WriteFloat("StartGame", 1);
        w->store->WriteString("PlayerName", "Tester");
        w->SkipLogo();
        w->Frames(12 * 30, 1.0f / 30);  // a wave is out
    }
    EXPECT_EQ(calm.store->ReadInt(game::kReducedMotionKey), 0) << "off unless chosen";
    calm.Find<game::MotionSwitch>().Flip();
    EXPECT_EQ(calm.store->ReadInt(game::kReducedMotionKey), 1);
    calm.Frames(1);
    moving.Frames(1);

    host::Node& wave = *calm.Root().Find("Canvas/Волна");
    host::Node& hover = *calm.Root().FindDeep("Парение");
    auto pose = [&] {
        std::vector<float> out{hover.localPosition().y};
        for (auto& child : wave.Children()) {
            out.push_back(child->localPosition().x);
            out.push_back(child->localPosition().y);
            for (auto& piece : child->Children()) out.push_back(piece->rotation);
        }
        return out;
    };
    const std::vector<float> still = pose();
    ASSERT_GT(wave.Children().size(), 1u);
    for (testing_support::SceneWorld* w : {&calm, &moving}) w->Frames(25 * 30, 1.0f / 30);
    EXPECT_EQ(pose(), still) << "nothing drifts, turns or hovers, and no new wave leaves";

    // The rules ran the same 25 seconds: income, statistics, every saved key alike.
    auto saved = [](host::PrefStore& store) {
        std::vector<std::pair<std::string, host::StoreValue>> out;
        store.ForEach([&](const std::string& key, const host::StoreValue& value) {
            if (key != game::kReducedMotionKey) out.emplace_back(key, value);
        });
        return out;
    };
    EXPECT_GT(calm.store->ReadFloat("RealJeton"), 0);
    EXPECT_EQ(saved(*calm.store), saved(*moving.store));

    calm.Find<game::MotionSwitch>().Flip();
    EXPECT_EQ(calm.store->ReadInt(game::kReducedMotionKey), 0);
    calm.Frames(30, 1.0f / 30);
    EXPECT_NE(pose(), still) << "moving again once it is off";
}

}  // namespace
