#pragma once
#include "game/ui/menu/UIUnlockPopupForm.h"

namespace game {

// A new gun: shown as its model on the showcase's unlock view and stored as unlocked on open.
// After a box (flag false) the close hides the showcase and drops the models the result screen
// does not need; after a shop the showcase returns to the gun in use.
class UIUnlockGunForm : public UIUnlockPopupForm {
protected:
    UnlockType Kind() const override { return UnlockType::Gun; }
    const char* Title() const override { return "GUN UNLOCKED"; }
    const char* ItemKey() const override { return "gun"; }
    void ShowUnlock() override;
    void OnCloseClick() override;
    UIFormId ShowroomView() const override { return UIFormId::UIUnlockGunForm; }
};

}  // namespace game
