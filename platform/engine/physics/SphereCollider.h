#pragma once
#include "platform/engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    static constexpr const char* TypeName = "SphereCollider";
    explicit SphereCollider(GameObject& owner) : Collider(owner, Shape::Sphere) {}

    // Scaled by the largest axis of the object's scale.
    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

private:
    float m_Radius = 0.5f;
};

}  // namespace eng
