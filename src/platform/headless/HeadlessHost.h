#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Log.h"
#include "host/Random.h"
#include "host/SaveStatus.h"
#include "host/SceneBuilder.h"
#include "host/Services.h"
#include "platform/assets/Manifest.h"
#include "platform/core/FrameDriver.h"
#include "platform/core/SaveNotices.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessOptions.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/SilentAudio.h"
#include "platform/store/SaveLock.h"

namespace host {
class PrefStore;
class Runtime;
class StoreBackend;
}  // namespace host

namespace platform {
class SqliteBackend;
}

namespace platform::headless {

using SceneBuilder = host::SceneBuilder;

// The game on no screen: deterministic services, a store in memory or in a save file, and the
// launch cycle. A launch begins with its first frame: until then only the store exists, so
// whatever a script writes there before the first frame is what the scene starts from. Restart
// ends the launch: the store is made durable, the runtime and its tree go, and the store is read
// back from its backend (a save file is reopened), so a restart shows exactly what a real new
// launch would find. The next frame builds the scene again.
//
// The log, the dice, the input state and the advertising choices belong to the host and outlive
// launches; sounds noted by a runtime are kept across its end until someone takes them.
//
// A save file is locked for the host's whole life, across restarts, so no other game can slip in
// between two launches; a save another game holds is neither read nor written (SaveInUse), and
// the notices about the save reach the scene through the save status, as in the window.
class HeadlessHost final {
public:
    HeadlessHost(HeadlessOptions options, SceneBuilder builder);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    const HeadlessOptions& Options() const { return m_options; }

    // Runs `count` frames of the options' frame time; the first frame of a launch builds the scene.
    void Frames(int count);
    // Flushes, drops the scene, reopens the store; the next frame is a new launch's first.
    void Restart();
    // Makes every change durable (the driver's exit does this too).
    void Sync();

    // Null until the launch's first frame.
    host::Runtime* Runtime() { return m_runtime.get(); }
    bool Launched() const { return m_runtime != nullptr; }
    int Launches() const { return m_launches; }

    host::PrefStore& Store() { return *m_store; }
    host::MemoryLog& Log() { return m_log; }
    host::Random& Random() { return m_random; }
    host::InputState& Input() { return m_input; }
    HeadlessAds& Ads() { return m_ads; }
    HeadlessSystem& System() { return m_system; }
    const host::SaveStatus& SaveStatus() const { return m_saves.Status(); }
    // Another game holds the save file: the launch must not go on.
    bool SaveInUse() const;

    // Sound names played since the last call, across launches.
    std::vector<std::string> TakeSounds();

private:
    void OpenStore();
    void Launch();

    HeadlessOptions m_options;
    SceneBuilder m_builder;
    platform::Manifest m_manifest;
    host::MemoryLog m_log;
    host::Random m_random;
    host::InputState m_input;
    HeadlessSystem m_system;
    HeadlessAds m_ads;
    SilentAudio m_audio;
    core::SaveNotices m_saves;
    SaveLock m_lock;
    // Declared before the store, which writes to it until its last flush.
    std::unique_ptr<host::StoreBackend> m_backend;
    platform::SqliteBackend* m_saveFile = nullptr;  // m_backend, when it is a save file
    std::unique_ptr<host::PrefStore> m_store;
    std::unique_ptr<host::Runtime> m_runtime;
    std::vector<std::string> m_sounds;
    int m_launches = 0;
};

}  // namespace platform::headless
