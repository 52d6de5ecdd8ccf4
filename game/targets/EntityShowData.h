#pragma once
#include <any>
#include <functional>

#include "game/data/tables/SoundId.h"
#include "game/targets/EntityTypeId.h"
#include "game/targets/Posture.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Math.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace rig {
class SmoothPath;
}

namespace game {

// A transform that reads as null once its object is gone.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(eng::Transform* transform);  // NOLINT: implicit, like a pointer
    eng::Transform* Get() const;

private:
    eng::WeakRef<eng::GameObject> m_Object;
};

class GunInfo;
class TargetInfo;

// Where a shown entity is placed, handed to its logic when it is shown. Pooled: the kinds of show
// data derive from it and clear the base first in their own Clear. Each Create sets only the fields
// it names; the others hold their start value, as every Clear resets every field.
class EntityShowData : public fw::Poolable {
public:
    EntityShowData() = default;

    static fw::PoolPtr<EntityShowData> Create(const eng::Vec3& position, const eng::Quat& rotation,
                                              std::any userData = {});
    // Identity rotation.
    static fw::PoolPtr<EntityShowData> Create(const eng::Vec3& position, std::any userData = {});
    // At the origin, identity rotation.
    static fw::PoolPtr<EntityShowData> Create(std::any userData);

    void Clear() override;

    const eng::Vec3& Position() const { return m_Position; }
    const eng::Quat& Rotation() const { return m_Rotation; }
    const std::any& UserData() const { return m_UserData; }

protected:
    void SetPlacement(const eng::Vec3& position, const eng::Quat& rotation, std::any userData);
    void SetPosition(const eng::Vec3& position) { m_Position = position; }
    void SetRotation(const eng::Quat& rotation) { m_Rotation = rotation; }
    void SetUserData(std::any userData) { m_UserData = std::move(userData); }

private:
    eng::Vec3 m_Position{0.0f};
    eng::Quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::any m_UserData;
};

// An effect shown as a particle entity.
class EffectEntityData final : public EntityShowData {
public:
    EffectEntityData() = default;

    static fw::PoolPtr<EffectEntityData> Create(EntityTypeId effectId, SoundId soundId, const eng::Vec3& position,
                                                const eng::Quat& rotation, std::any userData = {});
    static fw::PoolPtr<EffectEntityData> Create(eng::Transform* followTransform, const eng::Vec3& offset,
                                                const eng::Vec3& scale, SoundId soundId, std::any userData = {});
    static fw::PoolPtr<EffectEntityData> Create(eng::Transform* followTransform, SoundId soundId,
                                                const eng::Vec3& position, const eng::Quat& rotation,
                                                std::any userData = {});
    static fw::PoolPtr<EffectEntityData> Create(eng::Transform* followTransform, std::any userData = {});
    static fw::PoolPtr<EffectEntityData> Create(eng::Transform* followTransform, SoundId soundId,
                                                std::any userData = {});
    static fw::PoolPtr<EffectEntityData> Create(eng::Transform* followTransform, const eng::Vec3& offset,
                                                std::any userData = {});

    void Clear() override;

    // Null when nothing is followed (or the followed object is gone).
    eng::Transform* FollowTransform() const { return m_FollowTransform.Get(); }
    const eng::Vec3& Offset() const { return m_Offset; }
    const eng::Vec3& Scale() const { return m_Scale; }
    SoundId GetSoundId() const { return m_SoundId; }
    // None unless the creator names one.
    EntityTypeId EffectId() const { return m_EffectId; }

private:
    static fw::PoolPtr<EffectEntityData> Follow(eng::Transform* followTransform, SoundId soundId, std::any userData);

    TransformRef m_FollowTransform;
    eng::Vec3 m_Offset{0.0f};
    eng::Vec3 m_Scale{1.0f};
    SoundId m_SoundId = SoundId::None;
    EntityTypeId m_EffectId = EntityTypeId::None;
};

// The player's bullet: where it starts from and where it flies.
class FollowEntityData final : public EntityShowData {
public:
    FollowEntityData() = default;

    // The user data is not stored.
    static fw::PoolPtr<FollowEntityData> Create(eng::Transform* followTransform, const eng::Vec3& targetPoint,
                                                std::function<void()> onArrive, const std::any& userData = {});

    void Clear() override;

