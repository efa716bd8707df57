#include "shell/Setings.h"

#include <array>

#include "core/GlobalLocal.h"
#include "host/Animation.h"
#include "host/AudioSource.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/PrefStore.h"

namespace game {

HOST_DEFINE_FIELDS(Setings, SongSfx, Song, Id, Audio, Ani, Bloc, LocButton, LocButtonSprit, PoliticContent, LocalPanel,
                   GlobasLocas, activ, activPolitic, activLocalPanel, PrivacyAddress, ChannelAddress, SaveRow, Window)
HOST_DEFINE_HANDLERS(Setings, Songs, Setion, animt, polCont, LocasPanels, CloseLanguages, PrivatePolicy, TelegramUrl,
                     SaveExport, SaveImport)

namespace {

template <class T>
T* At(const std::vector<T*>& list, size_t i) {
    // A short list gives null instead of an out-of-range read, so callers must be ready for null.
    return i < list.size() ? list[i] : nullptr;
}

void Show(host::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// One switch: its two state pictures and the volume of its source.
void ApplySwitch(int state, host::Node* on, host::Node* off, host::AudioSource* source) {
    Show(on, state == 0);
    Show(off, state == 1);
    if (source) source->volume = state == 0 ? 1.0f : 0.0f;
}

// Indexed by activ: closed, opening, open, closing. The order must follow those state numbers.
constexpr std::array<const char*, 4> kClips{"SetingsAnimationStation", "SetingsAnimation", "SetingsAnimationStation2",
                                            "SetingsAnimationClosed"};

}  // namespace

void Setings::Start() {
    Id.resize(2, 0);
    Id[0] = Store().ReadInt("Song");
    Id[1] = Store().ReadInt("SongSfx");
    // Where there is the save's row, the panel grows upwards to hold it at its foot (its closed
    // place above the screen stays clear of the screen).
    if (SaveRow && !SaveRow->activeSelf() && Sys().MovesSave()) {
        SaveRow->SetActive(true);
        if (Window) {
            Window->EditRect().size.y += kSaveRowHeight;
            Window->EditLocalPosition().y += kSaveRowHeight / 2;
        }
    }
}

void Setings::Update() {
    host::PrefStore& store = Store();
    Id.resize(2, 0);
    // A press past "off" wraps to "on". A saved value that is neither (a damaged save) wraps the
    // same way, so the switch never gets stuck showing neither state.
    if (Id[0] < 0 || Id[0] >= 2) {
        Id[0] = 0;
        store.WriteInt("Song", 0);
    }
    if (Id[1] < 0 || Id[1] >= 2) {
        Id[1] = 0;
        store.WriteInt("SongSfx", 0);
    }
    ApplySwitch(Id[0], At(SongSfx, 0), At(SongSfx, 1), At(Audio, 0));
    ApplySwitch(Id[1], At(Song, 0), At(Song, 1), At(Audio, 1));

    if (activ >= 0 && activ <= 3) {
        if (Ani) Ani->Play(kClips[static_cast<size_t>(activ)]);
        // The backdrop is the image's node: shown, it takes the taps that miss the panel.
        if (Bloc && activ <= 1) Show(Bloc->node(), activ == 1);
    }

    if (activPolitic == 0) Show(PoliticContent, false);
    if (activPolitic == 1) Show(PoliticContent, true);

    const int language = store.ReadInt(m_local.In(store));
    if (LocButtonSprit.size() >= 2 && (language == 1 || language == 2)) {
        const bool russian = language == 1;
        if (host::Image* ru = At(LocButton, 0)) ru->sprite = LocButtonSprit[russian ? 0 : 1];
        if (host::Image* en = At(LocButton, 1)) en->sprite = LocButtonSprit[russian ? 1 : 0];
    }
    Show(LocalPanel, activLocalPanel != 0);
}

void Setings::Songs(int id) {
    Id.resize(2, 0);
    // The raw sum is stored: pressing while off writes 2, and the next Update turns it into 0 and
    // saves that.
    if (id == 1) {
        Id[0] += 1;
        Store().WriteInt("Song", Id[0]);
    }
    if (id == 2) {
        Id[1] += 1;
        Store().WriteInt("SongSfx", Id[1]);
    }
}

void Setings::Setion() {
    // Presses during a slide, in states 1 and 3, are ignored, so a slide always runs to its end
    // before it can be reversed.
    if (activ == 0)
        activ = 1;
    else if (activ == 2)
        activ = 3;
}

void Setings::animt(int id) { activ = id; }

void Setings::polCont(int tr) {
    // The argument is the reverse of the state: 0 opens the panel, 1 closes it.
    if (tr == 0) activPolitic = 1;
    if (tr == 1) activPolitic = 0;
}

void Setings::LocasPanels(int id) {
    if (id == 0) activLocalPanel = 1;
    // Button ids and language numbers are crossed: id 2 picks language 1, Russian, and id 1 picks
    // language 2, English.
    if (id == 2) ChooseLanguage(1);
    if (id == 1) ChooseLanguage(2);
}

void Setings::CloseLanguages() { activLocalPanel = 0; }

void Setings::ChooseLanguage(int language) {
    activLocalPanel = 0;
    host::PrefStore& store = Store();
    store.WriteInt(m_local.In(store), language);
    if (GlobasLocas) GlobasLocas->GlobLoc = language;
}

void Setings::PrivatePolicy() {
    if (!PrivacyAddress.empty()) Sys().OpenUrl(PrivacyAddress);
}

void Setings::TelegramUrl() {
    if (!ChannelAddress.empty()) Sys().OpenUrl(ChannelAddress);
}

void Setings::SaveExport() { Sys().ExportSave(); }

void Setings::SaveImport() { Sys().ImportSave(); }

}  // namespace game
