#pragma once
#include "game/models/GunPartKind.h"
#include "game/ui/menu/UIUnlockPopupForm.h"

namespace game {

// A new gun part: shown as its model on the showcase's unlock-part view and stored as unlocked on
// open. The user data has the part kind third. The close puts the showcase back on the refit view;
// from the refit form (flag true) the part is also mounted on the refit gun.
class UIUnlockComForm : public UIUnlockPopupForm {
public:
    static constexpr const char* REFIT_PLACE = "refit";
    static constexpr const char* BOX_PLACE = "unlock_box";

    GunPartKind PartKind() const { return m_PartKind; }

protected:
    UnlockType Kind() const override { return UnlockType::Component; }
    const char* Title() const override { return "PART UNLOCKED"; }
    const char* ItemKey() const override { return "com"; }
    bool ReadExtra(const std::vector<std::any>& userData) override;
    void ShowUnlock() override;
    void OnCloseClick() override;
    UIFormId ShowroomView() const override { return UIFormId::UIUnlockComForm; }

private:
    GunPartKind m_PartKind = GunPartKind::Default;
};

}  // namespace game
