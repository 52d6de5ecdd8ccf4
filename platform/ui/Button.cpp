/*
 * Turns a delivered click into one invocation of the button's listeners.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData& e)
{
    (void)e;
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    m_OnClick.Invoke();
}

}  // namespace ui
