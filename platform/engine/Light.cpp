/*
 * Enters a light in the engine's render list for exactly as long as it exists, and maps texts to
 * its enums.
 */
#include "platform/engine/Light.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace eng {

// Add runs in the body, when the fields already hold their defaults.
Light::Light(GameObject& owner) : Behaviour(owner) { owner.engine().Render().Add(*this); }

Light::~Light() { gameObject().engine().Render().Remove(*this); }

std::optional<LightKind> Light::ParseKind(std::string_view name)
{
    if (name == "Directional") return LightKind::Directional;
    if (name == "Point") return LightKind::Point;
    if (name == "Spot") return LightKind::Spot;
    return std::nullopt;
}

std::optional<LightShadows> Light::ParseShadows(std::string_view name)
{
    if (name == "None") return LightShadows::None;
    if (name == "Hard") return LightShadows::Hard;
    if (name == "Soft") return LightShadows::Soft;
    return std::nullopt;
}

// 0 becomes 1 and 180 becomes 179, so half the cone stays below 90 degrees.
void Light::SetSpotAngle(float degrees) { m_SpotAngle = std::clamp(degrees, 1.0f, 179.0f); }

}  // namespace eng
