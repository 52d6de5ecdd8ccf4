/*
 * Holds weak references to toggles and enforces the one-on rule by calling Set on them. Toggles()
 * turns the references into live pointers in registration order, and the queries and switches work
 * from that list. Toggle::Set calls back into NotifyToggleOn and AnyTogglesOn while the group is
 * active.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace ui {

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    // A toggle registered twice is still listed once.
    const bool known =
        std::any_of(m_Toggles.begin(), m_Toggles.end(), [&](const WeakRef<Toggle>& t) { return t.Get() == &toggle; });
    if (!known) {
        m_Toggles.emplace_back(&toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    // References to destroyed toggles are dropped in the same pass.
    m_Toggles.erase(std::remove_if(m_Toggles.begin(), m_Toggles.end(),
                                   [&](const WeakRef<Toggle>& t) { return t.Get() == &toggle || t.Expired(); }),
                    m_Toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    for (Toggle* other : Toggles()) {
        if (other != &toggle && other->IsOn()) {
            // The other toggle's Set accepts this while the one passed in is registered and on,
            // since AnyTogglesOn is then true.
            other->Set(false, notify);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const
{
    const auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles()) {
        if (t->IsOn()) {
            on.push_back(t);
        }
    }
    return on;
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> out;
    for (const auto& ref : m_Toggles) {
        if (Toggle* t = ref.Get()) {
            out.push_back(t);
        }
    }
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool allowed = m_AllowSwitchOff;
    // Without this, Set would turn the last toggle that is on straight back on.
    m_AllowSwitchOff = true;
    for (Toggle* t : Toggles()) {
        t->Set(false, notify);
    }
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState()
{
    const auto toggles = Toggles();
    if (!m_AllowSwitchOff && !toggles.empty() && !AnyTogglesOn()) {
        toggles.front()->SetIsOn(true);
        return;
    }
    const auto on = ActiveToggles();
    if (on.size() > 1) {
        // With A off and B and C on, B stays and C goes off.
        NotifyToggleOn(*on.front(), true);
    }
}

std::unique_ptr<Component> ToggleGroup::Clone() const
{
    auto copy = std::make_unique<ToggleGroup>(*this);
    // The copy constructor also copied the references to the source's toggles, which this group
    // would otherwise switch.
    copy->m_Toggles.clear();
    return copy;
}

}  // namespace ui
