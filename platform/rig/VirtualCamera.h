#pragma once
// A virtual camera: a pose and a lens a CameraBrain puts on a real camera. It stands at its follow
// target plus the follow offset (in the target's frame, or in the world), or where its object is
// without one; it looks at its look-at target, or keeps its object's rotation without one. The
// brain shows the active one of highest priority; on a tie, the one activated last.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace rig {

using eng::Quat;
using eng::Vec3;

enum class FollowBinding { TargetFrame, World };

struct Lens {
    float FieldOfView = 60.0f;  // vertical degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    friend bool operator==(const Lens&, const Lens&) = default;
};

struct CameraState {
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Lens CameraLens;
};

class VirtualCamera : public eng::Behaviour {
public:
    explicit VirtualCamera(eng::GameObject& owner);
    ~VirtualCamera() override;

    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    eng::GameObject* Follow() const { return m_Follow.Get(); }
    void SetFollow(eng::GameObject* target) { m_Follow = target; }
    eng::GameObject* LookAt() const { return m_LookAt.Get(); }
    void SetLookAt(eng::GameObject* target) { m_LookAt = target; }
    const Vec3& FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(const Vec3& offset) { m_FollowOffset = offset; }
    FollowBinding Binding() const { return m_Binding; }
    void SetBinding(FollowBinding binding) { m_Binding = binding; }
    const Lens& GetLens() const { return m_Lens; }
    Lens& GetLens() { return m_Lens; }
    void SetLens(const Lens& lens) { m_Lens = lens; }

    // Where it stands and looks now, from its targets; also moves its own object there.
    CameraState UpdateState();
    // When it last became active, for ties of priority.
    std::uint64_t ActivationStamp() const { return m_Stamp; }

    void OnEnable() override;

private:
    int m_Priority = 10;
    eng::WeakRef<eng::GameObject> m_Follow;
    eng::WeakRef<eng::GameObject> m_LookAt;
    Vec3 m_FollowOffset{0.0f};
    FollowBinding m_Binding = FollowBinding::TargetFrame;
    Lens m_Lens;
    std::uint64_t m_Stamp = 0;
};

}  // namespace rig
