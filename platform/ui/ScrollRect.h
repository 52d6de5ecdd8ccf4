#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Rect.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Node;

// A scroll view: dragging moves the content (a child of the viewport) under the viewport.
//
// - The content follows the finger from where it pressed (the drag threshold's first pixels are
//   not lost). Elastic lets it be pulled past an end with rubber resistance and springs it back
//   (elasticity = the spring's smooth time in seconds); Clamped never lets it past; Unrestricted
//   never pulls it back.
// - After a release with inertia on, the content glides on, its velocity multiplied by
//   decelerationRate each second; speeds under 1 px/s stop.
// - Motion runs in OnUpdate on unscaled time, so it is unaffected by the game speed.
// - Normalized position per axis: 0 with the content's left (bottom) end at the viewport's, 1 with
//   its right (top) end at the viewport's. Content smaller than the viewport sits against the end
//   its pivot is nearer.
// - OnValueChanged carries the normalized position whenever the content moved or the bounds
//   changed: at once for drags and normalized-position sets, and from OnUpdate for anything else.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Node* Content() const { return m_Content.Get(); }
    void SetContent(Node* content);
    // The scroll view's own node when none is set.
    Node* Viewport() const;
    void SetViewport(Node* viewport) { m_Viewport = viewport; }

    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }

    glm::vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(glm::vec2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return m_Dragging; }

    glm::vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(glm::vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedOf(0); }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedOf(1); }
    void SetVerticalNormalizedPosition(float v);

    Event<glm::vec2>& OnValueChanged() { return m_OnValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnUpdate(float dt, float unscaledDt) override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    // Both in the viewport's local space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    float NormalizedOf(int axis) const;
    void SetNormalized(float value, int axis);
    bool AxisEnabled(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    // How far the content, moved by delta, must move back to sit inside its limits.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 p);
    void NotifyIfMoved();

    WeakRef<Node> m_Content;
    WeakRef<Node> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;

    glm::vec2 m_Velocity{0.0f};
    bool m_Dragging = false;
    glm::vec2 m_PointerStartLocal{0.0f};
    glm::vec2 m_ContentStartPosition{0.0f};
    glm::vec2 m_LastFramePosition{0.0f};

    bool m_HasPrev = false;
    glm::vec2 m_PrevPosition{0.0f};
    Rect m_PrevContentBounds{};
    Rect m_PrevViewBounds{};

    Event<glm::vec2> m_OnValueChanged;
};

}  // namespace ui
