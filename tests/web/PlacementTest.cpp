#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "host/Animation.h"
#include "host/Node.h"
#include "host/ScrollView.h"
#include "platform/web/EdgePlacement.h"

namespace {

using platform::web::EdgePlacement;
using Insets = EdgePlacement::Insets;

// A screen as the builder leaves it, 1920 high, anchored to the top: a row at the top, one in
// the lower half, a panel reaching the bottom with a row of its own, a full-height node with a
// row inside, a list, and a sliding panel with its close button.
std::unique_ptr<host::Node> Screen() {
    auto root = std::make_unique<host::Node>("Canvas");
    auto row = [](host::Node& parent, const char* name, float top, float height) -> host::Node& {
        host::Node& n = parent.AddChild(name);
        host::RectTransform& rt = n.EditRect();
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 0.5f};
        rt.size = {0, height};
        n.EditLocalPosition().y = -top - height / 2;
        return n;
    };
    auto full = [](host::Node& parent, const char* name) -> host::Node& {
        host::Node& n = parent.AddChild(name);
        n.EditRect().anchorMin = {0, 0};
        n.EditRect().anchorMax = {1, 1};
        return n;
    };
    row(*root, "Top", 40, 120);
    row(*root, "Bottom", 1700, 160);
    host::Node& panel = row(*root, "Panel", 300, 1600);
    row(panel, "PanelRow", 20, 100);
    host::Node& list = row(*root, "List", 500, 1380);
    list.Add<host::ScrollView>();
    row(list, "Content", 0, 3000);
    host::Node& whole = full(*root, "Whole");
    row(whole, "Inner", 10, 80);
    host::Node& slide = full(*root, "Slide");
    slide.Add<host::Animation>();
    row(slide, "Cross", 30, 140);
    return root;
}

using Place = std::tuple<float, float, float, float>;  // anchors, size and position, vertically

std::map<std::string, Place> Places(const host::Node& node, std::map<std::string, Place> out = {}) {
    for (const auto& child : node.Children()) {
        const host::RectTransform& rt = child->rect();
        out[child->Name()] = {rt.anchorMin.y, rt.anchorMax.y, rt.size.y, child->localPosition().y};
        out = Places(*child, std::move(out));
    }
    return out;
}

std::map<std::string, Place> PlacedOnce(Insets safe) {
    auto screen = Screen();
    EdgePlacement placement;
    placement.Place(*screen, 1920, safe);
    return Places(*screen);
}

// A phone turned, another notch, a bar come and gone: placed again, the screen is where one
// placement at the new safe area puts it, whatever came before, and what the game's code moved
// since stays moved by as much.
TEST(EdgePlacementTest, PlacedAgainAsIfPlacedOnceAtTheNewSafeArea) {
    const Insets notch{120, 90}, none{0, 0}, other{60, 40};
    const auto screen = Screen();
    const auto built = Places(*screen);
    EdgePlacement placement;
    placement.Place(*screen, 1920, none);
    for (Insets safe : {notch, other, none, notch}) {
        placement.Place(*screen, 1920, safe);
        EXPECT_EQ(Places(*screen), PlacedOnce(safe)) << safe.top << "/" << safe.bottom;
    }
    // What a placement does at all: a top row below the notch, a lower row above the home bar,
    // a reaching panel between them, the list's content and what the slide holds as clips move it.
    auto at = Places(*screen);
    EXPECT_EQ(std::get<3>(at["Top"]), std::get<3>(built.at("Top")) - notch.top);
    EXPECT_EQ(std::get<0>(at["Bottom"]), 0.0f);
    EXPECT_EQ(std::get<3>(at["Bottom"]), std::get<3>(built.at("Bottom")) + 1920 + notch.bottom);
    EXPECT_EQ(1920 + std::get<2>(at["Panel"]), std::get<2>(built.at("Panel")) - notch.top - notch.bottom);
    EXPECT_EQ(at["Content"], built.at("Content"));
    EXPECT_EQ(std::get<3>(at["Cross"]), std::get<3>(built.at("Cross")) - notch.top);

    // The game's code moves a row; a node made since (a wave's piece) places itself.
    screen->Find("Top")->EditLocalPosition().y += 25;
    host::Node& piece = screen->AddChild("Piece");
    piece.EditRect().anchorMin.y = piece.EditRect().anchorMax.y = 1;
    piece.EditLocalPosition().y = -77;
    placement.Place(*screen, 1920, other);
    auto want = PlacedOnce(other);
    std::get<3>(want["Top"]) += 25;
    want["Piece"] = {1, 1, 0, -77};
    EXPECT_EQ(Places(*screen), want);
}

}  // namespace
