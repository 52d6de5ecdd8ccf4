#pragma once
#include <array>
#include <string>

#include "platform/engine/Math.h"

namespace eng {

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class AmbientMode { Skybox, Trilight, Flat };
enum class ReflectionMode { Skybox, Custom };

// The scene-wide look the renderer draws with: fog, ambient light, sky, sun and lens effects.
// A level writes its own on entry; the values stay until the next level writes them again.
struct RenderSettings {
    bool Fog = false;
    eng::FogMode FogMode = eng::FogMode::ExponentialSquared;
    float FogStartDistance = 0.0f;
    float FogEndDistance = 300.0f;
    Vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float FogDensity = 0.01f;

    eng::AmbientMode AmbientMode = eng::AmbientMode::Skybox;
    Vec4 AmbientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    Vec4 AmbientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    Vec4 AmbientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};
    float AmbientIntensity = 1.0f;

    std::string Skybox;  // asset name of the sky; empty draws none
    std::string Sun;     // path of the sun's object in the scene that set it; empty: none

    float ReflectionIntensity = 1.0f;
    int ReflectionBounces = 1;
    float HaloStrength = 0.5f;
    float FlareStrength = 1.0f;
    float FlareFadeSpeed = 3.0f;

    Vec4 AmbientLight{0.212f, 0.227f, 0.259f, 1.0f};  // the flat ambient colour
    Vec4 SubtractiveShadowColor{0.42f, 0.478f, 0.627f, 1.0f};
    // Second-order spherical harmonics of the ambient light: nine coefficients per colour channel.
    std::array<Vec3, 9> AmbientProbe{};
    std::string CustomReflection;  // asset name of a cube map; used in ReflectionMode::Custom
    ReflectionMode DefaultReflectionMode = ReflectionMode::Skybox;
    int DefaultReflectionResolution = 128;

    friend bool operator==(const RenderSettings&, const RenderSettings&) = default;
};

}  // namespace eng
