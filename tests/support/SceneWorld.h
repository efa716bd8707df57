#pragma once

#include <stdexcept>

#include "host/Behaviour.h"
#include "scene/Scene.h"
#include "support/TestWorld.h"

namespace testing_support {

// The whole game on the in-memory host, built as a launch would build it.
struct SceneWorld : TestWorld {
    SceneWorld() { game::BuildScene(*runtime); }

    // A new launch on the same store: the old tree goes, a new one is built.
    void Restart() {
        store->Flush();
        runtime = MakeRuntime();
        game::BuildScene(*runtime);
    }

    template <class T>
    T& Find() {
        for (host::Behaviour* b : runtime->Behaviours())
            if (auto* t = dynamic_cast<T*>(b)) return *t;
        throw std::logic_error("no such controller in the scene");
    }

    // Past the start-up logo.
    void SkipLogo() { Frames(200); }
};

}  // namespace testing_support
