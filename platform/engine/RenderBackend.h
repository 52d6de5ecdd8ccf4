#pragma once
// What the engine hands a renderer back end each frame. The engine decides what is drawn (which
// cameras, in which order, which renderers each one sees, with which materials and skin matrices);
// the back end decides how. A frame is
//   BeginFrame, then per enabled camera by depth (lower first): the camera object's OnBeforeRender
//   hooks (which may blit and change the camera's target), DrawCamera, the OnAfterRender hooks
//   (which blit the picture on); then the other Render-stage hooks (the UI); then EndFrame.
// Every pointer is valid for the call only. Meshes, materials and render targets carry an Id()
// that is never reused and a Version() that grows with each change, for the back end's caches; it
// may drop what it has not seen for a few frames.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"

namespace eng {

class Light;
class Material;
class Mesh;
class ParticleEffect;
class Projector;
class RenderTarget;
class Renderer;
struct RenderSettings;

// One renderer as a camera sees it.
struct DrawItem {
    const Renderer* Source = nullptr;
    const Mesh* DrawnMesh = nullptr;
    Mat4 LocalToWorld{1.0f};
    // Material i draws submesh min(i, submesh count - 1); an empty list draws nothing.
    std::span<const std::shared_ptr<Material>> Materials;
    // Skinned meshes: per joint, joint world x inverse bind, so a vertex's world position is
    // sum of weight x SkinMatrices[joint] x vertex (LocalToWorld is then not applied). Else empty.
    std::span<const Mat4> SkinMatrices;
    Bounds WorldBounds;
    int Layer = 0;
};

// The view of one camera: where it stands and looks, and where and how it draws.
struct CameraView {
    const Camera* Source = nullptr;
    Mat4 View{1.0f};        // world to camera, looking down -Z
    Mat4 Projection{1.0f};  // OpenGL clip space
    Vec3 Position{0.0f};
    Vec3 Forward{0.0f, 0.0f, 1.0f};
    ViewRect PixelRect;                    // in the target's pixels, from the bottom left
    const RenderTarget* Target = nullptr;  // nullptr: the screen
    CameraClear Clear = CameraClear::Skybox;
    Vec4 Background{0.0f};
    LayerMask CullingMask = ~LayerMask{0};
    std::string_view ReplacementShader;  // empty: each renderer's own materials
    std::string_view ReplacementTag;
    bool AllowMSAA = true;
    bool AllowHDR = true;
};

struct CameraFrame {
    CameraView View;
    std::vector<DrawItem> Renderers;  // visible, on a culled-in layer, inside the view; creation order
    std::vector<const ParticleEffect*> Particles;
    std::vector<const Light*> Lights;          // every enabled light
    std::vector<const Projector*> Projectors;  // every enabled projector
    const RenderSettings* Settings = nullptr;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame() {}
    virtual void DrawCamera(const CameraFrame& frame) = 0;
    // Draws `source` over all of `target` (nullptr: the screen) through `material`'s pass (every
    // pass from 0 up when pass is -1), or plainly copies it when there is no material. The source
    // is the material's "_MainTex".
    virtual void Blit(const RenderTarget* source, const RenderTarget* target, const Material* material, int pass) = 0;
    virtual void EndFrame() {}
};

}  // namespace eng
