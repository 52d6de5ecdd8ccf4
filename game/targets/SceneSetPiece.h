#pragma once
#include "game/targets/WaveNumber.h"
#include "platform/engine/Component.h"

namespace game {

// A prop of a level scene that reacts to the fight; the kinds override what they do. It belongs to
// one wave: the kinds that act only in their wave ask IsInWave.
class SceneSetPiece : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;

    virtual void Prepare() {}
    virtual void Trigger() {}
    virtual void Tick() {}
    virtual void Restore() {}

    WaveNumber m_ExcuteWaveNum = WaveNumber::None;

    // The wave of the level being played: the number of its current area; None outside a level.
    static WaveNumber CurrentWave();
    bool IsInWave() const { return CurrentWave() == m_ExcuteWaveNum; }
};

}  // namespace game
