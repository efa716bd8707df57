#pragma once

#include "host/Math.h"

namespace host {
class Node;
}

namespace game::effects {

// World units: origin at the canvas centre, 160 canvas pixels a unit, y up. These follow the rect
// layout of the node's parents as it stands now (this frame's positions), not the last drawn one.
host::Vec2 WorldPosition(const host::Node& node);
// Moves the node (through its local position) so that its pivot lands on the world point.
void PlaceAtWorld(host::Node& node, host::Vec2 world);

}  // namespace game::effects
