#pragma once
// The engine's animation stage: every animator and clip player, stepped in creation order after
// the update's timers and before the late updates.
#include <vector>

namespace eng {

class Animator;
class ClipPlayer;
struct Time;

class AnimationWorld {
public:
    void Add(Animator& a) { m_Animators.push_back(&a); }
    void Remove(Animator& a);
    void Add(ClipPlayer& p) { m_Players.push_back(&p); }
    void Remove(ClipPlayer& p);
    void Step(const Time& time);

private:
    std::vector<Animator*> m_Animators;
    std::vector<ClipPlayer*> m_Players;
};

}  // namespace eng
