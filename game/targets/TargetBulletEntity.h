#pragma once
// The visible bullet an armed target fires at the player. The firer has decided whether it hits and
// keeps that in the arrival action; the bullet only flies, on game time and only while the level is
// in Normal, straight to its point, runs the action once on arrival and asks the level to hide it,
// or asks for the hide when its life time runs out first.
#include <any>

#include <nlohmann/json_fwd.hpp>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"

namespace game {

class TargetBulletData;

class TargetBulletEntity final : public ExtendedEntityLogic, public IPausable {
public:
    static constexpr const char* TypeName = "TargetBulletEntity";
    // Metres from its point at which the bullet counts as arrived.
    static constexpr float ARRIVE_DISTANCE = 0.5f;

    explicit TargetBulletEntity(eng::GameObject& owner);
    TargetBulletEntity(eng::GameObject& owner, const nlohmann::json& fields);

    void Pause() override { IsPaused = true; }
    void Resume() override { IsPaused = false; }

    bool IsPaused = false;
    // Game seconds flown since the show.
    float FlightTime = 0.0f;
    bool HasArrived = false;

protected:
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    void AskToHide();

    const TargetBulletData* m_BulletData = nullptr;
};

}  // namespace game
