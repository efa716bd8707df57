/*
 * Gives controllers their services through the runtime of the node they sit on, and turns handler
 * names with text arguments into callable handlers. HandlersOf gathers what a controller's
 * VisitHandlers reports, MakeHandler picks one by name and binds its arguments, and the Arg
 * helpers read single values from such an argument list, with a default for an absent one.
 */
#include "host/Behaviour.h"

#include <cassert>
#include <charconv>
#include <cstdlib>

#include "host/Log.h"
#include "host/Node.h"
#include "host/Runtime.h"

namespace host {

namespace {

Runtime& RuntimeOf(const Behaviour& b) {
    Runtime* rt = b.runtime();
    assert(rt && "a controller used its services before its node joined a runtime's tree");
    return *rt;
}

class CollectHandlers final : public HandlerSink {
public:
    std::vector<std::pair<std::string, HandlerCall>> found;
    void Handler(std::string_view name, HandlerCall call) override {
        found.emplace_back(std::string(name), std::move(call));
    }
};

}  // namespace

PrefStore& Behaviour::Store() const { return *RuntimeOf(*this).GetServices().store; }
Random& Behaviour::Rand() const { return *RuntimeOf(*this).GetServices().random; }
Log& Behaviour::Logger() const { return *RuntimeOf(*this).GetServices().log; }
System& Behaviour::Sys() const { return *RuntimeOf(*this).GetServices().system; }
Ads& Behaviour::AdService() const { return *RuntimeOf(*this).GetServices().ads; }
const InputState& Behaviour::Input() const { return *RuntimeOf(*this).GetServices().input; }
// Handed on as a pointer, not dereferenced like the services above, so a caller must allow for
// null.
const SaveStatus* Behaviour::SaveState() const { return RuntimeOf(*this).GetServices().saveStatus; }
SpriteBank& Behaviour::Sprites() const { return RuntimeOf(*this).Sprites(); }
float Behaviour::DeltaTime() const { return RuntimeOf(*this).DeltaTime(); }
double Behaviour::Time() const { return RuntimeOf(*this).Time(); }

void Behaviour::StartRoutine(Routine routine) { RuntimeOf(*this).StartRoutine(*this, std::move(routine)); }
void Behaviour::StopAllRoutines() {
    // Does nothing without a runtime, where the calls above require one.
    if (Runtime* rt = runtime()) rt->StopRoutines(*this);
}

std::vector<std::pair<std::string, HandlerCall>> HandlersOf(Behaviour& target) {
    CollectHandlers sink;
    target.VisitHandlers(sink);
    // `found` is a member of a local, so without the explicit move it would be copied.
    return std::move(sink.found);
}

BoundHandler MakeHandler(Behaviour& target, std::string_view name, std::vector<std::string> args) {
    BoundHandler bound{&target, std::string(name), std::move(args), {}};
    for (auto& entry : HandlersOf(target)) {
        if (entry.first == name) {
            // Call and arguments are captured by value, since the list being walked is a
            // temporary. If a name is listed twice, the first entry wins.
            bound.call = [call = entry.second, args = bound.args] { call(args); };
            return bound;
        }
    }
    Behaviour* self = &target;
    std::string label = bound.Label();
    // An unknown name still yields a callable handler, which logs its label when called. It holds
    // a plain pointer to the target, which must outlive it.
    bound.call = [self, label] {
        if (Runtime* rt = self->runtime())
            if (Log* log = rt->GetServices().log) log->Write("no such handler: " + label);
    };
    return bound;
}

int ArgInt(const std::vector<std::string>& args, size_t index) {
    if (index >= args.size()) return 0;
    int value = 0;
    const std::string& s = args[index];
    // Reading stops at the first character that does not fit: "12px" gives 12. Text that does not
    // start with a number, a leading "+" included, or a number too large for an int leaves 0.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

float ArgFloat(const std::vector<std::string>& args, size_t index) {
    if (index >= args.size()) return 0;
    // Unlike ArgInt, this skips leading spaces and takes a plus sign; text without a number gives
    // 0.
    return std::strtof(args[index].c_str(), nullptr);
}

std::string ArgString(const std::vector<std::string>& args, size_t index) {
    return index < args.size() ? args[index] : std::string{};
}

}  // namespace host
