#include "profile/ProfilStation.h"

#include "host/NumberFormat.h"
#include "host/PrefStore.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(ProfilStation, StatiProgresText, StatiProgres)
HOST_DEFINE_NO_HANDLERS(ProfilStation)

void ProfilStation::Start() {
    if (StatiProgres.size() < 8) StatiProgres.resize(8, 0.0f);
    for (size_t i = 0; i < 8; ++i) StatiProgres[i] = Store().ReadFloat(host::Key("Statistika_", i + 1));
}

void ProfilStation::Update() {
    if (StatiProgres.size() < 8) StatiProgres.resize(8, 0.0f);
    for (size_t i = 0; i < 8; ++i) {
        Store().WriteFloat(host::Key("Statistika_", i + 1), StatiProgres[i]);
        if (i < StatiProgresText.size() && StatiProgresText[i])
            StatiProgresText[i]->text = host::FormatGeneral(StatiProgres[i]);
    }
}

}  // namespace game
