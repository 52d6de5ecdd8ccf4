#pragma once
// A picture on a camera's canvas: it fills the whole view of its world camera, behind everything
// that camera films. The menus' stage shows its background this way.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class Camera;
class PrimitiveRenderer;
}  // namespace eng

namespace game {

class CanvasRawImage : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "RawImage";
    // How far in front of the camera the picture stands, as a share of the far plane.
    static constexpr float DEPTH_SHARE = 0.95f;

    explicit CanvasRawImage(eng::GameObject& owner);
    // Fields: "texture" (a picture's asset name).
    CanvasRawImage(eng::GameObject& owner, const nlohmann::json& fields);

    const std::string& Texture() const { return m_Texture; }
    void SetTexture(std::string asset);
    eng::Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    // None: the picture is not drawn.
    void SetWorldCamera(eng::Camera* camera);
    // The quad that draws the picture; none until a camera films it.
    eng::PrimitiveRenderer* Picture() const { return m_Picture.Get(); }

    void LateUpdate() override;
    void OnDisable() override;

private:
    // Stands the picture in front of the camera, filling its view.
    void Place();

    std::string m_Texture;
    eng::WeakRef<eng::Camera> m_WorldCamera;
    eng::WeakRef<eng::PrimitiveRenderer> m_Picture;
};

}  // namespace game
