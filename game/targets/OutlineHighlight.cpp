/*
 * Switches a model between its normal, day and night looks and drives the highlight level on the
 * materials it shows. Awake settles the source materials, Init turns them into private copies and
 * picks the idle and aim looks, and SetHighlight shows the idle look once the delay has passed.
 * From then on UpdateAim compares IsAim with the last aim it acted on and starts a level tween.
 * Init has to run before SetHighlight, since Show ignores a null material. Timer and tween
 * callbacks hold this, so Stop has to end them before the component goes.
 */
#include "game/targets/OutlineHighlight.h"

#include <cmath>
#include <string>

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/targets/OutlineRenderer.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/Shaders.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace sh = eng::shaders;

namespace {

// A key left empty gives null, which Awake later fills in; a name that matches no material is
// reported under its key.
std::shared_ptr<const eng::Material> Load(eng::GameObject& owner, const eng::ComponentFields& f, const char* key)
{
    const std::string name = f.Text(key);
    if (name.empty()) return nullptr;
    std::shared_ptr<const eng::Material> m = owner.engine().Assets().Get<eng::Material>(name);
    if (!m) eng::ComponentFields::Fail(key, "names no material \"" + name + "\"");
    return m;
}

// A highlighted form of the normal look, for models that name no highlight materials.
std::shared_ptr<const eng::Material> Highlighted(const eng::Material& normal, const eng::Vec4& colour)
{
    // Works on a copy, so the normal look it starts from keeps its own shader and level.
    std::shared_ptr<eng::Material> m = normal.Copy();
    m->SetShader(sh::kLitHighlight);
    m->SetColor(sh::kHighlightColor, colour);
    m->SetFloat(sh::kHighlightLevel, 0.0f);
    return m;
}

// The copy takes the source's look again; what the copy gained since (a level) is overwritten by
// the caller.
void ResetFrom(eng::Material& copy, const eng::Material& source)
{
    copy.SetShader(source.Shader());
    copy.SetPassCount(source.PassCount());
    copy.SetRenderQueue(source.RenderQueue());
    for (const auto& [name, value] : source.Floats()) copy.SetFloat(name, value);
    for (const auto& [name, value] : source.Colors()) copy.SetColor(name, value);
    for (const auto& [name, value] : source.Vectors()) copy.SetVector(name, value);
    for (const auto& [name, value] : source.Textures()) copy.SetTexture(name, value);
}

// Keeps the copy's identity across shows: the first call makes it, later calls write the source's
// values into the same object, and a null source drops it. Pointers to the copy, such as those
// Show compares, stay valid that way.
void CopyOnce(std::shared_ptr<eng::Material>& copy, const std::shared_ptr<const eng::Material>& source)
{
    if (!source) {
        copy.reset();
    } else if (!copy) {
        copy = source->Copy();
    } else {
        ResetFrom(*copy, *source);
    }
}

constexpr eng::Vec4 kDayColour{1.0f, 0.25f, 0.2f, 0.6f};
constexpr eng::Vec4 kNightColour{1.0f, 0.95f, 0.4f, 0.8f};

}  // namespace

OutlineHighlight::OutlineHighlight(eng::GameObject& owner) : eng::Behaviour(owner) {}

OutlineHighlight::OutlineHighlight(eng::GameObject& owner, const nlohmann::json& fields,
                                   const eng::SceneBuildContext& context)
    : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"mat_Normal", "mat_Day", "mat_Night", "outlineCustom"});
    mat_Normal = Load(owner, f, "mat_Normal");
    mat_Day = Load(owner, f, "mat_Day");
    mat_Night = Load(owner, f, "mat_Night");
    const std::string path = f.Text("outlineCustom");
    if (!path.empty()) {
        m_OutlineObject = context.FindObject(path);
        if (!m_OutlineObject)
            eng::ComponentFields::Fail("outlineCustom", "names no object \"" + path + "\" of the file");
    }
}

OutlineHighlight::~OutlineHighlight() = default;

