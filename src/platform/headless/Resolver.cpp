/*
 * Turns a selector into a target or a handler in two stages. ParseBase finds the starting node or
 * controller and cuts the remainder into steps; Chain then applies Step to each, and every result
 * is the start of the next. Conditions in brackets run through the same Chain for each candidate,
 * so a chain means the same inside a condition as outside. For handlers the last step is held back
 * and looked up among the controller's handlers instead of its fields. Nothing is cached: each
 * call reads the tree afresh.
 */
#include "platform/headless/Resolver.h"

#include <algorithm>

#include "host/Behaviour.h"
#include "host/Button.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "platform/headless/DriverError.h"
#include "platform/headless/Expectation.h"
#include "platform/headless/ScriptText.h"

namespace platform::headless {

using Kind = host::FieldView::Kind;

namespace {

// Picks one field out of a controller's visit by name. The name is only a view, so the sink must
// not outlive the text it was made from; FieldOf keeps it within one call.
class FindField final : public host::FieldSink {
public:
    explicit FindField(std::string_view name) : m_name(name) {}
    void Field(std::string_view name, host::FieldView view) override {
        // If a controller reports the same name twice, the first one stands.
        if (!found && name == m_name) found = std::move(view);
    }
    std::optional<host::FieldView> found;

private:
    std::string_view m_name;
};

std::optional<host::FieldView> FieldOf(host::Behaviour& owner, std::string_view name) {
    FindField sink(name);
    owner.VisitFields(sink);
    return std::move(sink.found);
}

bool HasHandler(host::Behaviour& owner, std::string_view name) {
    for (auto& [handlerName, call] : host::HandlersOf(owner))
        if (handlerName == name) return true;
    return false;
}

// Keeps the order of the node's components and leaves out those that aren't behaviours, such as
// images, because only behaviours are asked for fields and handlers.
std::vector<host::Behaviour*> ControllersOn(const host::Node& node) {
    std::vector<host::Behaviour*> out;
    for (auto& component : node.Components())
        if (auto* b = dynamic_cast<host::Behaviour*>(component.get())) out.push_back(b);
    return out;
}

std::string PathText(const host::Node& node) {
    std::string path = node.Path();
    return path.empty() ? "/" : path;
}

std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::Int:
        return "an int";
    case Kind::Float:
        return "a float";
    case Kind::Bool:
        return "a bool";
    case Kind::String:
        return "a string";
    case Kind::Node:
        return "a node";
    case Kind::Component:
        return "a component";
    case Kind::Sprite:
        return "a sprite";
    case Kind::Clip:
        return "a clip";
    case Kind::List:
        return "a list";
    }
    return "a value";
}

// The node a step on `from` looks for controllers on, or null when `from` is a controller.
const host::Node* NodeForStep(const Target& from) {
    // Null is tested first, so a null reference in the middle of a chain is reported by its
    // selector before anything asks for its node.
    if (from.IsNull()) throw DriverError(from.Selector() + " is null");
    if (from.Kind() == Kind::Component) {
        // A controller was named exactly, so the step stays on it even if others share its node;
        // null tells the caller to use from.Controller().
        if (from.Controller()) return nullptr;
        return &from.NodeOf();
    }
    if (from.Kind() == Kind::Node) return &from.NodeOf();
    throw DriverError(from.Selector() + " is " + KindName(from.Kind()) + " and has no fields");
}

// Parents go before their children, which gives ButtonsCalling its tree order.
void CollectButtons(host::Node& node, std::vector<host::Button*>& out) {
    for (auto& component : node.Components())
        if (auto* button = dynamic_cast<host::Button*>(component.get())) out.push_back(button);
    for (auto& child : node.Children()) CollectButtons(*child, out);
}

// `(7, 8)` gives "7" and "8". Empty brackets must give no arguments, but splitting an empty text
// yields one empty piece, hence the early return.
std::vector<std::string> ArgsOf(std::string_view inside) {
    std::vector<std::string> args;
    if (text::Trim(inside).empty()) return args;
    for (std::string_view piece : text::SplitTopLevel(inside, ',')) args.emplace_back(text::Trim(piece));
    return args;
}

}  // namespace

