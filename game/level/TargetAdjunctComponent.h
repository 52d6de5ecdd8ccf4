#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Transform;
}

namespace game {

// Per-level helpers attached to targets (indicators and the like).
class TargetAdjunctComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;

    // The point gets an indicator (once) and shows it, with the human or the non-human icon.
    void ShowIndicator(eng::Transform& point, bool isHuman);
    // The point's indicator, if any, is hidden and given back.
    void HideIndicator(eng::Transform& point);
    bool HasIndicator(const eng::Transform& point) const;
    // Whether the point's indicator shows the human icon; false without one.
    bool IsHumanIndicator(const eng::Transform& point) const;

private:
    struct Indicated {
        // The point's object: a point is gone with it.
        eng::WeakRef<eng::GameObject> Point;
        bool IsHuman = false;
    };
    std::vector<Indicated> m_Indicated;
};

}  // namespace game
