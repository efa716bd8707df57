#pragma once

#include <string>

#include "host/Behaviour.h"
#include "host/ShownText.h"

namespace game {

class FrayersID;
class GlobalLocal;

// The words of one character card, on the card's node after the card itself: the rank word, the
// maximum-level text, the unlock hint, the power point counter and the name, in the language of
// GlobLoc (1 Russian, 2 English; any other value writes nothing), each written again only when the
// language or what it says changes.
class localFray final : public host::Behaviour {
public:
    HOST_REFLECTED(localFray)

    FrayersID* Fray = nullptr;
    int Layen = 0;
    GlobalLocal* Loc = nullptr;

    void Update() override;

    // The hint's best-fit maximum per language; the hint's node is scaled so that these sizes
    // read on the card.
    static constexpr float kHintSizeRu = 13;
    static constexpr float kHintSizeEn = 15;

private:
    int m_hintFor = -1;
    std::string m_hint;
    host::ShownText m_rank, m_maxLevel, m_hintShown, m_upgrade, m_counter, m_name;
};

}  // namespace game
