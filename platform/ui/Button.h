#pragma once
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

// A button: a click (press and release on it, no drag in between) invokes OnClick while the
// button is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    Event<> m_OnClick;
};

}  // namespace ui
