/*
 * Looks a sound up by name and plays it, doing nothing for an empty name or an unknown clip.
 */
#include "shell/SongClips.h"

#include "host/AudioSource.h"
#include "host/SpriteBank.h"

namespace game {

HOST_DEFINE_FIELDS(SongClips, Audio)
HOST_DEFINE_HANDLERS(SongClips, Clip)

void SongClips::Clip(std::string Clip) {
    if (!Audio || Clip.empty()) return;
    if (const host::AudioClip* clip = Sprites().Clip(Clip)) Audio->PlayOneShot(clip);
}

}  // namespace game
