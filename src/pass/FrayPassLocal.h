#pragma once

#include <string>
#include <string_view>

#include "effects/Motion.h"
#include "host/Behaviour.h"

namespace host {
class Text;
}

namespace game {

class FrayPassPoint;
class GlobalLocal;

// Every text of the pass in the current language, rewritten each frame from GlobLoc (1 Russian,
// 2 English; any other value writes nothing). On a cell (StadFray false) it names the cell's two
// rewards, finding the cell and its captions in its first frame step; on the pass screen
// (StadFray true) it writes the season, its title and the panels' texts.
class FrayPassLocal final : public host::Behaviour {
public:
    HOST_REFLECTED(FrayPassLocal)

    GlobalLocal* Loc = nullptr;
    FrayPassPoint* PassBR = nullptr;
    host::Text* TxtNameFree = nullptr;
    host::Text* TxtNamePass = nullptr;
    host::Text* PanelNextLvlGem = nullptr;
    host::Text* PanelNextLvlGem1 = nullptr;
    host::Text* PanelByuFrayPass = nullptr;
    host::Text* PanelByuFrayPass1 = nullptr;
    host::Text* PanelByuFrayPass2 = nullptr;
    host::Text* PanelByuFray1Pass2 = nullptr;
    host::Text* LvlFrayPass = nullptr;
    host::Text* NameFrayPass = nullptr;
    host::Text* FreePass = nullptr;
    host::Text* FrayPassActiv = nullptr;
    host::Text* Warning = nullptr;
    host::Text* Warning1 = nullptr;
    host::Text* WarningBuy1 = nullptr;
    host::Text* WarningBuy2 = nullptr;
    bool StadFray = false;

    void Update() override;

    struct Words {
        std::string_view ru;
        std::string_view en;
    };
    // The title of a season 0..3 (a season outside the range reads as the nearest one).
    static Words SeasonTitle(int season);

private:
    // A cell's two captions as last composed, and what they were composed from.
    struct CellCaptions {
        struct Named {
            int free = 0, freeValue = 0, paid = 0, paidValue = 0, season = 0;
            bool russian = false;
            bool operator==(const Named&) const = default;
        };
        bool valid = false;
        Named named;
        bool hasFree = false, hasPaid = false;
        std::string free, paid;
    };
    static void Compose(CellCaptions& captions);

    void Cell(bool russian);
    void Screen(bool russian);

    CellCaptions m_captions;
};

// A decoration that turns slowly about its depth axis: spash 0 backwards, 1 forwards.
class SpashPassGold final : public host::Behaviour {
public:
    HOST_REFLECTED(SpashPassGold)

    int spash = 0;

    void Update() override;

private:
    MotionChoice m_choice;
};

}  // namespace game
