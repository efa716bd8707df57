#pragma once

#include <vector>

#include "host/Behaviour.h"

namespace host {
class Node;
class Text;
}  // namespace host

namespace game {

class RewardTrofei;

// The power point pick list's companion: holds the amount of a pending pick (written by the
// trophy road, the capsule and the season pass) and sizes the list's content after the number of
// characters that may still receive points, two cards a row.
class PointRewrdFloat final : public host::Behaviour {
public:
    HOST_REFLECTED(PointRewrdFloat)

    host::Text* PointTxt = nullptr;
    float Point = 0;
    float ScocFray = 0;
    host::Node* ContectFray = nullptr;
    std::vector<host::Node*> Frays;  // the 41 cards of the list
    RewardTrofei* Rewerd = nullptr;
    host::Node* Empty = nullptr;  // shown while nobody can take the points, with a way out

    void Update() override;

    // The way out of a pick nobody can take: every character owned is at the lifetime cap. The
    // pick is dropped as if taken, so the road moves on past it and the shell comes back.
    void NoPick();

    // The content height for a number of eligible characters; the list is left alone at 0.
    static float ContentHeight(float eligible);

private:
    bool AnyoneEligible();
};

}  // namespace game
