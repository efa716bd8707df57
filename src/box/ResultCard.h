#pragma once

namespace host {
class Animation;
class Image;
class SpriteBank;
}  // namespace host

namespace game {

class FinOpetS;
class OpenBox;

namespace detail {

// The frame step the new character card and the star power card share; they differ only in the
// highest tier that has a frame (6 for new characters, 7 for star powers).
struct ResultCardParts {
    OpenBox* open;
    FinOpetS* fin;
    host::Animation* ani;
    host::Image* icon;
    host::Image* bg;
    float& rare;
};
void StepResultCard(const ResultCardParts& card, int highestFramedTier, host::SpriteBank& sprites);

}  // namespace detail
}  // namespace game
