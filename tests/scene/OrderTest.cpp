#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "host/Node.h"
#include "shell/Navigation.h"
#include "support/SceneWorld.h"

// The orders the controllers' headers promise: which frame steps run before which, and that each
// controller lists its fields for reflection in the order it declares them.
namespace {

using testing_support::SceneWorld;

// Frame steps run in tree order, so the order of the runtime's controller list is the frame order.
std::vector<size_t> Positions(SceneWorld& w, std::string_view type) {
    std::vector<size_t> at;
    const auto& all = w.runtime->Behaviours();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->TypeName() == type) at.push_back(i);
    return at;
}

TEST(FrameOrder, ControllersThatReadEachOtherRunInTheOrderTheirHeadersName) {
    struct Case {
        std::string_view first, then, why;
    };
    const Case cases[] = {
        {"OpenBox", "PointFray", "the panel starts a power point gift with the amount the box drew this frame"},
        {"OpenBox", "NevFray", "the box records the shown character before the panel releases the tap lock"},
        {"OpenBox", "StarFray", "the box records the shown star power before the panel releases the tap lock"},
        {"OpenBox", "ShansVapodaniy", "the box reads the chances of the previous frame, never half-computed ones"},
        {"Game", "IconPrifab", "the icon unlocks read this frame's trophy total"},
        {"IconPrifab", "IdIcons", "the chosen icon takes this frame's unlocked look"},
    };
    SceneWorld w;
    for (const Case& c : cases) {
        std::vector<size_t> first = Positions(w, c.first), then = Positions(w, c.then);
        ASSERT_FALSE(first.empty()) << "no " << c.first << " in the scene";
        ASSERT_FALSE(then.empty()) << "no " << c.then << " in the scene";
        EXPECT_LT(first.back(), then.front()) << c.first << " must run before " << c.then << ": " << c.why;
    }
}

TEST(FrameOrder, TheBoxOpenerAndTheChancesRunOnEveryScreen) {
    // Their node is never hidden, whatever the navigation shows (screens 0..9) and while a box is open.
    SceneWorld w;
    w.SkipLogo();
    for (int screen = 0; screen <= 9; ++screen) {
        w.Find<game::Navigation>().NavigationInt = screen;
        w.Frames(2);
        for (std::string_view type : {"OpenBox", "ShansVapodaniy", "Game", "ProfilStation"})
            for (size_t i : Positions(w, type))
                EXPECT_TRUE(w.runtime->Behaviours()[i]->node()->activeInHierarchy())
                    << type << " is hidden on screen " << screen;
    }
}

// Collects each listed field's address; a field's place in memory is its place in the declaration.
struct Addresses final : host::FieldSink {
    std::vector<std::pair<std::string, const char*>> fields;
    void Field(std::string_view name, host::FieldView view) override {
        // Entries a controller composes itself ("Entries[3]") live outside it and are not declarations.
        if (name.find('[') == std::string_view::npos)
            fields.emplace_back(std::string(name), static_cast<const char*>(view.address));
    }
};

TEST(Reflection, EveryControllerListsItsFieldsInDeclaredOrder) {
    SceneWorld w;
    std::set<std::string_view> checked;
    for (host::Behaviour* b : w.runtime->Behaviours()) {
        if (!checked.insert(b->TypeName()).second) continue;
        Addresses listed;
        b->VisitFields(listed);
        const char* self = reinterpret_cast<const char*>(b);
        for (size_t i = 0; i < listed.fields.size(); ++i) {
            auto& [name, address] = listed.fields[i];
            ASSERT_NE(address, nullptr) << b->TypeName() << "." << name << " gives no address";
            EXPECT_GT(address, self) << b->TypeName() << "." << name << " is not a field of the controller";
            if (i > 0) {
                EXPECT_GT(address, listed.fields[i - 1].second)
                    << b->TypeName() << " lists " << name << " after " << listed.fields[i - 1].first
                    << ", but declares it before (or lists it twice)";
            }
        }
    }
    EXPECT_GT(checked.size(), 40u);
}

}  // namespace
