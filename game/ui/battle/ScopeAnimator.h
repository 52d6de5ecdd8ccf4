#pragma once
#include <memory>

#include "platform/ui/Component.h"

namespace game {

// The scope view's animator: its open state zooms the view in and fades it up, the shot trigger
// kicks it once, and the close flag fades it out and lets it fall back, all on real time, so the
// close has played out well inside the HUD's 0.5 s countdown. Acts on its node's scale and the
// node's canvas group.
class ScopeAnimator : public ui::Component {
public:
    static constexpr float OPEN_TIME = 0.2f;
    static constexpr float KICK_TIME = 0.15f;
    static constexpr float CLOSE_TIME = 0.3f;
    static constexpr float ZOOM_FROM = 1.25f;
    static constexpr float KICK_SCALE = 1.05f;

    enum class State { Idle, Open, Closed };

    // Plays the open state from its start (and clears the close flag's effect).
    void PlayOpen();
    void SetShotTrigger() { m_Kick = 0.0f; }
    void SetCloseFlag(bool on);
    bool CloseFlag() const { return m_Close; }
    State CurrentState() const { return m_State; }
    // Real seconds into the current state.
    float StateTime() const { return m_Time; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnUpdate(float dt, float unscaledDt) override;

private:
    void Apply();

    State m_State = State::Idle;
    bool m_Close = false;
    float m_Time = 0.0f;
    float m_Kick = -1.0f;  // real seconds into the kick, or below 0 when none plays
};

}  // namespace game
