#include "platform/engine/AnimationWorld.h"

#include <algorithm>

#include "platform/engine/Animator.h"
#include "platform/engine/ClipPlayer.h"

namespace eng {

void AnimationWorld::Remove(Animator& a)
{
    std::replace(m_Animators.begin(), m_Animators.end(), &a, static_cast<Animator*>(nullptr));
}
void AnimationWorld::Remove(ClipPlayer& p)
{
    std::replace(m_Players.begin(), m_Players.end(), &p, static_cast<ClipPlayer*>(nullptr));
}

void AnimationWorld::Step(const Time& time)
{
    // By index, the list as it stands: a handler may add animators (they join next frame) or
    // remove them (their slot empties).
    const std::size_t animators = m_Animators.size(), players = m_Players.size();
    for (std::size_t i = 0; i < animators; ++i)
        if (Animator* a = m_Animators[i]) a->Step(time);
    for (std::size_t i = 0; i < players; ++i)
        if (ClipPlayer* p = m_Players[i]) p->Step(time);
    std::erase(m_Animators, nullptr);
    std::erase(m_Players, nullptr);
}

}  // namespace eng
