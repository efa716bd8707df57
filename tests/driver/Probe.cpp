/*
 * Copies what the host services report into fields that a script can query. Start takes the values
 * that hold for a launch, Update takes a fresh snapshot of the input each frame, and the handlers
 * pass a script's calls on to the services.
 */
#include "Probe.h"

#include "host/AudioSource.h"
#include "host/Log.h"
#include "host/Random.h"
#include "host/Runtime.h"

namespace drivertest {

HOST_DEFINE_FIELDS(Probe, DeleteHeld, ControlHeld, Keypad1Held, Touches, Phase, AdAnswer, AdFrame, Frame, Language,
                   Roll, Starts, Voice)
HOST_DEFINE_HANDLERS(Probe, WatchAd, OpenSite, Say, Beep)

void Probe::Start() {
    ++Starts;
    AdService().Initialize("probe", true);
    Language = Sys().Language();
    Roll = Rand().Range(1, 1000000);
    Logger().Write("probe started");
}

void Probe::Update() {
    const host::InputState& input = Input();
    DeleteHeld = input.KeyHeld(host::KeyCode::Delete);
    ControlHeld = input.KeyHeld(host::KeyCode::LeftControl);
    Keypad1Held = input.KeyHeld(host::KeyCode::Keypad1);
    Touches = input.touchCount;
    Phase = static_cast<int>(input.touchPhase);
    Frame = static_cast<int>(runtime()->Frame());
}

void Probe::WatchAd(std::string placement) {
    // The callback writes through this, so the probe has to be alive when the answer comes.
    AdService().Show(placement, [this](host::AdResult result) {
        // Indexed by the enum's number, so the order has to follow host::AdResult: 0 gives
        // finished.
        static constexpr const char* kNames[] = {"finished", "skipped", "failed"};
        AdAnswer = kNames[static_cast<int>(result)];
        AdFrame = static_cast<int>(runtime()->Frame());
    });
}

void Probe::OpenSite(std::string url) { Sys().OpenUrl(url); }

void Probe::Say(std::string line) { Logger().Write(line); }

void Probe::Beep() {
    if (Voice) Voice->PlayOneShot(Sprites().Clip("beep"));
}

}  // namespace drivertest
