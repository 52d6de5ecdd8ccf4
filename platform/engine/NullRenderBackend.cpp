/*
 * Records camera draws and blits as plain data instead of rendering them. BeginFrame empties the
 * three lists but keeps the frame count, so a frame's records stay readable until the next one
 * begins.
 */
#include "platform/engine/NullRenderBackend.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTarget.h"

namespace eng {

void NullRenderBackend::BeginFrame()
{
    ++m_Frames;
    m_Cameras.clear();
    m_Blits.clear();
    m_Events.clear();
}

void NullRenderBackend::DrawCamera(const CameraFrame& frame)
{
    CameraRecord r;
    r.Source = frame.View.Source;
    if (r.Source) {
        r.Object = r.Source->gameObject().Name();
        r.Depth = r.Source->Depth();
    }
    if (frame.View.Target) {
        r.Target = frame.View.Target->Id();
        r.TargetName = frame.View.Target->Name();
    }
    // Just the pointers are kept, so they must not be followed once the renderers are gone.
    for (const DrawItem& item : frame.Renderers) r.Renderers.push_back(item.Source);
    r.Lights = frame.Lights.size();
    r.Projectors = frame.Projectors.size();
    r.Particles = frame.Particles.size();
    r.ReplacementShader = std::string(frame.View.ReplacementShader);
    // The event goes in before its record, so the current size is the index that record will get:
    // camera, blit, camera gives Camera 0, Blit 0, Camera 1.
    m_Events.push_back({Event::Kind::Camera, m_Cameras.size()});
    m_Cameras.push_back(std::move(r));
}

void NullRenderBackend::Blit(const RenderTarget* source, const RenderTarget* target, const Material* material, int pass)
{
    BlitRecord r;
    r.Source = source ? source->Id() : 0;
    r.Target = target ? target->Id() : 0;
    r.UsedMaterial = material;
    r.Shader = material ? material->Shader() : std::string();
    r.Pass = pass;
    m_Events.push_back({Event::Kind::Blit, m_Blits.size()});
    m_Blits.push_back(std::move(r));
}

}  // namespace eng
