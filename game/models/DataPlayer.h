#pragma once
// The player's side of a level: the views of the hero and gun rows, which of them is equipped, the
// equipped gun's aim sensitivity, and the blackboard of the aim. The camera rig writes the aim ray
// and its hits here once a frame while the scope is open, the battle form the screen point the ray
// goes through; the level controller and the bullets read them. No progress of its own: the
// equipped ids and the sensitivity live in the progress store.
#include <map>
#include <optional>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/data/progress/GunInfo.h"
#include "game/data/progress/SniperSensitivity.h"
#include "game/models/HeroInfo.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/physics/RaycastHit.h"

namespace eng {
class Collider;
}

namespace game {

class PlayerEntity;

class DataPlayer : public GameDataBase {
public:
    // Units along the aim ray taken as the aim point when the ray hits nothing.
    static constexpr float EMPTY_AIM_DISTANCE = 120.0f;

    DataPlayer();

    // True when the hero table had a row of that id.
    bool CheckIsHasHeroConfig(int heroId) const { return m_DicHeroData.contains(heroId); }
    // The view of a hero row; none for an id the table does not have, and none with an error
    // before the hero table has loaded.
    const HeroInfo* GetHeroInfo(int heroId) const;
    // Every hero view in table order.
    const std::vector<const HeroInfo*>& GetAllHeroInfo() const { return m_HeroOrder; }
    // The view of a gun row; none for an id the gun table does not have.
    const GunInfo* GetGunInfo(int gunId) const;
    // The equipped hero's and gun's views; none when they have no row, and none with an error
    // before the tables have loaded.
    const HeroInfo* CurUseHero() const;
    const GunInfo* CurUseGun() const;
    // Seconds between two shots of the equipped gun, and the sound of its shot; 0 without its row.
    float ShootIntervalTime() const;
    int CurGunFireSound() const;

    // The equipped gun's sensitivity pair as last built; none when that gun has no row.
    const SniperSensitivity* CurSniperSensitivity() const
    {
        return m_CurSniperSensitivity ? &*m_CurSniperSensitivity : nullptr;
    }
    const SniperSensitivity* GetCurGunSentivity() const { return CurSniperSensitivity(); }
    // Rebuilds it for the gun equipped now, with the debug override when that is above 0. Runs at
    // the end of the load and when the override changes; equipping another gun does not.
    void SetSniperSensitivity();
    // The player moved the sensitivity slider: kept in the pair and in the progress.
    void SetCurGunSentivity(float value);

    // --- the aim blackboard
    const eng::Vec3& CursorScreenpoint() const { return m_CursorScreenpoint; }
    void SetCursorScreenpoint(const eng::Vec3& point) { m_CursorScreenpoint = point; }
    const eng::Ray& Ray() const { return m_Ray; }
    const eng::RaycastHit& RaycastHit() const { return m_RaycastHit; }
    const std::vector<eng::RaycastHit>& RaycastHitArray() const { return m_RaycastHitArray; }
    // One aim cast's result: the ray and its hits, nearest first. With no hit, one empty hit is
    // kept, the nearest hit is all zero and the aim point lies EMPTY_AIM_DISTANCE along the ray.
    void SetAimCast(const eng::Ray& ray, std::vector<eng::RaycastHit> hits);
    eng::Vec3 RayPoint{0.0f};
    // The first collider of the shot being resolved; the bullet clears it on arrival. Empty once
    // the collider is gone.
    eng::WeakRef<eng::Collider> HitCollider;

    PlayerEntity* EntityPlayer() const { return m_EntityPlayer; }
    void SetEntityPlayer(PlayerEntity* player) { m_EntityPlayer = player; }
    bool IsLoadFinishPlayer = false;

protected:
    void OnLoad() override;

private:
    std::map<int, HeroInfo> m_DicHeroData;
    std::vector<const HeroInfo*> m_HeroOrder;
    std::map<int, GunInfo> m_DicGunData;
    bool m_HeroTableLoaded = false;
    std::optional<SniperSensitivity> m_CurSniperSensitivity;
    eng::Vec3 m_CursorScreenpoint{0.0f};
    eng::Ray m_Ray;
    eng::RaycastHit m_RaycastHit;
    std::vector<eng::RaycastHit> m_RaycastHitArray;
    PlayerEntity* m_EntityPlayer = nullptr;
};

}  // namespace game
