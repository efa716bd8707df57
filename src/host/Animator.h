#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/AnimationClip.h"
#include "host/Component.h"

namespace host {

// A small state machine of clips with float parameters. A transition moves from one state (or any,
// when `from` is empty) to another when its parameter crosses the threshold; a state with `next`
// moves on when its clip ends.
class Animator final : public Component {
public:
    std::string_view TypeName() const override { return "Animator"; }

    enum class Compare { Greater, Less, Equal };
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        Compare compare = Compare::Greater;
        float threshold = 0;
    };
    struct State {
        AnimationClip clip;  // the clip's name is the state's name
        std::string next;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    State& AddState(AnimationClip clip, std::string next = {});
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Plays the state from its start (even if it plays already).
    void Play(std::string_view stateName);
    const std::string& CurrentState() const { return m_current; }

    // The runtime advances the current state each frame while the node is shown.
    bool Settles() const override { return true; }
    void Settle(float dt, bool shown) override;
    bool SettlesWhileHidden() const override { return false; }
    void Advance(float dt);
    void OnShown();

private:
    bool m_wasShown = false;  // to notice the node being shown again
    const State* FindState(std::string_view name) const;
    std::map<std::string, float, std::less<>> m_params;
    std::string m_current;
    ClipPlayer m_player;
};

}  // namespace host
