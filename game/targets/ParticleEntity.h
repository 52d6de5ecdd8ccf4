#pragma once
#include <nlohmann/json_fwd.hpp>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"

namespace eng {
class ParticleEffect;
}

namespace game {

class EffectEntityData;

// An entity whose asset is a particle effect: plays it where its show data puts it, follows a
// moving object, plays the effect's sound, freezes with the level and is clean again when hidden.
// Effects run on real time; an explosion alone slows down with the game.
class ParticleEntity : public ExtendedEntityLogic, public IPausable {
public:
    static constexpr const char* TypeName = "ParticleEntity";

    explicit ParticleEntity(eng::GameObject& owner);
    // It has no fields of its own.
    ParticleEntity(eng::GameObject& owner, const nlohmann::json& fields);
    ~ParticleEntity() override;

    void Pause() override;
    void Resume() override;
    bool IsPaused() const { return m_IsPaused; }
    // The first effect of the object's hierarchy; null when it has none.
    eng::ParticleEffect* Particle() const { return m_Particle; }
    // The show data of the current show when it is an effect's; null otherwise.
    const EffectEntityData* EffectData() const { return m_EffectData; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SetUnscaled(bool unscaled);

    eng::ParticleEffect* m_Particle = nullptr;
    bool m_IsPaused = false;
    float m_PausedTime = 0.0f;
    const EffectEntityData* m_EffectData = nullptr;
    bool m_IsExplosion = false;
};

}  // namespace game
