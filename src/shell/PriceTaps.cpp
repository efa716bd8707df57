/*
 * Shakes a price and plays a sound when the saved balance is too low for it. An entry is spread
 * over parallel lists that Add extends together, so one index picks its node, currency, price and
 * shake. Check passes a shortfall on to Refuse, which only arms a timer; Update runs it down and
 * moves the node.
 */
#include "shell/PriceTaps.h"

#include <cmath>

#include "host/AudioSource.h"
#include "host/Node.h"
#include "host/PrefStore.h"

namespace game {

HOST_DEFINE_FIELDS(PriceTaps, Prices, Currencies, Audio, Clip)
HOST_DEFINE_HANDLERS(PriceTaps, Check, Refuse)

int PriceTaps::Add(host::Node& node, std::string currency, const float* price, float amount) {
    Prices.push_back(&node);
    Currencies.push_back(std::move(currency));
    m_prices.push_back(price);
    m_amounts.push_back(amount);
    // The resting x is taken once, here, so the node must already stand at its place when it is
    // added.
    m_shakes.push_back({node.localPosition().x, 0});
    return static_cast<int>(Prices.size()) - 1;
}

void PriceTaps::Check(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_prices.size()) return;
    const auto i = static_cast<size_t>(index);
    const float price = m_prices[i] ? *m_prices[i] : m_amounts[i];
    if (i < Currencies.size() && Store().ReadFloat(Currencies[i]) < price) Refuse(index);
}

void PriceTaps::Refuse(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_shakes.size()) return;
    Shake& shake = m_shakes[static_cast<size_t>(index)];
    // A shake already running starts over from the same rest, never from a shaken place.
    shake.left = kShakeSeconds;
    if (Audio && Clip) Audio->PlayOneShot(Clip);
}

void PriceTaps::Update() {
    for (size_t i = 0; i < m_shakes.size() && i < Prices.size(); ++i) {
        Shake& shake = m_shakes[i];
        if (shake.left <= 0 || !Prices[i]) continue;
        shake.left -= DeltaTime();
        // Three swings that die away, then the price back at rest.
        const float t = 1 - std::fmax(shake.left, 0.0f) / kShakeSeconds;
        // With 0.33 s left, t is about 0.083 and the sine is at its first peak, so the swing is
        // 0.917 * 16, about 14.7.
        const float swing = shake.left > 0 ? std::sin(t * 6 * 3.14159265f) * (1 - t) * kShakePixels : 0;
        host::Vec3 p = Prices[i]->localPosition();
        p.x = shake.rest + swing;
        Prices[i]->SetLocalPosition(p);
    }
}

}  // namespace game
