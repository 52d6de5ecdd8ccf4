#pragma once
// A soft ground shadow that does not depend on the scene's real-time shadows: a small orthographic
// camera renders the models of one layer, seen from the light, as a silhouette into a one-channel
// picture, and the projector on the same object throws that picture onto the ground. The player
// casts one (2 m across its half height); the level's targets share one (20 m).
#include <array>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Material;
class Projector;
class RenderTarget;
class Transform;
}  // namespace eng

namespace game {

class ProjectorShadow : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "ProjectorShadow";
    static constexpr float PLAYER_SIZE = 2.0f;
    static constexpr float TARGETS_SIZE = 20.0f;
    static constexpr int DEFAULT_TEXTURE_SIZE = 512;
    // The shadow object stands this far behind what it follows, along its own forward axis.
    static constexpr float FOLLOW_DISTANCE = 10.0f;
    static constexpr float CAMERA_DEPTH = -100.0f;

    explicit ProjectorShadow(eng::GameObject& owner);
    // Fields: "m_ShadowMatArr" (two material asset names: the player's, the targets'),
    // "m_IsPlayer" (default true), "textureSize" (default 512).
    ProjectorShadow(eng::GameObject& owner, const nlohmann::json& fields);
    ~ProjectorShadow() override;

    // Set by the creator before the first frame: whose shadow this is, and what it follows.
    bool m_IsPlayer = true;
    void SetIsPlayer(bool isPlayer) { m_IsPlayer = isPlayer; }
    void SetFollow(eng::Transform* follow);
    eng::Transform* Follow() const;
    // Both the camera and the projector on or off.
    void SetVisible(bool visible);
    bool IsVisible() const { return m_Visible; }

    float ProjectorSize() const { return m_Projector_Size; }
    eng::LayerMask IgnoredReceivers() const { return m_LayerIgnore_Receiver; }
    eng::Camera* ShadowCamera() const { return m_ShadowCamera.Get(); }
    eng::Projector* GetProjector() const { return m_Projector.Get(); }
    const std::shared_ptr<eng::RenderTarget>& ShadowTexture() const { return m_ShadowTexture; }
    // The index into m_ShadowMatArr the projector took: 0 for the player, 1 for the targets.
    int MaterialIndex() const { return m_IsPlayer ? 0 : 1; }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float m_Projector_Size = PLAYER_SIZE;
    int m_TextureSize = DEFAULT_TEXTURE_SIZE;
    eng::LayerMask m_LayerIgnore_Receiver = 0;
    eng::WeakRef<eng::GameObject> m_Follow_Obj;
    std::array<std::shared_ptr<eng::Material>, 2> m_ShadowMatArr;
    eng::WeakRef<eng::Projector> m_Projector;
    eng::WeakRef<eng::Camera> m_ShadowCamera;
    bool m_Visible = true;
    std::shared_ptr<eng::RenderTarget> m_ShadowTexture;
};

}  // namespace game
