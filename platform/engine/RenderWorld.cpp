/*
 * Gathers what each camera sees and passes it to the back end. The object lists hold plain
 * pointers that their owners add and remove, so a frame built from them is good only while those
 * objects live. RenderCameras prepares the renderers, opens the back end's frame and, camera by
 * camera, runs hooks, builds a frame and draws it. EndFrame closes what RenderCameras opened, so
 * it must come after.
 */
#include "platform/engine/RenderWorld.h"

#include <algorithm>
#include <array>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Projector.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"

namespace eng {

namespace {

template <class T>
void Drop(std::vector<T*>& list, T& item)
{
    std::erase(list, &item);
}

// The six planes of a view volume, each (normal, distance) with the inside positive.
std::array<Vec4, 6> FrustumPlanes(const Mat4& viewProjection)
{
    // glm stores columns, so m[i] would otherwise be column i; after the transpose it is row i.
    const Mat4 m = glm::transpose(viewProjection);  // rows of the matrix as columns
    // A point is inside when -w <= x, y, z <= w in clip space. For the left side, x + w >= 0 is
    // row 3 plus row 0; the order is left, right, bottom, top, near, far.
    std::array<Vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& p : planes) {
        // Dividing by the normal's length turns p.w into a true distance; a zero normal is left as
        // it is.
        const float len = glm::length(Vec3(p));
        if (len > 0.0f) p /= len;
    }
    return planes;
}

// Rejects a box only when it lies wholly behind one plane. A box near a corner of the view may
// pass though it is out of sight, which costs a draw but loses nothing visible.
bool InsideFrustum(const std::array<Vec4, 6>& planes, const Bounds& b)
{
    for (const Vec4& p : planes) {
        const Vec3 n(p);
        // How far the box reaches along the normal: extents (1, 2, 3) and normal (0, 1, 0) give 2,
        // so the box fails once its centre is more than 2 behind the plane.
        const float reach = glm::dot(glm::abs(n), b.Extents);
        if (glm::dot(n, b.Center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

template <class B>
void RunHooks(const Camera& camera, bool before)
{
    // By index: a hook may add components.
    const auto& components = camera.gameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<B*>(components[i].get());
        if (!b || !b->IsActiveAndEnabled()) continue;
        if (before)
            b->OnBeforeRender(const_cast<Camera&>(camera));
        else
            b->OnAfterRender(const_cast<Camera&>(camera));
    }
}

}  // namespace

void RenderWorld::SetScreenSize(int width, int height)
{
    m_Screen = Vec2(float(std::max(1, width)), float(std::max(1, height)));
}

void RenderWorld::Blit(const RenderTarget* source, const RenderTarget* target, const Material* material, int pass)
{
    Backend().Blit(source, target, material, pass);
}

void RenderWorld::Remove(Camera& camera) { Drop(m_Cameras, camera); }
void RenderWorld::Remove(Renderer& renderer) { Drop(m_Renderers, renderer); }
void RenderWorld::Remove(Light& light) { Drop(m_Lights, light); }
void RenderWorld::Remove(Projector& projector) { Drop(m_Projectors, projector); }
void RenderWorld::Remove(ParticleEffect& effect) { Drop(m_Particles, effect); }

std::vector<Camera*> RenderWorld::CamerasInOrder() const
{
    std::vector<Camera*> out;
    for (Camera* c : m_Cameras)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // The sort must be stable, or cameras of equal depth could swap places.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

// The frame borrows: it keeps the address of the settings and pointers to the listed objects, so
// it must be used before any of them change or go.
CameraFrame RenderWorld::BuildFrame(const Camera& camera, const RenderSettings& settings) const
{
    CameraFrame frame;
    CameraView& v = frame.View;
    v.Source = &camera;
    v.View = camera.WorldToCameraMatrix();
    v.Projection = camera.ProjectionMatrix();
    v.Position = camera.transform().Position();
    v.Forward = camera.transform().Forward();
    v.PixelRect = camera.PixelRect();
    v.Target = camera.TargetTexture().get();
    v.Clear = camera.ClearFlags();
    v.Background = camera.BackgroundColor();
    v.CullingMask = camera.CullingMask();
    v.ReplacementShader = camera.ReplacementShader();
    v.ReplacementTag = camera.ReplacementTag();
    v.AllowMSAA = camera.AllowMSAA();
    v.AllowHDR = camera.AllowHDR();
    frame.Settings = &settings;

    // Projection times view maps world to clip space, so the planes come out in world space, as
    // WorldBounds needs.
    const auto planes = FrustumPlanes(v.Projection * v.View);
    for (const Renderer* r : m_Renderers) {
        if (!r->IsVisible() || r->Materials().empty()) continue;
        const int layer = r->gameObject().Layer();
        if (!Layers::IsLayerInMask(v.CullingMask, layer)) continue;
        const Mesh* mesh = r->DrawnMesh();
        if (!mesh) continue;
        const Bounds bounds = r->WorldBounds();
        if (!InsideFrustum(planes, bounds)) continue;
        frame.Renderers.push_back(
            {r, mesh, r->transform().LocalToWorld(), r->Materials(), r->SkinMatrices(), bounds, layer});
    }
    // Effects are tested by layer but not against the view volume.
    for (const ParticleEffect* p : m_Particles)
        if (p->IsActiveAndEnabled() && p->ParticleCount() > 0 &&
            Layers::IsLayerInMask(v.CullingMask, p->gameObject().Layer()))
            frame.Particles.push_back(p);
    // Neither the culling mask nor the view volume filters lights and projectors; a projector
    // without a material is left out.
    for (const Light* l : m_Lights)
        if (l->IsActiveAndEnabled()) frame.Lights.push_back(l);
    for (const Projector* p : m_Projectors)
        if (p->IsActiveAndEnabled() && p->GetMaterial()) frame.Projectors.push_back(p);
    return frame;
}

void RenderWorld::RenderCameras(const RenderSettings& settings)
{
    RenderBackend& backend = Backend();
    // Done once however many cameras follow, and before BuildFrame reads the skin matrices.
    // PrepareFrame must not add or remove renderers, as that would upset this loop.
    for (Renderer* r : m_Renderers)
        if (r->IsVisible()) r->PrepareFrame();
    backend.BeginFrame();
    // CamerasInOrder returns its own list, so hooks may add or remove cameras; an added one waits
    // for the next frame.
    for (Camera* camera : CamerasInOrder()) {
        // A camera removed by an earlier camera's hook is skipped.
        if (std::find(m_Cameras.begin(), m_Cameras.end(), camera) == m_Cameras.end()) continue;
        RunHooks<Behaviour>(*camera, true);
        // Built after the before-hooks, so a target they set on the camera is the one drawn into.
        backend.DrawCamera(BuildFrame(*camera, settings));
        RunHooks<Behaviour>(*camera, false);
    }
}

void RenderWorld::StepParticles(const Time& time)
{
    // By index over the list as it stands: an effect made now starts next frame.
    const std::size_t n = m_Particles.size();
    // The second bound matters when a step removes effects and the list gets shorter than n.
    for (std::size_t i = 0; i < n && i < m_Particles.size(); ++i) m_Particles[i]->Step(time);
}

void RenderWorld::EndFrame()
{
    Backend().EndFrame();
    m_Pool.EndFrame();
}

}  // namespace eng