// The steps are views into the selector's text, so that text has to live until the chain has been
// walked. Whatever the base didn't use must start with a dot: `C#2[F=V]` is refused here because
// conditions come before the ordinal.
Resolver::Parsed Resolver::ParseBase(std::string_view selector) {
    std::string_view s = text::Trim(selector);
    if (s.empty()) throw DriverError("empty selector");
    std::string_view rest;
    Target base = s.front() == '/' ? ResolvePath(s, rest) : ResolveController(s, rest);
    Parsed parsed{std::move(base), {}};
    if (rest.empty()) return parsed;
    if (rest.front() != '.') throw DriverError("unexpected '" + std::string(rest) + "' in " + std::string(s));
    // Dots inside brackets don't split, so `.Items[0].Name` becomes `Items[0]` and `Name`. A
    // doubled or trailing dot leaves an empty piece, which is an error.
    for (std::string_view step : text::SplitTopLevel(rest.substr(1), '.')) {
        if (step.empty()) throw DriverError("empty step in " + std::string(s));
        parsed.steps.push_back(step);
    }
    return parsed;
}

Target Resolver::ResolvePath(std::string_view s, std::string_view& rest) {
    host::Node& root = m_runtime.Root();
    rest = {};
    if (host::Node* node = root.Find(s.substr(1))) return Target::OfNode(node, std::string(s));
    // A '.' in the last name starts a field chain, unless the whole text is a path that exists
    // (tried above), so a node named "v1.2" stays reachable.
    size_t lastSlash = s.rfind('/');
    // Tries the shortest prefix first. For `/A/v1.2.Text` it looks for `A/v1`, then `A/v1.2`, and
    // if that exists the rest is `.Text`. Should both nodes exist, `v1` wins and `.2.Text` is
    // taken as its fields. Starting at the last slash keeps dots in parent names out of it.
    for (size_t dot = s.find('.', lastSlash); dot != std::string_view::npos; dot = s.find('.', dot + 1)) {
        if (host::Node* node = root.Find(s.substr(1, dot - 1))) {
            rest = s.substr(dot);
            return Target::OfNode(node, std::string(s.substr(0, dot)));
        }
    }
    // Name the first step that is missing, which is what the script writer needs to fix.
    const host::Node* at = &root;
    // Holds the part of the path that was found. If `/A/B/C` fails because B is missing, the
    // message says that `/A` has no child 'B'.
    std::string walked;
    for (std::string_view step : text::SplitTopLevel(s.substr(1), '/')) {
        if (step.empty()) continue;
        const host::Node* next = at->Find(step);
        if (!next)
            throw DriverError("no node at " + std::string(s) + ": " + (walked.empty() ? "/" : walked) +
                              " has no child '" + std::string(step) + "'");
        walked += "/" + std::string(step);
        at = next;
    }
    throw DriverError("no node at " + std::string(s));
}

// Reads the type, then optional conditions in brackets, then an optional `#k`, and leaves the
// remainder in `rest` for ParseBase. Only after that does it search the behaviours, first by exact
// type name and then by conditions. Without an ordinal exactly one must be left.
Target Resolver::ResolveController(std::string_view s, std::string_view& rest) {
    size_t i = 0;
    while (i < s.size() && s[i] != '[' && s[i] != '#' && s[i] != '.') ++i;
    std::string_view type = s.substr(0, i);
    if (type.empty()) throw DriverError("selector " + std::string(s) + " names no controller type");

    std::optional<std::string_view> conditions;
    if (i < s.size() && s[i] == '[') {
        // A nested index has its own bracket, as in `C[Items[0]=x]`, so the partner of the first
        // one is needed, not the nearest `]`.
        size_t close = text::FindClosing(s, i);
        if (close == std::string_view::npos) throw DriverError("unclosed [ in " + std::string(s));
        conditions = s.substr(i + 1, close - i - 1);
        i = close + 1;
    }
    std::optional<int> ordinal;
    if (i < s.size() && s[i] == '#') {
        size_t j = i + 1;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        // A bare `#`, `#0` and a number too large for an int all end in the same error.
        ordinal = text::ParseInt(s.substr(i + 1, j - i - 1));
        if (!ordinal || *ordinal < 1) throw DriverError("#k counts from 1 in " + std::string(s));
        i = j;
    }
    // Taken before the field chain, so the target and the errors below carry just the part that
    // chose the controller, such as `C[F=V]#2`.
    std::string label(s.substr(0, i));
    rest = s.substr(i);

    std::vector<host::Behaviour*> candidates;
    for (host::Behaviour* b : m_runtime.Behaviours())
        if (b->TypeName() == type) candidates.push_back(b);
    // Kept apart from the test on `matches`, so a script can tell a type that isn't in the tree
    // from conditions that none of its controllers meet.
    if (candidates.empty()) throw DriverError("no controller of type " + std::string(type) + " in the tree");

    std::vector<host::Behaviour*> matches;
    std::string whyNot;
    // Goes on after a match, because the count is needed to detect an ambiguous selector and to
    // apply the ordinal.
    for (host::Behaviour* b : candidates)
        if (!conditions || Matches(*b, *conditions, whyNot)) matches.push_back(b);

    // The ordinal counts matches, not candidates: with three controllers of which the first fails
    // the conditions, `#1` is the second controller. It also settles an ambiguity, so this comes
    // before the test for several matches.
    if (ordinal) {
        if (static_cast<size_t>(*ordinal) > matches.size())
            throw DriverError(label + ": only " + std::to_string(matches.size()) + " match");
        return Target::OfComponent(matches[static_cast<size_t>(*ordinal) - 1], label);
    }
    if (matches.empty())
        throw DriverError("no " + std::string(type) + " matches " + label +
                          (whyNot.empty() ? "" : " (" + whyNot + ")"));
    if (matches.size() > 1)
        throw DriverError(label + " is ambiguous: " + std::to_string(matches.size()) +
                          " match; narrow it with [F=V] or #k");
    return Target::OfComponent(matches.front(), label);
}

