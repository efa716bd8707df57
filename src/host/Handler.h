#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

class Component;

// A handler of a controller bound to a button or an animation event, with its arguments fixed
// when the tree is built. The label ("Navigation.NavigatinButton(7)") is what the tree dump shows.
struct BoundHandler {
    Component* target = nullptr;
    std::string name;
    std::vector<std::string> args;
    std::function<void()> call;

    std::string Label() const;
};

}  // namespace host
