/*
 * Turns pointer drags, leftover velocity and positions set by code into changes of the content's
 * anchored position. Bounds are measured in the viewport's local space, and CalculateOffset
 * compares them to say how far a proposed move breaks the limits; OnDrag and OnUpdate both build
 * on its answer. OnBeginDrag records the start that OnDrag measures from, while OnUpdate samples a
 * velocity during the drag and spends it afterwards on gliding or springing back. NotifyIfMoved
 * then compares with the last recorded state, so listeners hear of real changes.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/CloneMap.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"

namespace ui {
namespace {

// Resistance when the content is pulled past its end: the further, the harder, never more than
// the viewport's size.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // With a view of 100 and an overshoot of 50, 50 * 0.55 / 100 + 1 is 1.275, so pull is about
    // 0.216 and the content shows about 21.6 past its end. pull stays below 1, which is what caps
    // the result.
    const float pull = 1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f);
    return pull * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target; velocity carries between frames.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt)
{
    // A zero smooth time would divide by zero below; the floor makes the spring almost instant
    // instead.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // The polynomial stands in for exp(-x). With smoothTime 0.1 and dt 1/60, x is 1/3 and decay
    // about 0.717: from rest, a gap of 30 shrinks to about 28.7 while the velocity builds to about
    // 143.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

void ScrollRect::SetContent(Node* content)
{
    // Clearing m_HasPrev makes the next NotifyIfMoved record the new content as its reference
    // without telling listeners.
    m_Content = content;
    m_HasPrev = false;
    m_Velocity = glm::vec2(0.0f);
}

Node* ScrollRect::Viewport() const
{
    Node* v = m_Viewport.Get();
    // Callers dereference the result unchecked, so the fallback must never be null.
    return v != nullptr ? v : &GetNode();
}

Rect ScrollRect::ViewBounds() const { return Viewport()->Transform().LocalRect(); }

Rect ScrollRect::ContentBounds() const
{
    const Node* content = m_Content.Get();
    if (content == nullptr) {
        return {};
    }
    const RectTransform& view = Viewport()->Transform();
    // The content may be scaled or rotated against the viewport, so all its corners are converted
    // and boxed.
    const auto corners = content->Transform().WorldCorners();
    glm::vec2 lo(view.InverseTransformPoint(corners[0]));
    glm::vec2 hi = lo;
    for (const auto& c : corners) {
        const glm::vec2 p(view.InverseTransformPoint(c));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view is treated as view-sized, held at its pivot's side.
    const Rect v = ViewBounds();
    const glm::vec2 pivot = content->Transform().Pivot();
    glm::vec2 size = hi - lo;
    glm::vec2 centre = (lo + hi) * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = v.Size()[axis] - size[axis];
        if (excess > 0.0f) {
            // Content from 0 to 100 in a view 300 wide has an excess of 200. Pivot 0 moves the
            // centre from 50 to 150, giving 0 to 300, so the padding goes right; pivot 1 gives
            // -200 to 100.
            centre[axis] -= excess * (pivot[axis] - 0.5f);
            size[axis] = v.Size()[axis];
        }
    }
    return Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

float ScrollRect::NormalizedOf(int axis) const
{
    if (m_Content.Get() == nullptr) {
        return 0.0f;
    }
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // With nothing hidden the ratio below would divide by about zero, so the answer snaps to one
    // of the two ends.
    if (hidden <= 0.001f) {
        return view.Min()[axis] > content.Min()[axis] + 0.001f ? 1.0f : 0.0f;
    }
    // A view from 0 to 100 over content from -50 to 250 hides 200, and 50 / 200 gives 0.25.
    return (view.Min()[axis] - content.Min()[axis]) / hidden;
}

// The inverse of NormalizedOf. The value is not clamped, so 1.5 places the content past its end.
// The position is written directly, so an axis switched off for dragging moves too.
void ScrollRect::SetNormalized(float value, int axis)
{
    Node* content = m_Content.Get();
    if (content == nullptr || !std::isfinite(value)) {
        return;
    }
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.Min()[axis] - value * hidden;
    glm::vec2 position = content->Transform().AnchoredPosition();
    // The shift is worked out in viewport space and added to the anchored position unconverted,
    // which relies on the content being a child of the viewport.
    const float target = position[axis] + wantedMin - bounds.Min()[axis];
    // Differences up to 0.01 count as already there: the velocity survives and no event goes out.
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        content->Transform().SetAnchoredPosition(position);
        m_Velocity[axis] = 0.0f;
        NotifyIfMoved();
    }
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p)
{
    // Each axis notifies separately, so listeners may first hear of the new x with the old y.
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset(0.0f);
    if (m_MovementType == MovementType::Unrestricted || m_Content.Get() == nullptr) {
        return offset;
    }
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    const glm::vec2 min = content.Min() + delta;
    const glm::vec2 max = content.Max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!AxisEnabled(axis)) {
            continue;
        }
        // ContentBounds is at least as large as the view, so a gap can open at one end of an axis
        // but not at both. A minimum 10 inside the view's gives an offset of -10.
        if (min[axis] > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - min[axis];
        } else if (max[axis] < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - max[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 p)
{
    Node* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 current = content->Transform().AnchoredPosition();
    // Axes that are off keep their present value, so callers can compute both axes freely.
    if (!m_Horizontal) {
        p.x = current.x;
    }
    if (!m_Vertical) {
        p.y = current.y;
    }
    if (p != current) {
        content->Transform().SetAnchoredPosition(p);
    }
}

void ScrollRect::NotifyIfMoved()
{
    const Node* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    const glm::vec2 position = content->Transform().AnchoredPosition();
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = ViewBounds();
    const bool changed = !m_HasPrev || position != m_PrevPosition || !(contentBounds == m_PrevContentBounds) ||
                         !(viewBounds == m_PrevViewBounds);
    const bool first = !m_HasPrev;
    // The reference is stored before the event, so a listener that calls back into this object
    // compares with the new state and does not repeat the same change.
    m_HasPrev = true;
    m_PrevPosition = position;
    m_PrevContentBounds = contentBounds;
    m_PrevViewBounds = viewBounds;
    if (changed && !first) {
        m_OnValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e)
{
    (void)e;
    // Pressing stops a glide at once, before it is known whether a drag follows.
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    Node* content = m_Content.Get();
    if (!IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    const auto local = Viewport()->Transform().ScreenToLocal(e.PressPosition());
    if (!local.has_value()) {
        return;
    }
    NotifyIfMoved();  // settle the reference state before the drag moves anything
    m_PointerStartLocal = *local;
    m_ContentStartPosition = content->Transform().AnchoredPosition();
    // Starting from the present position keeps earlier movement out of the first velocity sample.
    m_LastFramePosition = m_ContentStartPosition;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    Node* content = m_Content.Get();
    if (!m_Dragging || !IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    const auto local = Viewport()->Transform().ScreenToLocal(e.Position());
    if (!local.has_value()) {
        return;
    }
    // Measured from the drag's start rather than added up per event, so rounding and rubber
    // resistance do not accumulate.
    glm::vec2 position = m_ContentStartPosition + (*local - m_PointerStartLocal);
    const glm::vec2 offset = CalculateOffset(position - content->Transform().AnchoredPosition());
    // The full correction puts the content on its limit; Elastic then lets part of the overshoot
    // back out, while Clamped stops here.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                position[axis] -= RubberDelta(offset[axis], view.Size()[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& e)
{
    (void)e;
    m_Dragging = false;
}

void ScrollRect::OnUpdate(float dt, float unscaledDt)
{
    (void)dt;
    Node* content = m_Content.Get();
    if (content == nullptr) {
        return;
    }
    const float step = unscaledDt;
    // Read before this update moves anything, so during a drag it shows what OnDrag did since the
    // last update.
    const glm::vec2 here = content->Transform().AnchoredPosition();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!m_Dragging && step > 0.0f && (offset != glm::vec2(0.0f) || m_Velocity != glm::vec2(0.0f))) {
        glm::vec2 position = here;
        for (int axis = 0; axis < 2; ++axis) {
            if (!AxisEnabled(axis)) {
                m_Velocity[axis] = 0.0f;
                continue;
            }
            // Past an end the spring takes over and carries the glide's speed along; within the
            // limits, inertia alone moves the content.
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = m_Velocity[axis];
                position[axis] = SpringTowards(here[axis], here[axis] + offset[axis], speed, m_Elasticity, step);
                m_Velocity[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (m_Inertia) {
                // Raising the rate to the step makes the slowdown independent of frame rate: at
                // 0.135 and 1/60 s the factor is about 0.967, so 1000 becomes about 967.
                float v = m_Velocity[axis] * std::pow(m_DecelerationRate, step);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                m_Velocity[axis] = v;
                position[axis] += v * step;
            } else {
                m_Velocity[axis] = 0.0f;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // Limits are checked on the proposed position, so the content stops at its end within
            // the same frame.
            position += CalculateOffset(position - here);
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && step > 0.0f) {
        const glm::vec2 frameVelocity = (here - m_LastFramePosition) / step;
        // Blending smooths uneven pointer input. Moving 12 in 1/60 s is a speed of 720, of which a
        // sixth, 120, enters from rest. A finger held still feeds in zeros, so the speed fades
        // before release.
        m_Velocity = glm::mix(m_Velocity, frameVelocity, std::min(1.0f, step * 10.0f));
    }
    m_LastFramePosition = content->Transform().AnchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::OnDisable()
{
    m_Dragging = false;
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnCloned(const CloneMap& map)
{
    m_Content = map.Remap(m_Content);
    m_Viewport = map.Remap(m_Viewport);
    // The clone takes its own reference state first instead of reporting a change against the
    // source's.
    m_HasPrev = false;
}

}  // namespace ui
