#pragma once

#include <string>

#include "box/Helpers.h"
#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace host {
class AudioSource;
class Text;
struct AudioClip;
}  // namespace host

namespace game {

class AdRewards;
class Game;
class OpenBox;
class ProfilStation;

// One offer tile of the shop; its kind (Tips) and price are fixed in the tree. Buying checks the
// price against one currency, takes it, records the purchase in the statistics and either credits
// a currency or starts a box opening. The tile marked AdBool also pays the finished rewarded
// advertisements, whichever tile asked for them.
//
// The main screen reloads the currencies from the store every frame, so a purchase saves its keys
// in the same step in which it changes the fields.
class Store final : public host::Behaviour {
public:
    HOST_REFLECTED(Store)

    Game* Games = nullptr;
    OpenBox* OpBox = nullptr;
    ProfilStation* Statis = nullptr;
    host::Text* NameGroop = nullptr;
    host::Text* Name = nullptr;
    bool ActovPrice = false;
    host::Text* priceText = nullptr;
    float price = 0;
    bool ActovAll = false;
    host::Text* AllText = nullptr;
    float All = 0;  // gem pack: gems received; advertisement tile: slot 1..3
    bool ActovKupon = false;
    host::Text* KuponText = nullptr;
    float Kupon = 0;  // bonus percentage of a gem pack; 0 = no bonus label
    float Tips = 0;   // 1 box, 2 big box, 3 star token, 4 mega box, 5 gem pack, 6 advertisement
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clicps = nullptr;
    bool AdBool = false;
    AdRewards* ScriptsAd = nullptr;

    void Update() override;

    // The tile's buy button; Clip names the sound bound to the button.
    void RefordActiv(std::string Clip);

private:
    void StartOpening(int kind, int taps);

    host::ShownText m_priceText, m_allText;
};

}  // namespace game
