// Fuzzes the particle settings reader: any text is refused with a message or read into settings
// an effect can play for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ParticleEffect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::Engine engine;
    std::string error;
    const auto settings = eng::ParticleSettings::Parse(text, "particles/Fuzz.json", engine.Assets(), error);
    if (!settings) {
        if (error.empty()) std::abort();
        return 0;
    }
    auto& fx = engine.CreateGameObject("fx").AddComponent<eng::ParticleEffect>(settings);
    fx.Play();
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
    if (int(fx.ParticleCount()) > settings->MaxParticles) std::abort();
    return 0;
}
