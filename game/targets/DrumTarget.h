#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/BreakablePieces.h"
#include "game/targets/EntityTypeId.h"
#include "game/targets/TargetableEntity.h"

namespace game {

// An explosive drum: any hit finishes it; it blows up, damages the targets around, breaks into
// pieces and sets off the scene's set pieces, then stays as a wreck until the level hides it.
class DrumTarget : public TargetableEntity {
public:
    static constexpr const char* TypeName = "DrumTarget";
    static constexpr float BREAK_FORCE = 125.0f, BREAK_RADIUS = 5.0f, BREAK_UPWARD = 0.5f;
    static constexpr eng::Vec3 BREAK_TORQUE{100.0f, 0.0f, 100.0f};

    explicit DrumTarget(eng::GameObject& owner);
    // The base's fields and "m_ExplodeEffect", "m_RigBody", "m_BodyCollider", "m_ForcePos",
    // "m_OriginObject", "m_BrokenObject".
    DrumTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    bool RegisterHitPart(TargetHitPart* part) override;
    void OnExplode();

    EntityTypeId m_ExplodeEffect = EntityTypeId::Explosion;
    eng::WeakRef<eng::GameObject> m_OriginObject;
    eng::WeakRef<eng::GameObject> m_BrokenObject;
    BreakablePieces& Pieces() { return m_Pieces; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    BreakablePieces m_Pieces;
    bool m_HasExploded = false;
};

}  // namespace game
