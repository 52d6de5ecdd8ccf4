#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/WeakRef.h"

namespace ui {

class Node;

// What one pointer (one finger) is doing, handed to every pointer handler. Positions are screen
// pixels, y up. The node fields read as null once those nodes are gone.
class PointerEventData {
public:
    explicit PointerEventData(int pointerId = 0) : m_PointerId(pointerId) {}

    int PointerId() const { return m_PointerId; }
    glm::vec2 Position() const { return m_Position; }
    // Movement since the previous event of this pointer.
    glm::vec2 Delta() const { return m_Delta; }
    glm::vec2 PressPosition() const { return m_PressPosition; }
    bool Dragging() const { return m_Dragging; }
    // Off: a drag starts with the first movement (sliders turn it off for their own drags).
    bool UseDragThreshold() const { return m_UseDragThreshold; }
    // Cleared when a drag begins: a press that turned into a drag never clicks.
    bool EligibleForClick() const { return m_EligibleForClick; }

    // The node that took the press (its down handler, or its click handler when none took down).
    Node* PointerPress() const { return m_PointerPress.Get(); }
    // The node the finger landed on, whether or not it handles anything.
    Node* RawPointerPress() const { return m_RawPointerPress.Get(); }
    // The node that receives this pointer's drag events.
    Node* PointerDrag() const { return m_PointerDrag.Get(); }
    // The node the pointer is over, as last entered.
    Node* PointerEnter() const { return m_PointerEnter.Get(); }
    // The top-most raycast target under the pointer at the last event.
    Node* CurrentRaycast() const { return m_CurrentRaycast.Get(); }
    // Every node entered and not yet exited, from the entered node up to its parents.
    std::vector<Node*> Hovered() const;

    void SetPosition(glm::vec2 v) { m_Position = v; }
    void SetDelta(glm::vec2 v) { m_Delta = v; }
    void SetPressPosition(glm::vec2 v) { m_PressPosition = v; }
    void SetDragging(bool v) { m_Dragging = v; }
    void SetUseDragThreshold(bool v) { m_UseDragThreshold = v; }
    void SetEligibleForClick(bool v) { m_EligibleForClick = v; }
    void SetPointerPress(Node* n) { m_PointerPress = n; }
    void SetRawPointerPress(Node* n) { m_RawPointerPress = n; }
    void SetPointerDrag(Node* n) { m_PointerDrag = n; }
    void SetPointerEnter(Node* n) { m_PointerEnter = n; }
    void SetCurrentRaycast(Node* n) { m_CurrentRaycast = n; }

    void AddHovered(Node* n) { m_Hovered.emplace_back(n); }
    void RemoveHovered(const Node* n);
    void ClearHovered() { m_Hovered.clear(); }

    // A handler may mark the event used; the routing itself does not look at it.
    void Use() { m_Used = true; }
    bool Used() const { return m_Used; }
    void ResetUsed() { m_Used = false; }

private:
    int m_PointerId = 0;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_PressPosition{0.0f};
    bool m_Dragging = false;
    bool m_UseDragThreshold = true;
    bool m_EligibleForClick = false;
    bool m_Used = false;
    WeakRef<Node> m_PointerPress;
    WeakRef<Node> m_RawPointerPress;
    WeakRef<Node> m_PointerDrag;
    WeakRef<Node> m_PointerEnter;
    WeakRef<Node> m_CurrentRaycast;
    std::vector<WeakRef<Node>> m_Hovered;
};

}  // namespace ui
