#pragma once
#include "platform/engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* TypeName = "CapsuleCollider";
    enum class Axis { X = 0, Y = 1, Z = 2 };
    explicit CapsuleCollider(GameObject& owner) : Collider(owner, Shape::Capsule) {}

    // The radius scales with the larger of the two other axes, the height with its own axis.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    // End to end, caps included; a height below twice the radius gives a sphere.
    float Height() const { return m_Height; }
    void SetHeight(float height);
    Axis Direction() const { return m_Direction; }
    void SetDirection(Axis axis);

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    Axis m_Direction = Axis::Y;
};

}  // namespace eng
