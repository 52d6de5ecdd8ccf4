/*
 * Builds and resets the pooled records that tell an entity how it is shown: placement, effect,
 * bullet, target, path and gun data. Each Create takes a record from ReferencePool, directly or
 * through another factory, and sets only some of its fields. The rest must already hold their
 * defaults, so each Clear has to restore its record's own fields, with the derived ones calling
 * the base Clear first. TransformRef links to a transform through its game object.
 */
#include "game/targets/EntityShowData.h"

#include <algorithm>
#include <utility>

#include "platform/rig/SmoothPath.h"

namespace game {

// Keeps the game object rather than the transform; Get asks the object for its transform each
// time. A null transform leaves the reference empty, and Get then returns null.
TransformRef::TransformRef(eng::Transform* transform)
{
    if (transform != nullptr) m_Object = &transform->gameObject();
}

eng::Transform* TransformRef::Get() const
{
    eng::GameObject* object = m_Object.Get();
    return object != nullptr ? &object->transform() : nullptr;
}

fw::PoolPtr<EntityShowData> EntityShowData::Create(const eng::Vec3& position, const eng::Quat& rotation,
                                                   std::any userData)
{
    auto data = fw::ReferencePool::Acquire<EntityShowData>();
    data->SetPlacement(position, rotation, std::move(userData));
    return data;
}

fw::PoolPtr<EntityShowData> EntityShowData::Create(const eng::Vec3& position, std::any userData)
{
    return Create(position, eng::Quat{1.0f, 0.0f, 0.0f, 0.0f}, std::move(userData));
}

fw::PoolPtr<EntityShowData> EntityShowData::Create(std::any userData)
{
    return Create(eng::Vec3{0.0f}, eng::Quat{1.0f, 0.0f, 0.0f, 0.0f}, std::move(userData));
}

void EntityShowData::Clear()
{
    m_Position = eng::Vec3{0.0f};
    m_Rotation = eng::Quat{1.0f, 0.0f, 0.0f, 0.0f};
    // Also drops whatever the any holds, so a pooled record does not keep it alive.
    m_UserData.reset();
}

void EntityShowData::SetPlacement(const eng::Vec3& position, const eng::Quat& rotation, std::any userData)
{
    m_Position = position;
    m_Rotation = rotation;
    m_UserData = std::move(userData);
}

// --- effects

fw::PoolPtr<EffectEntityData> EffectEntityData::Create(EntityTypeId effectId, SoundId soundId,
                                                       const eng::Vec3& position, const eng::Quat& rotation,
                                                       std::any userData)
{
    // No follow target is set here, so the record relies on Clear for an empty m_FollowTransform,
    // a zero offset and a scale of 1.
    auto data = fw::ReferencePool::Acquire<EffectEntityData>();
    data->m_EffectId = effectId;
    data->m_SoundId = soundId;
    data->SetPlacement(position, rotation, std::move(userData));
    return data;
}

// Shared by the overloads that follow a transform. Position, rotation, offset, scale and effect id
// keep their cleared values until the caller changes them.
fw::PoolPtr<EffectEntityData> EffectEntityData::Follow(eng::Transform* followTransform, SoundId soundId,
                                                       std::any userData)
{
    auto data = fw::ReferencePool::Acquire<EffectEntityData>();
    data->m_FollowTransform = followTransform;
    data->m_SoundId = soundId;
    data->SetUserData(std::move(userData));
    return data;
}

fw::PoolPtr<EffectEntityData> EffectEntityData::Create(eng::Transform* followTransform, const eng::Vec3& offset,
                                                       const eng::Vec3& scale, SoundId soundId, std::any userData)
{
    auto data = Follow(followTransform, soundId, std::move(userData));
    data->m_Offset = offset;
    data->m_Scale = scale;
    return data;
}

// Unlike the overload with offset and scale, this one fills the record's position and rotation and
// leaves m_Offset at 0 and m_Scale at 1.
fw::PoolPtr<EffectEntityData> EffectEntityData::Create(eng::Transform* followTransform, SoundId soundId,
                                                       const eng::Vec3& position, const eng::Quat& rotation,
                                                       std::any userData)
{
    auto data = Follow(followTransform, soundId, std::move(userData));
    data->SetPosition(position);
    data->SetRotation(rotation);
    return data;
}

fw::PoolPtr<EffectEntityData> EffectEntityData::Create(eng::Transform* followTransform, std::any userData)
{
    return Follow(followTransform, SoundId::None, std::move(userData));
}

fw::PoolPtr<EffectEntityData> EffectEntityData::Create(eng::Transform* followTransform, SoundId soundId,
                                                       std::any userData)
{
    return Follow(followTransform, soundId, std::move(userData));
}

fw::PoolPtr<EffectEntityData> EffectEntityData::Create(eng::Transform* followTransform, const eng::Vec3& offset,
                                                       std::any userData)
{
    auto data = Follow(followTransform, SoundId::None, std::move(userData));
    data->m_Offset = offset;
    return data;
}

void EffectEntityData::Clear()
{
    EntityShowData::Clear();
    m_FollowTransform = {};
    m_Offset = eng::Vec3{0.0f};
    // One, not zero: factories that take no scale leave this value in use.
    m_Scale = eng::Vec3{1.0f};
    m_SoundId = SoundId::None;
    // A record back from the pool must not keep the last show's time mode.
    m_EffectId = EntityTypeId::None;
}

// --- the player's bullet

fw::PoolPtr<FollowEntityData> FollowEntityData::Create(eng::Transform* followTransform, const eng::Vec3& targetPoint,
                                                       std::function<void()> onArrive, const std::any&)
{
    // The last argument is unnamed and unused: user data handed to this factory is not stored.
    auto data = fw::ReferencePool::Acquire<FollowEntityData>();
    data->m_FollowTransform = followTransform;
    data->m_TargetPoint = targetPoint;
    data->m_OnArrive = std::move(onArrive);
    return data;
}

void FollowEntityData::Clear()
{
    EntityShowData::Clear();
    m_FollowTransform = {};
    m_TargetPoint = eng::Vec3{0.0f};
    m_OnArrive = nullptr;
}

// --- targets

fw::PoolPtr<TargetEntityData> TargetEntityData::Create(const TargetInfo* targetInfo, const eng::Vec3& position,
                                                       const eng::Quat& rotation, eng::Transform* shooterTransform,
                                                       TargetType targetType, bool useNav,
                                                       eng::Transform* spawnTransform, Posture attackPosture,
                                                       rig::SmoothPath* startPath, rig::SmoothPath* attackPath,
                                                       rig::SmoothPath* patrolPath, const std::any&)
{
    auto data = fw::ReferencePool::Acquire<TargetEntityData>();
    data->m_TargetInfo = targetInfo;
    data->m_PatrolPath = patrolPath;
    // A patrol path overrides the position argument, while the rotation argument is used either
    // way. The clamp needs an upper bound no lower than 0, hence the inner max. On a path whose
    // MaxUnit is 4, index 7 becomes 4, index 2 stays 2 and index -1 becomes 0.
    if (patrolPath != nullptr) {
        // Onto the path, whatever the layout wrote.
        const float at = std::clamp(static_cast<float>(patrolPath->AttackPosIndex), 0.0f,
                                    std::max(0.0f, patrolPath->MaxUnit(patrolPath->Units)));
        // Evaluated in the path's own Units, the same ones the clamp used; mixing units would
        // place the target elsewhere.
        data->m_PathStartPosition = patrolPath->EvaluatePosition(at, patrolPath->Units);
        // This changes the path object itself, not just the record, so later readers of its
        // m_Position begin at the spot where the target was placed.
        patrolPath->m_Position = at;
        data->SetPosition(data->m_PathStartPosition);
    } else {
        data->m_PathStartPosition = position;
        data->SetPosition(position);
    }
    data->m_StartPath = startPath;
    data->m_AttackPath = attackPath;
    data->SetRotation(rotation);
    data->m_TargetType = targetType;
    data->m_ShooterTransform = shooterTransform;
    data->m_SpawnTransform = spawnTransform;
    data->m_UseNav = useNav;
    data->m_AttackPosture = attackPosture;
    return data;
}

// Null when Create was given no such path, and after Clear.
rig::SmoothPath* TargetEntityData::PatrolPath() const { return m_PatrolPath.Get(); }
rig::SmoothPath* TargetEntityData::StartPath() const { return m_StartPath.Get(); }
rig::SmoothPath* TargetEntityData::AttackPath() const { return m_AttackPath.Get(); }

// Resets each field that Create fills. A field added to Create belongs here too, or a pooled
// record would go on holding it.
void TargetEntityData::Clear()
{
    EntityShowData::Clear();
    // Nothing of the level stays in a pooled record.
    m_TargetInfo = nullptr;
    m_PatrolPath = {};
    m_StartPath = {};
    m_AttackPath = {};
    m_TargetType = {};
    m_ShooterTransform = {};
    m_SpawnTransform = {};
    m_UseNav = false;
    m_PathStartPosition = eng::Vec3{0.0f};
    m_AttackPosture = {};
}

// --- the enemy bullet

fw::PoolPtr<TargetBulletData> TargetBulletData::Create(int, const eng::Vec3& position, const eng::Quat& rotation,
                                                       const eng::Vec3& targetPosition, float speed, float lifeTime,
                                                       bool, std::function<void()> onArrive, const std::any&)
{
    // The int, the bool and the trailing any are unnamed and have no effect on the record.
    auto data = fw::ReferencePool::Acquire<TargetBulletData>();
    data->SetPosition(position);
    data->SetRotation(rotation);
    data->m_TargetPosition = targetPosition;
    data->m_Speed = speed;
    data->m_LifeTime = lifeTime;
    data->m_OnArrive = std::move(onArrive);
    return data;
}

void TargetBulletData::Clear()
{
    EntityShowData::Clear();
    m_Speed = 0.0f;
    m_LifeTime = 0.0f;
    m_TargetPosition = eng::Vec3{0.0f};
    // A pooled bullet record must not hold on to what its callback captured.
    m_OnArrive = nullptr;
}

// --- the carrier

fw::PoolPtr<PathEntityData> PathEntityData::Create(const eng::Vec3& position, const eng::Quat& rotation,
                                                   rig::SmoothPath* path, const std::any&)
{
    // Placement comes from the arguments alone; the path does not override it, unlike a target's
    // patrol path.
    auto data = fw::ReferencePool::Acquire<PathEntityData>();
    data->SetPosition(position);
    data->SetRotation(rotation);
    data->m_Path = path;
    return data;
}

rig::SmoothPath* PathEntityData::Path() const { return m_Path.Get(); }

void PathEntityData::Clear()
{
    EntityShowData::Clear();
    m_Path = {};
}

// --- the player

fw::PoolPtr<BattleGunEntityData> BattleGunEntityData::Create(const GunInfo* gunInfo, const eng::Vec3& position,
                                                             const eng::Quat& rotation, const std::any&)
{
    auto data = fw::ReferencePool::Acquire<BattleGunEntityData>();
    data->m_GunInfo = gunInfo;
    data->SetPosition(position);
    data->SetRotation(rotation);
    return data;
}

void BattleGunEntityData::Clear()
{
    EntityShowData::Clear();
    m_GunInfo = nullptr;
    // Create does not set BattleGun, so a value found here was put in later; it has to be let go
    // with the rest.
    BattleGun.reset();
}

}  // namespace game
