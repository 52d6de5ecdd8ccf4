/*
 * Keeps a short list of target points that have an indicator, at most one entry per object, and
 * answers queries by searching it. Entries hold weak references to the point's object, and both
 * showing and hiding drop expired ones, so no separate cleanup is needed.
 */
#include "game/level/TargetAdjunctComponent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace game {

void TargetAdjunctComponent::ShowIndicator(eng::Transform& point, bool isHuman)
{
    // Points whose objects are gone give their entries back first.
    std::erase_if(m_Indicated, [](const Indicated& i) { return i.Point.Expired(); });
    for (Indicated& i : m_Indicated) {
        // Showing a point again only changes its icon kind, which keeps entries unique.
        if (i.Point.Get() == &point.gameObject()) {
            i.IsHuman = isHuman;
            return;
        }
    }
    m_Indicated.push_back({&point.gameObject(), isHuman});
}

void TargetAdjunctComponent::HideIndicator(eng::Transform& point)
{
    // Hiding a point without an entry changes nothing for the live ones.
    std::erase_if(m_Indicated,
                  [&point](const Indicated& i) { return i.Point.Expired() || i.Point.Get() == &point.gameObject(); });
}

bool TargetAdjunctComponent::HasIndicator(const eng::Transform& point) const
{
    return std::any_of(m_Indicated.begin(), m_Indicated.end(),
                       [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject(); });
}

bool TargetAdjunctComponent::IsHumanIndicator(const eng::Transform& point) const
{
    return std::any_of(m_Indicated.begin(), m_Indicated.end(),
                       [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject() && i.IsHuman; });
}

}  // namespace game
