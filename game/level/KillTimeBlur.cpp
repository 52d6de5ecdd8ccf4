#include "game/level/KillTimeBlur.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Shaders.h"

namespace game {

KillTimeBlur::KillTimeBlur(eng::GameObject& owner) : eng::Behaviour(owner) {}

KillTimeBlur::KillTimeBlur(eng::GameObject& owner, const nlohmann::json& fields) : KillTimeBlur(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "material", "sampleDist", "sampleStrength"});
    SetEnabled(f.Bool("enabled", true));
    m_SampleDist = f.Float("sampleDist", DEFAULT_SAMPLE_DIST);
    m_SampleStrength = f.Float("sampleStrength", DEFAULT_SAMPLE_STRENGTH);
    const std::string material = f.Text("material");
    if (!material.empty()) m_RadialBlur_Material = owner.engine().Assets().Get<eng::Material>(material);
}

KillTimeBlur::~KillTimeBlur() = default;

void KillTimeBlur::OnEnable() { m_Camera = gameObject().GetComponent<eng::Camera>(); }

void KillTimeBlur::OnDisable()
{
    // A frame taken but never drawn (the effect switched off between the two hooks) goes back.
    if (m_Frame) {
        if (m_Camera && m_Camera->TargetTexture() == m_Frame) m_Camera->SetTargetTexture(nullptr);
        gameObject().engine().Render().ReturnTemporary(m_Frame);
        m_Frame.reset();
    }
}

void KillTimeBlur::OnBeforeRender(eng::Camera& camera)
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

void KillTimeBlur::OnAfterRender(eng::Camera& camera)
{
    if (&camera != m_Camera || !m_Frame) return;
    eng::RenderWorld& render = gameObject().engine().Render();
    camera.SetTargetTexture(nullptr);
    if (!m_RadialBlur_Material) {
        render.Blit(m_Frame.get(), nullptr);
    } else {
        eng::Material& material = *m_RadialBlur_Material;
        material.SetFloat(eng::shaders::kSampleDist, m_SampleDist);
        material.SetFloat(eng::shaders::kSampleStrength, m_SampleStrength);
        eng::RenderTargetDesc small;
        small.Width = std::max(1, m_Frame->Width() / DOWNSAMPLE);
        small.Height = std::max(1, m_Frame->Height() / DOWNSAMPLE);
        small.Filter = eng::FilterMode::Bilinear;
        std::shared_ptr<eng::RenderTarget> first = render.TakeTemporary(small);
        std::shared_ptr<eng::RenderTarget> second = render.TakeTemporary(small);
        render.Blit(m_Frame.get(), first.get());
        render.Blit(first.get(), second.get(), &material, 0);
        material.SetTexture(eng::shaders::kBlurTex, second);
        render.Blit(m_Frame.get(), nullptr, &material, 1);
        // The material must not keep the pool's target alive past this frame.
        material.SetTexture(eng::shaders::kBlurTex, std::shared_ptr<eng::RenderTarget>());
        render.ReturnTemporary(first);
        render.ReturnTemporary(second);
    }
    render.ReturnTemporary(m_Frame);
    m_Frame.reset();
}

}  // namespace game
