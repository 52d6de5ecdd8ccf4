/*
 * Reads a night-vision material from the fields and draws the camera's finished frame through it.
 * The base class calls for the drawing; this class only supplies the last step.
 */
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

DeferredNightVisionEffect::DeferredNightVisionEffect(eng::GameObject& owner) : CameraFrameEffect(owner) {}

DeferredNightVisionEffect::DeferredNightVisionEffect(eng::GameObject& owner, const nlohmann::json& fields)
    : DeferredNightVisionEffect(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "material"});
    SetEnabled(f.Bool("enabled", true));
    const std::string material = f.Text("material", DEFAULT_MATERIAL);
    // An empty name in the fields skips the lookup and leaves the material null, while a missing
    // field gives the default one.
    if (!material.empty()) m_Material = owner.engine().Assets().Get<eng::Material>(material);
}

DeferredNightVisionEffect::~DeferredNightVisionEffect() = default;

void DeferredNightVisionEffect::Present(eng::RenderWorld& render, eng::RenderTarget& frame)
{
    // The material may be null here, which gives the plain copy.
    render.Blit(&frame, nullptr, m_Material.get(), -1);
}

}  // namespace game
