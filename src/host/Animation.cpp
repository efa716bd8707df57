/*
 * Plays keyframed clips on a node for two components that share ClipPlayer: one picks clips by
 * name, the other moves between states by float parameters. Settle drives both: it notices when
 * the node has just been shown, and advances the player while the component is enabled. The player
 * moves its clock, fires the events it passed, then writes the sampled tracks into the node.
 */
#include "host/Animation.h"

#include <algorithm>

#include "host/Animator.h"
#include "host/Image.h"
#include "host/Node.h"
#include "host/Text.h"

namespace host {

// Keys must be in ascending time. Values are linear between keys and held flat outside them: with
// keys (0, 0) and (2, 10), time 0.5 gives t = 0.25 and the value 2.5.
float Track::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            float span = b.time - a.time;
            float t = span > 0 ? (time - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

// Only the address is kept, so the clip must stay in place while it plays.
void ClipPlayer::Start(const AnimationClip* clip) {
    m_clip = clip;
    m_time = 0;
    m_fresh = true;
}

void ClipPlayer::FireBetween(float from, float to) {
    // Copy: an event handler may stop or restart this very clip.
    const AnimationClip* clip = m_clip;
    for (const AnimationEvent& event : clip->events) {
        // Open at the start and closed at the end, so an event on a frame boundary fires once, not
        // in both frames.
        bool passed = event.time > from && event.time <= to;
        if (passed && event.handler.call) {
            event.handler.call();
            if (m_clip != clip) return;  // the handler switched clips; the rest belongs to the old one
        }
    }
}

void ClipPlayer::Advance(float dt, Node& node) {
    if (!m_clip) return;
    const AnimationClip* clip = m_clip;
    // Starting below zero lets an event at time 0 fire on the first step.
    float from = m_fresh ? -1.0f : m_time;
    m_fresh = false;
    float to = m_time + dt;
    float length = std::max(clip->length, 0.0f);
    // A wrap fires the tail, then the new turn from its start: with length 1, time 0.9 and dt 0.3,
    // events in 0.9..1 fire, then those in 0..0.2. Further whole turns in one long step are
    // skipped without events.
    if (to >= length && clip->loop && length > 0) {
        FireBetween(from, length);
        if (m_clip != clip) return;
        to -= length;
        while (to >= length) to -= length;
        from = -1.0f;
    } else if (to >= length) {
        to = length;
    }
    m_time = to;
    FireBetween(from, to);
    // A handler that switched clips owns the node now, so the old pose is not written over it.
    if (m_clip != clip) return;
    for (const Track& track : clip->tracks) {
        float v = track.Sample(m_time);
        switch (track.property) {
        case Property::PositionX: {
            Vec3 p = node.localPosition();
            p.x = v;
            node.SetLocalPosition(p);
            break;
        }
        case Property::PositionY: {
            Vec3 p = node.localPosition();
            p.y = v;
            node.SetLocalPosition(p);
            break;
        }
        case Property::Scale:
            node.SetScale({v, v});
            break;
        case Property::Rotation:
            node.rotation = v;
            break;
        case Property::Alpha:
            if (auto* image = node.Get<Image>()) image->color.a = v;
            if (auto* text = node.Get<Text>()) text->color.a = v;
            break;
        }
    }
    // Cleared only after the last pose is written, so the node rests on the clip's final values.
    if (!clip->loop && m_time >= length) m_clip = nullptr;
}

AnimationClip& Animation::AddClip(AnimationClip clip) {
    if (defaultClip.empty()) defaultClip = clip.name;
    clips.push_back(std::move(clip));
    return clips.back();
}

const AnimationClip* Animation::Find(std::string_view clipName) const {
    for (auto& clip : clips)
        if (clip.name == clipName) return &clip;
    return nullptr;
}

void Animation::Play() { Play(defaultClip); }

void Animation::Play(std::string_view clipName) {
    const AnimationClip* clip = Find(clipName);
    // Asking for the clip already playing does not restart it; OnShown stops the player first for
    // that reason.
    if (!clip || m_player.Clip() == clip) return;
    m_player.Start(clip);
}

void Animation::Stop() { m_player.Stop(); }

bool Animation::IsPlaying(std::string_view clipName) const {
    return m_player.Clip() && m_player.Clip()->name == clipName;
}

void Animation::Advance(float dt) {
    if (node()) m_player.Advance(dt, *node());
}

// Must also be called while hidden, or the next showing goes unnoticed. A disabled component keeps
// its place in the clip, which is how HoldStill freezes it.
void Animation::Settle(float dt, bool shown) {
    if (shown && !m_wasShown) OnShown();
    m_wasShown = shown;
    if (shown && enabled) Advance(dt);
}

void Animation::OnShown() {
    if (playAutomatically) {
        m_player.Stop();
        Play();
    }
}

Animator::State& Animator::AddState(AnimationClip clip, std::string next) {
    if (defaultState.empty()) defaultState = clip.name;
    states.push_back(State{std::move(clip), std::move(next)});
    return states.back();
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (auto& state : states)
        if (state.clip.name == name) return &state;
    return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    auto it = m_params.find(name);
    if (it == m_params.end())
        m_params.emplace(std::string(name), value);
    else
        it->second = value;
}

float Animator::GetFloat(std::string_view name) const {
    auto it = m_params.find(name);
    // An unset parameter reads 0, so a Less transition with a positive threshold can fire before
    // any SetFloat.
    return it == m_params.end() ? 0.0f : it->second;
}

void Animator::Play(std::string_view stateName) {
    const State* state = FindState(stateName);
    if (!state) return;
    m_current = state->clip.name;
    m_player.Start(&state->clip);
}

void Animator::Advance(float dt) {
    if (!node()) return;
    // The first matching transition wins; an empty from matches every state. Skipping the current
    // state keeps a lasting condition from restarting it each frame.
    for (const Transition& t : transitions) {
        if (!t.from.empty() && t.from != m_current) continue;
        if (t.to == m_current) continue;
        float v = GetFloat(t.parameter);
        bool fire = t.compare == Compare::Greater ? v > t.threshold
                    : t.compare == Compare::Less  ? v < t.threshold
                                                  : v == t.threshold;
        if (fire) {
            Play(t.to);
            break;
        }
    }
    m_player.Advance(dt, *node());
    // A finished one-shot hands over to its next state, which takes its first step on the
    // following Advance.
    if (!m_player.Playing()) {
        const State* state = FindState(m_current);
        if (state && !state->next.empty()) Play(state->next);
    }
}

void Animator::Settle(float dt, bool shown) {
    if (shown && !m_wasShown) OnShown();
    m_wasShown = shown;
    if (shown && enabled) Advance(dt);
}

void Animator::OnShown() {
    // Each showing returns to the default state, but parameters keep their values.
    if (!defaultState.empty()) Play(defaultState);
}

}  // namespace host
