#pragma once
#include "game/targets/ParticleEntity.h"

namespace game {

// A one-shot effect (a bullet's impact, a blast) that asks the level to hide it once its hide time
// of game seconds has passed, paused time left out. It asks again at every update until hidden.
class AutoHideParticleEntity : public ParticleEntity {
public:
    static constexpr const char* TypeName = "AutoHideParticleEntity";
    // The name the effect prefabs write, with the hide time as "lifetime".
    static constexpr const char* PrefabTypeName = "EffectEntity";

    explicit AutoHideParticleEntity(eng::GameObject& owner, float hideTime = 0.0f);
    // "m_HideTime" or "lifetime": seconds, 0 or more.
    AutoHideParticleEntity(eng::GameObject& owner, const nlohmann::json& fields);
    ~AutoHideParticleEntity() override;

    float HideTime() const { return m_HideTime; }
    bool IsAutoHide() const { return m_IsAutoHide; }
    float Elapsed() const { return m_Elapsed; }

protected:
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    float m_HideTime = 0.0f;
    bool m_IsAutoHide = true;
    float m_HideDelay = 0.0f;
    float m_Elapsed = 0.0f;
};

}  // namespace game
