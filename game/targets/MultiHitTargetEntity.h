#pragma once
// A machine that must be hit on several distinct parts before a shot can destroy it: two-hit
// drums, cars, helicopters and drones. Each hit on a new part spends the part (its collider,
// outline and hit tip go) and sparks on it; from the N-th registered part on the target takes damage
// as any other, and before the first it does too (an explosion or a tower can destroy it outright).
// On its death it explodes, damages the targets around, throws its loose pieces and sets off the
// scene's set pieces, once per show; its hide puts the pieces back where the show found them.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "game/targets/BreakablePieces.h"
#include "game/targets/EntityTypeId.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
class ComponentFields;
class GameObject;
class RigidBody;
class SceneBuildContext;
}  // namespace eng

namespace game {

class TargetHitPart;

class MultiHitTargetEntity : public TargetableEntity {
public:
    static constexpr const char* TypeName = "MultiHitTargetEntity";
    // The break-apart push of the base and the two-hit drum.
    static constexpr float BREAK_FORCE = 150.0f, BREAK_RADIUS = 20.0f, BREAK_UPWARD = 0.5f;
    static constexpr eng::Vec3 BREAK_TORQUE{-150.0f, 0.0f, -275.0f};

    explicit MultiHitTargetEntity(eng::GameObject& owner);
    // The base's fields and "m_ExplodeEffect", "m_IsNeedExplode", "m_HitEffect" (entity type ids),
    // "m_HitBodyScript" (objects carrying a TargetHitPart), "m_isSameHitBody", "m_HitTimesExplode",
    // "m_RigBody" (objects carrying a RigidBody), "m_BodyCollider" (objects carrying a collider),
    // "m_ForcePos" (an object).
    MultiHitTargetEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~MultiHitTargetEntity() override;

    // True when this hit completes the target, so the shot's damage counts. A spent part hit again
    // (or a hit on no part) neither counts nor sparks.
    bool RegisterHitPart(TargetHitPart* part) override;
    // Damage counts with no part registered or once N are; in between it is lost.
    void ApplyDamage(float damage) override;

    virtual void RestoreParts();
    virtual void OnDeadExplode();
    virtual void ApplyBlast(float range, float damage);
    virtual void ShowHitPartEffect(TargetHitPart& part);
    virtual void RecordParts();
    virtual void BreakApart();

    EntityTypeId m_ExplodeEffect = EntityTypeId::Explosion;
    bool m_IsNeedExplode = true;
    EntityTypeId m_HitEffect = EntityTypeId::HitFire;
    bool m_isSameHitBody = false;
    int m_HitTimesExplode = 2;

    // The parts registered in this show, in order.
    const std::vector<TargetHitPart*>& HitParts() const { return m_HitParts; }
    const std::optional<int>& HitEffectEntityId() const { return m_HitEffectEntityId; }
    // The editor lists, as far as their objects still carry the components.
    std::vector<TargetHitPart*> HitBodyScript() const;
    BreakablePieces& Pieces() { return m_Pieces; }
    const BreakablePieces& Pieces() const { return m_Pieces; }
    // For assets made in code: the shootable parts' objects.
    void SetHitBodyObjects(const std::vector<eng::GameObject*>& parts);

protected:
    void ReadMultiHitFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    void SetHitPartObjectsActive(bool active);

private:
    std::vector<eng::WeakRef<eng::GameObject>> m_HitBodyObjects;
    BreakablePieces m_Pieces;

    std::vector<TargetHitPart*> m_HitParts;
    std::optional<int> m_HitEffectEntityId;
    // The explosion, blast, break-apart and scene trigger of this show have run.
    bool m_HasExploded = false;
};

}  // namespace game
