/*
 * Keeps a light's settings as plain values on a component that joins the engine's renderer on
 * construction and leaves it on destruction. The setters only store, with negative or extreme
 * numbers pulled into range, and notify nobody, so a change is seen when the getters are next
 * read.
 */
#pragma once
#include <optional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

enum class LightKind { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light the cameras draw with. A directional light shines along its object's forward axis.
class Light : public Behaviour {
public:
    explicit Light(GameObject& owner);
    ~Light() override;

    // None unless the text equals an enumerator's name exactly; "point" gives none.
    static std::optional<LightKind> ParseKind(std::string_view name);
    static std::optional<LightShadows> ParseShadows(std::string_view name);

    LightKind Kind() const { return m_Kind; }
    void SetKind(LightKind kind) { m_Kind = kind; }
    const Vec4& Color() const { return m_Color; }
    void SetColor(const Vec4& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    // A negative value is stored as 0: -2 reads back as 0.
    void SetIntensity(float intensity) { m_Intensity = intensity < 0.0f ? 0.0f : intensity; }
    float Range() const { return m_Range; }  // metres, point and spot lights
    void SetRange(float range) { m_Range = range < 0.0f ? 0.0f : range; }
    float SpotAngle() const { return m_SpotAngle; }  // degrees, the whole cone
    void SetSpotAngle(float degrees);
    LightShadows Shadows() const { return m_Shadows; }
    void SetShadows(LightShadows shadows) { m_Shadows = shadows; }

private:
    LightKind m_Kind = LightKind::Directional;
    Vec4 m_Color{1.0f};
    float m_Intensity = 1.0f;
    // Range and cone angle are kept whatever the kind, so a light switched to Spot starts with
    // these values.
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
    LightShadows m_Shadows = LightShadows::None;
};

}  // namespace eng
