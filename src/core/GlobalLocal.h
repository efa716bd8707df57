#pragma once

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace game {

class Game;
class Navigation;

// The language flag every text controller reads: 1 Russian, 2 English, saved as "Local". Chosen
// once from the system language while the key is absent; afterwards only the settings change it.
// It also writes the collection counter into the header while the character list is shown.
class GlobalLocal final : public host::Behaviour {
public:
    HOST_REFLECTED(GlobalLocal)

    Game* allFray = nullptr;
    Navigation* Navi = nullptr;
    int GlobLoc = 0;

    void Start() override;
    void Update() override;

    // Russian for Russian, Ukrainian and Belarusian systems; English for all others and for none.
    static int LanguageFor(std::string_view systemLanguage);

private:
    host::StoreKey m_local{"Local"};
};

}  // namespace game
