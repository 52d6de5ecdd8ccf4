#pragma once
#include <string>

#include "platform/engine/Math.h"

namespace eng {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat };

// The scene-wide look the renderer draws with: fog, ambient light, sky, sun and lens effects.
// A level writes its own on entry; the values stay until the next level writes them again.
struct RenderSettings {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    Vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;

    AmbientMode ambientMode = AmbientMode::Skybox;
    Vec4 ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Vec4 ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Vec4 ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float ambientIntensity = 1.0f;

    std::string skybox;  // asset name of the sky; empty draws none
    std::string sun;     // path of the sun's object in the scene that set it; empty: none

    float reflectionIntensity = 1.0f;
    int reflectionBounces = 1;
    float haloStrength = 0.5f;
    float flareStrength = 1.0f;
    float flareFadeSpeed = 3.0f;

    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace eng
