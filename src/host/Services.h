#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/Math.h"

namespace host {

class PrefStore;
class Random;
class Log;
struct SaveStatus;

enum class KeyCode { Delete, LeftControl, Keypad1, Count };
enum class TouchPhase { None, Began, Moved, Stationary, Ended };

// What the player is holding this frame; the platform writes it before each frame.
struct InputState {
    bool keys[static_cast<int>(KeyCode::Count)] = {};
    int touchCount = 0;
    TouchPhase touchPhase = TouchPhase::None;
    bool pointerHeld = false;
    Vec2 pointer{};  // canvas pixels, y down

    bool KeyHeld(KeyCode key) const { return keys[static_cast<int>(key)]; }
};

// The operating system: its language and its browser.
class System {
public:
    virtual ~System() = default;
    // A language code: "ru", "uk", "be", "en", ... or "none" when the system names none.
    virtual std::string Language() = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    // Where the player can carry the save to another device from the settings (the browser: the
    // save's JSON as a download, and a file picked to replace it). Elsewhere there is nothing to do.
    virtual bool MovesSave() const { return false; }
    virtual void ExportSave() {}
    virtual void ImportSave() {}
};

enum class AdResult { Finished, Skipped, Failed };

// Rewarded and interstitial video. Show answers through the callback, on the frame thread.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement, std::function<void(AdResult)> done) = 0;
};

// Sound output. Voices are identified by the audio source that owns them.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(const void* voice, std::string_view clip, bool loop, float volume) = 0;
    virtual void Stop(const void* voice) = 0;
    virtual void SetVolume(const void* voice, float volume) = 0;
    virtual void OneShot(std::string_view clip, float volume) = 0;
};

// Everything the controllers may use of the outside world, handed to the runtime by the platform.
struct Services {
    PrefStore* store = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;
    System* system = nullptr;
    Ads* ads = nullptr;
    Audio* audio = nullptr;
    InputState* input = nullptr;
    const SaveStatus* saveStatus = nullptr;  // none: nothing to tell about the save
};

}  // namespace host
