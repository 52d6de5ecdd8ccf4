/*
 * Draws one layer's models into a private texture with an orthographic camera and projects that
 * texture onto the ground from the same object. Start builds the chain: it takes the texture,
 * gives it to a copied projector material, then adds a camera with the projector's size and clip
 * planes, so that picture and projection line up. LateUpdate keeps the object behind what it
 * follows, and OnDestroy gives the texture back. Whose shadow it is must be settled before Start,
 * which picks size, material and layer from it once.
 */
#include "game/level/ProjectorShadow.h"

#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderTarget.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Shaders.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {
constexpr const char* kTextureName = "ProjectorShadowTex";
}

ProjectorShadow::ProjectorShadow(eng::GameObject& owner) : eng::Behaviour(owner) {}

ProjectorShadow::ProjectorShadow(eng::GameObject& owner, const nlohmann::json& fields) : ProjectorShadow(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "m_ShadowMatArr", "m_IsPlayer", "textureSize"});
    SetEnabled(f.Bool("enabled", true));
    m_IsPlayer = f.Bool("m_IsPlayer", true);
    m_TextureSize = f.Int("textureSize", DEFAULT_TEXTURE_SIZE, 16, 4096);
    const std::vector<std::string> names = f.Texts("m_ShadowMatArr");
    // Names past the second are ignored. A slot without a name stays null, which Start reports if
    // it is the one chosen.
    for (std::size_t i = 0; i < names.size() && i < m_ShadowMatArr.size(); ++i)
        m_ShadowMatArr[i] = owner.engine().Assets().Get<eng::Material>(names[i]);
}

ProjectorShadow::~ProjectorShadow() = default;

// The reference is weak, so the shadow does not keep the followed object alive; once that is gone,
// Follow returns null.
void ProjectorShadow::SetFollow(eng::Transform* follow) { m_Follow_Obj = follow ? &follow->gameObject() : nullptr; }

eng::Transform* ProjectorShadow::Follow() const
{
    eng::GameObject* go = m_Follow_Obj.Get();
    return go ? &go->transform() : nullptr;
}

void ProjectorShadow::Start()
{
    // The size is half the picture's height. At 512 texels the player's 4 m get 128 texels a
    // metre, the targets' 40 m about 13.
    m_Projector_Size = m_IsPlayer ? PLAYER_SIZE : TARGETS_SIZE;
    // Only the ground takes the shadow.
    m_LayerIgnore_Receiver = ~eng::Layers::MaskOf(eng::Layers::kShadowReceiver);

    eng::RenderTargetDesc desc;
    desc.Width = m_TextureSize;
    desc.Height = m_TextureSize;
    desc.DepthBits = 0;
    desc.Format = eng::RenderTargetFormat::R8;
    desc.Filter = eng::FilterMode::Bilinear;
    // Clamping keeps the silhouette from repeating on ground outside the picture.
    desc.Wrap = eng::WrapMode::Clamp;
    desc.Samples = 1;
    desc.Name = kTextureName;
    m_ShadowTexture = gameObject().engine().Render().TakeTemporary(desc);

    eng::Projector* projector = gameObject().GetComponent<eng::Projector>();
    m_Projector = projector;
    // The camera falls back on these planes when the object has no projector.
    float nearPlane = eng::Camera::kDefaultNear;
    float farPlane = eng::Camera::kDefaultFar;
    if (projector) {
        projector->SetOrthographic(true);
        projector->SetOrthographicSize(m_Projector_Size);
        projector->SetIgnoreLayers(m_LayerIgnore_Receiver);
        // Each shadow paints its own texture: a copy, so the player's and the targets' shadows never
        // share one material's picture.
        const std::shared_ptr<eng::Material>& source = m_ShadowMatArr[static_cast<std::size_t>(MaterialIndex())];
        if (source) {
            std::shared_ptr<eng::Material> material = source->Copy();
            material->SetTexture(eng::shaders::kShadowTex, m_ShadowTexture);
            projector->SetMaterial(std::move(material));
        } else {
            GameLog::LogError("shadow projector has no material {}", MaterialIndex());
        }
        nearPlane = projector->NearClipPlane();
        farPlane = projector->FarClipPlane();
    } else {
        GameLog::LogError("shadow object '{}' has no projector", gameObject().Name());
    }

    eng::Camera& camera = gameObject().AddComponent<eng::Camera>();
    camera.SetClearFlags(eng::CameraClear::SolidColor);
    camera.SetBackgroundColor(eng::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(m_Projector_Size);
    camera.SetDepth(CAMERA_DEPTH);
    camera.SetNearClipPlane(nearPlane);
    camera.SetFarClipPlane(farPlane);
    camera.SetTargetTexture(m_ShadowTexture);
    camera.SetAllowMSAA(false);
    camera.SetAllowHDR(false);
    camera.SetUseOcclusionCulling(false);
    camera.SetCullingMask(eng::Layers::MaskOf(m_IsPlayer ? eng::Layers::kPlayer : eng::Layers::kTargetModel));
    camera.SetReplacementShader(eng::shaders::kShadowSilhouette, eng::shaders::kRenderTypeTag);
    m_ShadowCamera = &camera;
    // SetVisible may have been called before the camera existed and could then only store the
    // wish; it is carried out here.
    if (!m_Visible) SetVisible(false);
}

void ProjectorShadow::LateUpdate()
{
    eng::Transform* follow = Follow();
    if (!follow) return;
    eng::Transform& t = transform();
    // Only the position changes; the object's rotation sets the direction of the throw. With
    // forward (0, -1, 0) and the followed object at (3, 0, 5), the shadow object stands at (3, 10,
    // 5). Without a followed object it stays where it was.
    t.SetPosition(follow->Position() - FOLLOW_DISTANCE * t.Forward());
}

void ProjectorShadow::SetVisible(bool visible)
{
    m_Visible = visible;
    if (eng::Camera* camera = m_ShadowCamera.Get()) camera->SetEnabled(visible);
    if (eng::Projector* projector = m_Projector.Get()) projector->SetEnabled(visible);
}

void ProjectorShadow::OnDestroy()
{
    if (m_ShadowTexture) {
        // The camera lets go of the texture before it is returned, or it could still draw into one
        // that has been lent out again. The reset makes a second call do nothing.
        if (eng::Camera* camera = m_ShadowCamera.Get()) camera->SetTargetTexture(nullptr);
        gameObject().engine().Render().ReturnTemporary(m_ShadowTexture);
        m_ShadowTexture.reset();
    }
}

}  // namespace game
