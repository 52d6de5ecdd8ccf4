#pragma once
// A part model of a gun (a scope, a barrel, a magazine...): one instance per component id, kept by
// the gun model component and mounted into one body's slot at a time. It knows where it sits under
// its slot, where a chained part or the muzzle attaches to it, its menu and battle looks, and its
// blinking outline.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/level/ComponentInteraction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace eng {
class GameObject;
class Material;
class ObjectCopyMap;
class Renderer;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class ComponentInfo;
class OutlineRenderer;

class GunComponentEntity : public eng::Behaviour {
public:
    // Seconds of one outline blink, and how many blinks a flash shows.
    static constexpr float FLASH_BLINK_TIME = 0.5f;
    static constexpr int FLASH_BLINK_COUNT = 3;

    explicit GunComponentEntity(eng::GameObject& owner);
    // Fields: "StarePoint", "ConnectPoint" (object paths), "MeshRender", "m_Outline" (lists of
    // object paths), "BattleMat", "RefitMat" (material asset names).
    GunComponentEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~GunComponentEntity() override;

    // Binds the component, forgets any offset, makes new material copies, resets the local pose,
    // stops the blink, shows the menu look and measures the display size.
    void Init(int componentId);
    // None before Init or for an id the catalogue lacks.
    const ComponentInfo* GetComponentInfo() const { return m_ComponentInfo; }
    int ComponentId() const { return m_ComponentId; }

    eng::Transform* StarePoint() const;
    eng::Transform* ConnectPoint() const;
    // The renderers; the first one defines size, centre and tilt.
    std::vector<eng::Renderer*> MeshRenderers() const;

    const eng::Vec3& ConnectOffset() const { return m_ConnectOffset; }
    void ApplyOffset();
    // Sits on the other part's connect point (none: on its own slot's origin).
    void AttachTo(const GunComponentEntity* other);
    // Moves the part so that the middle of its drawn mesh sits on the parent's origin, as a part
    // shown alone on a view stands: its place on a gun and its tilt are taken along.
    void CenterOnMesh();
    // Re-parents only when the parent differs, keeping the world pose, then resets the local pose.
    void SetParentReset(eng::Transform& parent);
    void PlaceUnder(eng::Transform& parent);
    void ShowMounted();

    void UseRefitMaterial() { UseMaterial(false); }
    // The battle or the menu look through this part's own copies of that material, one per
    // colour of the model (each copy takes the colour and picture of the model's own material).
    void UseMaterial(bool battle);
    // Per renderer of MeshRenderers, the copies that look draws with; empty before it was used.
    const std::vector<std::vector<std::shared_ptr<eng::Material>>>& MaterialCopies(bool battle) const
    {
        return battle ? m_BattleCopies : m_RefitCopies;
    }
    void MeasureSize();
    float DisplaySize() const { return m_DisplaySize; }
    ComponentInteraction GetInteractionKind() const;
    void SetDisplayTilt(bool tilted);

    // Outline on (at colour level 0) or off.
    void SetHighlighted(bool on);
    bool IsHighlighted() const { return m_Highlighted; }
    void SetHighlightLevel(float level);
    float HighlightLevel() const { return m_HighlightLevel; }
    void StopHighlightTween();
    // The outline blinks from 0 to full three times, then goes off.
    void FlashHighlight();
    bool IsFlashing() const { return m_HighlightTween.IsActive(); }

    // Another part's fields and binding, its points and renderers mapped into a copied tree.
    void CopyFrom(const GunComponentEntity& other, const eng::ObjectCopyMap& map);

    void OnDestroy() override;

    std::vector<OutlineRenderer*> Outlines() const;

private:
    int m_ComponentId = -1;
    const ComponentInfo* m_ComponentInfo = nullptr;
    eng::WeakRef<eng::GameObject> m_StarePoint;
    eng::WeakRef<eng::GameObject> m_ConnectPoint;
    std::vector<eng::WeakRef<eng::GameObject>> m_MeshRender;
    std::vector<eng::WeakRef<eng::GameObject>> m_Outline;
    std::shared_ptr<eng::Material> m_BattleMat;
    std::shared_ptr<eng::Material> m_RefitMat;
    // Per renderer: the model's own materials (kept from the first load), and the copies of each look.
    std::vector<std::vector<std::shared_ptr<eng::Material>>> m_ModelMaterials;
    std::vector<std::vector<std::shared_ptr<eng::Material>>> m_BattleCopies;
    std::vector<std::vector<std::shared_ptr<eng::Material>>> m_RefitCopies;
    eng::Vec3 m_ConnectOffset{0.0f};
    float m_DisplaySize = 0.0f;
    bool m_Highlighted = false;
    float m_HighlightLevel = 0.0f;
    tween::Tween m_HighlightTween;
};

// The kinds a part model's file names; every operation is the base class's.
class GunAttachmentsComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunBarrelComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunBoltComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunDefaultComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunFrameComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunMagazineComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunSightComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};
class GunStockComEntity final : public GunComponentEntity {
public:
    using GunComponentEntity::GunComponentEntity;
};

}  // namespace game
