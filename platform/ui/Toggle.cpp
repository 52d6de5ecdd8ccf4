/*
 * Keeps an on/off value in step with its checkmark and its group. Clicks and both public setters
 * go through Set, which stores the value, lets an active group switch the others off or refuse the
 * change, then updates the checkmark and fires the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace ui {

void Toggle::SetGroup(ToggleGroup* group)
{
    if (m_Group.Get() == group) {
        return;
    }
    if (ToggleGroup* old = m_Group.Get()) {
        old->UnregisterToggle(*this);
    }
    m_Group = group;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (m_IsOn) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::SetCheckmark(Graphic* graphic)
{
    m_Checkmark = graphic;
    ShowCheckmark();
}

void Toggle::OnPointerClick(PointerEventData& e)
{
    (void)e;
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = m_Group.Get()) {
        group->RegisterToggle(*this);
        if (m_IsOn && group->IsActiveAndEnabled()) {
            group->NotifyToggleOn(*this, true);
        }
    }
    ShowCheckmark();
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_Group.Get()) {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::OnCloned(const CloneMap& map)
{
    Selectable::OnCloned(map);
    // Until remapped, the copied references still name the source's group and checkmark.
    m_Group = map.Remap(m_Group);
    m_Checkmark = map.Remap(m_Checkmark);
}

void Toggle::Set(bool on, bool notify)
{
    if (m_IsOn == on) {
        return;
    }
    const bool previous = m_IsOn;
    // Stored before the group is asked, because AnyTogglesOn and the Set calls on the other
    // toggles read it.
    m_IsOn = on;
    ToggleGroup* group = m_Group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Turning the last one off is refused unless the group allows it.
        if (m_IsOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            // For a refused switch-off this restores the value, which then equals previous, so no
            // event fires.
            m_IsOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    if (m_IsOn == previous) {
        return;
    }
    ShowCheckmark();
    if (notify) {
        m_OnValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::ShowCheckmark()
{
    if (Graphic* mark = m_Checkmark.Get()) {
        glm::vec4 tint = mark->Tint();
        // Hiding through alpha alone keeps the mark's colour.
        tint.a = m_IsOn ? 1.0f : 0.0f;
        mark->SetTint(tint);
    }
}

}  // namespace ui
