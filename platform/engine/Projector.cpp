/*
 * Builds the matrix that maps world space into a projector's clip space, from its object's pose
 * and its lens settings, and keeps the projector registered with the render while it exists.
 */
#include "platform/engine/Projector.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

namespace eng {

Projector::Projector(GameObject& owner) : Behaviour(owner) { owner.engine().Render().Add(*this); }

Projector::~Projector() { gameObject().engine().Render().Remove(*this); }

Mat4 Projector::ViewProjection() const
{
    const Mat4 pose = glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // The projector looks along its local +z, while glm's projections look along -z, hence the
    // flip: a point 5 ahead gets view z -5.
    const Mat4 view = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
    const float aspect = std::max(m_Aspect, 1e-4f);
    // Far is kept beyond near, so the depth range is never empty: near 0.5 with far 0.2 uses
    // 0.501.
    const float nearPlane = std::max(m_Near, 1e-4f), farPlane = std::max(m_Far, nearPlane + 1e-3f);
    Mat4 projection;
    if (m_Orthographic) {
        // The size is half the height: size 3 at aspect 2 spans -6 to 6 across.
        const float h = std::max(m_OrthographicSize, 1e-4f), w = h * aspect;
        projection = glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    } else {
        projection =
            glm::perspective(glm::radians(std::clamp(m_FieldOfView, 0.01f, 179.0f)), aspect, nearPlane, farPlane);
    }
    return projection * view;
}

}  // namespace eng
