#include "shell/Logo.h"

#include "host/AudioSource.h"
#include "host/Node.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(Logo, nav, gos, Clip, Song)
HOST_DEFINE_HANDLERS(Logo, Logos, Logos1, Clips, Clips1)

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

}  // namespace game
