#pragma once
// The armed man. Shown at a target point of the layout, he runs one machine of seven states per show
// (stand, idle, stand-look, walk-look, run, attack, death): he waits, looks around, patrols once the
// scope is open, runs back to his attack point when the player fires, then turns toward the player
// and fires bursts of three bullets. A burst's hit is decided once and carried by its third bullet
// only; the bullets themselves always pass beside the player. His fall is thrown from the explosion
// that killed him or from the bullet hit; a tower or falling cargo has dropped him already. Every
// timer he starts belongs to the show: the hide cancels the bursts and the outline switch-off.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/targets/HumanTargetEntity.h"
#include "game/targets/TargetStateMachine.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/framework/procedure/Fsm.h"

namespace eng {
class Collider;
class SceneBuildContext;
class Transform;
}  // namespace eng

namespace game {

class TimerTask;

class TerroristTarget : public HumanTargetEntity {
public:
    static constexpr const char* TypeName = "TerroristTarget";

    static constexpr int BURST_BULLETS = 3;
    static constexpr float BURST_INTERVAL = 0.11f;  // game seconds between the bullets of a burst
    static constexpr float HIT_CHANCE = 50.0f;      // a roll in [0, 100) below this hits
    static constexpr int HIT_BULLET = 2;            // only the third bullet carries the hit
    static constexpr float BURST_OFFSETS[BURST_BULLETS] = {0.3f, 0.5f, 1.0f};  // metres beside the aim
    static constexpr float BULLET_DROP = 0.5f;                                 // metres below the aim
    static constexpr float BULLET_SPEED = 500.0f;                              // m/s
    static constexpr float BULLET_LIFE = 2.0f;                                 // s
    static constexpr float NIGHT_OUTLINE_TIME = 2.0f;                          // game seconds
    static constexpr int HIT_SOUND_COUNT = 5;                                  // enemy_bullet1 .. enemy_bullet5

    explicit TerroristTarget(eng::GameObject& owner);
    // The prefab's fields: the person's, and the paths of the IK aim point, the muzzle, the muzzle
    // flash and the body box.
    TerroristTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~TerroristTarget() override;

    void TakeBulletDamage(float damage, const eng::RaycastHit& hit) override;
    void TakeDamageFrom(float damage, const eng::Vec3& source) override;
    void TakeBlastDamage(float damage) override;
    void Die() override;
    void SetScopeOpen(bool open) override;
    void ShowHitTips(bool isHuman) override;
    void ReportKill() override;
    void RagdollNow() override;

    // One burst of three bullets at the aim point, all on one side (true: +x).
    void FireBurst(const eng::Vec3& aimPoint, bool side);
    // One bullet of a burst; a dead man or a level outside play fires nothing.
    virtual void FireShot(const eng::Vec3& aimPoint, std::vector<float>& offsets, int index, bool side, bool burstHits);
    // An enemy bullet reached its point: a hit tells the HUD and plays one of the hit sounds. It
    // touches no terrorist, so a bullet still flying after its man is gone arrives safely.
    static void OnBulletArrived(bool hitsPlayer);
    void ShowBloodEffect(const eng::Vec3& point, const eng::Vec3& normal, eng::Transform* hitTransform);
    bool IsPlayerShoot() const;
    void CancelOutlineTimer();
    void HideOutline();

    bool IsBlastDeath() const { return m_IsBlastDeath; }
    bool NoHitFall() const { return m_NoHitFall; }
    fw::Fsm<TerroristTarget>* Fsm() const { return m_Machine.Fsm(); }
    eng::Transform* IKTargetPoint() const;
    eng::Transform* FirePos() const;
    eng::Collider* FreeBox() const { return m_FreeBox.Get(); }
    // He sits on a vehicle or a boat: his parent carries a target.
    bool IsRiding() const;
    // Bursts of this show whose bullets are not all due yet.
    bool HasPendingBurst() const;
    // The night outline is still to be switched off.
    bool HasOutlineTimer() const;
    // The animator blends between two states of its base layer.
    bool InTransition() const;
    // Facing along the direction, world up kept up; the current rotation when it is zero.
    eng::Quat LookRotation(const eng::Vec3& direction) const;
    // The show data's attack posture, as the animator's posture number.
    float PostureValue() const;

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    void BuildFsm() override;
    void CreateStates() override;
    void StartFsm() override;
    void DestroyFsm() override;
    void FallFromHit() override;

private:
    void BlastFall();
    void CancelBursts();
    void SetFreeBox(bool on);
    void PlayMuzzleFlash();

    TargetStateMachine<TerroristTarget> m_Machine;
    eng::WeakRef<eng::GameObject> m_IKTransformTargetPoint;
    eng::WeakRef<eng::GameObject> m_Transform_FirePos;
    eng::WeakRef<eng::GameObject> m_OpenFire_MuzzleFlash;
    eng::WeakRef<eng::GameObject> m_FreeBoxObject;
    eng::WeakRef<eng::Collider> m_FreeBox;
    bool m_IsBlastDeath = false;
    eng::Vec3 m_BlastSource{0.0f};
    bool m_NoHitFall = false;
    std::shared_ptr<TimerTask> m_outlineTimer;
    std::vector<std::shared_ptr<TimerTask>> m_BurstTimers;
};

}  // namespace game
