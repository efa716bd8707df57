#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class AudioSource;
class Node;
struct AudioClip;
}  // namespace host

namespace game {

// The game's "no" to a tap on a price the player cannot pay: the price shakes and the can't-afford
// sound plays. Each price is an entry: the node that shakes, the saved currency it is paid with and
// the price, read from the controller that owns it (a tile's price, a rank's) or fixed.
//
// `Check(i)` is bound before the purchase on a price button that stays pressable (the store's
// pills, the pass's buttons): it judges the saved currency before the purchase handler runs, as
// that handler will. `Refuse(i)` is bound as the refusal of a button that the game makes
// unpressable while the player cannot pay (the character detail's), which a tap still reaches.
// Neither changes what the purchase does.
class PriceTaps final : public host::Behaviour {
public:
    HOST_REFLECTED(PriceTaps)

    std::vector<host::Node*> Prices;
    std::vector<std::string> Currencies;
    host::AudioSource* Audio = nullptr;
    const host::AudioClip* Clip = nullptr;

    // Adds a price; `price` points at the owner's field (it must live as long as the tree) or is
    // null for a fixed `amount`. Returns its index for the handlers.
    int Add(host::Node& node, std::string currency, const float* price, float amount = 0);

    void Update() override;
    void Check(int index);
    void Refuse(int index);

    static constexpr float kShakeSeconds = 0.36f;
    static constexpr float kShakePixels = 16;

private:
    struct Shake {
        float rest = 0;
        float left = 0;
    };
    std::vector<const float*> m_prices;
    std::vector<float> m_amounts;
    std::vector<Shake> m_shakes;
};

}  // namespace game
