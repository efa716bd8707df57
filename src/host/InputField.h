#pragma once

#include <string>

#include "host/Component.h"

namespace host {

class Button;
class Text;

// A text box the player types into. The platform routes keyboard text to the focused field; the
// character limit counts characters (code points), not bytes, so a Cyrillic name gets its full length.
class InputField final : public Component {
public:
    std::string_view TypeName() const override { return "InputField"; }

    std::string text;
    int characterLimit = 0;  // 0 = no limit
    std::string placeholder;
    Text* textComponent = nullptr;
    Text* placeholderComponent = nullptr;
    bool focused = false;
    // What Enter presses while the field has the focus (through the hit test, as a tap would).
    Button* submit = nullptr;
    // The caret, in characters before the end: 0 is after the last one, so a text that a
    // controller rewrites keeps its caret at the end.
    size_t caretFromEnd = 0;

    // Inserts typed or pasted text at the caret, cut at the limit; control characters and
    // characters the game's font has no glyph for (FontHas) are dropped.
    void Type(std::string_view utf8);
    // Deletes the character before the caret.
    void Backspace();
    enum class Move { Left, Right, Home, End };
    void MoveCaret(Move move);
    // The caret as a byte offset into `text`.
    size_t CaretByte() const;
    // Replaces the whole text, as the driver's `type` does; same limit and filtering.
    void SetText(std::string_view utf8);
    // Keeps the shown label in step with the text; called by the runtime after the frame steps.
    void Refresh();

    bool Settles() const override { return true; }
    void Settle(float, bool) override { Refresh(); }
};

}  // namespace host
