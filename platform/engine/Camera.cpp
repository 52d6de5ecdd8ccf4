/*
 * Keeps a camera listed with the render system for its lifetime and converts points between world,
 * viewport and screen space. World points reach the viewport through the view and projection
 * matrices, then pixels through PixelRect; the way back undoes both steps. z stays the depth in
 * front of the camera throughout, which makes the round trip possible. Matrices and rectangles are
 * worked out on each call, so a setter or a moved transform counts at once.
 */
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/RenderTarget.h"

namespace eng {

Camera::Camera(GameObject& owner) : Behaviour(owner) { owner.engine().Render().Add(*this); }

Camera::~Camera() { gameObject().engine().Render().Remove(*this); }

// Names match exactly, case included; ComponentFields::Enum can take this as its parser and
// reports nullopt as an error.
std::optional<CameraClear> Camera::ParseClear(std::string_view name)
{
    if (name == "Skybox") return CameraClear::Skybox;
    if (name == "SolidColor") return CameraClear::SolidColor;
    if (name == "Depth") return CameraClear::Depth;
    if (name == "Nothing") return CameraClear::Nothing;
    return std::nullopt;
}

// At 0 degrees the view would have no height, and towards 180 its tangent grows without bound.
void Camera::SetFieldOfView(float degrees) { m_FieldOfView = std::clamp(degrees, 0.01f, 179.0f); }

void Camera::SetNearClipPlane(float metres) { m_Near = std::max(metres, 1e-4f); }

void Camera::SetFarClipPlane(float metres) { m_Far = std::max(metres, 1e-3f); }

void Camera::SetOrthographicSize(float size) { m_OrthographicSize = std::max(size, 1e-4f); }

void Camera::SetViewport(const ViewRect& rect)
{
    // Kept inside the target, as the back end can only draw there.
    ViewRect r;
    r.X = std::clamp(rect.X, 0.0f, 1.0f);
    r.Y = std::clamp(rect.Y, 0.0f, 1.0f);
    // The right edge is clamped from the X asked for: X -0.25 with Width 0.5 ends at 0.25, leaving
    // a width of 0.25 from 0.
    r.Width = std::clamp(rect.X + rect.Width, 0.0f, 1.0f) - r.X;
    r.Height = std::clamp(rect.Y + rect.Height, 0.0f, 1.0f) - r.Y;
    m_Viewport = r;
}

void Camera::SetReplacementShader(std::string shader, std::string tag)
{
    m_ReplacementShader = std::move(shader);
    m_ReplacementTag = std::move(tag);
}

void Camera::ResetReplacementShader()
{
    m_ReplacementShader.clear();
    m_ReplacementTag.clear();
}

Vec2 Camera::TargetSize() const
{
    if (m_Target) return {float(m_Target->Width()), float(m_Target->Height())};
    return gameObject().engine().Render().ScreenSize();
}

ViewRect Camera::PixelRect() const
{
    const Vec2 size = TargetSize();
    return {m_Viewport.X * size.x, m_Viewport.Y * size.y, m_Viewport.Width * size.x, m_Viewport.Height * size.y};
}

float Camera::Aspect() const
{
    const ViewRect r = PixelRect();
    // An empty viewport counts as square, which avoids a division by zero.
    return r.Height > 0.0f && r.Width > 0.0f ? r.Width / r.Height : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const
{
    const Mat4 pose = glm::translate(Mat4(1.0f), transform().Position()) * glm::mat4_cast(transform().Rotation());
    // The pose leaves out scale. Its inverse puts what lies ahead at +Z and the flip moves it to
    // -Z: 5 metres ahead becomes eye z -5.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (m_Orthographic) {
        const float h = m_OrthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const
{
    const Vec4 eye = WorldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * eye;
    // In perspective w is the depth, zero in the camera's own plane. Behind the camera it is
    // negative and x and y come out mirrored, so callers need the sign of z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -eye.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const
{
    const float depth = viewport.z;
    const Vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // Half the view's height at this depth: 60 degrees at 10 metres gives 10 * tan(30), about
    // 5.77.
    const float halfH = m_Orthographic ? m_OrthographicSize : depth * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    const Vec4 eye(ndc.x * halfH * Aspect(), ndc.y * halfH, -depth, 1.0f);
    return Vec3(glm::inverse(WorldToCameraMatrix()) * eye);
}

Vec3 Camera::ScreenToViewport(const Vec3& screen) const
{
    const ViewRect r = PixelRect();
    return {r.Width > 0 ? (screen.x - r.X) / r.Width : 0.0f, r.Height > 0 ? (screen.y - r.Y) / r.Height : 0.0f,
            screen.z};
}

Vec3 Camera::ViewportToScreen(const Vec3& viewport) const
{
    const ViewRect r = PixelRect();
    return {r.X + viewport.x * r.Width, r.Y + viewport.y * r.Height, viewport.z};
}

Vec3 Camera::WorldToScreen(const Vec3& world) const { return ViewportToScreen(WorldToViewport(world)); }

Vec3 Camera::ScreenToWorld(const Vec3& screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Ray Camera::RayThroughViewportPoint(const Vec2& viewport) const
{
    const Vec3 onNear = ViewportToWorld(Vec3(viewport, m_Near));
    if (m_Orthographic) return {onNear, transform().Forward()};
    // Needs a near distance above zero, or there would be no direction to normalize;
    // SetNearClipPlane sees to that.
    return {onNear, glm::normalize(onNear - transform().Position())};
}

Ray Camera::RayThroughScreenPoint(const Vec2& screen) const
{
    return RayThroughViewportPoint(Vec2(ScreenToViewport(Vec3(screen, 0.0f))));
}

}  // namespace eng
