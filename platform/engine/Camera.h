#pragma once
// A camera: what it sees (field of view or orthographic size, clip planes, layers), where it draws
// (a viewport of the screen or of a render target) and how (clear, background, replacement shader,
// switches the back end reads). Enabled cameras render every frame by depth, lower first.
//
// Screen points are pixels from the bottom-left corner of the screen (or of the camera's target),
// z the depth in metres in front of the camera. Viewport points are the same over the camera's own
// viewport: (0, 0) bottom left, (1, 1) top right. The view looks along the object's forward axis
// (+Z), with +Y up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"

namespace eng {

class RenderTarget;

enum class CameraClear { Skybox, SolidColor, Depth, Nothing };

// A rectangle: x, y of its bottom-left corner, its width and height.
struct ViewRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 1.0f;
    float Height = 1.0f;
    friend bool operator==(const ViewRect&, const ViewRect&) = default;
};

class Camera : public Behaviour {
public:
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kDefaultNear = 0.3f;
    static constexpr float kDefaultFar = 1000.0f;
    static constexpr float kDefaultOrthographicSize = 5.0f;

    explicit Camera(GameObject& owner);
    ~Camera() override;

    static std::optional<CameraClear> ParseClear(std::string_view name);

    // Vertical, in degrees (kept within 0.01 to 179).
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float metres);
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float metres);
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    CameraClear ClearFlags() const { return m_Clear; }
    void SetClearFlags(CameraClear clear) { m_Clear = clear; }
    const Vec4& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Vec4& color) { m_Background = color; }
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // Half the view's height in metres.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size);
    // Normalised over the target: (0, 0, 1, 1) is all of it.
    const ViewRect& Viewport() const { return m_Viewport; }
    void SetViewport(const ViewRect& rect);
    // nullptr draws to the screen.
    const std::shared_ptr<RenderTarget>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTarget> target) { m_Target = std::move(target); }
    // Draw every renderer with this shader instead of its own, those whose shader has the tag.
    void SetReplacementShader(std::string shader, std::string tag);
    void ResetReplacementShader();
    const std::string& ReplacementShader() const { return m_ReplacementShader; }
    const std::string& ReplacementTag() const { return m_ReplacementTag; }
    bool AllowMSAA() const { return m_AllowMSAA; }
    void SetAllowMSAA(bool allow) { m_AllowMSAA = allow; }
    bool AllowHDR() const { return m_AllowHDR; }
    void SetAllowHDR(bool allow) { m_AllowHDR = allow; }
    bool UseOcclusionCulling() const { return m_OcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_OcclusionCulling = use; }

    // Pixels of the target (the screen when there is none), and of the viewport in it.
    Vec2 TargetSize() const;
    ViewRect PixelRect() const;
    float Aspect() const;

    Mat4 WorldToCameraMatrix() const;  // right-handed view: looks down -Z
    Mat4 ProjectionMatrix() const;     // clip z from -1 (near) to 1 (far)

    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ScreenToWorld(const Vec3& screen) const;
    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& viewport) const;
    Vec3 ScreenToViewport(const Vec3& screen) const;
    Vec3 ViewportToScreen(const Vec3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray RayThroughScreenPoint(const Vec2& screen) const;
    Ray RayThroughViewportPoint(const Vec2& viewport) const;

private:
    float m_FieldOfView = kDefaultFieldOfView;
    float m_Near = kDefaultNear;
    float m_Far = kDefaultFar;
    float m_Depth = 0.0f;
    LayerMask m_CullingMask = ~LayerMask{0};
    CameraClear m_Clear = CameraClear::Skybox;
    Vec4 m_Background{0.19f, 0.30f, 0.47f, 0.0f};
    bool m_Orthographic = false;
    float m_OrthographicSize = kDefaultOrthographicSize;
    ViewRect m_Viewport;
    std::shared_ptr<RenderTarget> m_Target;
    std::string m_ReplacementShader;
    std::string m_ReplacementTag;
    bool m_AllowMSAA = true;
    bool m_AllowHDR = true;
    bool m_OcclusionCulling = true;
};

}  // namespace eng
