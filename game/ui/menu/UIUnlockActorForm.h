#pragma once
#include "game/ui/menu/UIUnlockPopupForm.h"

namespace game {

// A new hero: shown as its icon, stored as unlocked and made the hero in use on open; the close
// releases every cached hero picture.
class UIUnlockActorForm : public UIUnlockPopupForm {
protected:
    UnlockType Kind() const override { return UnlockType::Hero; }
    const char* Title() const override { return "HERO UNLOCKED"; }
    const char* ItemKey() const override { return "hero"; }
    void ShowUnlock() override;
    void OnCloseClick() override;
};

}  // namespace game
