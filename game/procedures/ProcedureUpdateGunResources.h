#pragma once
// Downloads the gun resources the check found, behind a dialog whose cancel button returns to the
// menu. The form disappears once the first resource has arrived; the menu follows when the whole
// update is done or cancelled. When the update as a whole fails, a dialog offers to try again or
// to cancel, so the player is never left with no form and no way back.
#include "game/procedures/ResourceUpdateProcedure.h"

namespace game {

class ProcedureUpdateGunResources : public ResourceUpdateProcedure {
public:
    // The dialog's cancel: the update stops, the form goes, and the menu hears of the cancel.
    void CancelUpdateRes();

protected:
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

    std::string_view CountKey() const override;
    std::string_view LengthKey() const override;
    bool SubscribeBeforeStart() const override { return false; }
    std::string_view Label() const override { return "gun resource"; }
    void ShowUpdateForm() override;
    void LogStart(int updateCount) const override;
    void LogComplete(bool result) const override;
    void OnResourceArrived() override;
    void OnCompleted() override;
    void ShowFailureDialog() override;
};

}  // namespace game
