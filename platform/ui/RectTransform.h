#pragma once
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "platform/ui/Rect.h"

namespace ui {

class Node;

// The layout of one node: a rectangle placed against its parent's rectangle by anchors, pivot,
// size offset and anchored position, then scaled and turned about z around its pivot.
//
// Spaces: a node's local space has its pivot at the origin; its parent's rectangle is the frame for
// the anchors (a node without a parent uses an empty rectangle at the origin). World space is
// screen pixels, y up, origin at the lower-left corner of the screen: the UI root's canvas maps its
// reference-resolution rectangle onto the screen.
//
// With parent rectangle P (in the parent's local space):
//   anchor points  A0 = P.min + anchorMin * P.size, A1 = P.min + anchorMax * P.size
//   size           = (A1 - A0) + sizeDelta
//   local position = A0 + (A1 - A0) * pivot + anchoredPosition   (z is kept separately)
//   local rect     = (-pivot * size, size)
class RectTransform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    explicit RectTransform(Node& node) : m_Node(node) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    // Takes every layout value of another node's transform (used by clones).
    void CopyLayoutFrom(const RectTransform& other);

    glm::vec2 AnchorMin() const { return m_AnchorMin; }
    glm::vec2 AnchorMax() const { return m_AnchorMax; }
    glm::vec2 Pivot() const { return m_Pivot; }
    glm::vec2 SizeDelta() const { return m_SizeDelta; }
    glm::vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    glm::vec3 LocalScale() const { return m_LocalScale; }
    float LocalEulerZ() const { return m_LocalEulerZ; }  // degrees, counter-clockwise

    void SetAnchorMin(glm::vec2 v) { m_AnchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { m_AnchorMax = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max)
    {
        m_AnchorMin = min;
        m_AnchorMax = max;
    }
    void SetPivot(glm::vec2 v) { m_Pivot = v; }
    void SetSizeDelta(glm::vec2 v) { m_SizeDelta = v; }
    void SetAnchoredPosition(glm::vec2 v) { m_AnchoredPosition = v; }
    void SetLocalScale(glm::vec3 v) { m_LocalScale = v; }
    void SetLocalScale(float uniform) { m_LocalScale = glm::vec3(uniform); }
    void SetLocalEulerZ(float degrees) { m_LocalEulerZ = degrees; }

    // Offsets of the rectangle's lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The pivot's position in the parent's local space; setting it moves the anchored position.
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 p);

    Rect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    // Sets the size offset so the rectangle gets this size under the current anchors.
    void SetSize(glm::vec2 size);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Stretches the rectangle over its parent: anchors (0,0) and (1,1), offsets zero.
    void StretchToParent();
    // Local position zero, no rotation, scale one.
    void ResetLocal();

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    // The same against a given parent rectangle, for walks that already hold it.
    Rect LocalRectIn(const Rect& parent) const;
    glm::mat4 LocalMatrixIn(const Rect& parent) const;

    glm::vec3 WorldPosition() const;
    void SetWorldPosition(glm::vec3 world);
    float WorldEulerZ() const;
    glm::vec3 LossyScale() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The screen-aligned bounds of the world corners.
    Rect ScreenBounds() const;

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    // The screen point on this rectangle's plane, in local space; none when the node is scaled to
    // nothing along an axis.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

private:
    Rect ParentRect() const;

    Node& m_Node;
    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};
    glm::vec2 m_AnchoredPosition{0.0f, 0.0f};
    float m_LocalZ = 0.0f;
    glm::vec3 m_LocalScale{1.0f, 1.0f, 1.0f};
    float m_LocalEulerZ = 0.0f;
};

}  // namespace ui
