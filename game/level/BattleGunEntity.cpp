/*
 * Turns a copied gun model into the level's gun: TakeModel saves what the level needs from the
 * NewGunEntity, then removes that component and the menu-only objects. The transforms are kept as
 * weak references to their game objects, and the accessors look the transform up on each call.
 */
#include "game/level/BattleGunEntity.h"

#include <nlohmann/json.hpp>

#include "game/level/GunComponentEntity.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/level/NewGunEntity.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"

namespace game {

BattleGunEntity::BattleGunEntity(eng::GameObject& owner, const nlohmann::json& fields) : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"GunId"});
    m_GunId = f.Int("GunId", -1, -1, 1 << 20);
}

void BattleGunEntity::TakeModel(NewGunEntity& model)
{
    // Everything is read from the model before the stripping below, because the component is
    // destroyed there.
    m_GunData = model.GetGunData();
    m_GunId = model.GunId();
    m_TransformWeaponIK = model.TransformWeaponIK() != nullptr ? &model.TransformWeaponIK()->gameObject() : nullptr;
    m_TransformFireBullet =
        model.TransformFireBullet() != nullptr ? &model.TransformFireBullet()->gameObject() : nullptr;
    m_MuzzleFlashes = model.GetMuzzleFlashes();
    eng::Engine& engine = gameObject().engine();
    // The round and the shell go as whole objects, whereas the model and the colliders lose just
    // the component and their objects stay.
    if (eng::Transform* round = model.FireBullet()) engine.Destroy(round->gameObject());
    if (eng::Transform* shell = model.BulletShellCase()) engine.Destroy(shell->gameObject());
    // Has to come before the next line, which destroys the component it is called on.
    model.StopPartHighlights();
    model.gameObject().DestroyComponent(model);
    for (eng::Collider* collider : gameObject().GetComponentsInChildren<eng::Collider>(true))
        collider->gameObject().DestroyComponent(*collider);
    UseBattleMaterials();
}

void BattleGunEntity::UseBattleMaterials()
{
    for (GunComponentEntity* part : gameObject().GetComponentsInChildren<GunComponentEntity>(true))
        part->UseMaterial(true);
}

eng::Transform* BattleGunEntity::TransformWeaponIK() const
{
    // Gives null when the model had no such transform or its object has since gone, so callers
    // must check.
    eng::GameObject* go = m_TransformWeaponIK.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

eng::Transform* BattleGunEntity::TransformFireBullet() const
{
    eng::GameObject* go = m_TransformFireBullet.Get();
    return go != nullptr ? &go->transform() : nullptr;
}

}  // namespace game
