#pragma once
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Toggle;

// Keeps at most one of its toggles on (tabs, exclusive options). Toggles join while they are
// active and enabled.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    // Turns every toggle off, even when the group does not allow switching off.
    void SetAllTogglesOff(bool notify = true);
    // Without switch-off, one toggle must be on: the first is turned on when none is; when
    // several are, all but the first are turned off.
    void EnsureValidState();

    // The copy starts with no members; copied toggles join it when they are enabled.
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override { EnsureValidState(); }

private:
    bool m_AllowSwitchOff = false;
    std::vector<WeakRef<Toggle>> m_Toggles;
};

}  // namespace ui
