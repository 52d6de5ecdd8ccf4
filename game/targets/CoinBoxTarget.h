#pragma once
#include <nlohmann/json_fwd.hpp>
#include <utility>

#include "game/targets/TargetableEntity.h"

namespace eng {
class Animator;
}

namespace game {

// A box of coins: shot open, it pays its reward once a show, which the battle HUD flies from it.
// The reward is drawn afresh at every show: a multiplier in [1, 3) of the level's head-kill reward.
class CoinBoxTarget : public TargetableEntity {
public:
    static constexpr const char* TypeName = "CoinBoxTarget";
    // How the HUD flies the coins.
    static constexpr float COIN_FLY_PARAM = 14.0f;

    explicit CoinBoxTarget(eng::GameObject& owner);
    // The base's fields and "m_OpenEffect", "m_CoinAnim" (objects), "m_CoinRange" ([low, high)).
    CoinBoxTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    void Die() override;
    void SetOpen(bool open);

    eng::WeakRef<eng::GameObject> m_OpenEffect;
    eng::WeakRef<eng::GameObject> m_CoinAnim;
    std::pair<int, int> m_CoinRange{1, 3};
    float CoinReward() const { return m_CoinReward; }
    bool IsOpen() const { return m_IsOpen; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

private:
    eng::Animator* CoinAnim() const;
    eng::Vec3 ScreenPosition() const;

    float m_CoinReward = 100.0f;
    bool m_IsOpen = false;
    bool m_HasPaid = false;
};

}  // namespace game
