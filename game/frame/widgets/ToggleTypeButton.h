#pragma once
#include <functional>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
}  // namespace ui

namespace game {

// A tab of the shop panels: its button, and the object shown while the tab is selected.
class ToggleTypeButton : public ui::Component {
public:
    ui::Button* TabButton() const { return m_Button.Get(); }
    void SetTabButton(ui::Button* button) { m_Button = button; }
    ui::Node* SelectedObject() const { return m_SelectedObject.Get(); }
    void SetSelectedObject(ui::Node* node) { m_SelectedObject = node; }

    // A click plays the interface button sound, then runs the action. Listeners add up.
    void SetClickListener(std::function<void()> action);
    void SetSelected(bool selected);

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;

private:
    ui::WeakRef<ui::Button> m_Button;
    ui::WeakRef<ui::Node> m_SelectedObject;
};

}  // namespace game
