#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "game/ui/menu/UIShopItem.h"

namespace game {

class GunPartInfo;

// A part tab of the refit form (id: the part kind, kind Part): its icon swaps to the selected
// sprite and its name takes the selected colour and background while it is the open tab; a tap
// also plays the pop-up sound and is reported.
class UIRefitPartItem : public UIShopItem {
public:
    struct TabWidgets {
        ui::Image* TabIcon = nullptr;
        ui::Node* NewMark = nullptr;
        ui::Node* NameBackground = nullptr;
    };
    void SetTabWidgets(const TabWidgets& widgets);

    glm::vec4 SelectedNameColour{0.1f, 0.12f, 0.16f, 1.0f};
    glm::vec4 NormalNameColour{1.0f, 1.0f, 1.0f, 1.0f};

    void SetSprites(std::string normal, std::string selected);
    GunPartInfo* PartInfo = nullptr;
    void SetNotice(bool show);
    ui::Node* NewMark() const { return m_NewMark.Get(); }
    ui::Image* TabIcon() const { return m_TabIcon.Get(); }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnUnselected() override;
    void OnSelected(ui::Node* selectionMarker) override;
    void OnClickItem() override;
    void OnCloned(const ui::CloneMap& map) override;

private:
    void Show(const std::string& sprite, const glm::vec4& nameColour, bool nameBackground);

    ui::WeakRef<ui::Image> m_TabIcon;
    ui::WeakRef<ui::Node> m_NewMark;
    ui::WeakRef<ui::Node> m_NameBackground;
    std::string m_NormalSprite;
    std::string m_SelectedSprite;
};

}  // namespace game
