#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace eng {

class Mesh;

// The mesh a MeshRenderer on the same object draws. The mesh is shared: changing it changes every
// object that holds it.
class MeshFilter : public Component {
public:
    explicit MeshFilter(GameObject& owner, std::shared_ptr<Mesh> mesh = nullptr)
        : Component(owner), m_Mesh(std::move(mesh))
    {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_Mesh;
};

}  // namespace eng
