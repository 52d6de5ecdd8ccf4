#pragma once
#include "platform/engine/Renderer.h"

namespace eng {

class MeshFilter;

// Draws the mesh of the MeshFilter on its object (nothing without one).
class MeshRenderer : public Renderer {
public:
    using Renderer::Renderer;

    const Mesh* DrawnMesh() const override;
};

}  // namespace eng
