/*
 * Declares a pooled event that carries a toast's text, duration and height from Create to the
 * handlers that read them.
 */
#pragma once
#include <string>

#include "platform/framework/events/EventArgs.h"
#include "platform/framework/base/ReferencePool.h"

namespace game {

// Show a toast with Text for Duration seconds at height PositionY.
class ShowTipEventArgs final : public fw::EventArgs {
public:
    static int EventId() { return fw::EventIdOf<ShowTipEventArgs>(); }

    ShowTipEventArgs() = default;

    static fw::PoolPtr<ShowTipEventArgs> Create(std::string text, float duration, float positionY);

    void Clear() override;
    int Id() const override { return EventId(); }

    // A reference into the pooled event: copy the text to keep it past Clear, which empties the
    // string.
    const std::string& Text() const { return m_Text; }
    float Duration() const { return m_Duration; }
    float PositionY() const { return m_PositionY; }

private:
    std::string m_Text;
    float m_Duration = 0.0f;
    float m_PositionY = 0.0f;
};

}  // namespace game
