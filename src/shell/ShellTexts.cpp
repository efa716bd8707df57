/*
 * Writes captions in the language of Loc and remembers how many entries from the front are done.
 * Add only appends, so Update has just the new tail to write, until a language change sets the
 * count back to 0.
 */
#include "shell/ShellTexts.h"

#include <cassert>

#include "core/GlobalLocal.h"
#include "core/Texts.h"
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
    const Texts texts(Loc);
    const int language = Loc ? Loc->GlobLoc : 0;
    // A null Loc counts as language 0, so setting one whose flag is 1 or 2 writes the whole list
    // again.
    if (language != m_language) m_written = 0;
#ifndef NDEBUG
    for (size_t i = 0; i < m_written && i < Entries.size(); ++i) {
        const Entry& entry = Entries[i];
        if (texts && entry.label)
            assert(entry.label->text == (texts.Russian() ? entry.ru : entry.en) && "a shell caption written elsewhere");
    }
#endif
    for (size_t i = m_written; i < Entries.size(); ++i) texts.Write(Entries[i].label, Entries[i].ru, Entries[i].en);
    m_language = language;
    m_written = Entries.size();
}

}  // namespace game
