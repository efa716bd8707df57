#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/Behaviour.h"
#include "host/Bind.h"
#include "host/Button.h"
#include "host/Image.h"
#include "host/Math.h"
#include "host/Node.h"
#include "host/Runtime.h"
#include "host/Text.h"

// Small helpers the screen builders share, so each screen file reads as a layout, not as plumbing.
// Boxes are given as on a design sheet: from the parent's top-left corner, in canvas pixels, y down.
namespace game::scene {

namespace palette {
inline constexpr host::Color kPanel = host::Rgb(0x24357f);
inline constexpr host::Color kPanelBorder = host::Rgb(0x101a4a);
inline constexpr host::Color kCard = host::Rgb(0x2f44a0);
inline constexpr host::Color kPrimary = host::Rgb(0xffc928);
inline constexpr host::Color kPrimaryText = host::Rgb(0x3b2500);
inline constexpr host::Color kSecondary = host::Rgb(0x2fc8ff);
inline constexpr host::Color kInk = host::Rgb(0x0b1238);
inline constexpr host::Color kWhite{1, 1, 1, 1};
inline constexpr host::Color kCoins = host::Rgb(0xffd54a);
inline constexpr host::Color kGems = host::Rgb(0x3ef2b0);
inline constexpr host::Color kTokens = host::Rgb(0xff8a2b);
inline constexpr host::Color kStarTokens = host::Rgb(0xb88cff);
inline constexpr host::Color kTrophies = host::Rgb(0xffb400);
inline constexpr host::Color kDim{0.02f, 0.04f, 0.12f, 0.78f};
}  // namespace palette

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
};

// The sprites and clips of one build, looked up by name.
class Art {
public:
    explicit Art(host::Runtime& runtime) : m_runtime(runtime) {}
    const host::Sprite* Sprite(std::string_view name) const { return m_runtime.Sprites().Get(name); }
    const host::AudioClip* Clip(std::string_view name) const { return m_runtime.Sprites().Clip(name); }
    std::vector<const host::Sprite*> Sprites(std::initializer_list<std::string_view> names) const;
    host::Runtime& Runtime() const { return m_runtime; }

private:
    host::Runtime& m_runtime;
};

// Puts the node at a box within its parent (pivot at the box's centre, so pops scale in place).
host::Node& Place(host::Node& node, Box box);
host::Node& Child(host::Node& parent, std::string name, Box box);
// A child stretched over the whole parent, with an optional inset.
host::Node& Fill(host::Node& parent, std::string name, float inset = 0);
// Anchors a placed node at the vertical middle of its parent, `parentHeight` tall as built, at the
// same place. When the parent grows taller (a phone's taller screen), the node keeps to the middle
// of the space, while the rows anchored at the top and bottom keep to their edges: the extra
// height is shared out above and below it instead of opening in one gap.
host::Node& Middle(host::Node& node, float parentHeight);

host::Image& Panel(host::Node& node, host::Color color, float radius = 24, float border = 6,
                   host::Color borderColor = palette::kPanelBorder);
host::Image& Picture(host::Node& node, const host::Sprite* sprite, bool preserveAspect = true);

enum class Style { Heading, Body, Counter, Button, Small };
host::Text& Label(host::Node& node, std::string text, Style style, host::Align align = host::Align::Center,
                  host::Color color = palette::kWhite);

// A button on the node whose look is the node's image; handlers are called in order.
host::Button& Press(host::Node& node, std::vector<host::BoundHandler> handlers);

// A yellow (or cyan) action button with a caption, as a child box.
struct CaptionButton {
    host::Node* node;
    host::Button* button;
    host::Text* caption;
    host::Image* image;
};
CaptionButton ActionButton(host::Node& parent, std::string name, Box box, std::string caption,
                           std::vector<host::BoundHandler> handlers, bool secondary = false);

}  // namespace game::scene
