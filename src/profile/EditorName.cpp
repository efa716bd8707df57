#include "profile/EditorName.h"

#include "core/GlobalLocal.h"
#include "core/SavedValues.h"
#include "core/Texts.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(EditorName, InFid, Nav, RoomText, Podt, NamText, Loc, But)
HOST_DEFINE_HANDLERS(EditorName, saveName)

void EditorName::Update() {
    const Texts texts(Loc);
    texts.Write(RoomText, "ИЗМЕНЕНИЕ ИМЕНИ", "CHANGE NAME");
    texts.Write(Podt, "ПОДТВЕРДИТЬ", "CONFIRM");
    texts.Write(NamText, "Введите новое имя", "Enter new name");
    if (InFid && NamText) InFid->placeholder = NamText->text;
    if (But) But->SetActive(InFid && !InFid->text.empty());
}

void EditorName::saveName() {
    if (!InFid) return;
    host::PrefStore& store = Store();
    // The field cuts what is typed at the limit; a text set into it some other way is cut here.
    store.WriteString("PlayerName", FirstCodePoints(InFid->text, kNameLimit));
    // Read afresh each time; the later name test comes first, so a first save lands on the menu.
    if (store.ReadFloat("StartGame") == 1.0f) {
        if (Nav) Nav->NavigationInt = kProfile;
    } else if (store.ReadFloat("StartGame") == 0.0f) {
        if (Nav) Nav->NavigationInt = kMainMenu;
        store.WriteFloat("StartGame", 1.0f);
    }
}

}  // namespace game
