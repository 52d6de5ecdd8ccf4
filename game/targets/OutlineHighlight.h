#pragma once
#include "platform/engine/Component.h"

namespace game {

// The outline of a shootable object: drawn while highlighted, in its night colours in a night
// level, and marked while the aim rests on it.
class OutlineHighlight : public eng::Component {
public:
    using eng::Component::Component;

    void Init(bool isNight, float showDelay)
    {
        m_IsNight = isNight;
        m_ShowDelay = showDelay;
        m_IsInitialised = true;
    }
    void SetHighlight(bool on) { m_Highlight = on; }
    // Follows the aim mark; called by its target every frame.
    void Refresh() {}

    bool IsInitialised() const { return m_IsInitialised; }
    bool IsNight() const { return m_IsNight; }
    float ShowDelay() const { return m_ShowDelay; }
    bool IsHighlighted() const { return m_Highlight; }

    bool IsAim = false;

private:
    bool m_IsInitialised = false;
    bool m_IsNight = false;
    float m_ShowDelay = 0.0f;
    bool m_Highlight = false;
};

}  // namespace game
