#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/Button.h"
#include "host/Log.h"
#include "host/MemoryBackend.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Runtime.h"
#include "host/ScrollView.h"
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
    // A player's tap at the button's centre, through the input queue and the hit test; false when
    // the finger would not reach it (hidden, locked, covered).
    bool Tap(host::Button* button) {
        return button && runtime->TapButton(*button).result == host::Runtime::TapResult::Pressed;
    }
    // What a player does before tapping something in a list: scrolls until it is in the middle of
    // the view, or as near as the list goes.
    void ScrollTo(host::Node& node) {
        for (host::Node* up = node.Parent(); up; up = up->Parent()) {
            auto* view = up->Get<host::ScrollView>();
            if (!view || !view->content) continue;
            runtime->Layout();
            const host::Rect& r = node.worldRect;
            const host::Rect& v = up->worldRect;
            float scale = up->worldScale > 0 ? up->worldScale : 1.0f;
            float range = std::max(0.0f, view->content->rect().size.y - up->rect().size.y);
            float y = view->content->localPosition().y + ((r.y + r.h / 2) - (v.y + v.h / 2)) / scale;
            view->content->EditLocalPosition().y = std::clamp(y, 0.0f, range);
            view->velocity = {};
            runtime->Layout();
            return;
        }
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) runtime->Tick(dt);
    }
};

}  // namespace testing_support
