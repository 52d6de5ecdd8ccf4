#pragma once
// The level phase as the code below the procedures sees it: the camera rig of the level played.
#include "game/core/PhaseProcedure.h"

namespace game {

class CameraRig;

class LevelProcedure : public PhaseProcedure {
public:
    GamePhase Phase() const override { return GamePhase::Level; }
    // The level controller's camera rig; none before the level scene is up.
    virtual CameraRig* LevelCameraControl() const = 0;

    // The level procedure when it is the current one; none otherwise.
    static const LevelProcedure* Current();
};

}  // namespace game
