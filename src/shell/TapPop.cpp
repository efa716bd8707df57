/*
 * Answers a tap with a floating "+1" or "+2", a bounce and a sound, taking the pops in turn from a
 * fixed set.
 */
#include "shell/TapPop.h"

#include <algorithm>

#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Random.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(TapPop, Pop, PopTxt, PopAnim, Next, Bounce, Sound, TapClip)
HOST_DEFINE_HANDLERS(TapPop, Tapped)

void TapPop::Tapped() {
    const bool doubled = Store().ReadFloat("2xJeton") > 0;
    // The shortest list sets the limit, so an index is valid in all three.
    const size_t count = std::min({Pop.size(), PopTxt.size(), PopAnim.size()});
    // With three pops and Next at 2, pop 2 is used and Next returns to 0. With none, only the
    // bounce and sound remain.
    const size_t i = count > 0 && Next >= 0 ? static_cast<size_t>(Next) % count : 0;
    Next = count > 0 ? static_cast<int>((i + 1) % count) : 0;
    host::Node* pop = i < count ? Pop[i] : nullptr;
    host::Animation* anim = i < count ? PopAnim[i] : nullptr;
    if (i < count && PopTxt[i]) PopTxt[i]->text = doubled ? "+2" : "+1";
    if (pop) pop->SetActive(true);
    if (anim) {
        anim->Stop();  // the oldest pop, if still floating, starts again from the bottom
        // Drift a little sideways each time so fast taps don't stack on one spot.
        const float x = Rand().Range(-120.0f, 120.0f);
        // One value in every sideways key holds the pop at that offset for the whole clip.
        for (host::AnimationClip& clip : anim->clips)
            for (host::Track& track : clip.tracks)
                if (track.property == host::Property::PositionX)
                    for (host::Keyframe& key : track.keys) key.value = x;
        anim->Play();
    }
    if (Bounce) {
        Bounce->Stop();
        Bounce->Play();
    }
    if (Sound && TapClip) Sound->PlayOneShot(TapClip);
}

}  // namespace game
