#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/AnimationClip.h"
#include "host/Component.h"

namespace host {

// Clips by name with a default one. Playing the clip that already plays leaves it running: several
// controllers ask for the same clip every frame while a condition holds.
class Animation final : public Component {
public:
    std::string_view TypeName() const override { return "Animation"; }

    std::vector<AnimationClip> clips;
    std::string defaultClip;
    bool playAutomatically = false;  // plays the default clip each time the node is shown

    AnimationClip& AddClip(AnimationClip clip);
    void Play();
    void Play(std::string_view clipName);
    void Stop();
    bool IsPlaying() const { return m_player.Playing(); }
    bool IsPlaying(std::string_view clipName) const;
    // The clip playing now, or null: what a controller that compares its own state needs.
    const AnimationClip* Current() const { return m_player.Clip(); }
    const AnimationClip* Find(std::string_view clipName) const;

    // The runtime advances the clip each frame while the node is shown.
    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override;
    bool SettlesWhileHidden() const override { return false; }
    void Advance(float dt);
    void OnShown();

private:
    bool m_wasShown = false;  // to notice the node being shown again
    ClipPlayer m_player;
};

}  // namespace host
