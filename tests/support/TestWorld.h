/*
 * Runs the host runtime on in-memory services, so a test can seed saved values, step frames and
 * read the results back. MakeRuntime bundles pointers to the world's own members, Root gives the
 * tree to build on, and Frames ticks it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Log.h"
#include "host/MemoryBackend.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Runtime.h"
#include "host/Services.h"

namespace testing_support {

// A runtime with in-memory services, for tests that build their own small trees.
class FixedSystem final : public host::System {
public:
    std::string language = "en";
    std::vector<std::string> urls;  // every address opened, in order
    std::string Language() override { return language; }
    void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
};

struct TestWorld {
    // Member order matters: store takes the addresses of backend and log, and MakeRuntime reads
    // store, so runtime comes last, is built last and is destroyed first.
    host::MemoryBackend backend;
    host::MemoryLog log;
    std::unique_ptr<host::PrefStore> store = std::make_unique<host::PrefStore>(&backend, &log);
    host::Random random{7};
    FixedSystem system;
    host::InputState input;
    std::unique_ptr<host::Runtime> runtime = MakeRuntime();

    std::unique_ptr<host::Runtime> MakeRuntime() {
        host::Services s;
        s.store = store.get();
        s.random = &random;
        s.log = &log;
        s.system = &system;
        s.input = &input;
        return std::make_unique<host::Runtime>(s);
    }
    host::Node& Root() { return runtime->Root(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) runtime->Tick(dt);
    }
};

}  // namespace testing_support
