#pragma once
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it; in a group, turning one on turns the others off, and unless
// the group allows switching off, the one that is on stays on. The checkmark graphic shows while
// on. OnValueChanged tells every real change.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    Graphic* Checkmark() const { return m_Checkmark.Get(); }
    void SetCheckmark(Graphic* graphic);

    Event<bool>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerClick(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowCheckmark();

    bool m_IsOn = false;
    WeakRef<ToggleGroup> m_Group;
    WeakRef<Graphic> m_Checkmark;
    Event<bool> m_OnValueChanged;
};

}  // namespace ui
