#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/RenderSettings.h"

namespace eng {
class SceneBuildContext;
}

namespace game {

// The render settings a level scene was authored with (fog, ambient light, sky, sun, lens
// effects). It sits on the layout holder's object; the level procedure applies it on entry, so the
// scene's look holds whichever level scene was loaded before.
class SceneLighting : public eng::Component {
public:
    static constexpr const char* TypeName = "SceneLighting";

    explicit SceneLighting(eng::GameObject& owner, eng::RenderSettings settings = {});
    // Reads the scene file's fields; a field left out keeps the engine's default. A field of the
    // wrong type throws std::runtime_error naming it, so the scene builder skips the component
    // with a warning. A sun that names no object of the file is dropped with a warning.
    SceneLighting(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    const eng::RenderSettings& Settings() const { return m_Settings; }

    // Writes the stored settings to the engine.
    void ApplyLighting() const;

private:
    eng::RenderSettings m_Settings;
};

}  // namespace game
