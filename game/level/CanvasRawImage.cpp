/*
 * Keeps one textured quad fitted to the world camera's view. Setting the camera and the late
 * update both lead to Place, which hides the quad, builds it on first need, or moves and sizes it.
 * The quad is a child object held by a weak reference, so if it is destroyed the next placement
 * builds another from the texture name kept here.
 */
#include "game/level/CanvasRawImage.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Shaders.h"

namespace game {

CanvasRawImage::CanvasRawImage(eng::GameObject& owner) : eng::Behaviour(owner) {}

CanvasRawImage::CanvasRawImage(eng::GameObject& owner, const nlohmann::json& fields) : CanvasRawImage(owner)
{
    const eng::ComponentFields f(fields, {"texture"});
    m_Texture = f.Text("texture");
}

void CanvasRawImage::SetTexture(std::string asset)
{
    m_Texture = std::move(asset);
    // Before the first placement there is no quad; the name is then just kept, and Place gives it
    // to the material it makes.
    if (eng::PrimitiveRenderer* picture = m_Picture.Get())
        if (auto material = picture->GetMaterial()) material->SetTexture(eng::shaders::kMainTex, m_Texture);
}

void CanvasRawImage::SetWorldCamera(eng::Camera* camera)
{
    m_WorldCamera = camera;
    Place();
}

void CanvasRawImage::LateUpdate() { Place(); }

void CanvasRawImage::OnDisable()
{
    if (eng::PrimitiveRenderer* picture = m_Picture.Get()) picture->gameObject().SetActive(false);
}

void CanvasRawImage::Place()
{
    eng::Camera* camera = m_WorldCamera.Get();
    eng::PrimitiveRenderer* picture = m_Picture.Get();
    // The quad is hidden, not destroyed, so a later camera reuses it with its material, and none
    // is built just to be hidden.
    if (camera == nullptr || !gameObject().ActiveInHierarchy()) {
        if (picture != nullptr) picture->gameObject().SetActive(false);
        return;
    }
    if (picture == nullptr) {
        eng::GameObject& quad = gameObject().engine().CreateGameObject("Picture", gameObject().SceneName());
        quad.transform().SetParent(&transform());
        picture = &quad.AddComponent<eng::PrimitiveRenderer>(eng::PrimitiveShape::Quad);
        auto material = std::make_shared<eng::Material>(eng::shaders::kUnlit);
        material->SetTexture(eng::shaders::kMainTex, m_Texture);
        picture->SetMaterial(std::move(material));
        m_Picture = picture;
    }
    eng::GameObject& quad = picture->gameObject();
    if (!quad.ActiveSelf()) quad.SetActive(true);
    // Read again on each placement, so the quad follows a change of camera or of the camera's
    // layer.
    quad.SetLayer(camera->gameObject().Layer());
    // The corners of the view at the picture's depth give its place and size.
    const float depth = camera->FarClipPlane() * DEPTH_SHARE;
    // The three points share one depth, 95 for a far plane of 100. low and high are opposite
    // corners, so their midpoint is the centre; low to side is the width and side to high the
    // height, whichever way the camera is turned.
    const eng::Vec3 low = camera->ViewportToWorld(eng::Vec3(0.0f, 0.0f, depth));
    const eng::Vec3 high = camera->ViewportToWorld(eng::Vec3(1.0f, 1.0f, depth));
    const eng::Vec3 side = camera->ViewportToWorld(eng::Vec3(1.0f, 0.0f, depth));
    eng::Transform& t = quad.transform();
    t.SetPosition((low + high) * 0.5f);
    t.SetRotation(camera->transform().Rotation());
    // The canvas stands unscaled on the stage, so the local scale is the picture's size.
    t.SetLocalScale(eng::Vec3(glm::length(side - low), glm::length(high - side), 1.0f));
}

}  // namespace game
