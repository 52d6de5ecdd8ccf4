#pragma once
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Node;

// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider. The value is clamped to the range (either order of the two ends works) and, with
// wholeNumbers, rounded to the nearest integer, halves to even. The fill rectangle's anchors (or
// a filled image's fill amount) and the handle's anchors follow the value. Dragging starts at the
// first movement: a slider has no drag threshold.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    float Value() const { return m_Value; }
    bool WholeNumbers() const { return m_WholeNumbers; }
    Direction GetDirection() const { return m_Direction; }

    // Changing the range or the rounding re-clamps the value (and tells a change).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool on);
    void SetDirection(Direction d);
    // Not a number is ignored.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }

    // Position of the value in the range, 0 at the minimum; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    Node* FillRect() const { return m_FillRect.Get(); }
    void SetFillRect(Node* node);
    Node* HandleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(Node* node);

    Event<float>& OnValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool Reversed() const;
    int AxisIndex() const;

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    WeakRef<Node> m_FillRect;
    WeakRef<Node> m_HandleRect;
    Event<float> m_OnValueChanged;
};

}  // namespace ui
