#pragma once
// Downloads every resource the check found, with the update form's bar and progress text, then
// goes on to the preload. When the update as a whole fails, a dialog offers to check and try
// again or to quit, instead of leaving the player before a bar that no longer moves.
#include "game/procedures/ResourceUpdateProcedure.h"

namespace game {

class ProcedureUpdateResources : public ResourceUpdateProcedure {
protected:
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

    std::string_view CountKey() const override;
    std::string_view LengthKey() const override;
    bool SubscribeBeforeStart() const override { return true; }
    std::string_view Label() const override { return "resource"; }
    void ShowUpdateForm() override;
    void LogStart(int updateCount) const override;
    void LogComplete(bool result) const override;
    void ShowFailureDialog() override;
};

}  // namespace game
