#include "effects/SpawnSmill.h"

#include "effects/World.h"
#include "host/Node.h"

namespace game {

// The release points are 2-D points, which the field views have no kind for; the two node
// references are listed.
HOST_DEFINE_FIELDS(SpawnSmill, Smill, SmillRoditell)
HOST_DEFINE_NO_HANDLERS(SpawnSmill)

namespace {
constexpr float kWaveSeconds = 11;
constexpr size_t kWaveSize = 12;
}  // namespace

void SpawnSmill::Start() { StartRoutine(SpawnSmills()); }

host::Routine SpawnSmill::SpawnSmills() {
    for (;;) {
        co_await host::Wait(kWaveSeconds);
        Release();
    }
}

void SpawnSmill::Release() {
    // With reduced motion the waves already out stand still and no new one leaves; the release
    // keeps its beat.
    if (!Smill || !SmillRoditell || m_choice.Reduced(Store())) return;
    for (size_t k = 0; k < kWaveSize && k < PositionSmil.size(); ++k) {
        host::Node& copy = Smill->CopyUnder(*SmillRoditell);
        // The template waits hidden so that it never drifts off itself; each copy is shown.
        copy.SetActive(true);
        copy.rotation = 0;
        copy.EditLocalPosition().z = 0;
        effects::PlaceAtWorld(copy, PositionSmil[k]);
    }
}

}  // namespace game
