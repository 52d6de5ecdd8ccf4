#pragma once
// A particle effect drawn on a canvas: the engine's particle run, stepped by the UI tree and drawn
// as one quad a particle in the graphic's place of its canvas. A node with its own canvas that sorts
// above a form's so draws an effect over that form, which a camera's particles never do.
//
// The run leaves from the centre of the node's rectangle and lives in its plane: x right, y up,
// depth dropped; a particle metre is PixelsPerUnit rect units (gravity pulls down the screen). Each
// particle is the settings' material's main texture in the particle's colour times the graphic's.
// Steps on real time when the settings say "unscaled", else on game time. Not a touch target.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/ParticleRun.h"
#include "platform/ui/Graphic.h"

namespace ui {

class ParticleGraphic : public Graphic {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100.0f;

    ParticleGraphic();

    const std::shared_ptr<const eng::ParticleSettings>& Settings() const { return m_Run.Settings(); }
    void SetSettings(std::shared_ptr<const eng::ParticleSettings> settings);
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels) { m_PixelsPerUnit = pixels; }

    // As the engine's effect: a fresh run (or on from a pause), and a stop that may clear what is
    // in the air; both reach the particle graphics of the children when asked.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    bool IsPlaying() const { return m_Run.IsPlaying(); }
    bool IsAlive() const { return m_Run.IsAlive(); }
    std::size_t ParticleCount() const { return m_Run.Particles().size(); }
    const eng::ParticleRun& Run() const { return m_Run; }

    // The picture each particle is drawn with: the material's main texture, an asset name, or ""
    // (drawn plain) when the settings name none.
    const std::string& TextureName() const;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnEnable() override;
    void OnUpdate(float dt, float unscaledDt) override;
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    eng::ParticleRun m_Run;
    float m_PixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
};

}  // namespace ui
