#pragma once
#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {

class PhysicsWorld;
class RigidBody;
struct JointSlot;

// A six-axis joint between the body of its object and a connected body (or the world). The joint's
// frame sits at the anchor, with x along the axis, y along the secondary axis and z across both;
// each of its three linear and three angular motions is locked, limited or free.
class Joint : public Component {
public:
    static constexpr const char* TypeName = "Joint";
    enum class Motion { Locked, Limited, Free };

    explicit Joint(GameObject& owner);
    ~Joint() override;

    // nullptr: jointed to the world.
    RigidBody* ConnectedBody() const;
    void SetConnectedBody(RigidBody* body);
    // The body on an object, looked up when the joint forms (scene files name the object).
    void SetConnectedObject(GameObject* object);

    // In the object's local space.
    const Vec3& Anchor() const { return m_Anchor; }
    // With the connected anchor auto-configured, it is recomputed from where the anchor stands in
    // the world now, so a joint locked later holds that point.
    void SetAnchor(const Vec3& anchor);
    // In the connected body's local space, or world space without a connected body.
    const Vec3& ConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(const Vec3& anchor);
    bool AutoConfigureConnectedAnchor() const { return m_AutoConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool on);

    const Vec3& Axis() const { return m_Axis; }
    const Vec3& SecondaryAxis() const { return m_SecondaryAxis; }
    void SetAxes(const Vec3& axis, const Vec3& secondaryAxis);
    // The axes are world directions instead of the object's local ones.
    bool ConfiguredInWorldSpace() const { return m_WorldSpace; }
    void SetConfiguredInWorldSpace(bool on);

    // Index 0, 1, 2: x, y, z of the joint's frame.
    Motion LinearMotion(int axis) const { return m_Linear[Clamp(axis)]; }
    void SetLinearMotion(int axis, Motion motion);
    Motion AngularMotion(int axis) const { return m_Angular[Clamp(axis)]; }
    void SetAngularMotion(int axis, Motion motion);
    void SetLinearMotions(Motion x, Motion y, Motion z);
    void SetAngularMotions(Motion x, Motion y, Motion z);
    // Distance (m) a limited linear motion may travel from the anchor either way.
    float LinearLimit() const { return m_LinearLimit; }
    void SetLinearLimit(float metres);
    // Degrees: low and high about x, plus or minus about y and z.
    float LowAngularXLimit() const { return m_LowX; }
    float HighAngularXLimit() const { return m_HighX; }
    float AngularYLimit() const { return m_LimitY; }
    float AngularZLimit() const { return m_LimitZ; }
    void SetAngularLimits(float lowX, float highX, float y, float z);

    bool EnableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool on);

private:
    friend class PhysicsWorld;
    static int Clamp(int axis) { return axis < 0 ? 0 : axis > 2 ? 2 : axis; }
    void Changed();
    void ConfigureConnectedAnchor();

    PhysicsWorld& m_World;
    JointSlot* m_Slot = nullptr;
    WeakRef<RigidBody> m_Connected;
    WeakRef<GameObject> m_ConnectedObject;
    Vec3 m_Anchor{0.0f};
    Vec3 m_ConnectedAnchor{0.0f};
    bool m_AutoConnectedAnchor = true;
    bool m_ConnectedAnchorPending = true;  // to be worked out at the next step
    Vec3 m_Axis{1.0f, 0.0f, 0.0f};
    Vec3 m_SecondaryAxis{0.0f, 1.0f, 0.0f};
    bool m_WorldSpace = false;
    std::array<Motion, 3> m_Linear{Motion::Free, Motion::Free, Motion::Free};
    std::array<Motion, 3> m_Angular{Motion::Free, Motion::Free, Motion::Free};
    float m_LinearLimit = 0.0f;
    float m_LowX = 0.0f, m_HighX = 0.0f, m_LimitY = 0.0f, m_LimitZ = 0.0f;
    bool m_EnableCollision = false;
};

}  // namespace eng
