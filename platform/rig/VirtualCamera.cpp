/*
 * Derives a camera's pose from its targets and keeps the camera in CameraRegistry from
 * construction to destruction. UpdateState settles the position first, because the look direction
 * is measured from it, then writes the pose to its own object. The cameras share one stamp
 * counter, so a later OnEnable gets a higher stamp.
 */
#include "platform/rig/VirtualCamera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/rig/CameraRegistry.h"

namespace rig {

namespace {
std::uint64_t g_NextStamp = 1;
}

VirtualCamera::VirtualCamera(eng::GameObject& owner) : Behaviour(owner) { CameraRegistry::All().push_back(this); }

VirtualCamera::~VirtualCamera() { std::erase(CameraRegistry::All(), this); }

void VirtualCamera::OnEnable() { m_Stamp = g_NextStamp++; }

CameraState VirtualCamera::UpdateState()
{
    CameraState s;
    eng::Transform& own = transform();
    if (eng::GameObject* follow = m_Follow.Get()) {
        const eng::Transform& t = follow->transform();
        s.Position =
            t.Position() + (m_Binding == FollowBinding::TargetFrame ? t.Rotation() * m_FollowOffset : m_FollowOffset);
    } else {
        s.Position = own.Position();
    }
    s.Rotation = own.Rotation();
    if (eng::GameObject* look = m_LookAt.Get()) {
        const Vec3 d = look->transform().Position() - s.Position;
        if (glm::length(d) > 1e-6f) {
            // Within about 0.8 degrees of vertical, Y is nearly parallel to the view and fixes no
            // sideways axis, so Z serves as up.
            const Vec3 up =
                std::abs(glm::dot(glm::normalize(d), Vec3(0, 1, 0))) > 0.9999f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
            s.Rotation = glm::quatLookAtLH(glm::normalize(d), up);
        }
    }
    s.CameraLens = m_Lens;
    own.SetPosition(s.Position);
    own.SetRotation(s.Rotation);
    return s;
}

}  // namespace rig
