#include "shell/Logo.h"

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Runtime.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(Logo, nav, gos, Clip, Song, Phase, Emblem)
HOST_DEFINE_HANDLERS(Logo, Logos, Logos1, Clips, Clips1, Skip)

void Logo::Logos() {
    if (nav) nav->Loading = 1;
}

void Logo::Logos1() {
    if (gos) gos->SetActive(false);
}

void Logo::Clips() {
    if (!Song) return;
    Song->loop = true;
    Song->Play();
}

void Logo::Clips1() {
    if (Song && Clip.size() > 1) Song->PlayOneShot(Clip[1]);
}

void Logo::Skip() {
    // Never at the first launch, and never in the first frames, whose start steps the shell needs
    // while the logo still shows every screen.
    host::Runtime* runtime = node() ? node()->GetRuntime() : nullptr;
    if (!runtime || runtime->Frame() < 3 || Store().ReadFloat("StartGame") != 1.0f) return;
    if (Phase) Phase->Advance(10);
    if (Emblem) Emblem->Advance(10);
}

}  // namespace game
