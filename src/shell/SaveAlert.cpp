/*
 * Shows the platform's save notices one at a time, driven by a serial number and a countdown.
 * Update picks up a new serial, restarts the countdown, then derives the panel's visibility and
 * text from the stored notice. Close only ends the countdown, so the panel disappears at the next
 * Update. Notice and Seen survive the closing, which keeps the same post from appearing again.
 */
#include "shell/SaveAlert.h"

#include "core/GlobalLocal.h"
#include "host/Node.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(SaveAlert, Panel, AlertTxt, Loc, Lang, Left, Seen, Notice)
HOST_DEFINE_HANDLERS(SaveAlert, Close)

namespace {

struct Texts {
    host::SaveNotice notice;
    const char* ru;
    const char* en;
};

constexpr Texts kTexts[] = {
    {host::SaveNotice::Restored, "Сохранение было повреждено. Мы вернули последнюю целую копию.",
     "Your save was damaged. The last good copy has been restored."},
    {host::SaveNotice::StartedFresh,
     "Сохранение было повреждено, целой копии не нашлось. Файл отложен в сторону, начата новая игра.",
     "Your save was damaged and no good copy was left. The file has been kept aside and a new game has started."},
    {host::SaveNotice::NotLoaded, "Не удалось открыть сохранение. Эта игра сохраняться не будет, файл не тронут.",
     "Your save could not be opened. This game will not be saved, and the file is left untouched."},
    {host::SaveNotice::CannotSave,
     "Сейчас не получается сохранить прогресс. Играйте дальше: всё сохранится, как только будет можно.",
     "Progress cannot be saved right now. Keep playing: everything is saved as soon as it can be."},
    {host::SaveNotice::InUse, "Это сохранение уже открыто в другом окне игры. Закройте это окно и играйте в том.",
     "This save is already open in another window of the game. Close this window and play in that one."},
};

}  // namespace

// Any language other than 1 gives English; Update filters out unknown languages before calling.
const char* SaveAlert::TextFor(host::SaveNotice notice, int language) {
    for (const Texts& texts : kTexts) {
        if (texts.notice == notice) return language == 1 ? texts.ru : texts.en;
    }
    return "";
}

void SaveAlert::Update() {
    // The serial is compared, not the kind, so a repeated notice of the same kind shows again for
    // the full time. Seen starts at 0, so a serial of 0 counts as already seen.
    if (const host::SaveStatus* status = SaveState(); status && static_cast<int>(status->serial) != Seen) {
        Seen = static_cast<int>(status->serial);
        Notice = static_cast<int>(status->notice);
        Left = kShowSeconds;
    }
    const auto notice = static_cast<host::SaveNotice>(Notice);
    const bool kept = notice == host::SaveNotice::InUse;  // nothing else to show in that window
    // The countdown may end slightly below zero, so the test that follows is for above zero, not
    // for an exact value.
    if (!kept && Left > 0) Left -= DeltaTime();
    const bool show = notice != host::SaveNotice::None && (kept || Left > 0);
    if (Panel && Panel->activeSelf() != show) Panel->SetActive(show);
    const int language = Loc ? Loc->GlobLoc : Lang;
    // With an unknown language the panel still appears, keeping whatever text the label already
    // holds.
    if (show && AlertTxt && (language == 1 || language == 2)) AlertTxt->text = TextFor(notice, language);
}

void SaveAlert::Close() {
    if (static_cast<host::SaveNotice>(Notice) != host::SaveNotice::InUse) Left = 0;
}

}  // namespace game
