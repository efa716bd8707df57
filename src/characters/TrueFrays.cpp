/*
 * Reactivates the entries in each frame spent off both character screens; without Nav it leaves
 * them as they are.
 */
#include "characters/TrueFrays.h"

#include "host/Node.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(TrueFrays, Fray, Nav)
HOST_DEFINE_NO_HANDLERS(TrueFrays)

void TrueFrays::Update() {
    if (!Nav || Nav->NavigationInt == kCharacterList || Nav->NavigationInt == kCharacterDetail) return;
    for (host::Node* entry : Fray)
        if (entry) entry->SetActive(true);
}

}  // namespace game
