/*
 * Sends the camera's frame to the screen through a two-pass blur that works on small temporary
 * targets. The distance, strength and material come from the component's fields, and Present
 * copies the numbers into the material on each call, so a change to them shows in the next frame.
 */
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

KillTimeBlur::KillTimeBlur(eng::GameObject& owner) : CameraFrameEffect(owner) {}

KillTimeBlur::KillTimeBlur(eng::GameObject& owner, const nlohmann::json& fields) : KillTimeBlur(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "material", "sampleDist", "sampleStrength"});
    SetEnabled(f.Bool("enabled", true));
    m_SampleDist = f.Float("sampleDist", DEFAULT_SAMPLE_DIST);
    m_SampleStrength = f.Float("sampleStrength", DEFAULT_SAMPLE_STRENGTH);
    const std::string material = f.Text("material");
    // An empty name leaves the material null, and Present then copies the frame unblurred.
    if (!material.empty()) m_RadialBlur_Material = owner.engine().Assets().Get<eng::Material>(material);
}

KillTimeBlur::~KillTimeBlur() = default;

void KillTimeBlur::Present(eng::RenderWorld& render, eng::RenderTarget& frame)
{
    if (!m_RadialBlur_Material) {
        render.Blit(&frame, nullptr);
    } else {
        eng::Material& material = *m_RadialBlur_Material;
        material.SetFloat(eng::shaders::kSampleDist, m_SampleDist);
        material.SetFloat(eng::shaders::kSampleStrength, m_SampleStrength);
        eng::RenderTargetDesc small;
        // The division drops the remainder and is held at 1, so a tiny frame still gets a valid
        // target: 1920 x 1080 gives 240 x 135, and a width of 5 gives 1 instead of 0.
        small.Width = std::max(1, frame.Width() / DOWNSAMPLE);
        small.Height = std::max(1, frame.Height() / DOWNSAMPLE);
        small.Filter = eng::FilterMode::Bilinear;
        std::shared_ptr<eng::RenderTarget> first = render.TakeTemporary(small);
        std::shared_ptr<eng::RenderTarget> second = render.TakeTemporary(small);
        render.Blit(&frame, first.get());
        // Pass 0 reads one small target while it writes the other, which is why two are taken.
        render.Blit(first.get(), second.get(), &material, 0);
        material.SetTexture(eng::shaders::kBlurTex, second);
        render.Blit(&frame, nullptr, &material, 1);
        // The material must not keep the pool's target alive past this frame.
        material.SetTexture(eng::shaders::kBlurTex, std::shared_ptr<eng::RenderTarget>());
        render.ReturnTemporary(first);
        render.ReturnTemporary(second);
    }
}

}  // namespace game
