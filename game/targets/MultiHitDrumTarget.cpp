/*
 * Adds a model swap to the multi-hit target by wrapping two of its virtual steps. The base calls
 * RecordParts at each show and BreakApart at the explosion, and both overrides switch the models
 * before handing on to the base.
 */
#include "game/targets/MultiHitDrumTarget.h"

#include "game/targets/SceneFieldRefs.h"

namespace game {

MultiHitDrumTarget::MultiHitDrumTarget(eng::GameObject& owner) : MultiHitTargetEntity(owner) {}

MultiHitDrumTarget::MultiHitDrumTarget(eng::GameObject& owner, const nlohmann::json& fields,
                                       const eng::SceneBuildContext& context)
    : MultiHitTargetEntity(owner)
{
    // The base gets only the owner, and all fields are read here, because this list also holds the
    // two model arrays.
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_IsNeedExplode", "m_HitEffect",
                 "m_HitBodyScript", "m_isSameHitBody", "m_HitTimesExplode", "m_RigBody", "m_BodyCollider", "m_ForcePos",
                 "m_OriginObjectArr", "m_BrokenObjectArr"});
    ReadMultiHitFields(f, context);
    m_OriginObjectArr = FieldObjects(f, "m_OriginObjectArr", context);
    m_BrokenObjectArr = FieldObjects(f, "m_BrokenObjectArr", context);
}

void MultiHitDrumTarget::ShowModels(bool intact)
{
    // Objects that no longer exist are skipped.
    for (const auto& object : m_OriginObjectArr)
        if (eng::GameObject* go = object.Get()) go->SetActive(intact);
    for (const auto& object : m_BrokenObjectArr)
        if (eng::GameObject* go = object.Get()) go->SetActive(!intact);
}

void MultiHitDrumTarget::RecordParts()
{
    ShowModels(true);
    MultiHitTargetEntity::RecordParts();
}

void MultiHitDrumTarget::BreakApart()
{
    ShowModels(false);
    MultiHitTargetEntity::BreakApart();
}

}  // namespace game
