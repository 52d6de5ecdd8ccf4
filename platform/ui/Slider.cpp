/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Code and
 * pointer input meet in Set, which clamps, stores, redraws and then notifies; UpdateDrag gets
 * there by turning a pointer position into a fraction of the track. Changes to the range or
 * rounding pass the present value through Set again.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

void Slider::SetMinValue(float v)
{
    // An infinite end would leave NormalizedValue without a usable ratio.
    if (!std::isfinite(v) || v == m_MinValue) {
        return;
    }
    m_MinValue = v;
    Set(m_Value, true);
    // Set returns early when the value survives, yet its place may have moved: 5 in 0 to 10 sits
    // at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v)
{
    if (!std::isfinite(v) || v == m_MaxValue) {
        return;
    }
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on)
{
    if (on == m_WholeNumbers) {
        return;
    }
    m_WholeNumbers = on;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d)
{
    m_Direction = d;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const
{
    // std::clamp requires its low bound not to exceed the high one, so the ends are sorted first.
    float out = std::clamp(v, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers) {
        out = std::nearbyint(out);  // the default rounding mode: halves to even
    }
    return out;
}

void Slider::Set(float v, bool notify)
{
    // NaN differs even from itself, so it would pass the equality check below every time.
    // Infinities go on and clamp to an end.
    if (std::isnan(v)) {
        return;
    }
    const float clamped = ClampValue(v);
    if (clamped == m_Value) {
        return;
    }
    m_Value = clamped;
    // Redrawn before the event so listeners find value and visuals in step. A listener setting the
    // same value again stops at the equality check.
    UpdateVisuals();
    if (notify) {
        m_OnValueChanged.Invoke(m_Value);
    }
}

float Slider::NormalizedValue() const
{
    if (m_MaxValue == m_MinValue) {
        return 0.0f;
    }
    // Both differences change sign together when the ends are swapped: 4 in a range from 10 to 0
    // gives -6 / -10, or 0.6.
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n)
{
    if (std::isnan(n)) {
        return;
    }
    // Rounding still applies: 0.34 of 0 to 10 is 3.4, stored as 3 with whole numbers on.
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetFillRect(Node* node)
{
    m_FillRect = node;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* node)
{
    m_HandleRect = node;
    UpdateVisuals();
}

bool Slider::Reversed() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

int Slider::AxisIndex() const
{
    return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1;
}

void Slider::UpdateVisuals()
{
    const int axis = AxisIndex();
    const float n = NormalizedValue();
    if (Node* fill = m_FillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image != nullptr && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            glm::vec2 min(0.0f);
            glm::vec2 max(1.0f);
            if (Reversed()) {
                // Reversed sliders fill from the far end: at n = 0.25 the fill spans 0.75 to 1 and
                // the handle sits at 0.75.
                min[axis] = 1.0f - n;
            } else {
                max[axis] = n;
            }
            fill->Transform().SetAnchors(min, max);
        }
    }
    if (Node* handle = m_HandleRect.Get()) {
        RectTransform& t = handle->Transform();
        glm::vec2 min(0.0f);
        glm::vec2 max(1.0f);
        // Equal anchors pin the handle to a point along the axis, while across it the handle's
        // anchors span the whole parent.
        min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
        t.SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e)
{
    // The track is the handle's parent, else the fill's parent, else the slider itself.
    const Node* track = &GetNode();
    if (const Node* handle = m_HandleRect.Get(); handle != nullptr && handle->Parent() != nullptr) {
        // The handle's anchors are fractions of its parent, so measuring the pointer in that same
        // rectangle puts the handle under the finger.
        track = handle->Parent();
    } else if (const Node* fill = m_FillRect.Get(); fill != nullptr && fill->Parent() != nullptr) {
        track = fill->Parent();
    }
    const int axis = AxisIndex();
    const Rect r = track->Transform().LocalRect();
    const auto local = track->Transform().ScreenToLocal(e.Position());
    if (!local.has_value() || r.Size()[axis] <= 0.0f) {
        return;
    }
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200, or 0.75; reversed, 0.25.
    float n = std::clamp(((*local)[axis] - r.Min()[axis]) / r.Size()[axis], 0.0f, 1.0f);
    if (Reversed()) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    // The base runs first and in any case, so the pressed flag is tracked even when the value may
    // not change.
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        UpdateDrag(e);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.SetUseDragThreshold(false); }

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map)
{
    // The base remaps the target graphic; skipping it would leave that reference unmapped.
    Selectable::OnCloned(map);
    m_FillRect = map.Remap(m_FillRect);
    m_HandleRect = map.Remap(m_HandleRect);
}

}  // namespace ui
