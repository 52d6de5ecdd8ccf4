#pragma once
#include <memory>
#include <string>

#include "game/ui/menu/UIShopItem.h"

namespace ui {
class RawImage;
}

namespace game {

class ComponentInfo;

// A component cell of the refit form's part list (id: the component id, kind Component): its
// picture, grade and background, a lock in place of the picture while it cannot be fitted, and
// its new-item mark. A tap also plays the tab sound and is reported.
class UIRefitComItem : public UIShopItem {
public:
    struct ComWidgets {
        ui::RawImage* Picture = nullptr;
        ui::Node* LockIcon = nullptr;
        ui::Image* Background = nullptr;
        ui::Image* Grade = nullptr;
        ui::Node* NormalContent = nullptr;
        ui::Node* NewMark = nullptr;
    };
    void SetComWidgets(const ComWidgets& widgets);

    ComponentInfo* ComInfo = nullptr;

    // A null picture leaves the picture off; a locked cell shows its lock instead of its content.
    void SetIcon(const std::string* picture, bool locked, const std::string& background, const std::string& grade);
    // A mark that goes off counts as seen; it shows only on a cell that is not selected.
    void SetNotice(bool mark);

    ui::RawImage* Picture() const { return m_Picture.Get(); }
    ui::Node* LockIcon() const { return m_LockIcon.Get(); }
    ui::Node* NewMark() const { return m_NewMark.Get(); }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnClickItem() override;
    void OnCloned(const ui::CloneMap& map) override;

private:
    ui::WeakRef<ui::RawImage> m_Picture;
    ui::WeakRef<ui::Node> m_LockIcon;
    ui::WeakRef<ui::Image> m_Background;
    ui::WeakRef<ui::Image> m_Grade;
    ui::WeakRef<ui::Node> m_NormalContent;
    ui::WeakRef<ui::Node> m_NewMark;
};

}  // namespace game
