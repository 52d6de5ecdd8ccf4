#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace eng {
class Material;
class Renderer;
class SceneBuildContext;
}  // namespace eng

namespace game {

class OutlineRenderer;
class TimerTask;

// The highlight of one renderer of a shootable object. While its owner highlights it, the renderer
// shows the idle material (outlined by day) at the base level; while the aim rests on it (IsAim,
// taken up at the next Refresh) it shows the aim material and its level rises to 1. Night levels
// carry no outline and a base level of 0.5. The level is the material's "_Level". A model of
// several parts (one material each) shows the same look and level on every part.
class OutlineHighlight : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "OutlineHighlight";
    // Seconds the level takes for a full swing between 0 and 1.
    static constexpr float FullSwingSeconds = 0.5f;

    explicit OutlineHighlight(eng::GameObject& owner);
    // "mat_Normal", "mat_Day", "mat_Night" (material assets; left out: the renderer's own, and
    // highlighted forms of it), "outlineCustom" (the object of its outline; left out: this one's).
    OutlineHighlight(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~OutlineHighlight() override;

    // At every show of the owner: fresh looks for the day or night, aim and level reset.
    virtual void Init(bool isNight, float showDelay);
    virtual void UpdateAim();
    virtual void SetHighlight(bool on);
    // Every frame: takes up a change of IsAim.
    void Refresh() { UpdateAim(); }
    // The owner hides: the level tween and a pending show stop.
    void Stop();

    bool IsAim = false;

    bool IsInitialised() const { return m_IsInitialised; }
    bool IsNight() const { return m_IsNight; }
    float ShowDelay() const { return m_ShowDelay; }
    // The highlight is shown (after its delay).
    bool IsHighlighted() const { return m_HighlightOn; }
    float Level() const { return m_Level; }
    float BaseLevel() const { return m_BaseLevel; }
    OutlineRenderer* Outline() const { return m_Outline.Get(); }
    // The component's own copies of the three looks; null before the first Init.
    const std::shared_ptr<eng::Material>& NormalMaterial() const { return m_NormalMaterial; }
    const std::shared_ptr<eng::Material>& DayMaterial() const { return m_DayMaterial; }
    const std::shared_ptr<eng::Material>& NightMaterial() const { return m_NightMaterial; }

    void Awake() override;
    void OnDestroy() override;

protected:
    void TweenLevel(float target, std::function<void()> onComplete = nullptr);
    void ApplyLevel(float level);
    void RestoreMaterial();

private:
    // The normal, day and night copies of one further part of the model.
    struct PartLooks {
        std::shared_ptr<const eng::Material> source[3];
        std::shared_ptr<eng::Material> copy[3];
    };

    void Show(const std::shared_ptr<eng::Material>& material);
    void SetOutlineEnabled(bool on);
    void CancelShow();

    std::shared_ptr<const eng::Material> mat_Normal;
    std::shared_ptr<const eng::Material> mat_Day;
    std::shared_ptr<const eng::Material> mat_Night;
    eng::WeakRef<eng::GameObject> m_OutlineObject;
    eng::WeakRef<OutlineRenderer> m_Outline;
    eng::Renderer* m_Renderer = nullptr;
    std::shared_ptr<eng::Material> m_NormalMaterial;
    std::shared_ptr<eng::Material> m_DayMaterial;
    std::shared_ptr<eng::Material> m_NightMaterial;
    std::shared_ptr<eng::Material> m_IdleMaterial;
    std::shared_ptr<eng::Material> m_AimMaterial;
    bool m_IsInitialised = false;
    bool m_IsNight = false;
    bool m_AppliedAim = false;
    tween::Tween m_LevelTween;
    float m_BaseLevel = 0.0f;
    float m_Level = 0.0f;
    bool m_HighlightOn = false;
    float m_ShowDelay = 0.0f;
    std::shared_ptr<TimerTask> m_ShowTimer;
    // Parts 1 and on of the renderer's own materials.
    std::vector<PartLooks> m_Parts;
};

}  // namespace game
