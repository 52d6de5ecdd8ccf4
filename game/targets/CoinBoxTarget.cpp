/*
 * Pays a coin reward the first time the box dies in a show. OnShow closes the box, clears the paid
 * flag and draws the reward; Die opens it, credits the coins and then fires the events that report
 * the new balance and where the coins fly from. OnHide switches the effect off.
 */
#include "game/targets/CoinBoxTarget.h"

#include "game/core/GameManager.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/CoinBoxAnimator.h"
#include "game/targets/SceneFieldRefs.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

CoinBoxTarget::CoinBoxTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

CoinBoxTarget::CoinBoxTarget(eng::GameObject& owner, const nlohmann::json& fields,
                             const eng::SceneBuildContext& context)
    : TargetableEntity(owner)
{
    const eng::ComponentFields f(fields,
                                 {"m_Outline_SkinRenderer", "m_HitTip", "m_OpenEffect", "m_CoinAnim", "m_CoinRange"});
    ReadTargetFields(f, context);
    m_OpenEffect = FieldObject(f, "m_OpenEffect", context);
    m_CoinAnim = FieldObject(f, "m_CoinAnim", context);
    const eng::Vec4 range = f.Vector4("m_CoinRange", eng::Vec4(1.0f, 3.0f, 0.0f, 0.0f));
    // Only x and y are used, and the casts drop fractions: (1, 3, 0, 0) becomes the pair 1 and 3.
    m_CoinRange = {static_cast<int>(range.x), static_cast<int>(range.y)};
}

eng::Animator* CoinBoxTarget::CoinAnim() const
{
    eng::GameObject* go = m_CoinAnim.Get();
    return go != nullptr ? go->GetComponent<eng::Animator>() : nullptr;
}

void CoinBoxTarget::SetOpen(bool open)
{
    // The flag is set even if the animator or the effect object is missing, so IsOpen does not
    // depend on either.
    m_IsOpen = open;
    if (eng::Animator* anim = CoinAnim()) anim->SetBool(CoinBoxAnimator::Open, open);
    if (eng::GameObject* effect = m_OpenEffect.Get()) effect->SetActive(open);
}

void CoinBoxTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    SetOpen(false);
    if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    m_HasPaid = false;
    DataTarget* targets = GetDataManager<DataTarget>();
    const DataLevel* level = GetDataManager<DataLevel>();
    // The upper bound is excluded, so the range 1 to 3 draws 1 or 2. With a head-kill reward of 50
    // the box then holds 50 or 100. Without DataTarget the low end is used, and without DataLevel
    // the reward is 0.
    const int multiplier =
        targets != nullptr ? targets->GetRandom().Range(m_CoinRange.first, m_CoinRange.second) : m_CoinRange.first;
    const double headKill = level != nullptr ? level->GetOneTargetHeadKillReward(level->GetCurLevelIdAtMost()) : 0.0;
    m_CoinReward = static_cast<float>(multiplier) * static_cast<float>(headKill);
}

eng::Vec3 CoinBoxTarget::ScreenPosition() const
{
    // Where the box shows on the scope's screen, which the coins fly from.
    const DataLevel* level = GetDataManager<DataLevel>();
    const LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    const eng::Transform* camera = session != nullptr ? session->ShootCameraTransform : nullptr;
    const eng::Camera* view = camera != nullptr ? camera->gameObject().GetComponent<eng::Camera>() : nullptr;
    // Any missing link on the way to the camera, from the level data to the Camera component,
    // gives the zero vector as the starting point.
    if (view == nullptr) return eng::Vec3(0.0f);
    const eng::Vec3 p = view->WorldToScreen(Position());
    // The depth is dropped; only the place on the screen matters.
    return eng::Vec3(p.x, p.y, 0.0f);
}

void CoinBoxTarget::Die()
{
    TargetableEntity::Die();
    // A second death of the same show (a later blast) pays nothing more.
    if (m_HasPaid) return;
    // Set before the events go out, so a death caused by one of their listeners cannot pay again.
    m_HasPaid = true;
    SetOpen(true);
    // Credited before CoinChangedEventArgs is fired, so a listener that reads the balance sees the
    // new one.
    if (PlayerDataCenter* store = GetPlayerData()) store->AddCoin(m_CoinReward);
    if (fw::EventComponent* events = GameManager::Event()) {
        events->Fire(this, CoinChangedEventArgs::Create(true));
        events->Fire(
            this, CoinTargetHitEventArgs::Create(ScreenPosition(), static_cast<double>(m_CoinReward), COIN_FLY_PARAM));
    }
}

void CoinBoxTarget::OnHide(bool isShutdown, const std::any& userData)
{
    TargetableEntity::OnHide(isShutdown, userData);
    // Only the effect is switched off; m_IsOpen and the animator's bool keep their values until
    // the next show calls SetOpen(false).
    if (eng::GameObject* effect = m_OpenEffect.Get()) effect->SetActive(false);
}

}  // namespace game
