/*
 * Ties the armed man's damage, death, shooting and state machine together on top of the human
 * target. Each kind of damage first records how he was hit and then applies the damage, so that
 * Die and FallFromHit can choose the matching fall. FireBurst schedules its bullets as timers, and
 * each one runs FireShot, which asks for a bullet entity through an event. The object is pooled,
 * so OnShow resets the marks of the last life and OnHide cancels the timers that still point to
 * him.
 */
#include "game/targets/TerroristTarget.h"

#include <algorithm>
#include <string>

#include <glm/gtx/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/events/PlayerHitEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/models/LevelSession.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/targets/TargetBulletEntity.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/services/RemoteSwitches.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/IKController.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TerroristAttackState.h"
#include "game/targets/TerroristDeathState.h"
#include "game/targets/TerroristIdleState.h"
#include "game/targets/TerroristRunState.h"
#include "game/targets/TerroristStandLookState.h"
#include "game/targets/TerroristStandState.h"
#include "game/targets/TerroristWalkLookState.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

namespace {

constexpr eng::Vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr eng::Vec3 kWorldForward{0.0f, 0.0f, 1.0f};

void PlayLevelSound(SoundId id)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlaySound(*sound, id);
}

void FireEvent(const void* sender, fw::PoolPtr<fw::EventArgs> args)
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(sender, std::move(args));
}

}  // namespace

TerroristTarget::TerroristTarget(eng::GameObject& owner) : HumanTargetEntity(owner) {}

TerroristTarget::TerroristTarget(eng::GameObject& owner, const nlohmann::json& fields,
                                 const eng::SceneBuildContext& context)
    : HumanTargetEntity(owner)
{
    // The same reader is handed to the base classes, so the list holds more names than the four
    // object paths read below.
    const eng::ComponentFields f(
        fields, {"m_Outline_SkinRenderer", "m_HitTip", "m_isCanRagDoll", "m_HitBounce", "m_UpBounce", "m_BackBounce",
                 "m_BombBounce", "m_BombUpBounce", "m_IKTransformTargetPoint", "m_Transform_FirePos",
                 "m_OpenFire_MuzzleFlash", "m_FreeBox"});
    ReadTargetFields(f, context);
    ReadHumanFields(f);
    m_IKTransformTargetPoint = FieldObjectOrNone(f, context, "m_IKTransformTargetPoint", TypeName);
    m_Transform_FirePos = FieldObjectOrNone(f, context, "m_Transform_FirePos", TypeName);
    m_OpenFire_MuzzleFlash = FieldObjectOrNone(f, context, "m_OpenFire_MuzzleFlash", TypeName);
    m_FreeBoxObject = FieldObjectOrNone(f, context, "m_FreeBox", TypeName);
}

TerroristTarget::~TerroristTarget()
{
    // The timer callbacks capture this, so none may stay scheduled once the object is gone.
    CancelBursts();
    CancelOutlineTimer();
}

