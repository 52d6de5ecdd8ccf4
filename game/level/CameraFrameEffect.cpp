/*
 * Redirects one camera into a pooled picture before it renders and passes that picture to Present
 * afterwards. m_Frame links the two hooks: it is set in the first and emptied in the second.
 * OnDisable covers the gap between them.
 */
#include "game/level/CameraFrameEffect.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"

namespace game {

CameraFrameEffect::~CameraFrameEffect() = default;

void CameraFrameEffect::OnEnable() { m_Camera = gameObject().GetComponent<eng::Camera>(); }

void CameraFrameEffect::OnDisable()
{
    // A frame taken but never drawn (the effect switched off between the two hooks) goes back.
    if (m_Frame) {
        // A target that someone else has set on the camera since then is left alone.
        if (m_Camera && m_Camera->TargetTexture() == m_Frame) m_Camera->SetTargetTexture(nullptr);
        gameObject().engine().Render().ReturnTemporary(m_Frame);
        m_Frame.reset();
    }
}

void CameraFrameEffect::OnBeforeRender(eng::Camera& camera)
{
    if (&camera != m_Camera) return;
    eng::RenderWorld& render = gameObject().engine().Render();
    const eng::Vec2 screen = render.ScreenSize();
    eng::RenderTargetDesc desc;
    desc.Width = static_cast<int>(screen.x);
    desc.Height = static_cast<int>(screen.y);
    desc.DepthBits = 24;
    m_Frame = render.TakeTemporary(desc);
    camera.SetTargetTexture(m_Frame);
}

void CameraFrameEffect::OnAfterRender(eng::Camera& camera)
{
    if (&camera != m_Camera || !m_Frame) return;
    eng::RenderWorld& render = gameObject().engine().Render();
    // The camera lets go of the picture before Present and the return, so it holds no target that
    // the pool may hand out again.
    camera.SetTargetTexture(nullptr);
    Present(render, *m_Frame);
    render.ReturnTemporary(m_Frame);
    m_Frame.reset();
}

}  // namespace game
