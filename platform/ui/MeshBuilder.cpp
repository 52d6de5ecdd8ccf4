/*
 * Appends vertices and triangles to two lists, each triangle as three consecutive indices, until
 * Clear empties both.
 */
#include "platform/ui/MeshBuilder.h"

namespace ui {

void MeshBuilder::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
}

void MeshBuilder::AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv)
{
    m_Vertices.push_back(UIVertex{position, color, uv});
}

void MeshBuilder::AddTriangle(int a, int b, int c)
{
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
}

}  // namespace ui
