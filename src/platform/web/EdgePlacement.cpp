#include "platform/web/EdgePlacement.h"

#include <algorithm>

#include "host/Animation.h"
#include "host/Node.h"
#include "host/ScrollView.h"

namespace platform::web {

namespace {

constexpr float kReachesBottom = 240;  // canvas pixels from the bottom edge

}  // namespace

// Inside a node its clips move as one piece (the settings' slide), the rows only move down clear
// of a notch.
void EdgePlacement::ClearNotch(host::Node& node, float top) {
    for (auto& child : node.Children()) {
        const RectTransform rt = Built(*child);
        if (rt.anchorMinY == 0 && rt.anchorMaxY == 1)
            ClearNotch(*child, std::max(0.0f, top + rt.posY + (1 - rt.pivotY) * rt.sizeY));
        else if (rt.anchorMinY == 1 && rt.anchorMaxY == 1)
            Set(*child, rt.anchorMinY, rt.sizeY, rt.posY - top);  // (placed at 0 too: it may move later)
    }
}

void EdgePlacement::FollowEdges(host::Node& node, float height, Insets safe) {
    for (auto& child : node.Children()) {
        const RectTransform rt = Built(*child);
        if (child->Get<host::Animation>()) {  // moved as one piece, as built
            // (Its own place is its clips': at rest, where it was built.)
            if (rt.anchorMinY == 0 && rt.anchorMaxY == 1) ClearNotch(*child, safe.top);
            continue;
        }
        // Its edges: the offsets of its top and bottom from its anchors (y up).
        float offsetMax = rt.posY + (1 - rt.pivotY) * rt.sizeY;
        float offsetMin = rt.posY - rt.pivotY * rt.sizeY;
        if (rt.anchorMinY == 0 && rt.anchorMaxY == 1) {
            FollowEdges(*child, height + rt.sizeY,
                        {std::max(0.0f, safe.top + offsetMax), std::max(0.0f, safe.bottom - offsetMin)});
            continue;
        }
        if (rt.anchorMinY != 1 || rt.anchorMaxY != 1) continue;
        float top = -offsetMax;
        if (top >= height / 2) {
            Set(*child, 0, rt.sizeY, rt.posY + height + safe.bottom, 0);
        } else if (top + rt.sizeY >= height - kReachesBottom) {
            float own = rt.sizeY;
            float below = height - (top + own);  // from its bottom up to the bottom edge
            // From the top anchor to both: the same edges on a 1920 canvas. An edge inside moves in
            // by the safe area; one at or past the canvas's edge (a dim) stays there, and the
            // node's own rows keep to the safe area instead.
            Insets inner;
            if (top <= 0)
                inner.top = std::max(0.0f, safe.top - top);
            else
                offsetMax -= safe.top;
            if (below <= 0)
                inner.bottom = std::max(0.0f, safe.bottom - below);
            else
                offsetMin += safe.bottom;
            offsetMin += height;
            float size = offsetMax - offsetMin;
            Set(*child, 0, size, offsetMin + rt.pivotY * size, 1);
            // Its own rows follow its edges in turn; a list's content keeps the size it has.
            if (!child->Get<host::ScrollView>()) FollowEdges(*child, own, inner);
        } else {
            Set(*child, rt.anchorMinY, rt.sizeY, rt.posY - safe.top);
        }
    }
}

EdgePlacement::RectTransform EdgePlacement::Built(const host::Node& node) const {
    if (auto it = m_placed.find(&node); it != m_placed.end()) return it->second.built;
    const host::RectTransform& rt = node.rect();
    return {rt.anchorMin.y, rt.anchorMax.y, rt.pivot.y, rt.size.y, node.localPosition().y};
}

void EdgePlacement::Set(host::Node& node, float anchorMinY, float sizeY, float posY, float anchorMaxY) {
    // Only what was built is placed: a node made since (a wave's piece) places itself.
    if (m_first)
        m_placed.emplace(&node, Entry{Built(node), {}});
    else if (!m_placed.contains(&node))
        return;
    Entry& placed = m_placed.at(&node);
    placed.set = {anchorMinY, anchorMaxY < 0 ? placed.built.anchorMaxY : anchorMaxY, placed.built.pivotY, sizeY, posY};
    host::RectTransform& rt = node.EditRect();
    rt.anchorMin.y = placed.set.anchorMinY;
    rt.anchorMax.y = placed.set.anchorMaxY;
    rt.size.y = sizeY;
    node.EditLocalPosition().y = posY;
}

void EdgePlacement::Place(host::Node& root, float height, Insets safe) {
    // Undone first, keeping what moved a node since (its code, not its clips: those set it
    // whole); every node is reached from the root, so one that has gone is never touched.
    std::unordered_map<const host::Node*, std::pair<float, float>> moved;
    if (!m_first) Undo(root, moved);
    FollowEdges(root, height, safe);
    for (auto& [node, by] : moved) {
        auto* n = const_cast<host::Node*>(node);
        n->EditLocalPosition().y += by.first;
        n->EditRect().size.y += by.second;
    }
    m_first = false;
    m_safe = safe;
}

void EdgePlacement::Undo(host::Node& node, std::unordered_map<const host::Node*, std::pair<float, float>>& moved) {
    for (auto& child : node.Children()) {
        if (auto it = m_placed.find(child.get()); it != m_placed.end()) {
            const Entry& p = it->second;
            const float byPos = child->localPosition().y - p.set.posY, bySize = child->rect().size.y - p.set.sizeY;
            if (byPos != 0 || bySize != 0) moved.emplace(child.get(), std::pair(byPos, bySize));
            host::RectTransform& rt = child->EditRect();
            rt.anchorMin.y = p.built.anchorMinY;
            rt.anchorMax.y = p.built.anchorMaxY;
            rt.size.y = p.built.sizeY;
            child->EditLocalPosition().y = p.built.posY;
        }
        Undo(*child, moved);
    }
}

}  // namespace platform::web
