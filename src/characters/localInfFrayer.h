#pragma once

#include "host/Behaviour.h"

namespace game {

class GlobalLocal;
class InforFrayers;

// The words of the character detail view, on the view's node: the rank word, the two button
// captions, the tier label in the tier's colour, the two maximum indicators and the name, rewritten
// every frame in the language of GlobLoc.
class localInfFrayer final : public host::Behaviour {
public:
    HOST_REFLECTED(localInfFrayer)

    InforFrayers* Fray = nullptr;
    int Layen = 0;
    GlobalLocal* Loc = nullptr;

    void Update() override;
};

}  // namespace game
