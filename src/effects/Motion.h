#pragma once

#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Animation;
}

namespace game {

// The player's "reduced motion" choice in the settings, saved as 1 under this key (absent or 0:
// off). While it is on, decorative motion stands still: the background wave, the turning rays and
// glows, the hovering character. Nothing a rule computes depends on it.
inline constexpr std::string_view kReducedMotionKey = "ReducedMotion";

// Reads the choice through a handle resolved on first use, so a decoration asking every frame
// does not hash the key.
class MotionChoice {
public:
    bool Reduced(host::PrefStore& store) {
        if (m_store != &store) {
            m_store = &store;
            m_key = store.Resolve(kReducedMotionKey);
        }
        return store.ReadInt(m_key) == 1;
    }

private:
    const host::PrefStore* m_store = nullptr;
    host::PrefStore::Handle m_key;
};

// Holds the listed animations still while reduced motion is on (where they stand), and lets them
// play again once it is off.
class HoldStill final : public host::Behaviour {
public:
    HOST_REFLECTED(HoldStill)

    std::vector<host::Animation*> Animations;

    void Update() override;

private:
    MotionChoice m_choice;
    bool m_holding = false;
};

}  // namespace game
