#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/headless/Target.h"

namespace host {
class Behaviour;
class Button;
class Node;
class Runtime;
}  // namespace host

namespace platform::headless {

// A handler of one controller, as `call` and `press C.Handler` name it. `args` is set when the
// selector spelled them out, as in `press Navigation.NavigatinButton(7)`, to pick one of several
// buttons bound to the same handler.
struct HandlerRef {
    host::Behaviour* owner = nullptr;
    std::string name;
    std::optional<std::vector<std::string>> args;
    std::string selector;
};

// Turns selector text into what it names, in the runtime's tree as it is now.
//
//   /A/B            the node at that path below the root ("/" is the root)
//   C               the one controller of type C
//   C[F=V,G.H=W]    the one C whose fields match (chains allowed; == rule: numbers or text)
//   C#k             the k-th C in tree order, counting from 1 (C[F=V]#k: the k-th that match)
//   SEL.F           a field of the controller SEL names; on a node (or a component that is not a
//                   controller), the field of the one controller on that node that has it
//   SEL.F[i]        element i of a list field, counting from 0; chains continue through it
//
// Nothing is guessed: no match, several matches, an unknown field, a null reference on the way or
// an index past the end is a DriverError naming the step that failed.
class Resolver {
public:
    explicit Resolver(host::Runtime& runtime) : m_runtime(runtime) {}

    Target Resolve(std::string_view selector);
    // The last step names a handler (throws if it names a field).
    HandlerRef ResolveHandler(std::string_view selector);
    // A field if the last step names one, else a handler of the same owner.
    std::variant<Target, HandlerRef> ResolveFieldOrHandler(std::string_view selector);

    // Every button whose click calls the handler (with exactly those arguments, when given),
    // hidden ones included, in tree order.
    std::vector<host::Button*> ButtonsCalling(const HandlerRef& handler);

private:
    struct Parsed {
        Target base;
        std::vector<std::string_view> steps;
    };
    Parsed ParseBase(std::string_view selector);
    Target ResolveController(std::string_view selector, std::string_view& rest);
    Target ResolvePath(std::string_view selector, std::string_view& rest);
    Target Step(const Target& from, std::string_view step);
    Target Chain(Target from, const std::vector<std::string_view>& steps);
    bool Matches(host::Behaviour& candidate, std::string_view conditions, std::string& whyNot);
    // The controller that owns `name` as a handler, seen from `from`; none if it has none.
    host::Behaviour* HandlerOwner(const Target& from, std::string_view name);

    host::Runtime& m_runtime;
};

}  // namespace platform::headless
