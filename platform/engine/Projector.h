#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace eng {

class Material;

// Throws its material's picture along its object's forward axis onto what lies in its view, except
// objects on the ignored layers (a blob shadow under a model).
class Projector : public Behaviour {
public:
    explicit Projector(GameObject& owner);
    ~Projector() override;

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    float OrthographicSize() const { return m_OrthographicSize; }  // half height, metres
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float FieldOfView() const { return m_FieldOfView; }  // vertical degrees
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float AspectRatio() const { return m_Aspect; }
    void SetAspectRatio(float aspect) { m_Aspect = aspect; }
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float metres) { m_Near = metres; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float metres) { m_Far = metres; }
    LayerMask IgnoreLayers() const { return m_IgnoreLayers; }
    void SetIgnoreLayers(LayerMask mask) { m_IgnoreLayers = mask; }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }

    // World to the projector's clip space (x, y in -1..1 over its picture, z -1 near to 1 far).
    Mat4 ViewProjection() const;

private:
    bool m_Orthographic = false;
    float m_OrthographicSize = 10.0f;
    float m_FieldOfView = 60.0f;
    float m_Aspect = 1.0f;
    float m_Near = 0.1f;
    float m_Far = 100.0f;
    LayerMask m_IgnoreLayers = 0;
    std::shared_ptr<Material> m_Material;
};

}  // namespace eng
