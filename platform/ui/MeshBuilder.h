#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UIVertex.h"

namespace ui {

// The vertices and triangles a graphic hands to the renderer, filled by Graphic::OnPopulateMesh.
class MeshBuilder {
public:
    void Clear();
    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
    void AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv);
    void AddVert(const UIVertex& v) { m_Vertices.push_back(v); }
    void AddTriangle(int a, int b, int c);

    const std::vector<UIVertex>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace ui