void OutlineHighlight::Awake()
{
    m_Renderer = gameObject().GetComponent<eng::Renderer>();
    if (!mat_Normal && m_Renderer != nullptr) mat_Normal = m_Renderer->GetMaterial();
    // The normal look has to be settled first, because the missing day and night looks are derived
    // from it. Without a normal look they stay null and Show skips them.
    if (mat_Normal) {
        if (!mat_Day) mat_Day = Highlighted(*mat_Normal, kDayColour);
        if (!mat_Night) mat_Night = Highlighted(*mat_Normal, kNightColour);
    }
    // The model's other parts take the same looks, made from their own materials.
    m_Parts.clear();
    if (m_Renderer == nullptr) return;
    const auto& own = m_Renderer->Materials();
    // Slot 0 is covered by the three main looks, so m_Parts[i - 1] belongs to slot i. The loop
    // stops at the first slot that does not fit instead of skipping it, which keeps that mapping
    // unbroken: body, glass, mask, fill gives one part, the glass.
    for (std::size_t i = 1; i < own.size(); ++i) {
        // An outline enabled before this component keeps its own two after the model's.
        if (!own[i] || own[i]->Shader() == sh::kOutlineMask || own[i]->Shader() == sh::kOutlineFill) break;
        PartLooks part;
        part.source[0] = own[i];
        part.source[1] = Highlighted(*own[i], kDayColour);
        part.source[2] = Highlighted(*own[i], kNightColour);
        m_Parts.push_back(std::move(part));
    }
}

void OutlineHighlight::OnDestroy()
{
    // Comes first, so that no pending show or level tween works on the looks released below.
    Stop();
    m_NormalMaterial.reset();
    m_DayMaterial.reset();
    m_NightMaterial.reset();
    m_IdleMaterial.reset();
    m_AimMaterial.reset();
    m_Parts.clear();
}

void OutlineHighlight::Stop()
{
    CancelShow();
    if (m_LevelTween.IsActive()) m_LevelTween.Kill();
}

void OutlineHighlight::CancelShow()
{
    if (m_ShowTimer) m_ShowTimer->Cancel();
    m_ShowTimer.reset();
}

void OutlineHighlight::Init(bool isNight, float showDelay)
{
    // The outline: the one named, else the one on this object, looked up late as it may come later.
    if (!m_Outline) {
        eng::GameObject* on = m_OutlineObject ? m_OutlineObject.Get() : &gameObject();
        m_Outline = on->GetComponent<OutlineRenderer>();
    }
    if (OutlineRenderer* outline = m_Outline.Get()) {
        // SetEnableColor also marks the outline as changed, and that is what carries the plain
        // assignment to EnableOuline into its materials at its next Update.
        outline->SetEnableColor(0.0f);
        outline->EnableOuline = true;
    }
    // One set of copies for the component's life, taken back to the originals at each show.
    CopyOnce(m_NormalMaterial, mat_Normal);
    CopyOnce(m_DayMaterial, mat_Day);
    CopyOnce(m_NightMaterial, mat_Night);
    for (PartLooks& part : m_Parts) {
        for (int look = 0; look < 3; ++look) CopyOnce(part.copy[look], part.source[look]);
    }
    m_IsNight = isNight;
    CancelShow();
    if (m_Renderer == nullptr) m_Renderer = gameObject().GetComponent<eng::Renderer>();
    // By day the aim look is the day copy and the idle look the normal one, with the level running
    // from 0 to 1. By night both are the night copy, so aiming changes the level alone, between
    // 0.5 and 1.
    m_AimMaterial = isNight ? m_NightMaterial : m_DayMaterial;
    m_BaseLevel = isNight ? 0.5f : 0.0f;
    UpdateAim();
    m_IdleMaterial = isNight ? m_NightMaterial : m_NormalMaterial;
    if (m_DayMaterial) m_DayMaterial->SetFloat(sh::kHighlightLevel, m_BaseLevel);
    for (PartLooks& part : m_Parts)
        if (part.copy[1]) part.copy[1]->SetFloat(sh::kHighlightLevel, m_BaseLevel);
    IsAim = false;
    m_AppliedAim = false;
    // The tween goes before the level is zeroed; one still running would write its own value over
    // the reset.
    if (m_LevelTween.IsActive()) m_LevelTween.Kill();
    m_Level = 0.0f;
    m_ShowDelay = showDelay;
    m_IsInitialised = true;
}

void OutlineHighlight::UpdateAim()
{
    // Acts on a change of aim only, so calling it every frame does not restart the tween. While
    // the highlight is off m_AppliedAim is left alone, and an aim that began during the show delay
    // is taken up once the highlight is on.
    if (!m_HighlightOn || IsAim == m_AppliedAim) return;
    m_AppliedAim = IsAim;
    if (!m_IsNight) {
        // The order differs by direction: on aim the day look goes up first and then brightens,
        // off aim it fades to the base level first and only then gives way, so both fades play on
        // the day look.
        if (IsAim) {
            Show(m_AimMaterial);
            TweenLevel(1.0f);
        } else {
            TweenLevel(m_BaseLevel, [this] { RestoreMaterial(); });
        }
        return;
    }
    TweenLevel(IsAim ? 1.0f : m_BaseLevel);
    Show(IsAim ? m_AimMaterial : m_IdleMaterial);
    SetOutlineEnabled(false);
}

