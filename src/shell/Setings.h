#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Animation;
class AudioSource;
class Image;
class Node;
struct Sprite;
}  // namespace host

namespace game {

class GlobalLocal;

// The settings overlay: the music and effects switches, the language panel, the content-policy
// panel and the links. Its node is shown at start by the navigation and never hidden, so the
// switches keep the two audio sources at their saved volume on every screen.
//
// The overlay slides on `Ani`: closed (0) -> opening (1) -> open (2) -> closing (3) -> closed. The
// clip of the current state is asked for in every frame step; the ends of the opening and closing
// clips call animt(2) and animt(0) during the animation pass of that frame, so the next frame step
// plays the resting clip of the new state. While the overlay is anywhere but closed, `Bloc` (a
// full-screen backdrop) is shown and takes every tap that misses the panel.
//
// Note the crossed names: the node pair `SongSfx` shows the music state (key "Song") and the pair
// `Song` the effects state (key "SongSfx").
class Setings final : public host::Behaviour {
public:
    HOST_REFLECTED(Setings)

    std::vector<host::Node*> SongSfx;       // music switch: [0] on, [1] off
    std::vector<host::Node*> Song;          // effects switch: [0] on, [1] off
    std::vector<int> Id{0, 0};              // [0] music ("Song"), [1] effects ("SongSfx"): 0 on, 1 off
    std::vector<host::AudioSource*> Audio;  // [0] music, [1] effects
    host::Animation* Ani = nullptr;
    host::Image* Bloc = nullptr;
    std::vector<host::Image*> LocButton;              // [0] Russian, [1] English
    std::vector<const host::Sprite*> LocButtonSprit;  // [0] chosen look, [1] the other
    host::Node* PoliticContent = nullptr;
    host::Node* LocalPanel = nullptr;
    GlobalLocal* GlobasLocas = nullptr;
    int activ = 0;
    int activPolitic = 0;
    int activLocalPanel = 0;
    // The addresses the links open (set in the tree from the game's link settings).
    std::string PrivacyAddress;
    std::string ChannelAddress;
    // The row that moves the save (shown where the platform can) and the panel that grows for it.
    host::Node* SaveRow = nullptr;
    host::Node* Window = nullptr;

    void Start() override;
    void Update() override;

    void Songs(int id);
    void Setion();
    void animt(int id);
    void polCont(int tr);
    void LocasPanels(int id);
    // The language panel's close button: shuts the panel, keeping the language.
    void CloseLanguages();
    void PrivatePolicy();
    void TelegramUrl();
    void SaveExport();
    void SaveImport();

    static constexpr float kSaveRowHeight = 170;

private:
    void ChooseLanguage(int language);
    host::StoreKey m_local{"Local"};
};

}  // namespace game
