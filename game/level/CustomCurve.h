#pragma once
// An authoring holder of a level scene: a list of animation curves.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Curve.h"

namespace game {

class CustomCurve : public eng::Component {
public:
    static constexpr const char* TypeName = "CustomCurve";

    explicit CustomCurve(eng::GameObject& owner) : eng::Component(owner) {}
    // Fields: "m_AnimationCuve" (curves in the engine's curve form).
    CustomCurve(eng::GameObject& owner, const nlohmann::json& fields);

    const std::vector<eng::Curve>& AnimationCurves() const { return m_AnimationCuve; }

private:
    std::vector<eng::Curve> m_AnimationCuve;
};

}  // namespace game