// All conditions must hold; the first that doesn't ends the test. A malformed condition throws out
// of the whole lookup, since it would be wrong for every candidate, while a chain that can't be
// followed on this candidate, say through a null reference, only counts as no match.
bool Resolver::Matches(host::Behaviour& candidate, std::string_view conditions, std::string& whyNot) {
    for (std::string_view piece : text::SplitTopLevel(conditions, ',')) {
        // The first `=` outside brackets divides the piece, so `F=a=b` compares F with `a=b`.
        size_t eq = text::FindTopLevel(piece, '=');
        if (eq == std::string_view::npos) throw DriverError("condition '" + std::string(piece) + "' wants F=V");
        std::string_view chain = text::Trim(piece.substr(0, eq));
        std::string_view value = text::Trim(piece.substr(eq + 1));
        if (chain.empty()) throw DriverError("condition '" + std::string(piece) + "' names no field");
        try {
            Target here = Target::OfComponent(&candidate, std::string(candidate.TypeName()));
            Target found = Chain(here, text::SplitTopLevel(chain, '.'));
            // Compares the printed form of the field, so conditions work for every kind that Print
            // can put into text.
            if (!Expectation::Same(found.Print(), value)) return false;
        } catch (const DriverError& e) {
            // Another candidate may still match; the reason only matters if none does.
            if (whyNot.empty()) whyNot = e.what();
            return false;
        }
    }
    return true;
}

// Reads one field and then any indexes after it. From a controller the field is looked up
// directly; from a node, the controller that has it must be found first.
Target Resolver::Step(const Target& from, std::string_view step) {
    size_t bracket = step.find('[');
    std::string_view name = step.substr(0, bracket);
    if (name.empty()) throw DriverError("a step of " + from.Selector() + " names no field");

    host::Behaviour* owner = from.Controller();
    if (const host::Node* node = NodeForStep(from)) {
        // The field may belong to any controller on the node, but if two have it the step fails,
        // because choosing one would hide which was read.
        std::vector<host::Behaviour*> having;
        for (host::Behaviour* b : ControllersOn(*node))
            if (FieldOf(*b, name)) having.push_back(b);
        if (having.empty())
            throw DriverError("no controller on " + PathText(*node) + " has a field " + std::string(name));
        if (having.size() > 1)
            throw DriverError("several controllers on " + PathText(*node) + " have a field " + std::string(name));
        owner = having.front();
    }
    std::optional<host::FieldView> view = FieldOf(*owner, name);
    if (!view) throw DriverError(std::string(owner->TypeName()) + " has no field " + std::string(name));

    std::string label = from.Selector() + "." + std::string(name);
    // Each round replaces the view by one of its elements and extends the label. `Grid[1][2]`
    // takes element 1 of Grid, then element 2 of that, and fails if element 1 isn't a list itself.
    // Anything but `[` after a closing bracket is a bad index.
    while (bracket != std::string_view::npos && bracket < step.size()) {
        size_t close = step.find(']', bracket);
        if (step[bracket] != '[' || close == std::string_view::npos)
            throw DriverError("bad index in " + from.Selector() + "." + std::string(step));
        auto index = text::ParseInt(step.substr(bracket + 1, close - bracket - 1));
        if (!index || *index < 0) throw DriverError("bad index in " + from.Selector() + "." + std::string(step));
        if (view->kind != Kind::List) throw DriverError(label + " is not a list");
        size_t size = view->size();
        // Indexes count from 0, so with three elements 2 is the last valid one and 3 fails here,
        // before at() is called.
        if (static_cast<size_t>(*index) >= size)
            throw DriverError(label + "[" + std::to_string(*index) + "] is past the end (" + std::to_string(size) +
                              " elements)");
        view = view->at(static_cast<size_t>(*index));
        label += "[" + std::to_string(*index) + "]";
        bracket = close + 1;
    }
    return Target(std::move(*view), label);
}

