#pragma once

namespace game {

// The logic of a one-shot effect (a bullet's impact on scenery, a blast) that hides itself when
// its particles have played. Level code names it as the logic type of such shows.
class AutoHideParticleEntity {
public:
    virtual ~AutoHideParticleEntity() = default;
};

}  // namespace game
