#pragma once

#include <string>
#include <vector>

#include "host/Behaviour.h"

namespace host {
class Node;
class Text;
}  // namespace host

namespace game {

class GlobalLocal;

// The profile's luck and statistics page: the player's luck against the odds (frayers and star
// powers found against the number the chances of their boxes made expected), the last openings
// with the chance of what each gave, and the statistics the eight totals leave out (time played,
// taps, boxes by source, coins and gems by source, power points that went to nobody). It sits on
// the page's node and only reads the save. The texts are composed when the page opens, when the
// language or the history changes, and once a second for the time played, not every frame.
class LuckScreen final : public host::Behaviour {
public:
    HOST_REFLECTED(LuckScreen)

    GlobalLocal* Loc = nullptr;
    host::Node* Page = nullptr;  // the page, hidden until opened
    host::Text* Title = nullptr;
    host::Text* Luck = nullptr;     // frayers found against expected, in colour
    host::Text* Stars = nullptr;    // star powers found against expected
    host::Text* Nobody = nullptr;   // gifts and points that went to nobody
    host::Text* Played = nullptr;   // time played and taps
    host::Text* Sources = nullptr;  // boxes by source
    host::Text* Coins = nullptr;    // coins by source
    host::Text* Gems = nullptr;     // gems by source
    host::Text* RecentTitle = nullptr;
    std::vector<host::Text*> Rows;  // the last openings, newest first

    void Open();
    void Close();
    void Update() override;

private:
    void Compose();
    int m_language = -1;
    int m_entries = -1;
    float m_played = -1;
};

}  // namespace game
