#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace host {

template <class T>
concept KeyNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

template <class T>
concept KeyPart = KeyNumber<T> || std::same_as<T, char> || std::convertible_to<const T&, std::string_view>;

// A store key composed on the stack: Key("НачалВоин_", 10, "Lvl") is "НачалВоин_10Lvl".
// The game composes hundreds per frame, so the common case never touches the heap; a key too
// long for the inline buffer moves to a heap string instead of being cut short.
// The view it converts to lives only as long as the Key itself.
class Key {
public:
    static constexpr size_t kInlineCapacity = 160;

    Key() = default;
    // Hand-written so a copy moves only the bytes in use, never the untouched rest of the buffer.
    Key(const Key& other) { *this = other; }
    Key(Key&& other) noexcept { *this = std::move(other); }
    Key& operator=(const Key& other) {
        if (this != &other) CopyFrom(other, std::string(other.m_long));
        return *this;
    }
    Key& operator=(Key&& other) noexcept {
        if (this != &other) CopyFrom(other, std::move(other.m_long));
        return *this;
    }
    ~Key() = default;

    template <KeyPart... Parts>
    explicit Key(const Parts&... parts) {
        (Append(parts), ...);
    }

    Key& Append(std::string_view text) {
        if (!m_spilled && text.size() <= kInlineCapacity - m_size) {
            if (!text.empty()) std::memcpy(m_inline + m_size, text.data(), text.size());
            m_size += text.size();
        } else {
            Spill(text);
        }
        return *this;
    }

    Key& Append(char c) { return Append(std::string_view(&c, 1)); }

    template <KeyNumber N>
    Key& Append(N number) {
        char digits[24];  // any 64-bit integer with its sign
        auto result = std::to_chars(digits, digits + sizeof digits, number);
        return Append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
    }

    std::string_view View() const { return m_spilled ? std::string_view(m_long) : std::string_view(m_inline, m_size); }
    operator std::string_view() const { return View(); }

    size_t Size() const { return m_spilled ? m_long.size() : m_size; }
    bool IsInline() const { return !m_spilled; }

private:
    void Spill(std::string_view text);
    void CopyFrom(const Key& other, std::string&& longText) noexcept {
        m_size = other.m_size;
        m_spilled = other.m_spilled;
        if (m_size != 0) std::memcpy(m_inline, other.m_inline, m_size);
        m_long = std::move(longText);
    }

    char m_inline[kInlineCapacity];
    size_t m_size = 0;
    bool m_spilled = false;
    std::string m_long;
};

}  // namespace host
