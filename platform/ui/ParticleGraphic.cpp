/*
 * Runs a particle simulation from the UI update and draws it as quads. Play, Stop, new settings
 * and each simulated step mark the vertices dirty. OnPopulateMesh then builds the quads from
 * whatever particles the run holds at that moment.
 */
#include "platform/ui/ParticleGraphic.h"

#include "platform/engine/Material.h"
#include "platform/ui/Node.h"

namespace ui {

ParticleGraphic::ParticleGraphic() { SetRaycastTarget(false); }

void ParticleGraphic::SetSettings(std::shared_ptr<const eng::ParticleSettings> settings)
{
    m_Run.SetSettings(std::move(settings));
    SetVerticesDirty();
}

void ParticleGraphic::Play(bool withChildren)
{
    m_Run.Play();
    SetVerticesDirty();
    // The search starts at this node and reaches descendants of every depth, inactive ones too.
    // This graphic is therefore skipped, and the others get false so that they don't walk their
    // own subtrees again.
    if (withChildren && IsAttached())
        for (ParticleGraphic* g : GetNode().GetComponentsInChildren<ParticleGraphic>(true))
            if (g != this) g->Play(false);
}

void ParticleGraphic::Stop(bool withChildren, bool clear)
{
    m_Run.Stop(clear);
    SetVerticesDirty();
    if (withChildren && IsAttached())
        for (ParticleGraphic* g : GetNode().GetComponentsInChildren<ParticleGraphic>(true))
            if (g != this) g->Stop(false, clear);
}

const std::string& ParticleGraphic::TextureName() const
{
    // Static, so the fallback can be returned by reference.
    static const std::string none;
    const auto& settings = m_Run.Settings();
    if (!settings || !settings->ParticleMaterial) return none;
    const auto& textures = settings->ParticleMaterial->Textures();
    const auto it = textures.find(eng::Material::kMainTexture);
    return it != textures.end() ? it->second.asset : none;
}

void ParticleGraphic::OnEnable()
{
    Graphic::OnEnable();
    // Children are left out because each one's own OnEnable reads its own PlayOnShow.
    if (Settings() && Settings()->PlayOnShow) Play(false);
}

void ParticleGraphic::OnUpdate(float dt, float unscaledDt)
{
    if (!m_Run.IsPlaying()) return;
    const bool unscaled = Settings() && Settings()->Unscaled;
    // The run lives in metres about the rectangle's centre; the mesh scales it to rect units.
    m_Run.Simulate(unscaled ? unscaledDt : dt, eng::Vec3(0.0f), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetVerticesDirty();
}

void ParticleGraphic::OnPopulateMesh(MeshBuilder& mesh)
{
    const Rect r = GetPixelAdjustedRect();
    const glm::vec2 centre = r.Center();
    for (const eng::Particle& p : m_Run.Particles()) {
        // Half the edge in rect units: a Size of 0.2 at 100 units per metre gives 10, so the quad
        // is 20 by 20 around its centre.
        const float half = p.Size * m_PixelsPerUnit * 0.5f;
        const glm::vec2 at = centre + glm::vec2(p.Position.x, p.Position.y) * m_PixelsPerUnit;
        AddQuad(mesh, Rect{at.x - half, at.y - half, half * 2.0f, half * 2.0f}, p.Color * Color(),
                Rect{0.0f, 0.0f, 1.0f, 1.0f});
    }
}

}  // namespace ui
