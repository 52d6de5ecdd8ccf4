#pragma once
#include <memory>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

// One icon of the test-fire range's bullet column: a bullet, or the spent case in the chamber.
class UIFireBulletItem : public ui::Component {
public:
    void SetWidgets(ui::Node* topBullet, ui::Node* bulletShell);
    void Show(bool bullet, bool shell);
    bool ShowsBullet() const;
    bool ShowsShell() const;

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;

private:
    ui::WeakRef<ui::Node> m_obj_topBullet;
    ui::WeakRef<ui::Node> m_obj_BulletShell;
};

}  // namespace game
