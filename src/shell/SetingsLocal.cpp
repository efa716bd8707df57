/*
 * Fills the settings labels from one of two constant word tables, picked in each Update by the
 * language flag. Fixed labels go through remembered slots handed out in call order. The policy
 * pointer also depends on PolicyAddress, so it is compared with its parts instead and rebuilt only
 * when it differs. UrlFanPolitic picks its address by the same flag.
 */
#include "shell/SetingsLocal.h"

#include <array>
#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/GlobalLocal.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(SetingsLocal, glob, Song, Locas, FanPoli, Run, Name, Infor, LocPrub, politic, TelegaError,
                   PolicyAddress)
HOST_DEFINE_HANDLERS(SetingsLocal, UrlFanPolitic)

namespace {

// Both tables fill these fields by position, so a new field needs its string at the same place in
// each; two strings swapped would still compile and land on the wrong labels. The views point at
// literals, which live for the whole run.
struct Words {
    std::array<std::string_view, 6> song;
    std::string_view locas, fanPoli, run, name, disclaimer, pointer, locPrub, politic, telegaError;
    std::string_view shippedPage;  // how the pointer names a page shipped with the game
};

// Fray Boxes is its own work: the disclaimer names its own makers, twice, as the one party behind it.
constexpr Words kRussian{
    {"МУЗЫКА", "ЗВУКОВЫЕ ЭФФЕКТЫ", "Вкл.", "Выкл.", "Вкл.", "Выкл."},
    "ЯЗЫК",
    "ПОЛИТИКА КОНТЕНТА",
    "Перейти",
    "Политика контента",
    "Fray Boxes — самостоятельная игра команды Fray Boxes: она не связана ни с какой другой компанией, никем "
    "другим не одобрена, не спонсируется и не утверждена, и отвечает за неё только команда Fray Boxes.",
    "Что можно делать с картинками, видео и рассказами об игре, написано в политике контента Fray Boxes: ",
    "ЯЗЫК",
    "Политика конфиденциальности",
    "Нашли ошибку? СООБЩИТЕ О НЕЙ!!",
    "страница «Политика контента» (кнопка «Перейти»)",
};

constexpr Words kEnglish{
    {"MUSIC", "SOUND EFFECTS", "ON", "OFF", "ON", "OFF"},
    "LANGUAGE",
    "CONTENT POLICY",
    "Over go",
    "Content policy",
    "Fray Boxes is an independent game by the Fray Boxes team: it is not affiliated with, endorsed, sponsored or "
    "specifically approved by any other company, and only the Fray Boxes team is responsible for it.",
    "What you may make with the game's pictures, videos and stories is in the Fray Boxes content policy: ",
    "LANGUAGE",
    "Privacy policy",
    "Found an error? PLEASE REPORT IT!!",
    "the “Content policy” page (the “Over go” button)",
};

// Whether the text is the parts one after another, without composing them.
bool IsJoined(std::string_view text, std::initializer_list<std::string_view> parts) {
    // Each matching part is cut off the front, so "ab" is joined from "a" and "b", while "abc"
    // leaves "c" and is not. A text shorter than the part fails the comparison, so the cut never
    // passes its end.
    for (std::string_view part : parts) {
        if (text.substr(0, part.size()) != part) return false;
        text.remove_prefix(part.size());
    }
    return text.empty();
}

template <class T>
T* At(const std::vector<T*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

}  // namespace

void SetingsLocal::Update() {
    // Any other flag value leaves the labels as they are.
    if (!glob || (glob->GlobLoc != 1 && glob->GlobLoc != 2)) return;
    const bool russian = glob->GlobLoc == 1;
    const Words& w = russian ? kRussian : kEnglish;
    const auto language = static_cast<uint64_t>(glob->GlobLoc);
    size_t slot = 0;
    auto write = [&](host::Text* label, std::string_view text) {
        // A null label takes its slot too, so a missing one does not shift those after it. The
        // calls below use 6 + 4 + 1 + 3 = 14 slots; another write needs a larger m_shown.
        assert(slot < m_shown.size() && "a fixed label without its slot");
        m_shown[slot++].Show(label, language, [text] { return text; });
    };
    for (size_t i = 0; i < w.song.size(); ++i) write(At(Song, i), w.song[i]);
    write(Locas, w.locas);
    write(FanPoli, w.fanPoli);
    write(Run, w.run);
    write(Name, w.name);
    write(At(Infor, 0), w.disclaimer);
    const size_t page = russian ? 0 : 1;
    // A list too short for the language gives an empty address, and the pointer then ends in an
    // empty colour pair.
    std::string_view address = page < PolicyAddress.size() ? std::string_view(PolicyAddress[page]) : "";
    // A page shipped with the game has a path only the game knows; the player is told its name.
    if (!address.empty() && address.find("://") == std::string_view::npos) address = w.shippedPage;
    host::Text* pointer = At(Infor, 1);
    if (pointer && !IsJoined(pointer->text, {w.pointer, "<COLOR=#86a6e3>", address, "</COLOR>"}))
        pointer->text = std::string(w.pointer) + "<COLOR=#86a6e3>" + std::string(address) + "</COLOR>";
    write(LocPrub, w.locPrub);
    write(politic, w.politic);
    write(TelegaError, w.telegaError);
}

void SetingsLocal::UrlFanPolitic() {
    if (!glob || (glob->GlobLoc != 1 && glob->GlobLoc != 2)) return;
    const size_t page = glob->GlobLoc == 1 ? 0 : 1;
    // Opens the stored address itself, also where the pointer shows a shipped page's name in its
    // place.
    if (page < PolicyAddress.size() && !PolicyAddress[page].empty()) Sys().OpenUrl(PolicyAddress[page]);
}

}  // namespace game
