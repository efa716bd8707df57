#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class GlobalLocal;
class Navigation;

// The name colour screen: twelve previews of the player's name, each in its own colour, and the
// choice of one. It sits on the name colour screen, so its title goes into the shared header only
// while that screen is shown.
class ColorName final : public host::Behaviour {
public:
    HOST_REFLECTED(ColorName)

    std::vector<host::Text*> Name;
    host::Text* SelectName = nullptr;
    GlobalLocal* Loc = nullptr;
    Navigation* Nav = nullptr;

    void Update() override;
    // Ids 1..12 choose a colour and return to the profile; any other id does nothing.
    void ColorsName(int id);

    struct Choice {
        int id;
        std::string_view hex;  // six lower-case digits, saved as typed here
        size_t preview;        // which Name[] label shows it
    };
    // Odd ids fill the left column of previews (Name[0..5]), even ids the right (Name[6..11]).
    static constexpr std::array<Choice, 12> kChoices{{
        {1, "ffffff", 0},
        {2, "a2e4fe", 6},
        {3, "4ddba1", 1},
        {4, "ff9726", 7},
        {5, "f9775d", 2},
        {6, "f15638", 8},
        {7, "f9c907", 3},
        {8, "fecf89", 9},
        {9, "a8e132", 4},
        {10, "1aa6f5", 10},
        {11, "ff8afc", 5},
        {12, "ca5afe", 11},
    }};
};

}  // namespace game
