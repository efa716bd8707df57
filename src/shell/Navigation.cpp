#include "shell/Navigation.h"

#include "box/OpenBox.h"
#include "core/Widgets.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "pass/FrayPassStadion.h"
#include "trophy/RewardTrofei.h"

namespace game {

using widgets::Show;

HOST_DEFINE_FIELDS(Navigation, NaimenText, ScrollFrayers, ИнформацияВоина, ПоказательЗолота, ПоказательГемов,
                   ПоказательЖетонов, ПоказательЗвездныйЖетонов, НачальноеМеню, Профиль, Icon, EditorName, КнопкаНазад,
                   КнопкаДомой, ИнформацияЯщиков, Магазин, ColorName, Box1, Box2, Box3, Box4, PointObj, RewerPointObj,
                   Setings, FrayPass, PanelBloc, NaimenNavigator, NavigationInt, BoxId, OpBox, Trof, FPStadion, Loading,
                   Bg, SpritBg)
HOST_DEFINE_HANDLERS(Navigation, NavigatinButton, NavigationZad, FrayPassStad)

namespace {

// One screen's column: shown, hidden, following "StartGame", or not touched.
enum Cell : char { H, V, S, X };

// Holding a member pointer rather than a node lets the table be constant: the live field is read
// each time a screen is applied.
struct Row {
    host::Node* Navigation::*node;
    std::array<Cell, 10> screens;  // ids 0..9
};

// Read downwards for one screen: column 6 shows NaimenText, КнопкаНазад and ИнформацияЯщиков and
// hides the other rows. The array size must equal the number of rows, since a spare row would hold
// a null member pointer that ApplyScreen would then dereference.
constexpr std::array<Row, 17> kColumns{{
    {&Navigation::NaimenText, {H, V, V, V, V, S, V, H, V, H}},
    {&Navigation::ScrollFrayers, {H, V, H, H, V, H, H, H, H, H}},
    {&Navigation::ИнформацияВоина, {H, H, H, H, V, H, H, H, H, H}},
    {&Navigation::ПоказательЗолота, {V, H, H, H, V, H, H, V, H, H}},
    {&Navigation::ПоказательГемов, {V, H, H, H, H, H, H, V, H, H}},
    {&Navigation::ПоказательЖетонов, {V, H, H, H, H, H, H, V, H, H}},
    {&Navigation::ПоказательЗвездныйЖетонов, {V, H, H, H, H, H, H, V, H, H}},
    {&Navigation::НачальноеМеню, {V, H, H, H, H, H, H, H, H, H}},
    {&Navigation::Профиль, {H, H, V, H, H, H, H, H, H, H}},
    {&Navigation::Icon, {H, H, H, V, H, H, H, H, H, H}},
    {&Navigation::EditorName, {H, H, H, H, H, V, H, H, H, H}},
    {&Navigation::КнопкаНазад, {H, V, V, V, V, S, V, V, V, V}},
    {&Navigation::КнопкаДомой, {H, V, V, V, V, S, H, H, V, H}},
    {&Navigation::ИнформацияЯщиков, {H, H, H, X, H, H, V, H, H, H}},
    {&Navigation::Магазин, {H, H, H, H, H, H, H, V, H, H}},
    {&Navigation::ColorName, {H, H, H, H, H, H, H, H, V, H}},
    {&Navigation::FrayPass, {H, H, H, H, H, H, H, H, H, V}},
}};

}  // namespace

std::array<host::Node*, 16> Navigation::ShellNodes() const {
    return {NaimenText,
            ScrollFrayers,
            ИнформацияВоина,
            ПоказательЗолота,
            ПоказательГемов,
            ПоказательЖетонов,
            ПоказательЗвездныйЖетонов,
            НачальноеМеню,
            Профиль,
            Icon,
            EditorName,
            КнопкаНазад,
            КнопкаДомой,
            ИнформацияЯщиков,
            Магазин,
            FrayPass};
}

void Navigation::Start() { Show(Setings, true); }

// Missing controllers and nodes count as not covering the shell, so a partly wired tree still
// shows its screens.
bool Navigation::OverlayUp() const {
    bool boxOpen = OpBox && OpBox->OpBox > 0;
    bool rewardRunning = Trof && Trof->Activ > 0;
    bool coinEvent = Trof && Trof->SobytieMani == 1;
    bool pointShown = PointObj && PointObj->activeSelf();
    bool rewerShown = RewerPointObj && RewerPointObj->activeSelf();
    return boxOpen || rewardRunning || pointShown || rewerShown || coinEvent;
}

void Navigation::Update() {
    const int box = OpBox ? OpBox->OpBox : 0;
    const float activ = Trof ? Trof->Activ : 0;
    const float sobytieMani = Trof ? Trof->SobytieMani : 0;

    // The season pass picture needs a second sprite and no box or reward running; otherwise sprite
    // 0 is used, also while the logo plays.
    if (Bg && !SpritBg.empty())
        Bg->sprite =
            (NavigationInt == kSeasonPass && activ == 0 && box == 0 && SpritBg.size() > 1) ? SpritBg[1] : SpritBg[0];

    const bool pointShown = PointObj && PointObj->activeSelf();
    const bool rewerShown = RewerPointObj && RewerPointObj->activeSelf();
    // Stricter than the negation of OverlayUp: these values must be exactly 0. With a SobytieMani
    // of 2, for example, neither pass runs and the nodes keep their last state.
    if (box == 0 && activ == 0 && !pointShown && !rewerShown && sobytieMani == 0 && Loading == 1)
        ApplyScreen(NavigationInt);

    if (OverlayUp())
        for (host::Node* node : ShellNodes()) Show(node, false);

    // Has to come last, so that it overrides any hiding done above until Logos sets Loading to 1.
    if (Loading == 0)
        for (host::Node* node : ShellNodes()) Show(node, true);

    if (PanelBloc) PanelBloc->SetActive(FPStadion && FPStadion->PanelBlocInt >= 1);
}

void Navigation::ApplyScreen(int screen) {
    if (screen < 0 || screen > 9) return;
    const size_t column = static_cast<size_t>(screen);
    const float startGame = Store().ReadFloat(m_startGame.In(Store()));

    auto apply = [&](host::Node* node, Cell cell) {
        switch (cell) {
        case H:
            Show(node, false);
            break;
        case V:
            Show(node, true);
            break;
        case S:
            // Only a saved name lets the player leave the name editor.
            if (startGame == 0.0f)
                Show(node, false);
            else if (startGame == 1.0f)
                Show(node, true);
            break;
        case X:
            break;
        }
    };
    for (const Row& row : kColumns) apply(this->*row.node, row.screens[column]);

    std::array<host::Node*, 4> boxes{Box1, Box2, Box3, Box4};
    if (screen == kBoxInfo) {
        if (BoxId >= 1 && BoxId <= 4) {
            host::Node* shown = boxes[static_cast<size_t>(BoxId - 1)];
            Show(shown, true);
            // World position (0, 1.55) in units of 160 canvas pixels from the canvas centre; the
            // box models hang directly under a full-canvas layer, so this is their local position.
            if (shown) shown->EditLocalPosition() = {0.0f, 1.55f * 160.0f, -5.93f};
        }
    } else {
        for (host::Node* b : boxes) Show(b, false);
    }

    if (screen == kMainMenu && FPStadion) {
        Show(FPStadion->WarbingObj, false);
        Show(FPStadion->PanelNextLvlObj, false);
        Show(FPStadion->PanelBuyFpObj, false);
    }
}

void Navigation::NavigatinButton(int Cursor) { NavigationInt = Cursor; }

void Navigation::NavigationZad() {
    // The table starts at screen 1, hence the minus one: from icon choice, 3, entry 2 gives 2, the
    // profile. The main menu has no way back and is left alone.
    if (NavigationInt >= 1 && NavigationInt <= 9) NavigationInt = kBackTargets[static_cast<size_t>(NavigationInt - 1)];
}

void Navigation::FrayPassStad() {
    if (FPStadion) FPStadion->ScrollBollDefault = true;
}

}  // namespace game
