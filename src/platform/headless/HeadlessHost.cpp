#include "platform/headless/HeadlessHost.h"

#include "host/MemoryBackend.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "platform/store/SqliteBackend.h"

namespace platform::headless {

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
        m_store.reset();
        m_saveFile = nullptr;
        m_backend.reset();
        SqliteOptions saveOptions;
        saveOptions.openAtLaunch = true;
        auto backend = std::make_unique<platform::SqliteBackend>(*m_options.savePath, &m_log, saveOptions, &m_lock);
        m_saveFile = backend.get();
        m_backend = std::move(backend);
        if (const host::SaveNotice notice = platform::NoticeFor(m_saveFile->Outcome());
            notice != host::SaveNotice::None)
            m_saveStatus.Post(notice);
    }
    m_store = std::make_unique<host::PrefStore>(m_backend.get(), &m_log);
    if (m_options.wallClock) m_store->UseClock(host::SteadySeconds);
}

bool HeadlessHost::SaveInUse() const {
    return m_saveFile && m_saveFile->Outcome() == platform::SqliteBackend::Loaded::InUse;
}

void HeadlessHost::NoteSave() {
    // Said once a run: a disk that stays full is no news the second time.
    if (m_saveFile && !m_toldCannotSave && m_saveFile->Failing()) {
        m_toldCannotSave = true;
        m_saveStatus.Post(host::SaveNotice::CannotSave);
    }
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
    services.saveStatus = &m_saveStatus;
    m_runtime = std::make_unique<host::Runtime>(services);
    if (m_manifest.Size() > 0)
        m_runtime->Sprites().SetCatalog([this](std::string_view name) { return m_manifest.Has(name); });
    ++m_launches;
    if (m_builder) m_builder(*m_runtime);
}

void HeadlessHost::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!m_runtime) Launch();
        m_runtime->Tick(m_options.dt);
        AfterFrame();
        NoteSave();
    }
}

void HeadlessHost::AfterFrame() {
    // A touch is "began" for exactly one frame and "ended" for exactly one, as on a phone.
    if (m_input.touchPhase == host::TouchPhase::Began) {
        m_input.touchPhase = host::TouchPhase::Stationary;
    } else if (m_input.touchPhase == host::TouchPhase::Ended) {
        m_input.touchPhase = host::TouchPhase::None;
        m_input.touchCount = 0;
        m_input.pointerHeld = false;
    }
}

void HeadlessHost::Restart() {
    m_store->Sync();
    if (m_runtime) {
        for (auto& sound : m_runtime->TakeSounds()) m_sounds.push_back(std::move(sound));
        m_runtime.reset();
    }
    m_ads.Relaunch();
    OpenStore();
}

void HeadlessHost::Sync() { m_store->Sync(); }

std::vector<std::string> HeadlessHost::TakeSounds() {
    std::vector<std::string> sounds = std::exchange(m_sounds, {});
    if (m_runtime)
        for (auto& sound : m_runtime->TakeSounds()) sounds.push_back(std::move(sound));
    return sounds;
}

}  // namespace platform::headless