// With no steps the base comes back unchanged. Trimming each step allows spaces around the dots.
Target Resolver::Chain(Target from, const std::vector<std::string_view>& steps) {
    for (std::string_view step : steps) from = Step(from, text::Trim(step));
    return from;
}

// Having no such handler is reported as null, so that callers can word their own error or fall
// back; several controllers with it on one node throw, as for fields.
host::Behaviour* Resolver::HandlerOwner(const Target& from, std::string_view name) {
    const host::Node* node = NodeForStep(from);
    if (!node) return HasHandler(*from.Controller(), name) ? from.Controller() : nullptr;
    std::vector<host::Behaviour*> having;
    for (host::Behaviour* b : ControllersOn(*node))
        if (HasHandler(*b, name)) having.push_back(b);
    if (having.size() > 1)
        throw DriverError("several controllers on " + PathText(*node) + " have a handler " + std::string(name));
    return having.empty() ? nullptr : having.front();
}

Target Resolver::Resolve(std::string_view selector) {
    Parsed parsed = ParseBase(selector);
    return Chain(std::move(parsed.base), parsed.steps);
}

// Every step but the last is walked as a field, so `C.Target.Click` looks for Click on whatever
// C's Target refers to. `args` stays unset, which means that no arguments were spelled out.
HandlerRef Resolver::ResolveHandler(std::string_view selector) {
    Parsed parsed = ParseBase(selector);
    if (parsed.steps.empty()) throw DriverError(std::string(text::Trim(selector)) + " names no handler (SEL.Handler)");
    std::string_view last = parsed.steps.back();
    parsed.steps.pop_back();
    Target owner = Chain(std::move(parsed.base), parsed.steps);
    host::Behaviour* b = HandlerOwner(owner, last);
    if (!b) throw DriverError(owner.Selector() + " has no handler " + std::string(last));
    return HandlerRef{b, std::string(last), std::nullopt, owner.Selector() + "." + std::string(last)};
}

// Brackets after the last name can only mean a handler. A bare name is tried as a field first, so
// a field hides a handler of the same name. A selector without steps is simply its base.
std::variant<Target, HandlerRef> Resolver::ResolveFieldOrHandler(std::string_view selector) {
    Parsed parsed = ParseBase(selector);
    if (parsed.steps.empty()) return std::move(parsed.base);
    std::string_view last = text::Trim(parsed.steps.back());
    parsed.steps.pop_back();
    Target owner = Chain(std::move(parsed.base), parsed.steps);

    size_t open = last.find('(');
    if (open != std::string_view::npos) {
        if (last.back() != ')') throw DriverError("unclosed ( in " + std::string(last));
        std::string_view name = last.substr(0, open);
        host::Behaviour* b = HandlerOwner(owner, name);
        if (!b) throw DriverError(owner.Selector() + " has no handler " + std::string(name));
        // For `NavigatinButton(7)` the bracket is at 15 and the length is 18, so one character,
        // the 7, is cut out between the brackets.
        return HandlerRef{b, std::string(name), ArgsOf(last.substr(open + 1, last.size() - open - 2)),
                          owner.Selector() + "." + std::string(last)};
    }
    try {
        return Step(owner, last);
    } catch (const DriverError&) {
        // Handlers take no index, so a step with `[` isn't tried as one. If there is no handler
        // either, the rethrow keeps the field's error, which is the more exact one for a bad index
        // or a missing field.
        host::Behaviour* b = last.find('[') == std::string_view::npos ? HandlerOwner(owner, last) : nullptr;
        if (!b) throw;
        return HandlerRef{b, std::string(last), std::nullopt, owner.Selector() + "." + std::string(last)};
    }
}

std::vector<host::Button*> Resolver::ButtonsCalling(const HandlerRef& handler) {
    std::vector<host::Button*> all;
    CollectButtons(m_runtime.Root(), all);
    std::vector<host::Button*> calling;
    for (host::Button* button : all) {
        // Compares the owner as well as the name, so the same handler name on another controller
        // doesn't count. Unset `args` accept any binding, while an empty list from `()` accepts
        // only bindings without arguments.
        bool calls = std::any_of(button->onClick.begin(), button->onClick.end(), [&](const host::BoundHandler& h) {
            return h.target == handler.owner && h.name == handler.name && (!handler.args || h.args == *handler.args);
        });
        if (calls) calling.push_back(button);
    }
    return calling;
}

}  // namespace platform::headless