eng::Transform* TerroristTarget::IKTargetPoint() const
{
    eng::GameObject* object = m_IKTransformTargetPoint.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

eng::Transform* TerroristTarget::FirePos() const
{
    eng::GameObject* object = m_Transform_FirePos.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

bool TerroristTarget::IsRiding() const
{
    const eng::Transform* parent = transform().Parent();
    // The search starts at the parent, so that his own components do not make him a rider.
    return parent != nullptr && parent->gameObject().GetComponentInParent<TargetableEntity>() != nullptr;
}

bool TerroristTarget::HasPendingBurst() const
{
    return std::any_of(m_BurstTimers.begin(), m_BurstTimers.end(),
                       [](const std::shared_ptr<TimerTask>& t) { return t && !t->IsFinished(); });
}

bool TerroristTarget::HasOutlineTimer() const { return m_outlineTimer && !m_outlineTimer->IsFinished(); }

bool TerroristTarget::InTransition() const
{
    const eng::Animator* animator = BodyAnimator();
    return animator != nullptr && animator->InTransition(0);
}

eng::Quat TerroristTarget::LookRotation(const eng::Vec3& direction) const
{
    const float length = glm::length(direction);
    // A vertical direction is refused as well as a zero one, because it leaves no right-hand axis
    // to build from: (0, 3, 0) becomes (0, 1, 0), its cross product with world up is zero, and the
    // current rotation stays.
    if (length < 1e-5f || glm::length(glm::cross(direction / length, kWorldUp)) < 1e-5f) return transform().Rotation();
    return glm::quatLookAtLH(direction / length, kWorldUp);
}

float TerroristTarget::PostureValue() const
{
    const TargetEntityData* data = TargetData();
    return static_cast<float>(static_cast<int>(data != nullptr ? data->AttackPosture() : Posture::Stand));
}

bool TerroristTarget::IsPlayerShoot() const { return m_DataTarget != nullptr && m_DataTarget->IsPlayerShoot(); }

void TerroristTarget::OnInit(const std::any& userData)
{
    HumanTargetEntity::OnInit(userData);
    eng::GameObject* box = m_FreeBoxObject.Get();
    // Looked up once here; SetFreeBox does nothing when the prefab names no box or the box has no
    // collider.
    m_FreeBox = box != nullptr ? box->GetComponent<eng::Collider>() : nullptr;
}

void TerroristTarget::OnShow(const std::any& userData)
{
    HumanTargetEntity::OnShow(userData);
    // Die and RagdollNow switch the box off, so a man taken from the pool needs it switched on
    // again.
    SetFreeBox(true);
    m_IsBlastDeath = false;
    m_NoHitFall = false;
    if (eng::GameObject* box = m_FreeBoxObject.Get()) box->SetLayer(eng::Layers::kTargetBody);
    if (IKController* ik = HandIK()) ik->SetIKActive(true);
    CancelOutlineTimer();
}

void TerroristTarget::OnHide(bool isShutdown, const std::any& userData)
{
    HumanTargetEntity::OnHide(isShutdown, userData);
    if (IKController* ik = HandIK()) ik->SetIKActive(false);
    // Nothing of this show may fire into the next one of the pooled man.
    CancelBursts();
    CancelOutlineTimer();
}

void TerroristTarget::SetFreeBox(bool on)
{
    if (eng::Collider* box = m_FreeBox.Get()) box->SetEnabled(on);
}

void TerroristTarget::TakeBulletDamage(float damage, const eng::RaycastHit& hit)
{
    RememberHit(hit);
    // Clears what an earlier blast left behind: a man who survives an explosion and is then shot
    // must fall from the bullet. It has to happen before the damage is applied, since this hit may
    // be the fatal one.
    m_IsBlastDeath = false;
    m_NoHitFall = false;
    ApplyDamage(damage);
    ShowBloodEffect(hit.Point, hit.Normal, hit.GetCollider() != nullptr ? &hit.GetCollider()->transform() : nullptr);
}

void TerroristTarget::TakeDamageFrom(float damage, const eng::Vec3& source)
{
    // The source is kept because BlastFall needs it later to find the direction of the throw.
    m_BlastSource = source;
    m_IsBlastDeath = true;
    m_NoHitFall = false;
    ApplyDamage(damage);
}

void TerroristTarget::TakeBlastDamage(float damage)
{
    // The tower or the cargo has dropped him into the ragdoll already.
    m_NoHitFall = true;
    ApplyDamage(damage);
}

void TerroristTarget::Die()
{
    HumanTargetEntity::Die();
    SetFreeBox(false);
    // m_NoHitFall is set when something else has already dropped him, and a second throw would add
    // to that fall.
    if (m_isCanRagDoll && !m_NoHitFall) FallFromHit();
    CancelOutlineTimer();
    const LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    const bool night = session != nullptr && session->Level() != nullptr && session->Level()->GetIsNight() >= 1;
    const bool killCam = session != nullptr && session->IsKillCamShot;
    TimerComponent* timers = GameManager::Timer();
    // Only a night kill outside the kill cam keeps its outline for two more seconds. Without a
    // timer component nothing could switch it off later, so it goes off now.
    if (!night || killCam || timers == nullptr) {
        SetScopeOpen(false);
        return;
    }
    m_outlineTimer = timers->AddTimer(NIGHT_OUTLINE_TIME, [this] { HideOutline(); });
}

void TerroristTarget::CancelOutlineTimer()
{
    if (m_outlineTimer) m_outlineTimer->Cancel();
    m_outlineTimer.reset();
}

void TerroristTarget::HideOutline() { SetScopeOpen(false); }

void TerroristTarget::SetScopeOpen(bool open)
{
    // Closing early also drops the pending switch-off, which could otherwise close an outline
    // opened afterwards.
    if (!open) CancelOutlineTimer();
    HumanTargetEntity::SetScopeOpen(open);
}

void TerroristTarget::ShowHitTips(bool isHuman)
{
    const LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    if (session != nullptr && session->CanShowHitTips()) HumanTargetEntity::ShowHitTips(isHuman);
}

void TerroristTarget::ReportKill()
{
    HumanTargetEntity::ReportKill();
    fw::EntityComponent* entities = GameManager::Entity();
    // A rider is released from the entity that carries him, so his body no longer belongs to the
    // vehicle.
    if (entities != nullptr && GetEntity() != nullptr && entities->GetParentEntity(GetEntityId()) != nullptr)
        entities->DetachEntity(GetEntityId());
    const std::vector<KillKind>& kinds = KillKinds();
    const auto has = [&](KillKind k) { return std::find(kinds.begin(), kinds.end(), k) != kinds.end(); };
    const bool doubleKill = has(KillKind::DoubleKill);
    // The head kill is counted even in a double kill, but its sound is not played then. A head
    // kill alone plays headshot and EnemyImpact, a double kill plays only enemy_killcombo2, and a
    // plain kill only EnemyImpact.
    if (has(KillKind::HeadKill)) {
        if (m_DataLevel != nullptr) {
            if (LevelSession* session = m_DataLevel->CurrentLevel()) ++session->HeadKillCount;
        }
        if (!doubleKill) PlayLevelSound(SoundId::headshot);
    }
    PlayLevelSound(doubleKill ? SoundId::enemy_killcombo2 : SoundId::EnemyImpact);
}

void TerroristTarget::RagdollNow()
{
    SetFreeBox(false);
    HumanTargetEntity::RagdollNow();
}

void TerroristTarget::BuildFsm()
{
    CreateStates();
    // The states must be built before Create; if it fails, the man has no running machine and only
    // a warning is considered.
    if (m_Machine.Create(FsmName(), *this)) {
        StartFsm();
    } else {
        WarnIfNoMachines(TypeName);
    }
}

void TerroristTarget::CreateStates()
{
    m_Machine.BuildStates<TerroristStandState, TerroristIdleState, TerroristDeathState, TerroristStandLookState,
                          TerroristWalkLookState, TerroristRunState, TerroristAttackState>();
}

void TerroristTarget::StartFsm()
{
    const TargetEntityData* data = TargetData();
    const Posture posture = data != nullptr ? data->AttackPosture() : Posture::Stand;
    // Any posture other than standing begins in the idle state.
    m_Machine.Start(posture == Posture::Stand ? typeid(TerroristStandState) : typeid(TerroristIdleState));
    // Set after Start, yet in time: the stand state reads the action in its update, not on entry,
    // and StandLook makes him wait out his stand time.
    SetAction(HumanAction::StandLook);
}

void TerroristTarget::DestroyFsm()
{
    // The machine gives its states back to the reference pool.
    m_Machine.Destroy();
}

void TerroristTarget::FallFromHit()
{
    // He falls once: a body already in the ragdoll gets no second throw.
    if (m_IsRagdolled) return;
    m_IsRagdolled = true;
    // The agent would otherwise keep steering the body that the ragdoll now moves.
    if (eng::NavAgent* agent = NavAgent()) agent->SetEnabled(false);
    if (m_IsBlastDeath) {
        BlastFall();
    } else {
        BulletFall();
    }
}

void TerroristTarget::BlastFall()
{
    // Every ragdoll bone of the body, in bone order.
    RagdollManagerHum* manager = GetRagdollManager();
    if (manager == nullptr || manager->BodyPartCount() <= 0) return;
    std::vector<int> bones;
    for (const RagdollBone& bone : manager->RagdollBones()) bones.push_back(bone.index);
    // Away from the blast with the same strength at any distance.
    const eng::Vec3 away = transform().Position() - m_BlastSource;
    const float length = glm::length(away);
    const eng::Vec3 direction = length > 1e-5f ? away / length : kWorldUp;
    // The upward share is added to the unit direction before scaling. With an up bounce of 0.5, a
    // strength of 10 and the blast on his -x side, an upright man gets (10, 5, 0), whether it was
    // 2 m or 8 m away. Right on the blast point the direction is world up, giving (0, 15, 0).
    const eng::Vec3 force = (direction + transform().Up() * m_BombUpBounce) * m_BombBounce;
    Throw(RagdollThrow{std::move(bones), force, std::nullopt, nullptr});
}

void TerroristTarget::FireBurst(const eng::Vec3& aimPoint, bool side)
{
    PlayMuzzleFlash();
    // Rolled once for the whole burst and passed to every bullet, so the three cannot disagree.
    const bool hits = TargetRandom().Range(0.0f, 100.0f) < HIT_CHANCE;
    // The callbacks share this one list and keep it alive, so an offset used by one bullet is gone
    // for the next.
    auto offsets = std::make_shared<std::vector<float>>(std::begin(BURST_OFFSETS), std::end(BURST_OFFSETS));
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    // Finished timers are dropped here to keep the list short; unfinished ones stay so that
    // CancelBursts can still reach them.
    std::erase_if(m_BurstTimers, [](const std::shared_ptr<TimerTask>& t) { return !t || t->IsFinished(); });
    for (int i = 0; i < BURST_BULLETS; ++i) {
        m_BurstTimers.push_back(timers->AddTimer(
            static_cast<float>(i) * BURST_INTERVAL,
            [this, aimPoint, offsets, i, side, hits] { FireShot(aimPoint, *offsets, i, side, hits); }));
    }
}

void TerroristTarget::FireShot(const eng::Vec3& aimPoint, std::vector<float>& offsets, int index, bool side,
                               bool burstHits)
{
    // Checked per bullet, because he may die or the level may end between two shots of a burst.
    if (m_DataLevel == nullptr || m_DataLevel->GetLevelState() != LevelState::Normal || IsDead()) return;
    if (offsets.empty()) return;
    PlayLevelSound(SoundId::enemy_Shoot);
    const bool hitsPlayer = burstHits && index == HIT_BULLET;
    // The upper bound is exclusive, which keeps the pick a valid index. From {0.3, 0.5, 1.0} a
    // pick of 1 takes 0.5 and leaves {0.3, 1.0} for the next bullet.
    const int pick = TargetRandom().Range(0, static_cast<int>(offsets.size()));
    const float offset = offsets[static_cast<std::size_t>(pick)];
    offsets.erase(offsets.begin() + pick);
    const float sign = side ? 1.0f : -1.0f;
    // The side shift runs along world x, not along the shooter's own right. Aim (10, 2, 30) with
    // offset 0.5 and side true gives (10.5, 1.5, 30).
    const eng::Vec3 target{aimPoint.x + sign * offset, aimPoint.y - BULLET_DROP, aimPoint.z};
    const eng::Transform* muzzle = FirePos();
    const eng::Transform& from = muzzle != nullptr ? *muzzle : transform();
    std::shared_ptr<EntityShowData> data =
        TargetBulletData::Create(GetEntityId(), from.Position(), from.Rotation(), target, BULLET_SPEED, BULLET_LIFE,
                                 hitsPlayer, [hitsPlayer] { OnBulletArrived(hitsPlayer); });
    FireEvent(this, ShowEntityInLevelEventArgs::Create(static_cast<int>(EntityTypeId::NormalTargetBullet),
                                                       std::type_index(typeid(TargetBulletEntity)), nullptr,
                                                       std::move(data)));
}

void TerroristTarget::OnBulletArrived(bool hitsPlayer)
{
    if (!hitsPlayer) return;
    FireEvent(nullptr, PlayerHitEventArgs::Create());
    DataTarget* targets = GetDataManager<DataTarget>();
    eng::Engine* engine = eng::Engine::Current();
    // The hit event has already gone out; without either source of random numbers only the sound
    // is left out.
    if (targets == nullptr && engine == nullptr) return;
    eng::Random& random = targets != nullptr ? targets->GetRandom() : engine->GetRandom("targets");
    const int n = random.Range(0, HIT_SOUND_COUNT);
    // Relies on the five hit sounds having consecutive values: a draw of 3 plays enemy_bullet4.
    PlayLevelSound(static_cast<SoundId>(static_cast<int>(SoundId::enemy_bullet1) + n));
}

void TerroristTarget::ShowBloodEffect(const eng::Vec3& point, const eng::Vec3& normal, eng::Transform* hitTransform)
{
    if (RemoteSwitches::Instance().IsTerroristSwitchOff()) return;
    const float length = glm::length(normal);
    const eng::Quat facing =
        length > 1e-5f ? glm::rotation(kWorldForward, normal / length) : eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    std::shared_ptr<EntityShowData> data = EffectEntityData::Create(hitTransform, SoundId::None, point, facing);
    FireEvent(this, ShowEntityInLevelEventArgs::Create(static_cast<int>(EntityTypeId::Blood),
                                                       std::type_index(typeid(AutoHideParticleEntity)), nullptr,
                                                       std::move(data)));
}

void TerroristTarget::PlayMuzzleFlash()
{
    eng::GameObject* object = m_OpenFire_MuzzleFlash.Get();
    if (MuzzleFlashes* flash = object != nullptr ? object->GetComponent<MuzzleFlashes>() : nullptr) flash->Play();
}

void TerroristTarget::CancelBursts()
{
    for (const std::shared_ptr<TimerTask>& timer : m_BurstTimers) {
        // Cancelled before the list is cleared, because these pointers are the only handle this
        // class has on the scheduled shots.
        if (timer) timer->Cancel();
    }
    m_BurstTimers.clear();
}

}  // namespace game
