/*
 * Reads a list of animation curves from the component's fields, in file order, and fails on the
 * first entry that does not parse.
 */
#include "game/level/CustomCurve.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFields.h"

namespace game {

CustomCurve::CustomCurve(eng::GameObject& owner, const nlohmann::json& fields) : CustomCurve(owner)
{
    const eng::ComponentFields f(fields, {"m_AnimationCuve"});
    const nlohmann::json* curves = f.Raw("m_AnimationCuve");
    // A missing field is allowed and leaves the list empty; a field of another type is an error.
    if (!curves) return;
    if (!curves->is_array()) eng::ComponentFields::Fail("m_AnimationCuve", "must be an array of curves");
    for (const nlohmann::json& c : *curves) {
        std::string error;
        std::optional<eng::Curve> curve = eng::Curve::FromJson(c, error);
        if (!curve) eng::ComponentFields::Fail("m_AnimationCuve", error);
        m_AnimationCuve.push_back(std::move(*curve));
    }
}

}  // namespace game
