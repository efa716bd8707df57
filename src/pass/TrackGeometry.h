#pragma once

#include "pass/PassTables.h"

// The season pass's track as the scene builds it and the controller's bar, shade and glides
// assume it, in content units from the track's top. The scroll offset is how far the content is
// scrolled up: 0 shows its top.
namespace game::pass {

inline constexpr float kTrackHeight = 21648;
// The filled bar runs down the track's middle from its top: kBarStart long at level 0, a cell step
// more a level, so it ends at the bottom edge of the reached cell; at the last level it stops a
// marker's height short, at the last cell's marker.
inline constexpr float kBarWidth = 34.37f;
inline constexpr float kBarStart = 636.69f;
inline constexpr float kMarkerSize = 120;
inline constexpr float BarLength(int level) {
    return level >= kMaxLevel ? kBarStart + kMaxLevel * kCellStep - kMarkerSize : kBarStart + level * kCellStep;
}
// The shade over the cells not reached yet: from the bottom of the track up to where the bar of a
// level still climbing ends, as wide as a cell's two halves side by side. At the last level only
// the strip below the last cell is left.
inline constexpr float kShadeWidth = 790.2f;
inline constexpr float ShadeHeight(int level) { return kTrackHeight - kBarStart - level * kCellStep; }

// A glide is stopped kStopAbove short of a level's steps, so the reached cell shows with the one
// before it; it aims kGlideAim from the level's steps, past that stop, so it arrives at speed
// rather than creeping in.
inline constexpr float kStopAbove = 100;
inline constexpr float kGlideAim = 300;
// A glide's speed, in world units (160 canvas pixels) a quarter second, is the distance left over
// kGlideDivisor: recomputed every frame, a glide closes about two thirds of its way each half second.
inline constexpr float kGlideDivisor = 312;
// The bottom indicator offers the season's featured reward, the character at this level.
inline constexpr int kFeaturedLevel = 60;

}  // namespace game::pass
