/*
 * Takes a drum from intact to wreck and back across shows. OnShow registers OnExplode as a death
 * handler and prepares the pieces; a death then passes the blast on, swaps the models and throws
 * the pieces, and OnHide puts the pieces back. m_HasExploded limits the explosion to once per
 * show.
 */
#include "game/targets/DrumTarget.h"

#include "game/targets/SceneFieldRefs.h"
#include "game/targets/TargetEffects.h"
#include "platform/engine/Transform.h"

namespace game {

DrumTarget::DrumTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

DrumTarget::DrumTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    const eng::ComponentFields f(fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_ExplodeEffect", "m_RigBody",
                                          "m_BodyCollider", "m_ForcePos", "m_OriginObject", "m_BrokenObject"});
    ReadTargetFields(f, context);
    // At this point m_ExplodeEffect holds its in-class value, Explosion, which is passed in as the
    // default.
    m_ExplodeEffect = static_cast<EntityTypeId>(f.Int("m_ExplodeEffect", static_cast<int>(m_ExplodeEffect), 0, 99999));
    m_Pieces.Read(f, context);
    m_OriginObject = FieldObject(f, "m_OriginObject", context);
    m_BrokenObject = FieldObject(f, "m_BrokenObject", context);
}

// Accepts any part without storing it.
bool DrumTarget::RegisterHitPart(TargetHitPart* /*part*/) { return true; }

void DrumTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    // Without a target info the health stays as the base left it.
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    m_HasExploded = false;
    AddDeathHandler([this](TargetableEntity&) { OnExplode(); });
    if (eng::GameObject* intact = m_OriginObject.Get()) intact->SetActive(true);
    m_Pieces.Record();
    m_Pieces.SetKinematic(true);
    m_Pieces.SetCollidersEnabled(false);
    if (eng::GameObject* broken = m_BrokenObject.Get()) broken->SetActive(false);
}

void DrumTarget::OnExplode()
{
    // A later death of the same show (a second blast) changes nothing.
    if (m_HasExploded) return;
    // Set before the blast goes out, so that a death reported back to this drum while OnExplode is
    // still running returns at once.
    m_HasExploded = true;
    TargetEffects::PlaySound(SoundId::drum_explode);
    TargetEffects::ShowExplosion(this, m_ExplodeEffect, Position(), transform().Rotation());
    TargetEffects::BlastFromRow(*this);
    if (eng::GameObject* intact = m_OriginObject.Get()) intact->SetActive(false);
    if (eng::GameObject* broken = m_BrokenObject.Get()) broken->SetActive(true);
    m_Pieces.Throw(transform(), BREAK_FORCE, BREAK_RADIUS, BREAK_UPWARD, BREAK_TORQUE);
    m_Pieces.SetCollidersEnabled(true);
    TargetEffects::ExcuteScene();
}

void DrumTarget::OnHide(bool isShutdown, const std::any& userData)
{
    TargetableEntity::OnHide(isShutdown, userData);
    // Only the pieces are reset here; the models are swapped back by the next OnShow.
    m_Pieces.PutBack();
    m_Pieces.SetCollidersEnabled(false);
}

}  // namespace game
