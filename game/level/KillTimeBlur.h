#pragma once
// The kill camera's radial blur: the camera draws into a screen-size picture, which is blurred at
// one eighth of the screen and laid over the sharp frame on the way to the screen.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/level/CameraFrameEffect.h"

namespace eng {
class Material;
class RenderTarget;
class RenderWorld;
}  // namespace eng

namespace game {

class KillTimeBlur : public CameraFrameEffect {
public:
    static constexpr const char* TypeName = "KillTimeBlur";
    static constexpr float DEFAULT_SAMPLE_DIST = 0.17f;
    static constexpr float DEFAULT_SAMPLE_STRENGTH = 2.09f;
    // The blurred copy is this many times smaller than the screen on each side.
    static constexpr int DOWNSAMPLE = 8;

    explicit KillTimeBlur(eng::GameObject& owner);
    // Fields: "material" (asset name of the two-pass blur material).
    KillTimeBlur(eng::GameObject& owner, const nlohmann::json& fields);
    ~KillTimeBlur() override;

    float m_SampleDist = DEFAULT_SAMPLE_DIST;
    float m_SampleStrength = DEFAULT_SAMPLE_STRENGTH;
    std::shared_ptr<eng::Material> m_RadialBlur_Material;

protected:
    void Present(eng::RenderWorld& render, eng::RenderTarget& frame) override;
};

}  // namespace game
