#pragma once

#include <string>
#include <string_view>

#include "host/Behaviour.h"

namespace host {
class InputField;
class Node;
class Text;
}  // namespace host

namespace game {

class GlobalLocal;
class Navigation;

// The name editor: the first screen of a new installation and, later, reached from the profile.
// The confirm button shows only while something other than spaces is typed, so an empty name is
// never saved; the spaces at either end are left out of the saved name.
class EditorName final : public host::Behaviour {
public:
    HOST_REFLECTED(EditorName)

    host::InputField* InFid = nullptr;
    Navigation* Nav = nullptr;
    host::Text* RoomText = nullptr;
    host::Text* Podt = nullptr;
    host::Text* NamText = nullptr;
    GlobalLocal* Loc = nullptr;
    host::Node* But = nullptr;

    void Update() override;
    void saveName();

    // The name as saved: without the spaces at either end; empty for a name of only spaces,
    // which cannot be confirmed.
    static std::string Trimmed(std::string_view typed);

    // Long enough for a proud nickname, short enough for the main screen's name line.
    static constexpr int kNameLimit = 16;
};

}  // namespace game
