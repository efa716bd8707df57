#pragma once

#include <unordered_map>
#include <utility>

namespace host {
class Node;
}

namespace platform::web {

// On a canvas taller than 1920 (a tall phone), the rows the screens put in their lower half
// follow the bottom edge, as the upper half's follow the top; what reaches from the upper half
// down to the bottom (a list, a panel) stretches with it, as full-height nodes do. Built for
// 1920, each such node is anchored to the top of its parent; it is anchored to the bottom (or to
// both edges) instead, at the same place on a 1920 canvas, so the window's layout stays as it is.
// Animated nodes and what they hold keep their anchors: their clips move them as built (the
// closed settings wait a 1920 canvas above it).
//
// On a screen with a notch or a home bar, the canvas reaches the screen's edges and so do the
// full-screen nodes (the backgrounds); the rows keep inside the safe area: `safe` is how far it
// lies from the top and bottom edges of the full-height nodes being walked.
//
// The screen's shape and its safe area change (a phone turned, a browser bar come or gone, a
// window resized): each placement undoes the last and places the tree as built again, so it ends
// where one placement at the new safe area would put it, plus whatever the game's own code moved
// a node by since. Only the nodes there at the first placement are placed (the game removes only
// nodes it made later).
class EdgePlacement {
public:
    // How far the safe area lies inside the canvas's top and bottom edges, in canvas pixels.
    struct Insets {
        float top = 0;
        float bottom = 0;
    };

    void Place(host::Node& root, float height, Insets safe);
    bool Placed() const { return !m_first; }
    Insets Safe() const { return m_safe; }

private:
    // The vertical part of a node's place.
    struct RectTransform {
        float anchorMinY, anchorMaxY, pivotY, sizeY, posY;
    };
    struct Entry {
        RectTransform built;
        RectTransform set;
    };
    void ClearNotch(host::Node& node, float top);
    void FollowEdges(host::Node& node, float height, Insets safe);
    RectTransform Built(const host::Node& node) const;
    // anchorMaxY < 0 keeps the built one.
    void Set(host::Node& node, float anchorMinY, float sizeY, float posY, float anchorMaxY = -1);
    void Undo(host::Node& node, std::unordered_map<const host::Node*, std::pair<float, float>>& moved);

    std::unordered_map<const host::Node*, Entry> m_placed;
    bool m_first = true;
    Insets m_safe;
};

}  // namespace platform::web
