#include <algorithm>
#include <cmath>

#include "host/Button.h"
#include "host/FontCoverage.h"
#include "host/Handler.h"
#include "host/Image.h"
#include "host/InputField.h"
#include "host/Node.h"
#include "host/ScrollView.h"
#include "host/Slider.h"
#include "host/Text.h"

namespace host {

std::string BoundHandler::Label() const {
    std::string label;
    if (target) label = std::string(target->TypeName()) + ".";
    label += name + "(";
    for (size_t i = 0; i < args.size(); ++i) label += (i ? ", " : "") + args[i];
    return label + ")";
}

bool Button::CanPress() const { return enabled && interactable && node() && node()->activeInHierarchy(); }

bool Button::Click() {
    if (!CanPress()) return false;
    // A handler may rebind or hide this very button; call a copy of the list.
    auto handlers = onClick;
    for (auto& handler : handlers)
        if (handler.call) handler.call();
    return true;
}

bool Button::Refuse() {
    if (onRefused.empty() || !node() || !node()->activeInHierarchy()) return false;
    auto handlers = onRefused;
    for (auto& handler : handlers)
        if (handler.call) handler.call();
    return true;
}

double HoldRepeat::WaitAfter(int n) {
    double wait = kFirstWait;
    for (int i = 1; i < n && wait > kShortest; ++i) wait *= kFaster;
    return std::max(wait, kShortest);
}

void Slider::Settle(float, bool) {
    if (!fill) return;
    fill->filled = true;
    fill->fillAmount = Fraction();
}

bool Slider::SettlesWhileHidden() const { return fill && fill->node() && fill->node()->activeInHierarchy(); }

float Slider::Fraction() const {
    float range = maxValue - minValue;
    if (!(range > 0)) return value >= maxValue ? 1.0f : 0.0f;
    float t = (value - minValue) / range;
    if (std::isnan(t)) return 0;
    return std::clamp(t, 0.0f, 1.0f);
}

namespace {

// Length in bytes of the UTF-8 sequence starting with `lead`, or 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 0;
}

// The code point of one well-formed UTF-8 sequence.
char32_t Decode(std::string_view seq) {
    auto byte = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(seq[k])); };
    switch (seq.size()) {
    case 1:
        return byte(0);
    case 2:
        return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
    case 3:
        return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    default:
        return (byte(0) & 0x07) << 18 | (byte(1) & 0x3f) << 12 | (byte(2) & 0x3f) << 6 | (byte(3) & 0x3f);
    }
}

size_t CodePoints(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        size_t len = SequenceLength(static_cast<unsigned char>(s[i]));
        i += len ? len : 1;
        ++count;
    }
    return count;
}

// Byte offset of code point `index` in s (its size past the end).
size_t ByteOfCodePoint(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t seen = 0; i < s.size() && seen < index; ++seen) {
        size_t len = SequenceLength(static_cast<unsigned char>(s[i]));
        i += len ? len : 1;
    }
    return std::min(i, s.size());
}

}  // namespace

size_t InputField::CaretByte() const {
    size_t count = CodePoints(text);
    return ByteOfCodePoint(text, count - std::min(caretFromEnd, count));
}

void InputField::Type(std::string_view utf8) {
    size_t at = CaretByte();
    std::string accepted;
    size_t count = CodePoints(text);
    for (size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        size_t len = SequenceLength(lead);
        if (len == 0 || i + len > utf8.size()) {
            ++i;  // a broken byte never reaches the saved name
            continue;
        }
        bool continuationOk = true;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(utf8[i + k]) & 0xc0) != 0x80) continuationOk = false;
        if (!continuationOk || (len == 1 && (lead < 0x20 || lead == 0x7f))) {
            ++i;
            continue;
        }
        if (!FontHas(Decode(utf8.substr(i, len)))) {
            i += len;  // the font has no glyph for it: it would show as an empty box
            continue;
        }
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        accepted.append(utf8.substr(i, len));
        ++count;
        i += len;
    }
    caretFromEnd = std::min(caretFromEnd, CodePoints(text));
    text.insert(at, accepted);
}

void InputField::Backspace() {
    size_t at = CaretByte();
    if (at == 0) return;
    size_t i = at - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) --i;
    caretFromEnd = std::min(caretFromEnd, CodePoints(text));
    text.erase(i, at - i);
}

void InputField::MoveCaret(Move move) {
    size_t count = CodePoints(text);
    caretFromEnd = std::min(caretFromEnd, count);
    switch (move) {
    case Move::Left:
        if (caretFromEnd < count) ++caretFromEnd;
        break;
    case Move::Right:
        if (caretFromEnd > 0) --caretFromEnd;
        break;
    case Move::Home:
        caretFromEnd = count;
        break;
    case Move::End:
        caretFromEnd = 0;
        break;
    }
}

void InputField::SetText(std::string_view utf8) {
    text.clear();
    caretFromEnd = 0;
    Type(utf8);
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text;
    if (placeholderComponent) {
        placeholderComponent->text = placeholder;
        if (placeholderComponent->node()) placeholderComponent->node()->SetActive(text.empty());
    }
}

float ScrollView::ScrollRangeY() const {
    if (!content || !node()) return 0;
    // A viewport stretched between its parent's edges (a tall canvas) is as tall as laid out.
    const RectTransform& rt = node()->rect();
    const float height = rt.anchorMin.y != rt.anchorMax.y && node()->worldScale > 0
                             ? node()->worldRect.h / node()->worldScale
                             : rt.size.y;
    return std::max(0.0f, content->rect().size.y - height);
}

