#pragma once
#include <vector>

#include "game/targets/MultiHitTargetEntity.h"

namespace game {

// The two-hit drum: a multi-hit target that swaps its intact model for its broken one when it
// breaks apart, and back at every show.
class MultiHitDrumTarget : public MultiHitTargetEntity {
public:
    static constexpr const char* TypeName = "MultiHitDrumTarget";

    explicit MultiHitDrumTarget(eng::GameObject& owner);
    // The multi-hit fields and "m_OriginObjectArr", "m_BrokenObjectArr" (objects).
    MultiHitDrumTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    void RecordParts() override;
    void BreakApart() override;

    std::vector<eng::WeakRef<eng::GameObject>> m_OriginObjectArr;
    std::vector<eng::WeakRef<eng::GameObject>> m_BrokenObjectArr;

private:
    void ShowModels(bool intact);
};

}  // namespace game
