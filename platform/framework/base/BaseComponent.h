#pragma once
#include <functional>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/framework/localization/Language.h"

namespace fw {

// The framework's base settings: editor resource mode and editor language, the debug-form switch,
// the no-ads switch, game speed and the physics step. It does not reach the engine itself: the
// wiring connects the two sinks to the engine's time scale and fixed step.
class BaseComponent : public FrameworkComponent {
public:
    using FloatSink = std::function<void(float)>;
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    bool EditorResourceMode() const { return m_EditorResourceMode; }
    void SetEditorResourceMode(bool on) { m_EditorResourceMode = on; }
    Language EditorLanguage() const { return m_EditorLanguage; }
    void SetEditorLanguage(Language language) { m_EditorLanguage = language; }
    // The debug form's switch; off unless a build turns it on.
    bool IsOpenGM() const { return m_IsOpenGM; }
    void SetOpenGM(bool on) { m_IsOpenGM = on; }
    // Ads off: no ad network starts and every ad request is granted at once.
    bool IsWithOutAds() const { return m_IsWithOutAds; }
    void SetWithOutAds(bool on) { m_IsWithOutAds = on; }

    float GameSpeed() const { return m_GameSpeed; }
    // Clamped at 0 (NaN counts as 0); the time scale follows, the physics step stays.
    void SetGameSpeed(float speed);
    // Game speed as above, and the physics step becomes the default step times the game speed, so
    // slow motion keeps the same number of physics steps per game second. At speed 0 the step
    // goes back to the default: nothing steps while time stands still, and a zero step would not
    // be a step at all.
    void SetGameFixPhysicsSpeed(float speed);

    float DefaultFixdeltaTime() const { return m_DefaultFixdeltaTime; }
    // Must be above 0; other values are refused and logged.
    void SetDefaultFixdeltaTime(float step);
    // The physics step as last handed to the engine.
    float FixedDeltaTime() const { return m_FixedDeltaTime; }

    // Each sink hears its value at once when connected and on every change afterwards.
    void SetTimeScaleSink(FloatSink sink);
    void SetFixedDeltaTimeSink(FloatSink sink);

private:
    void ApplyTimeScale() const;
    void ApplyFixedDeltaTime() const;

    bool m_EditorResourceMode = false;
    Language m_EditorLanguage = Language::Unspecified;
    bool m_IsOpenGM = false;
    bool m_IsWithOutAds = false;
    float m_GameSpeed = 1.0f;
    float m_DefaultFixdeltaTime = kDefaultFixedDeltaTime;
    float m_FixedDeltaTime = kDefaultFixedDeltaTime;
    FloatSink m_TimeScaleSink;
    FloatSink m_FixedDeltaTimeSink;
};

}  // namespace fw