float ScrollView::ScrollRangeX() const {
    if (!content || !node()) return 0;
    return std::max(0.0f, content->rect().size.x - node()->rect().size.x);
}

// The content is anchored at the viewport's top-left: y = 0 shows its top (position 1), y = range
// its bottom (position 0); x = 0 its left edge (position 0), x = -range its right edge (position 1).
Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 1};
    float ry = ScrollRangeY(), rx = ScrollRangeX();
    float ny = ry > 0 ? 1.0f - content->localPosition().y / ry : 1.0f;
    float nx = rx > 0 ? -content->localPosition().x / rx : 0.0f;
    return {nx, ny};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    Vec3 p = content->localPosition();
    if (vertical) p.y = (1.0f - position.y) * ScrollRangeY();
    if (horizontal) p.x = -position.x * ScrollRangeX();
    content->SetLocalPosition(p);
    velocity = {};
}

namespace {

// The release speed is what the finger did over this last stretch of time.
constexpr double kVelocityWindow = 0.1;
// Faster flicks glide no further than this (canvas pixels a second).
constexpr float kMaxGlideSpeed = 4000;
// Below this a glide ends: half a canvas pixel a frame, too slow to follow.
constexpr float kStopSpeed = 60;

}  // namespace

void ScrollView::BeginDrag(Vec2 p, double time) {
    m_dragging = true;
    m_lastPoint = p;
    velocity = {};
    m_sampleCount = 0;
    Record(time);
}

void ScrollView::Record(double time) {
    if (!content) return;
    m_samples[m_nextSample] = {time, {content->localPosition().x, content->localPosition().y}};
    m_nextSample = (m_nextSample + 1) % std::size(m_samples);
    m_sampleCount = std::min(m_sampleCount + 1, std::size(m_samples));
}

void ScrollView::Drag(Vec2 p, double time) {
    if (!m_dragging || !content) return;
    float scale = node() && node()->worldScale > 0 ? node()->worldScale : 1.0f;
    Vec2 delta{(p.x - m_lastPoint.x) / scale, (p.y - m_lastPoint.y) / scale};
    m_lastPoint = p;
    // Canvas y grows downwards; dragging down pulls the content down, towards its top.
    Vec3 moved = content->localPosition();
    if (vertical) moved.y -= delta.y;
    if (horizontal) moved.x += delta.x;
    content->SetLocalPosition(moved);
    Record(time);
}

void ScrollView::EndDrag(double time) {
    if (!m_dragging) return;
    m_dragging = false;
    velocity = {};
    if (!content || m_sampleCount == 0) return;
    Record(time);
    // The oldest sample inside the window; a finger that rested longer than it leaves only the
    // release itself there, and no glide.
    const size_t n = std::size(m_samples);
    const Sample& last = m_samples[(m_nextSample + n - 1) % n];
    const Sample* from = nullptr;
    for (size_t k = 1; k < m_sampleCount; ++k) {
        const Sample& s = m_samples[(m_nextSample + n - 1 - k) % n];
        if (last.time - s.time > kVelocityWindow) break;
        from = &s;
    }
    if (!from || !(last.time - from->time > 0)) return;
    auto dt = static_cast<float>(last.time - from->time);
    velocity = {horizontal ? (last.position.x - from->position.x) / dt : 0,
                vertical ? (last.position.y - from->position.y) / dt : 0};
    velocity.x = std::clamp(velocity.x, -kMaxGlideSpeed, kMaxGlideSpeed);
    velocity.y = std::clamp(velocity.y, -kMaxGlideSpeed, kMaxGlideSpeed);
}

void ScrollView::Wheel(Vec2 pixels) {
    if (!content || m_dragging) return;
    velocity = {};
    Vec3 p = content->localPosition();
    if (vertical) p.y = std::clamp(p.y + pixels.y, 0.0f, ScrollRangeY());
    if (horizontal) p.x = std::clamp(p.x - pixels.x, -ScrollRangeX(), 0.0f);
    content->SetLocalPosition(p);
}

void ScrollView::Step(float dt) {
    if (!content || m_dragging || dt <= 0) return;
    auto settle = [&](float& pos, float& vel, float low, float high) {
        if (pos < low || pos > high) {
            float target = pos < low ? low : high;
            float k = elasticity > 0 ? std::min(1.0f, dt / elasticity) : 1.0f;
            pos += (target - pos) * k;
            vel = 0;
            if (std::fabs(target - pos) < 0.5f) pos = target;
            return;
        }
        if (!inertia) {
            vel = 0;
            return;
        }
        pos += vel * dt;
        // A glide stops at the end it reaches; only a finger pulls the content past it.
        if (pos < low || pos > high) {
            pos = std::clamp(pos, low, high);
            vel = 0;
        }
        vel *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(vel) < kStopSpeed) vel = 0;
    };
    // Settled on a copy: a still list is not laid out again.
    Vec3 p = content->localPosition();
    if (vertical) settle(p.y, velocity.y, 0, ScrollRangeY());
    if (horizontal) settle(p.x, velocity.x, -ScrollRangeX(), 0);
    content->SetLocalPosition(p);
}

}  // namespace host
