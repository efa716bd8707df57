#pragma once

#include <string>

#include "host/Component.h"

namespace host {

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

    // Appends typed text, cut at the limit; control characters are dropped.
    void Type(std::string_view utf8);
    void Backspace();
    // Replaces the whole text, as the driver's `type` does; same limit and filtering.
    void SetText(std::string_view utf8);
    // Keeps the shown label in step with the text; called by the runtime after the frame steps.
    void Refresh();

    bool Settles() const override { return true; }
    void Settle(float, bool) override { Refresh(); }
};

}  // namespace host