// Turning off takes effect at once; turning on waits for the show delay, or happens immediately
// when there is no timer component. IsHighlighted therefore stays false until the delayed show has
// run.
void OutlineHighlight::SetHighlight(bool on)
{
    if (m_IsNight) SetOutlineEnabled(false);
    // A show still waiting would bring the highlight back after an off.
    CancelShow();
    if (!on) {
        if (!m_IsNight) SetOutlineEnabled(false);
        Show(m_NormalMaterial);
        m_HighlightOn = false;
        return;
    }
    auto show = [this] {
        // Runs when the delay is over, so the handle is dropped here and a later CancelShow finds
        // nothing to cancel.
        m_ShowTimer.reset();
        if (m_LevelTween.IsActive()) m_LevelTween.Kill();
        Show(m_IdleMaterial);
        // Has to follow Show, because ApplyLevel writes to the materials the renderer holds at
        // that moment.
        ApplyLevel(m_BaseLevel);
        if (!m_IsNight) SetOutlineEnabled(true);
        m_HighlightOn = true;
    };
    if (TimerComponent* timers = GameManager::Timer()) {
        m_ShowTimer = timers->AddTimer(m_ShowDelay, show, nullptr, false, false, &gameObject());
    } else {
        show();
    }
}

void OutlineHighlight::TweenLevel(float target, std::function<void()> onComplete)
{
    if (m_LevelTween.IsActive()) m_LevelTween.Kill();
    // The time grows with the distance, so the level moves at one speed: 0 to 1 takes 0.5 seconds,
    // and a fade turned round at 0.4 needs 0.2 seconds back to 0.
    const float duration = std::abs(target - m_Level) * FullSwingSeconds;
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Without a tween manager, or when the level is already at the target, the end state is set
    // directly and onComplete runs before this call returns.
    if (tweens == nullptr || duration <= 0.0f) {
        m_Level = target;
        ApplyLevel(m_Level);
        if (onComplete) onComplete();
        return;
    }
    // The setter and the completion test this weak reference before they touch the component, as
    // the tween is run by the manager and not by the object.
    const eng::WeakRef<eng::GameObject> alive(&gameObject());
    m_LevelTween = tweens->ToFloat([this] { return m_Level; },
                                   [this, alive](float level) {
                                       if (!alive) return;
                                       m_Level = level;
                                       ApplyLevel(level);
                                   },
                                   target, duration);
    m_LevelTween.SetEase(tween::Ease::Linear).SetTarget(this);
    if (onComplete)
        m_LevelTween.OnComplete([alive, onComplete = std::move(onComplete)] {
            if (alive) onComplete();
        });
}

// Writes to what is on the renderer now, not to a chosen look. The bound by m_Parts.size() keeps
// the level off the outline's materials: with one part, slot 1 is written and slots 2 and 3 are
// left.
void OutlineHighlight::ApplyLevel(float level)
{
    if (m_Renderer == nullptr) return;
    if (const std::shared_ptr<eng::Material> current = m_Renderer->GetMaterial())
        current->SetFloat(sh::kHighlightLevel, level);
    const auto& shown = m_Renderer->Materials();
    for (std::size_t i = 1; i <= m_Parts.size() && i < shown.size(); ++i)
        if (shown[i]) shown[i]->SetFloat(sh::kHighlightLevel, level);
}

// Decides when the fade ends, not when it starts, so a highlight turned off in between ends on the
// normal look.
void OutlineHighlight::RestoreMaterial() { Show(m_HighlightOn ? m_IdleMaterial : m_NormalMaterial); }

void OutlineHighlight::Show(const std::shared_ptr<eng::Material>& material)
{
    if (m_Renderer == nullptr || !material) return;
    m_Renderer->SetMaterial(material);
    if (m_Parts.empty()) return;
    // The look is recognised by pointer against the component's own copies; anything that is
    // neither the day nor the night copy counts as normal and selects index 0 in each part.
    const int look = material == m_DayMaterial ? 1 : material == m_NightMaterial ? 2 : 0;
    // The outline's materials follow the model's own; they stay where they are.
    std::vector<std::shared_ptr<eng::Material>> shown = m_Renderer->Materials();
    // The list was read after SetMaterial and so already holds the new main material. A part
    // without a copy for this look keeps what it shows.
    for (std::size_t i = 1; i <= m_Parts.size() && i < shown.size(); ++i)
        if (m_Parts[i - 1].copy[look]) shown[i] = m_Parts[i - 1].copy[look];
    m_Renderer->SetMaterials(std::move(shown));
}

void OutlineHighlight::SetOutlineEnabled(bool on)
{
    if (OutlineRenderer* outline = m_Outline.Get()) outline->SetEnabled(on);
}

}  // namespace game
