/*
 * Copies the saved icon's sprite onto the pictures in Global each frame, while a tap on an
 * unlocked icon saves its index, which a later Update reads back through ChosenIndex.
 */
#include "profile/IdIcons.h"

#include "core/GlobalLocal.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(IdIcons, Global, Sprit, Navig, Audio, Clip, Local, tex)
HOST_DEFINE_HANDLERS(IdIcons, ButIcons)

size_t IdIcons::ChosenIndex() const {
    const int saved = Store().ReadInt(m_chosen.In(Store()));
    // The fallback 0 is returned even when Sprit is empty or its first entry is null, so the
    // caller has to check both before using it.
    if (saved < 0 || static_cast<size_t>(saved) >= Sprit.size() || !Sprit[static_cast<size_t>(saved)]) return 0;
    return static_cast<size_t>(saved);
}

void IdIcons::Update() {
    if (!Sprit.empty() && Sprit[ChosenIndex()]) {
        const host::Sprite* chosen = Sprit[ChosenIndex()]->sprite;
        for (host::Image* image : Global)
            if (image) image->sprite = chosen;
    }
    if (!Navig || Navig->NavigationInt != kIconChoice || !Local || !tex) return;
    if (Local->GlobLoc == 1) tex->text = "ВЫБЕРИ ИКОНКУ";
    if (Local->GlobLoc == 2) tex->text = "CHOOSE ICON";
}

void IdIcons::ButIcons(int Id) {
    if (Id < 0 || static_cast<size_t>(Id) >= Sprit.size() || !Sprit[static_cast<size_t>(Id)]) return;
    const host::Node* node = Sprit[static_cast<size_t>(Id)]->node();
    // The unlock flag is a float stored under the node's name, and a value other than exactly 1
    // counts as locked.
    if (!node || Store().ReadFloat(node->Name()) != 1.0f) return;
    Store().WriteInt("IdIconsTaps", Id);
    if (Navig) Navig->NavigationInt = kProfile;
    if (Audio && Clip) Audio->PlayOneShot(Clip);
}

}  // namespace game
