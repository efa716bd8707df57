#pragma once

#include <vector>

#include "core/Roster.h"
#include "host/Behaviour.h"

namespace host {
class Node;
}

namespace game {

class Navigation;

// Restores the character list: the cards hide list entries by unlock state while the list is
// shown, and on every other screen but the detail view this shows all 41 again, so each visit of
// the list starts from a full list. It sits on the never-hidden system node; an entry the tree
// does not provide stays null and is skipped.
class TrueFrays final : public host::Behaviour {
public:
    HOST_REFLECTED(TrueFrays)

    std::vector<host::Node*> Fray = std::vector<host::Node*>(kRosterSize, nullptr);
    Navigation* Nav = nullptr;

    void Update() override;
};

}  // namespace game
