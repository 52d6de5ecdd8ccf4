#pragma once
// The player's gun in a level: a copy of the assembled body, converted once by TakeModel. It loses
// what belongs to the menus (the round and shell templates, the colliders, the body component) and
// keeps what the level needs: the supporting hand's target, the muzzle point and the flash.
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class GunData;
class MuzzleFlashes;
class NewGunEntity;

class BattleGunEntity : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "BattleGunEntity";

    using eng::Behaviour::Behaviour;
    // Fields: "GunId", the gun the entity carries until it takes a model.
    BattleGunEntity(eng::GameObject& owner, const nlohmann::json& fields);

    // Takes the body's gun and transforms, then strips the copy (the model is the NewGunEntity of
    // this object).
    void TakeModel(NewGunEntity& model);
    // Every part below, inactive ones too, shows its battle look.
    void UseBattleMaterials();

    const GunData* GetGunData() const { return m_GunData; }
    int GunId() const { return m_GunId; }
    eng::Transform* TransformWeaponIK() const;
    eng::Transform* TransformFireBullet() const;
    MuzzleFlashes* GetMuzzleFlashes() const { return m_MuzzleFlashes.Get(); }

private:
    const GunData* m_GunData = nullptr;
    int m_GunId = -1;
    eng::WeakRef<eng::GameObject> m_TransformWeaponIK;
    eng::WeakRef<eng::GameObject> m_TransformFireBullet;
    eng::WeakRef<MuzzleFlashes> m_MuzzleFlashes;
};

}  // namespace game
