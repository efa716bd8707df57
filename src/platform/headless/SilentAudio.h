#pragma once

#include "host/Services.h"

namespace platform::headless {

// Sound output that plays nothing. The runtime already notes every sound by name
// (Runtime::TakeSounds), so there is nothing left to record here.
class SilentAudio final : public host::Audio {
public:
    void Play(const void*, std::string_view, bool, float) override {}
    void Stop(const void*) override {}
    void SetVolume(const void*, float) override {}
    void OneShot(std::string_view, float) override {}
};

}  // namespace platform::headless
