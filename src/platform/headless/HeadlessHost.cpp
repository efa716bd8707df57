/*
 * Drives a game through launches without a window. Frames calls Launch when there is no runtime,
 * and Restart drops the runtime and calls OpenStore, so the next frame launches again. Launch
 * hands the runtime pointers to members of the host, which therefore have to outlive it; the store
 * is replaced only after the runtime has gone.
 */
#include "platform/headless/HeadlessHost.h"

#include "host/MemoryBackend.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "platform/core/FrameDriver.h"
#include "platform/store/SqliteBackend.h"

namespace platform::headless {

// The later members read m_options, not the parameter, which has been moved from by then; this
// relies on m_options being declared first.
HeadlessHost::HeadlessHost(HeadlessOptions options, SceneBuilder builder)
    : m_options(std::move(options)),
      m_builder(std::move(builder)),
      m_manifest(platform::Manifest::Load(m_options.assetDir)),
      m_random(m_options.seed),
      m_system(m_options.language) {
    if (!m_options.savePath) m_backend = std::make_unique<host::MemoryBackend>();
    OpenStore();
}

HeadlessHost::~HeadlessHost() {
    // The tree goes first: controllers may hold on to the store until then.
    m_runtime.reset();
    if (m_store) m_store->Sync();
    m_store.reset();
    m_backend.reset();
}

void HeadlessHost::OpenStore() {
    // A save file is reopened on every launch, as a new process would; the memory backend is
    // the "disk" of a memory session and stays.
    if (m_options.savePath) {
        // The old store goes before the backend it writes to, and the old backend before the same
        // path is opened again.
        m_store.reset();
        m_saveFile = nullptr;
        m_backend.reset();
        SqliteOptions saveOptions;
        saveOptions.openAtLaunch = true;
        auto backend = std::make_unique<platform::SqliteBackend>(*m_options.savePath, &m_log, saveOptions, &m_lock);
        m_saveFile = backend.get();
        m_backend = std::move(backend);
        m_saves.Launched(platform::NoticeFor(m_saveFile->Outcome()));
    }
    m_store = std::make_unique<host::PrefStore>(m_backend.get(), &m_log);
    // The check looks at m_saveFile afresh on each call, so it follows a reopened file; in a
    // memory session the pointer is null and the answer is false.
    m_saves.Watch([this] { return m_saveFile && m_saveFile->Failing(); });
    if (m_options.wallClock) m_store->UseClock(host::SteadySeconds);
}

bool HeadlessHost::SaveInUse() const {
    return m_saveFile && m_saveFile->Outcome() == platform::SqliteBackend::Loaded::InUse;
}

void HeadlessHost::Launch() {
    host::Services services;
    services.store = m_store.get();
    services.random = &m_random;
    services.log = &m_log;
    services.system = &m_system;
    services.ads = &m_ads;
    services.audio = &m_audio;
    services.input = &m_input;
    services.saveStatus = &m_saves.Status();
    m_runtime = std::make_unique<host::Runtime>(services);
    if (m_manifest.Size() > 0)
        m_runtime->Sprites().SetCatalog([this](std::string_view name) { return m_manifest.Has(name); });
    ++m_launches;
    if (m_builder) m_builder(*m_runtime);
}

void HeadlessHost::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested inside the loop, so Frames(0) launches nothing.
        if (!m_runtime) Launch();
        // No screen: the driver's scripts set the touch phases themselves, the frame ages them.
        core::FrameDriver(*m_runtime, nullptr, nullptr, nullptr, &m_saves).Frame(m_options.dt);
    }
}

void HeadlessHost::Restart() {
    // In a memory session OpenStore builds the new store before the old one is destroyed, so
    // pending changes must reach the backend first.
    m_store->Sync();
    if (m_runtime) {
        // Sounds not yet taken would be lost with the runtime.
        for (auto& sound : m_runtime->TakeSounds()) m_sounds.push_back(std::move(sound));
        m_runtime.reset();
    }
    m_ads.Relaunch();
    OpenStore();
}

void HeadlessHost::Sync() { m_store->Sync(); }

std::vector<std::string> HeadlessHost::TakeSounds() {
    // Sounds of ended launches come first, then those of the current one, which keeps them in
    // playing order.
    std::vector<std::string> sounds = std::exchange(m_sounds, {});
    if (m_runtime)
        for (auto& sound : m_runtime->TakeSounds()) sounds.push_back(std::move(sound));
    return sounds;
}

}  // namespace platform::headless