    eng::Transform* FollowTransform() const { return m_FollowTransform.Get(); }
    const eng::Vec3& TargetPoint() const { return m_TargetPoint; }
    // Empty when the shot hit no target.
    const std::function<void()>& OnArrive() const { return m_OnArrive; }

private:
    TransformRef m_FollowTransform;
    eng::Vec3 m_TargetPoint{0.0f};
    std::function<void()> m_OnArrive;
};

// A target at its point of the layout.
class TargetEntityData final : public EntityShowData {
public:
    TargetEntityData() = default;

    // With a patrol path the target starts at the path's attack index, clamped onto the path, and
    // the path's position is moved there. The user data is not stored.
    static fw::PoolPtr<TargetEntityData> Create(const TargetInfo* targetInfo, const eng::Vec3& position,
                                                const eng::Quat& rotation, eng::Transform* shooterTransform,
                                                TargetType targetType, bool useNav, eng::Transform* spawnTransform,
                                                Posture attackPosture, rig::SmoothPath* startPath,
                                                rig::SmoothPath* attackPath, rig::SmoothPath* patrolPath,
                                                const std::any& userData = {});

    void Clear() override;

    const TargetInfo* GetTargetInfo() const { return m_TargetInfo; }
    rig::SmoothPath* PatrolPath() const;
    rig::SmoothPath* StartPath() const;
    rig::SmoothPath* AttackPath() const;
    TargetType GetTargetType() const { return m_TargetType; }
    eng::Transform* ShooterTransform() const { return m_ShooterTransform.Get(); }
    eng::Transform* SpawnTransform() const { return m_SpawnTransform.Get(); }
    bool UseNav() const { return m_UseNav; }
    const eng::Vec3& PathStartPosition() const { return m_PathStartPosition; }
    Posture AttackPosture() const { return m_AttackPosture; }

private:
    const TargetInfo* m_TargetInfo = nullptr;
    eng::WeakRef<rig::SmoothPath> m_PatrolPath;
    eng::WeakRef<rig::SmoothPath> m_StartPath;
    eng::WeakRef<rig::SmoothPath> m_AttackPath;
    TargetType m_TargetType{};
    TransformRef m_ShooterTransform;
    TransformRef m_SpawnTransform;
    bool m_UseNav = false;
    eng::Vec3 m_PathStartPosition{0.0f};
    Posture m_AttackPosture{};
};

// The enemy bullet.
class TargetBulletData final : public EntityShowData {
public:
    TargetBulletData() = default;

    // The attacker, the hit flag and the user data are not kept: the attacker's own callback decides.
    static fw::PoolPtr<TargetBulletData> Create(int attackerEntityId, const eng::Vec3& position,
                                                const eng::Quat& rotation, const eng::Vec3& targetPosition, float speed,
                                                float lifeTime, bool hit, std::function<void()> onArrive,
                                                const std::any& userData = {});

    void Clear() override;

    float Speed() const { return m_Speed; }
    float LifeTime() const { return m_LifeTime; }
    const eng::Vec3& TargetPosition() const { return m_TargetPosition; }
    const std::function<void()>& OnArrive() const { return m_OnArrive; }

private:
    float m_Speed = 0.0f;
    float m_LifeTime = 0.0f;
    eng::Vec3 m_TargetPosition{0.0f};
    std::function<void()> m_OnArrive;
};

// The carrier helicopter: the path it flies.
class PathEntityData final : public EntityShowData {
public:
    PathEntityData() = default;

    // The user data is not stored.
    static fw::PoolPtr<PathEntityData> Create(const eng::Vec3& position, const eng::Quat& rotation,
                                              rig::SmoothPath* path, const std::any& userData = {});

    void Clear() override;

    rig::SmoothPath* Path() const;

private:
    eng::WeakRef<rig::SmoothPath> m_Path;
};

// The player entity: the equipped gun, and its in-level gun model once loaded.
class BattleGunEntityData final : public EntityShowData {
public:
    BattleGunEntityData() = default;

    // The user data is not stored.
    static fw::PoolPtr<BattleGunEntityData> Create(const GunInfo* gunInfo, const eng::Vec3& position,
                                                   const eng::Quat& rotation, const std::any& userData = {});

    void Clear() override;

    const GunInfo* GetGunInfo() const { return m_GunInfo; }
    // Written by the player entity, read by the level for the muzzle point.
    std::any BattleGun;

private:
    const GunInfo* m_GunInfo = nullptr;
};

}  // namespace game
