#include "shell/MotionSwitch.h"

#include <string_view>

#include "core/GlobalLocal.h"
#include "host/Node.h"
#include "host/PrefStore.h"
#include "host/Text.h"

namespace game {

HOST_DEFINE_FIELDS(MotionSwitch, On, Off, Caption, OnCaption, OffCaption, Loc)
HOST_DEFINE_HANDLERS(MotionSwitch, Flip)

namespace {

void Write(host::Text* label, std::string_view text) {
    if (label && label->text != text) label->text.assign(text);
}

}  // namespace

void MotionSwitch::Update() {
    const bool reduced = m_choice.Reduced(Store());
    if (On) On->SetActive(reduced);
    if (Off) Off->SetActive(!reduced);
    if (!Loc || (Loc->GlobLoc != 1 && Loc->GlobLoc != 2)) return;
    const bool russian = Loc->GlobLoc == 1;
    Write(Caption, russian ? "МЕНЬШЕ ДВИЖЕНИЯ" : "REDUCED MOTION");
    Write(OnCaption, russian ? "Вкл." : "ON");
    Write(OffCaption, russian ? "Выкл." : "OFF");
}

void MotionSwitch::Flip() {
    // Anything but "on" (a damaged value too) counts as off, so a press always turns it on.
    Store().WriteInt(kReducedMotionKey, m_choice.Reduced(Store()) ? 0 : 1);
}

}  // namespace game
