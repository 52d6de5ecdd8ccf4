#pragma once
// Night vision on a camera: the camera draws into a screen-size picture, which goes to the screen
// through the night-vision material (plainly when there is none).
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/level/CameraFrameEffect.h"

namespace eng {
class Material;
class RenderTarget;
class RenderWorld;
}  // namespace eng

namespace game {

class DeferredNightVisionEffect : public CameraFrameEffect {
public:
    static constexpr const char* TypeName = "DeferredNightVisionEffect";
    static constexpr const char* DEFAULT_MATERIAL = "materials/NightVision.json";

    explicit DeferredNightVisionEffect(eng::GameObject& owner);
    // Fields: "enabled", "material" (asset name).
    DeferredNightVisionEffect(eng::GameObject& owner, const nlohmann::json& fields);
    ~DeferredNightVisionEffect() override;

    std::shared_ptr<eng::Material> m_Material;

protected:
    void Present(eng::RenderWorld& render, eng::RenderTarget& frame) override;
};

}  // namespace game
