/*
 * Runs the shared human death entry, then switches off the hand IK if the man has one.
 */
#include "game/targets/TerroristDeathState.h"

#include "game/targets/IKController.h"
#include "game/targets/TerroristTarget.h"

namespace game {

void TerroristDeathState::OnEnter(fw::Fsm<TerroristTarget>& fsm)
{
    HumanDeathState::OnEnter(fsm);
    if (IKController* ik = fsm.Owner().HandIK()) ik->SetIKActive(false);
}

}  // namespace game
