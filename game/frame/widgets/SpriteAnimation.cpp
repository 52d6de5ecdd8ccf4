#include "game/frame/widgets/SpriteAnimation.h"

#include <cstdlib>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

double SpriteAnimation::Now() const
{
    const eng::Time& t = eng::GetTime();
    return m_IgnoreTimeScaleValue ? t.UnscaledTime : t.GameTime;
}

float SpriteAnimation::Length() const
{
    if (m_Framerate == 0) return 0.0f;
    return static_cast<float>(m_Frames.size()) / static_cast<float>(std::abs(m_Framerate));
}

void SpriteAnimation::ShowCurrentFrame()
{
    if (m_Renderer.Get() == nullptr) {
        m_Renderer = GetNode().GetComponent<ui::Image>();
        if (m_Renderer.Get() == nullptr) {
            SetEnabled(false);
            return;
        }
    }
    // The sign of the rate is the direction only: a backward run waits as long between frames.
    if (m_Framerate != 0) m_NextFrameTime = Now() + 1.0 / std::abs(m_Framerate);
    // An index set out of the frames shows nothing new rather than reading past them.
    if (InRange(m_FrameIndex)) m_Renderer->SetSprite(m_Frames[static_cast<std::size_t>(m_FrameIndex)]);
}

void SpriteAnimation::Play()
{
    if (m_Frames.empty()) return;
    if (!Enabled() && !m_Isloop && !InRange(m_FrameIndex + Step())) {
        // A one-shot run that reached its end starts again.
        m_FrameIndex = m_Framerate < 0 ? static_cast<int>(m_Frames.size()) - 1 : 0;
    }
    SetEnabled(true);
    ShowCurrentFrame();
}

void SpriteAnimation::StartAnimation()
{
    if (m_Frames.empty()) {
        SetEnabled(false);
        return;
    }
    if (m_Framerate == 0) return;
    const double now = Now();
    if (now <= m_NextFrameTime) return;
    m_NextFrameTime = now;
    int next = m_FrameIndex + Step();
    if (!InRange(next)) {
        if (!m_Isloop) {
            SetEnabled(false);
            return;
        }
        // A loop goes round: past the last frame to the first, before the first to the last.
        next = Step() > 0 ? 0 : static_cast<int>(m_Frames.size()) - 1;
    }
    m_FrameIndex = next;
    ShowCurrentFrame();
}

void SpriteAnimation::OnUpdate(float, float)
{
    if (!m_Started) {
        m_Started = true;
        Play();
        if (!Enabled()) return;
    }
    StartAnimation();
}

void SpriteAnimation::OnCloned(const ui::CloneMap&)
{
    // A copy finds its own image and plays from its own first frame.
    m_Renderer.Reset();
    m_Started = false;
}

}  // namespace game
