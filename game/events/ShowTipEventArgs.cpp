/*
 * Fills a pooled toast event with its text, duration and height, and empties all three on Clear.
 */
#include "game/events/ShowTipEventArgs.h"

#include <utility>

namespace game {

fw::PoolPtr<ShowTipEventArgs> ShowTipEventArgs::Create(std::string text, float duration, float positionY)
{
    auto e = fw::ReferencePool::Acquire<ShowTipEventArgs>();
    // Taken by value and moved, so a temporary is not copied.
    e->m_Text = std::move(text);
    e->m_Duration = duration;
    e->m_PositionY = positionY;
    return e;
}

void ShowTipEventArgs::Clear()
{
    m_Text.clear();
    m_Duration = 0.0f;
    m_PositionY = 0.0f;
}

}  // namespace game
