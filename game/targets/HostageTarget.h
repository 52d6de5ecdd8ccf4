#pragma once
#include "game/targets/HumanTargetEntity.h"

namespace game {

// A hostage: hitting it loses the level; now and then it calls for help with a bubble.
class HostageTarget : public HumanTargetEntity {
public:
    using HumanTargetEntity::HumanTargetEntity;

    virtual void ShowHelpBubble() { m_HelpBubbleShown = true; }
    virtual void HideHelpBubble() { m_HelpBubbleShown = false; }
    bool IsHelpBubbleShown() const { return m_HelpBubbleShown; }

private:
    bool m_HelpBubbleShown = false;
};

}  // namespace game
