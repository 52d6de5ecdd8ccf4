#pragma once
#include "game/ui/menu/UIUnlockBoxForm.h"

namespace game {

class GunData;

// The unlock box of a gun: its picture bobbing, its name and attributes with the parts fitted on it,
// and one claim; a claim opens UIUnlockGunForm with [gun id, false].
class UIGunBoxForm : public UIUnlockBoxForm {
protected:
    int BoxKind() const override { return 2; }
    std::string_view AdScene() const override;
    const char* Title() const override { return "NEW GUN"; }
    bool FindItem(int id) override;
    const UnlockInfo* Rule(const DataUnlock& unlock) const override;
    bool IsOwned(DataUnlock& unlock) const override;
    void ShowAttributes() override;
    void LoadPicture() override;
    std::optional<int> OpenPopup() override;
    void StoreUnlock() override;
    void ReleasePictures() override;
    int AttributeRows() const override { return 5; }

private:
    const GunData* m_Gun = nullptr;
};

}  // namespace game
