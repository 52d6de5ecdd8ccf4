#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/EntityTypeId.h"
#include "game/targets/TargetableEntity.h"

namespace game {

// A bomb: any hit sets it off; it blasts the targets around, sets off the set pieces and asks the
// level to hide it.
class BombTarget : public TargetableEntity {
public:
    static constexpr const char* TypeName = "BombTarget";

    explicit BombTarget(eng::GameObject& owner);
    // The base's fields and "m_ExplodeEffect".
    BombTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    bool RegisterHitPart(TargetHitPart* part) override;
    void OnExplode();

    EntityTypeId m_ExplodeEffect = EntityTypeId::Explosion;

protected:
    void OnShow(const std::any& userData) override;

private:
    bool m_HasExploded = false;
};

}  // namespace game
