#pragma once

#include <string>

#include "host/Behaviour.h"

namespace host {
class AudioSource;
}

namespace drivertest {

// Records what the services told it: the keys and touch of each frame, the answer to an advert
// and the frame it came in, the language and a roll of the dice taken at start.
class Probe final : public host::Behaviour {
public:
    HOST_REFLECTED(Probe)

    int DeleteHeld = 0;
    int ControlHeld = 0;
    int Keypad1Held = 0;
    int Touches = 0;
    int Phase = 0;  // host::TouchPhase as a number
    std::string AdAnswer;
    int AdFrame = -1;
    int Frame = 0;
    std::string Language;
    int Roll = 0;
    int Starts = 0;
    host::AudioSource* Voice = nullptr;

    void Start() override;
    void Update() override;

    void WatchAd(std::string placement);
    void OpenSite(std::string url);
    void Say(std::string line);
    void Beep();
};

}  // namespace drivertest
