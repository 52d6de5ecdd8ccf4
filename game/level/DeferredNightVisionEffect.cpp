#include "game/level/DeferredNightVisionEffect.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"

namespace game {

DeferredNightVisionEffect::DeferredNightVisionEffect(eng::GameObject& owner) : eng::Behaviour(owner) {}

DeferredNightVisionEffect::DeferredNightVisionEffect(eng::GameObject& owner, const nlohmann::json& fields)
    : DeferredNightVisionEffect(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "material"});
    SetEnabled(f.Bool("enabled", true));
    const std::string material = f.Text("material", DEFAULT_MATERIAL);
    if (!material.empty()) m_Material = owner.engine().Assets().Get<eng::Material>(material);
}

DeferredNightVisionEffect::~DeferredNightVisionEffect() = default;

void DeferredNightVisionEffect::OnEnable() { m_Camera = gameObject().GetComponent<eng::Camera>(); }

void DeferredNightVisionEffect::OnDisable()
{
    if (m_Frame) {
        if (m_Camera && m_Camera->TargetTexture() == m_Frame) m_Camera->SetTargetTexture(nullptr);
        gameObject().engine().Render().ReturnTemporary(m_Frame);
        m_Frame.reset();
    }
}

void DeferredNightVisionEffect::OnBeforeRender(eng::Camera& camera)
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

void DeferredNightVisionEffect::OnAfterRender(eng::Camera& camera)
{
    if (&camera != m_Camera || !m_Frame) return;
    eng::RenderWorld& render = gameObject().engine().Render();
    camera.SetTargetTexture(nullptr);
    render.Blit(m_Frame.get(), nullptr, m_Material.get(), -1);
    render.ReturnTemporary(m_Frame);
    m_Frame.reset();
}

}  // namespace game
