#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/Bits.h"
#include "host/Text.h"

namespace host {

// What a label was last composed from, so a controller that shows the same value every frame
// composes and compares its text only when the value changes:
//   m_coins.Show(CoinsTxt, coins, host::FormatGeneral);
// The owner is the label's only writer: a debug build checks, on every frame the work is skipped,
// that the label still holds what was written, so a second writer is caught by the tests.
class ShownText {
public:
    // Writes make() into the label unless these inputs are the ones it was last made from.
    template <class Make>
    void Show(Text* label, uint64_t inputs, Make&& make) {
        if (!label) return;
        if (m_label == label && m_inputs == inputs) {
            assert(label->text == m_written && "a label cached by its owner was written by someone else");
            return;
        }
        Write(label, make());
        m_label = label;
        m_inputs = inputs;
#ifndef NDEBUG
        m_written = label->text;
#endif
    }

    // A number shown with a format of its own (FormatGeneral, FormatRate...).
    void Show(Text* label, float value, std::string (*format)(float)) {
        Show(label, FloatBits(value), [&] { return format(value); });
    }

    // Composed again on the next Show whatever its inputs.
    void Forget() { m_label = nullptr; }

private:
    static void Write(Text* label, std::string_view text) {
        if (label->text != text) label->text.assign(text);
    }

    const Text* m_label = nullptr;
    uint64_t m_inputs = 0;
#ifndef NDEBUG
    std::string m_written;
#endif
};

}  // namespace host
