/*
 * Computes a node's rectangle and matrices from its anchors, pivot, offsets, turn and scale.
 * Nothing derived is stored: each query starts from the parent's current rectangle, which is
 * itself worked out up the chain, so a changed ancestor shows at once but deep nodes cost more.
 * Setters for size, corners and position solve the same equations backwards and write only the
 * size offset, anchored position and z. Screen queries invert the world matrix.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/ui/Node.h"

namespace ui {

void RectTransform::CopyLayoutFrom(const RectTransform& other)
{
    // Only layout values are taken, not the node, so a stretched copy resolves to a different size
    // under a parent of another size.
    m_AnchorMin = other.m_AnchorMin;
    m_AnchorMax = other.m_AnchorMax;
    m_Pivot = other.m_Pivot;
    m_SizeDelta = other.m_SizeDelta;
    m_AnchoredPosition = other.m_AnchoredPosition;
    m_LocalZ = other.m_LocalZ;
    m_LocalScale = other.m_LocalScale;
    m_LocalEulerZ = other.m_LocalEulerZ;
}

Rect RectTransform::ParentRect() const
{
    const Node* parent = m_Node.Parent();
    return parent != nullptr ? parent->Transform().LocalRect() : Rect{};
}

glm::vec2 RectTransform::OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }

glm::vec2 RectTransform::OffsetMax() const { return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot); }

void RectTransform::SetOffsetMin(glm::vec2 v)
{
    // The size shrinks by delta and the pivot moves by its share, which keeps the upper-right
    // corner still. With pivot 0.5, size 100 and position 0, moving the lower offset from -50 to
    // -30 gives size 80 and position 10, and the upper offset stays 50.
    const glm::vec2 delta = v - OffsetMin();
    m_SizeDelta -= delta;
    m_AnchoredPosition += delta * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v)
{
    // The mirror case: the size grows by delta and the lower-left corner stays put.
    const glm::vec2 delta = v - OffsetMax();
    m_SizeDelta += delta;
    m_AnchoredPosition += delta * m_Pivot;
}

glm::vec3 RectTransform::LocalPosition() const { return glm::vec3(LocalMatrixIn(ParentRect())[3]); }

glm::mat4 RectTransform::LocalMatrixIn(const Rect& parent) const
{
    const glm::vec2 a0 = parent.Min() + m_AnchorMin * parent.Size();
    const glm::vec2 a1 = parent.Min() + m_AnchorMax * parent.Size();
    const glm::vec2 p = a0 + (a1 - a0) * m_Pivot + m_AnchoredPosition;
    // Translation, then rotation, then scale are multiplied on the right, so a point is scaled
    // first, turned about the pivot next and placed last. Another order would skew or shift turned
    // nodes.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(p.x, p.y, m_LocalZ));
    if (m_LocalEulerZ != 0.0f) {
        m = glm::rotate(m, glm::radians(m_LocalEulerZ), glm::vec3(0.0f, 0.0f, 1.0f));
    }
    return glm::scale(m, m_LocalScale);
}

void RectTransform::SetLocalPosition(glm::vec3 p)
{
    // Moving by the difference leaves anchors and pivot alone, whatever position they produce.
    const glm::vec3 current = LocalPosition();
    m_AnchoredPosition += glm::vec2(p.x - current.x, p.y - current.y);
    m_LocalZ = p.z;
}

Rect RectTransform::LocalRect() const { return LocalRectIn(ParentRect()); }

Rect RectTransform::LocalRectIn(const Rect& parent) const
{
    // With anchors 0 to 1, a parent 200 wide and a size offset of -20, the width is 180; pivot 0.5
    // then puts the left edge at -90.
    const glm::vec2 size = (m_AnchorMax - m_AnchorMin) * parent.Size() + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(glm::vec2 size)
{
    const Rect parent = ParentRect();
    m_SizeDelta = size - (m_AnchorMax - m_AnchorMin) * parent.Size();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    const Rect parent = ParentRect();
    m_SizeDelta[i] = size - (m_AnchorMax[i] - m_AnchorMin[i]) * parent.Size()[i];
}

void RectTransform::StretchToParent()
{
    m_AnchorMin = {0.0f, 0.0f};
    m_AnchorMax = {1.0f, 1.0f};
    m_AnchoredPosition = {0.0f, 0.0f};
    m_SizeDelta = {0.0f, 0.0f};
}

void RectTransform::ResetLocal()
{
    // This zeroes the resulting position, not the anchored one: with both anchors at (0,0) and a
    // parent rectangle starting at (-50,-50), the anchored position becomes (50,50).
    SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_LocalEulerZ = 0.0f;
    m_LocalScale = {1.0f, 1.0f, 1.0f};
}

glm::mat4 RectTransform::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

glm::mat4 RectTransform::WorldMatrix() const
{
    const Node* parent = m_Node.Parent();
    const glm::mat4 local = LocalMatrix();
    // Recurses to the top of the tree; the parent's matrix stands on the left so that the local
    // one applies first.
    return parent != nullptr ? parent->Transform().WorldMatrix() * local : local;
}

glm::vec3 RectTransform::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void RectTransform::SetWorldPosition(glm::vec3 world)
{
    const Node* parent = m_Node.Parent();
    if (parent == nullptr) {
        SetLocalPosition(world);
        return;
    }
    // The local position is measured in the parent's space, so the point goes through the parent's
    // inverse, not this node's.
    SetLocalPosition(parent->Transform().InverseTransformPoint(world));
}

float RectTransform::WorldEulerZ() const
{
    float sum = 0.0f;
    for (const Node* n = &m_Node; n != nullptr; n = n->Parent()) {
        // The sum is not wrapped: two nodes turned 200 degrees each give 400.
        sum += n->Transform().m_LocalEulerZ;
    }
    return sum;
}

glm::vec3 RectTransform::LossyScale() const
{
    glm::vec3 product(1.0f);
    for (const Node* n = &m_Node; n != nullptr; n = n->Parent()) {
        product *= n->Transform().m_LocalScale;
    }
    return product;
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const
{
    const glm::mat4 m = WorldMatrix();
    const Rect r = LocalRect();
    const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

Rect RectTransform::ScreenBounds() const
{
    const auto corners = WorldCorners();
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    // A turned or mirrored node can have any corner at an extreme, so all four are compared.
    for (const auto& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

glm::vec3 RectTransform::TransformPoint(glm::vec3 local) const
{
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 RectTransform::InverseTransformPoint(glm::vec3 world) const
{
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screen) const
{
    // The screen looks straight down the z axis, so only the x-y part of the matrix matters.
    const glm::mat4 m = WorldMatrix();
    const float a = m[0][0];
    const float b = m[1][0];
    const float c = m[0][1];
    const float d = m[1][1];
    const float det = a * d - b * c;
    // A collapsed or non-finite matrix has no usable inverse, and dividing by det would give
    // meaningless coordinates.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) {
        return std::nullopt;
    }
    const float x = screen.x - m[3][0];
    const float y = screen.y - m[3][1];
    // Inverse of the 2x2 part applied to the point less the translation. With scale 2 and origin
    // (100,50), screen (110,70) leaves (10,20), det is 4, and the result is (5,10).
    return glm::vec2((d * x - b * y) / det, (a * y - c * x) / det);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const
{
    const auto local = ScreenToLocal(screen);
    // Testing in local space follows the turned rectangle itself rather than its screen bounds; a
    // node without an inverse contains no point.
    return local.has_value() && LocalRect().Contains(*local);
}

}  // namespace ui
