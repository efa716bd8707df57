#include "shell/TapPop.h"

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(TapPop, Pop, PopTxt, PopAnim, Bounce, Sound, TapClip)
HOST_DEFINE_HANDLERS(TapPop, Tapped)

void TapPop::Tapped() {
    const bool doubled = Store().ReadFloat("2xJeton") > 0;
    if (PopTxt) PopTxt->text = doubled ? "+2" : "+1";
    if (Pop) Pop->SetActive(true);
    if (PopAnim) {
        PopAnim->Stop();  // a quick second tap restarts the float from the bottom
        // Drift a little sideways each time so fast taps don't stack on one spot.
        const float x = Rand().Range(-120.0f, 120.0f);
        for (host::AnimationClip& clip : PopAnim->clips)
            for (host::Track& track : clip.tracks)
                if (track.property == host::Property::PositionX)
                    for (host::Keyframe& key : track.keys) key.value = x;
        PopAnim->Play();
    }
    if (Bounce) {
        Bounce->Stop();
        Bounce->Play();
    }
    if (Sound && TapClip) Sound->PlayOneShot(TapClip);
}

}  // namespace game
