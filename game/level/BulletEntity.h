#pragma once
// The visible bullet of a shot the kill-cam does not show. It starts just below the scope camera and
// flies on game time to the shot's point. When its hit time has run out, or at the latest when it
// arrives, it applies the shot once: the level's arrival action when the shot pierced targets, else
// the impact on the scenery it hit; arrived, it asks the level to hide it.
#include <any>
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Collider;
}

namespace game {

class BulletEntity final : public ExtendedEntityLogic, public IPausable {
public:
    static constexpr const char* TypeName = "BulletEntity";
    // Metres below the scope camera the bullet starts.
    static constexpr eng::Vec3 START_OFFSET{0.0f, 0.1f, 0.0f};
    // Metres from its point at which the bullet counts as arrived.
    static constexpr float ARRIVE_DISTANCE = 0.5f;

    explicit BulletEntity(eng::GameObject& owner);
    // Editor values: m_MoveSpeed (metres per game second, default 100), m_ActualHitTime (game
    // seconds after the show, default 0).
    BulletEntity(eng::GameObject& owner, const nlohmann::json& fields);

    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }
    bool IsPaused() const { return m_IsPaused; }

    // The collider a miss hit, kept from the shot this bullet carries; set by the level as the
    // bullet is shown, so a later shot cannot change what this one hits.
    void SetMissCollider(eng::Collider* collider);

    float MoveSpeed() const { return m_MoveSpeed; }
    float ActualHitTime() const { return m_ActualHitTime; }
    bool IsFlying() const { return m_IsFlying; }
    bool IsHitApplied() const { return m_IsHitApplied; }
    float HitTimer() const { return m_HitTimer; }
    const eng::Vec3& TargetPoint() const { return m_TargetPoint; }

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void ApplyHit();

    float m_MoveSpeed = 100.0f;
    float m_ActualHitTime = 0.0f;
    bool m_IsPaused = false;
    bool m_IsFlying = false;
    bool m_IsHitApplied = false;
    float m_HitTimer = 0.0f;
    eng::Vec3 m_TargetPoint{0.0f};
    std::function<void()> m_OnArrive;
    eng::WeakRef<eng::Collider> m_MissCollider;
};

}  // namespace game
