#include "shell/ShellTexts.h"

#include "core/GlobalLocal.h"
#include "host/Text.h"

namespace game {

void ShellTexts::VisitFields(host::FieldSink& sink) {
    sink.Field("Loc", host::MakeView(Loc));
    for (size_t i = 0; i < Entries.size(); ++i)
        sink.Field("Entries[" + std::to_string(i) + "]", host::MakeView(Entries[i].label));
}
HOST_DEFINE_NO_HANDLERS(ShellTexts)

void ShellTexts::Add(host::Text* label, std::string ru, std::string en) {
    Entries.push_back({label, std::move(ru), std::move(en)});
}

void ShellTexts::Update() {
    if (!Loc) return;
    const int language = Loc->GlobLoc;
    if (language != 1 && language != 2) return;
    for (Entry& entry : Entries)
        if (entry.label) entry.label->text = language == 1 ? entry.ru : entry.en;
}

}  // namespace game
