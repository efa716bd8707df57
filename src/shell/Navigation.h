#pragma once

#include <array>
#include <vector>

#include "host/Behaviour.h"
#include "host/PrefStore.h"

namespace host {
class Image;
class Node;
class Text;
struct Sprite;
}  // namespace host

namespace game {

class OpenBox;
class RewardTrofei;
class FrayPassStadion;

// Screen ids held in NavigationInt.
enum ScreenId : int {
    kMainMenu = 0,
    kCharacterList = 1,
    kProfile = 2,
    kIconChoice = 3,
    kCharacterDetail = 4,
    kNameEditor = 5,
    kBoxInfo = 6,
    kStore = 7,
    kNameColour = 8,
    kSeasonPass = 9,
};

// Decides every frame which screens of the shell are shown. Buttons and controllers change the
// screen by writing NavigationInt; the next frame step applies the whole column of that screen
// again, so anything else shown or hidden among these nodes is overridden a frame later. While a
// box or a reward is on screen the shell is hidden; while the logo plays everything is shown, so
// every screen's controllers run their start steps during the logo.
class Navigation final : public host::Behaviour {
public:
    HOST_REFLECTED(Navigation)

    host::Node* NaimenText = nullptr;
    host::Node* ScrollFrayers = nullptr;
    host::Node* ИнформацияВоина = nullptr;
    host::Node* ПоказательЗолота = nullptr;
    host::Node* ПоказательГемов = nullptr;
    host::Node* ПоказательЖетонов = nullptr;
    host::Node* ПоказательЗвездныйЖетонов = nullptr;
    host::Node* НачальноеМеню = nullptr;
    host::Node* Профиль = nullptr;
    host::Node* Icon = nullptr;
    host::Node* EditorName = nullptr;
    host::Node* КнопкаНазад = nullptr;
    host::Node* КнопкаДомой = nullptr;
    host::Node* ИнформацияЯщиков = nullptr;
    host::Node* Магазин = nullptr;
    host::Node* ColorName = nullptr;
    host::Node* Box1 = nullptr;
    host::Node* Box2 = nullptr;
    host::Node* Box3 = nullptr;
    host::Node* Box4 = nullptr;
    host::Node* PointObj = nullptr;
    host::Node* RewerPointObj = nullptr;
    host::Node* Setings = nullptr;
    host::Node* FrayPass = nullptr;
    host::Node* PanelBloc = nullptr;
    host::Text* NaimenNavigator = nullptr;
    int NavigationInt = 0;
    int BoxId = 1;
    OpenBox* OpBox = nullptr;
    RewardTrofei* Trof = nullptr;
    FrayPassStadion* FPStadion = nullptr;
    int Loading = 0;
    host::Image* Bg = nullptr;
    std::vector<const host::Sprite*> SpritBg;  // [0] normal, [1] season pass

    void Start() override;
    void Update() override;

    void NavigatinButton(int Cursor);
    void NavigationZad();
    void FrayPassStad();

    // Where back leads from screens 1..9.
    static constexpr std::array<int, 9> kBackTargets{0, 0, 2, 1, 2, 7, 0, 2, 0};

    // A box, a reward or a reward's panel is on screen and the shell is hidden under it.
    bool OverlayUp() const;

private:
    void ApplyScreen(int screen);
    std::array<host::Node*, 16> ShellNodes() const;
    host::StoreKey m_startGame{"StartGame"};
};

}  // namespace game
