/*
 * Keeps a list of labels with their two wordings and hands each to the shared Texts writer every
 * frame.
 */
#include "shell/ShellTexts.h"

#include "core/GlobalLocal.h"
#include "core/Texts.h"
#include "host/Text.h"

namespace game {

void ShellTexts::VisitFields(host::FieldSink& sink) {
    sink.Field("Loc", host::MakeView(Loc));
    // Entry names carry their position, such as "Entries[0]", so adding one in the middle renames
    // those after it.
    for (size_t i = 0; i < Entries.size(); ++i)
        sink.Field("Entries[" + std::to_string(i) + "]", host::MakeView(Entries[i].label));
}
HOST_DEFINE_NO_HANDLERS(ShellTexts)

void ShellTexts::Add(host::Text* label, std::string ru, std::string en) {
    Entries.push_back({label, std::move(ru), std::move(en)});
}

void ShellTexts::Update() {
    const Texts texts(Loc);
    for (const Entry& entry : Entries) texts.Write(entry.label, entry.ru, entry.en);
}

}  // namespace game
