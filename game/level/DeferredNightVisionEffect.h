#pragma once
// Night vision on a camera: the camera draws into a screen-size picture, which goes to the screen
// through the night-vision material (plainly when there is none).
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"

namespace eng {
class Material;
class RenderTarget;
}  // namespace eng

namespace game {

class DeferredNightVisionEffect : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "DeferredNightVisionEffect";
    static constexpr const char* DEFAULT_MATERIAL = "materials/NightVision.json";

    explicit DeferredNightVisionEffect(eng::GameObject& owner);
    // Fields: "enabled", "material" (asset name).
    DeferredNightVisionEffect(eng::GameObject& owner, const nlohmann::json& fields);
    ~DeferredNightVisionEffect() override;

    std::shared_ptr<eng::Material> m_Material;

    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeRender(eng::Camera& camera) override;
    void OnAfterRender(eng::Camera& camera) override;

private:
    eng::Camera* m_Camera = nullptr;
    std::shared_ptr<eng::RenderTarget> m_Frame;
};

}  // namespace game
