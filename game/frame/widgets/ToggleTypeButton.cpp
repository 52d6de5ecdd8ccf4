/*
 * Connects a tab's button to its click action and switches its selected mark; both are weak
 * references set from outside, so they are checked before use.
 */
#include "game/frame/widgets/ToggleTypeButton.h"

#include "game/core/GameLog.h"
#include "game/frame/ui/UIExtension.h"
#include "platform/ui/Button.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Node.h"

namespace game {

void ToggleTypeButton::SetClickListener(std::function<void()> action)
{
    ui::Button* button = m_Button.Get();
    if (button == nullptr) {
        GameLog::LogError("tab '{}' has no button to listen to", GetNode().Path());
        return;
    }
    UIExtension::AddClickListener(*button, std::move(action), UISoundId::ui_button);
}

void ToggleTypeButton::SetSelected(bool selected)
{
    if (ui::Node* mark = m_SelectedObject.Get()) mark->SetActive(selected);
}

// Replaces both references through the clone map, so the copy works its own button and mark
// instead of the source's.
void ToggleTypeButton::OnCloned(const ui::CloneMap& map)
{
    m_Button = map.Remap(m_Button);
    m_SelectedObject = map.Remap(m_SelectedObject);
}

}  // namespace game
