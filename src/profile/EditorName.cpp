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
    if (But) But->SetActive(InFid && !Trimmed(InFid->text).empty());
}

namespace {

// The length of the space character (the font's spaces, the no-break and zero-width ones among
// them) that `s` starts with at byte `i`, or 0.
size_t SpaceAt(std::string_view s, size_t i) {
    static constexpr std::string_view kSpaces[] = {
        " ",      "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
        "\u2007", "\u2008", "\u2009", "\u200a", "\u200b", "\u202f", "\u205f", "\u3000", "\ufeff",
    };
    for (std::string_view space : kSpaces)
        if (s.substr(i, space.size()) == space) return space.size();
    return 0;
}

}  // namespace

std::string EditorName::Trimmed(std::string_view typed) {
    size_t begin = 0;
    while (size_t n = SpaceAt(typed, begin)) begin += n;
    size_t end = begin;
    // The end of the last character that is not a space.
    for (size_t i = begin; i < typed.size();) {
        if (size_t n = SpaceAt(typed, i)) {
            i += n;
            continue;
        }
        ++i;
        while (i < typed.size() && (static_cast<unsigned char>(typed[i]) & 0xc0) == 0x80) ++i;
        end = i;
    }
    return std::string(typed.substr(begin, end - begin));
}

void EditorName::saveName() {
    if (!InFid) return;
    const std::string name = Trimmed(InFid->text);
    if (name.empty()) return;
    host::PrefStore& store = Store();
    // The field cuts what is typed at the limit; a text set into it some other way is cut here.
    store.WriteString("PlayerName", FirstCodePoints(name, kNameLimit));
    // Read afresh each time; the later name test comes first, so a first save lands on the menu.
    if (store.ReadFloat("StartGame") == 1.0f) {
        if (Nav) Nav->NavigationInt = kProfile;
    } else if (store.ReadFloat("StartGame") == 0.0f) {
        if (Nav) Nav->NavigationInt = kMainMenu;
        store.WriteFloat("StartGame", 1.0f);
    }
}

}  // namespace game
