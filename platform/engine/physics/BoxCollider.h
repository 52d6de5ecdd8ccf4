#pragma once

#include "platform/engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    static constexpr const char* TypeName = "BoxCollider";
    explicit BoxCollider(GameObject& owner) : Collider(owner, Shape::Box) {}

    // Full edge lengths in the object's local space.
    const Vec3& Size() const { return m_Size; }
    void SetSize(const Vec3& size);

private:
    Vec3 m_Size{1.0f};
};

}  // namespace eng
