#pragma once

#include <string>

#include "platform/headless/Target.h"

namespace host {
class Button;
class InputField;
}  // namespace host

// What the driver's queries read off a target; Driver.h lists each answer per kind of target.
// A reference means the node it points at (a component: the node it sits on), and the element
// a query is about is looked up there. Everything throws DriverError when the target has no such
// element, so a query never answers for something the script did not name.
namespace platform::headless::inspect {

bool Shown(const Target& target);
bool Active(const Target& target);
std::string Name(const Target& target);
std::string Text(const Target& target);
std::string SpriteName(const Target& target);
bool Interactable(const Target& target);
bool Enabled(const Target& target);
std::string SliderValue(const Target& target);
std::string ColorOf(const Target& target);

// The button a press on the target means: the target itself, the button on its node, or the
// only button in that node's subtree (hidden ones count, so the choice never depends on state).
host::Button& ButtonOf(const Target& target);
// The text box `type` fills, found the same way.
host::InputField& InputOf(const Target& target);

}  // namespace platform::headless::inspect
