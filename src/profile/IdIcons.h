#pragma once

#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class AudioSource;
class Image;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class GlobalLocal;
class Navigation;

// The profile icon: the choice on the icon screen and the chosen picture wherever it is shown
// (the profile and the main menu). It sits on the never-hidden system node because the main
// menu's picture follows the choice every frame; the title is written only on the icon screen.
//
// Sprit are the icon screen's images; the name of each image's node is that icon's unlock key.
// They are the same images the icon unlocks (IconPrifab) give their locked or unlocked look, so
// the chosen picture shows whatever look its image had when this frame step ran.
class IdIcons final : public host::Behaviour {
public:
    HOST_REFLECTED(IdIcons)

    std::vector<host::Image*> Global;
    std::vector<host::Image*> Sprit;
    Navigation* Navig = nullptr;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clip = nullptr;
    GlobalLocal* Local = nullptr;
    host::Text* tex = nullptr;

    void Update() override;
    // Chooses icon Id if its key says it is unlocked; a locked or unknown icon does nothing.
    void ButIcons(int Id);

    // The icon shown as chosen: the saved index, or the first icon when the saved index names
    // none (a damaged store must not blank the picture or read past the grid).
    size_t ChosenIndex() const;

private:
    mutable host::StoreKey m_chosen{"IdIconsTaps"};
};

}  // namespace game
