#pragma once
#include "game/targets/HumanDeathState.h"

namespace game {

class TerroristTarget;

// The armed man's left-hand IK lets go as he dies; half a second later his body goes to the level.
class TerroristDeathState final : public HumanDeathState<TerroristTarget> {
protected:
    void OnEnter(fw::Fsm<TerroristTarget>& fsm) override;
};

}  // namespace game
