#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/GlobalLocal.h"
#include "core/Widgets.h"

namespace game {

// What every text controller does with the language flag, said once: with `GlobLoc` 1 it writes
// the Russian text, with 2 the English one, and with any other value (or no GlobalLocal) nothing.
// Each controller keeps its own labels, texts and order:
//   const Texts texts(Loc);
//   if (!texts) return;
//   texts.Write(Box, "ОТКРЫТО ЯЩИКОВ", "OPEN FRAY BOX");
class Texts {
public:
    explicit Texts(int language) : m_language(language) {}
    explicit Texts(const GlobalLocal* loc) : Texts(loc ? loc->GlobLoc : 0) {}

    explicit operator bool() const { return m_language == 1 || m_language == 2; }
    bool Russian() const { return m_language == 1; }

    // Writes this language's text into the label; nothing without a language or a label.
    void Write(host::Text* label, std::string_view ru, std::string_view en) const {
        if (*this) widgets::SetText(label, Russian() ? ru : en);
    }

    // The same for a text made of parts, composed only when the label shows something else.
    void Join(host::Text* label, std::initializer_list<std::string_view> ru,
              std::initializer_list<std::string_view> en) const {
        if (*this) widgets::SetJoined(label, Russian() ? ru : en);
    }

private:
    int m_language;
};

}  // namespace game
