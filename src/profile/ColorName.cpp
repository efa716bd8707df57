/*
 * Shows the saved player name in each preview label, wrapped in that preview's colour tag, and
 * saves the colour that is picked. Both methods walk kChoices, so a preview and its button cannot
 * disagree about a colour.
 */
#include "profile/ColorName.h"

#include <string>

#include "core/GlobalLocal.h"
#include "host/PrefStore.h"
#include "host/Text.h"
#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(ColorName, Name, SelectName, Loc, Nav)
HOST_DEFINE_HANDLERS(ColorName, ColorsName)

void ColorName::Update() {
    const std::string& name = Store().ReadString("PlayerName");
    for (const Choice& choice : kChoices) {
        if (choice.preview >= Name.size() || !Name[choice.preview]) continue;
        std::string text = "<COLOR=#";
        text.append(choice.hex).append(">").append(name).append("</COLOR>");
        Name[choice.preview]->text = std::move(text);
    }
    if (!Loc || !SelectName) return;
    if (Loc->GlobLoc == 1) SelectName->text = "ЦВЕТ ИМЕНИ";
    if (Loc->GlobLoc == 2) SelectName->text = "COLOR NAME";
}

void ColorName::ColorsName(int id) {
    for (const Choice& choice : kChoices) {
        if (choice.id != id) continue;
        // Stored without the '#', which ProfilStation adds when it builds the name's colour tag.
        Store().WriteString("ColorName", choice.hex);
        if (Nav) Nav->NavigationInt = kProfile;
        return;
    }
}

}  // namespace game
