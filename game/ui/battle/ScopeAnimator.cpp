/*
 * Computes a node's scale and its canvas group's alpha from the time spent in the current state.
 * PlayOpen, SetCloseFlag and the update end in Apply, which derives both values afresh.
 */
#include "game/ui/battle/ScopeAnimator.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace game {

void ScopeAnimator::PlayOpen()
{
    m_State = State::Open;
    m_Close = false;
    m_Time = 0.0f;
    m_Kick = -1.0f;
    Apply();
}

void ScopeAnimator::SetCloseFlag(bool on)
{
    m_Close = on;
    // Setting the flag again while closed does not restart the fade; PlayOpen is the way out of
    // the closed state.
    if (on && m_State != State::Closed) {
        m_State = State::Closed;
        m_Time = 0.0f;
    }
    Apply();
}

void ScopeAnimator::OnUpdate(float /*dt*/, float unscaledDt)
{
    if (m_State == State::Idle) return;
    m_Time += unscaledDt;
    if (m_Kick >= 0.0f) {
        m_Kick += unscaledDt;
        if (m_Kick >= KICK_TIME) m_Kick = -1.0f;
    }
    Apply();
}

void ScopeAnimator::Apply()
{
    float scale = 1.0f;
    float alpha = 1.0f;
    if (m_State == State::Open) {
        const float k = std::min(1.0f, m_Time / OPEN_TIME);
        scale = ZOOM_FROM + (1.0f - ZOOM_FROM) * k;
        alpha = k;
        // The kick starts at 1.05 and falls linearly to 1: halfway, at 0.075 s, the factor is
        // 1.025.
        if (m_Kick >= 0.0f) scale *= KICK_SCALE + (1.0f - KICK_SCALE) * (m_Kick / KICK_TIME);
    } else if (m_State == State::Closed) {
        const float k = std::min(1.0f, m_Time / CLOSE_TIME);
        scale = 1.0f + (ZOOM_FROM - 1.0f) * k;
        alpha = 1.0f - k;
    }
    GetNode().Transform().SetLocalScale(scale);
    if (ui::CanvasGroup* group = GetNode().GetComponent<ui::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace game
