/*
 * Takes the appends the inline buffer cannot hold; after the first, m_size stays 0.
 */
#include "host/Key.h"

namespace host {

void Key::Spill(std::string_view text) {
    if (!m_spilled) {
        m_long.reserve(m_size + text.size());
        m_long.assign(m_inline, m_size);
        m_spilled = true;
        m_size = 0;
    }
    m_long.append(text);
}

}  // namespace host
