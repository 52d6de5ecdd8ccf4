/*
 * Runs the hostage from show to hide: the base class does the person's work, and this code adds
 * the help bubble, the report of his death to the level and a machine that starts in idle. The
 * bubble is drawn at the scale of its parent, which the tweens change, while OnUpdate turns the
 * bubble itself. Show and hide both stop the tweens and set the scale to zero, so no call carries
 * over into another show.
 */
#include "game/targets/HostageTarget.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/models/DataLevel.h"
#include "game/targets/HostageDeathState.h"
#include "game/targets/HostageIdleState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// Takes the first enabled camera with the main tag, in render order. With none, OnUpdate leaves
// the bubble's rotation as it was.
const eng::Camera* MainCamera(const eng::Engine& engine)
{
    for (const eng::Camera* camera : engine.Render().CamerasInOrder()) {
        if (camera->gameObject().CompareTag(eng::Layers::kTagMainCamera) && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace

HostageTarget::HostageTarget(eng::GameObject& owner) : HumanTargetEntity(owner) {}

HostageTarget::HostageTarget(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : HumanTargetEntity(owner)
{
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_isCanRagDoll", "m_HitBounce", "m_UpBounce", "m_BackBounce",
                 "m_BombBounce", "m_BombUpBounce", "m_trans_help", "m_trans_help_parent"});
    ReadTargetFields(f, context);
    ReadHumanFields(f);
    m_trans_help = FieldObjectOrNone(f, context, "m_trans_help", TypeName);
    m_trans_help_parent = FieldObjectOrNone(f, context, "m_trans_help_parent", TypeName);
}

// The tween callbacks capture this object, so they are stopped before it goes.
HostageTarget::~HostageTarget() { StopBubbleTweens(); }

eng::Transform* HostageTarget::HelpBubble() const
{
    eng::GameObject* object = m_trans_help.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

eng::Transform* HostageTarget::HelpBubbleParent() const
{
    eng::GameObject* object = m_trans_help_parent.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

float HostageTarget::BubbleScale() const
{
    const eng::Transform* parent = HelpBubbleParent();
    // One axis is enough, as the bubble code here sets and tweens all three axes alike.
    return parent != nullptr ? parent->LocalScale().x : 0.0f;
}

void HostageTarget::OnShow(const std::any& userData)
{
    HumanTargetEntity::OnShow(userData);
    m_Shown = true;
    StopBubbleTweens();
    SetBubbleScale(0.0f);
    m_HelpBubbleShown = false;
}

void HostageTarget::OnHide(bool isShutdown, const std::any& userData)
{
    HumanTargetEntity::OnHide(isShutdown, userData);
    m_Shown = false;
    // No bubble tween outlives the show.
    StopBubbleTweens();
    // Stopping a tween leaves the bubble at the size it had reached, so the scale is cleared
    // separately.
    SetBubbleScale(0.0f);
    m_HelpBubbleShown = false;
}

void HostageTarget::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    HumanTargetEntity::OnUpdate(elapseSeconds, realElapseSeconds);
    eng::Transform* bubble = HelpBubble();
    if (bubble == nullptr) return;
    // Copies the camera's rotation instead of aiming at its position, so the bubble stays parallel
    // to the view wherever it is on screen.
    if (const eng::Camera* camera = MainCamera(gameObject().engine()))
        bubble->SetRotation(camera->transform().Rotation());
}

void HostageTarget::TakeBulletDamage(float damage, const eng::RaycastHit& hit)
{
    // Stored before the damage, so the hit is already known if the damage leads to Die and its
    // FallFromHit.
    RememberHit(hit);
    ApplyDamage(damage);
}

void HostageTarget::Die()
{
    HumanTargetEntity::Die();
    if (m_isCanRagDoll) FallFromHit();
    if (m_DataLevel != nullptr) m_DataLevel->HitToHostage();
}

void HostageTarget::StopBubbleTweens()
{
    eng::Transform* parent = HelpBubbleParent();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Stopped where they are, never completed: a new call grows from the size reached.
    if (parent != nullptr && tweens != nullptr) tweens->KillTarget(parent, false);
}

void HostageTarget::SetBubbleScale(float scale)
{
    if (eng::Transform* parent = HelpBubbleParent()) parent->SetLocalScale(eng::Vec3(scale));
}

void HostageTarget::ShowHelpBubble()
{
    if (!m_Shown) return;
    m_HelpBubbleShown = true;
    // A repeated call drops the running grow or pending shrink, so the earlier call cannot close
    // the bubble and the hold starts over.
    StopBubbleTweens();
    eng::Transform* parent = HelpBubbleParent();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (parent == nullptr || tweens == nullptr) return;
    // The shrink is created only when the grow completes, so stopping the grow cancels the rest
    // too. An undisturbed call takes 0.1 + 5 + 0.05 = 5.15 game seconds until the flag clears.
    tween::Scale(*tweens, *parent, eng::Vec3(1.0f), BUBBLE_GROW_TIME).OnComplete([this, tweens, parent] {
        tween::Scale(*tweens, *parent, eng::Vec3(0.0f), BUBBLE_SHRINK_TIME)
            .SetDelay(BUBBLE_HOLD_TIME)
            .OnComplete([this] { m_HelpBubbleShown = false; });
    });
}

void HostageTarget::HideHelpBubble()
{
    // Cleared at once, although the bubble still needs 0.05 seconds to close; stopping the tweens
    // also drops the callback that would have cleared it.
    m_HelpBubbleShown = false;
    StopBubbleTweens();
    eng::Transform* parent = HelpBubbleParent();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (parent == nullptr || tweens == nullptr) return;
    tween::Scale(*tweens, *parent, eng::Vec3(0.0f), BUBBLE_SHRINK_TIME).SetUnscaled(true);
}

void HostageTarget::BuildFsm()
{
    // The states are built before the machine that takes them is created. If creation fails there
    // is nothing to start, and only the warning check runs.
    CreateStates();
    if (m_Machine.Create(FsmName(), *this)) {
        StartFsm();
    } else {
        WarnIfNoMachines(TypeName);
    }
}

void HostageTarget::CreateStates() { m_Machine.BuildStates<HostageIdleState, HostageDeathState>(); }

// The start state has to be one of the types built in CreateStates.
void HostageTarget::StartFsm() { m_Machine.Start(typeid(HostageIdleState)); }

void HostageTarget::DestroyFsm() { m_Machine.Destroy(); }

}  // namespace game
