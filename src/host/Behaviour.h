#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/Handler.h"
#include "host/Reflection.h"
#include "host/Routine.h"
#include "host/Services.h"

namespace host {

class PrefStore;
class Random;
class SpriteBank;

// The one base of every controller. Start() runs in the first frame its node is shown, Update()
// every frame while it is shown, in tree order. Controllers reach the outside world only through
// the services here, so two games can run side by side in one process.
class Behaviour : public Component {
public:
    virtual void Start() {}
    // The base's step notes that there is none, so the runtime stops calling it.
    virtual void Update() { m_noUpdate = true; }
    virtual void VisitFields(FieldSink&) {}
    virtual void VisitHandlers(HandlerSink&) {}

    bool Started() const { return m_started; }

protected:
    PrefStore& Store() const;
    Random& Rand() const;
    Log& Logger() const;
    System& Sys() const;
    Ads& AdService() const;
    const InputState& Input() const;
    // Null when the platform tells nothing about the save.
    const SaveStatus* SaveState() const;
    SpriteBank& Sprites() const;
    float DeltaTime() const;
    double Time() const;

    // The routine runs up to its first wait now, then from the frame loop.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Runtime;
    bool m_started = false;
    bool m_noUpdate = false;
};

// A bound handler of `target` by name; an unknown name gives a handler that does nothing and says
// so in the log, so a typo in the tree shows up instead of crashing.
BoundHandler MakeHandler(Behaviour& target, std::string_view name, std::vector<std::string> args = {});
// The handler table of a controller: name -> call.
std::vector<std::pair<std::string, HandlerCall>> HandlersOf(Behaviour& target);

}  // namespace host
