#pragma once
// A graphic that draws filled rectangles and circles given in units of its own rectangle ((0, 0)
// its lower-left corner, (1, 1) its upper-right; a circle's radius a share of the height, so it
// stays round), and that lets touches through only inside them. Under a mask it cuts the openings
// of a dimmed layer. Its drawing works in its rectangle and its touch test in screen pixels: the
// two agree when the graphic covers the screen.
//
// Changing the shapes does not rebuild the mesh: disable and enable the graphic, or mark its
// vertices dirty.
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/IRaycastFilter.h"
#include "platform/ui/MeshGraphic.h"

namespace game {

class MultiShapeGraphic : public ui::MeshGraphic, public ui::IRaycastFilter {
public:
    static constexpr int CIRCLE_SEGMENTS = 36;

    void ClearShapes();
    // x, y, width, height.
    void AddRect(glm::vec4 rect) { m_Rects.push_back(rect); }
    void AddCircle(glm::vec2 centre, float radius) { m_Circles.push_back({centre.x, centre.y, radius}); }
    const std::vector<glm::vec4>& Rects() const { return m_Rects; }
    const std::vector<glm::vec3>& Circles() const { return m_Circles; }

    void BuildMesh(ui::MeshBuilder& mesh);
    // Caught (true) everywhere but inside a shape; the screen is the UI root's.
    bool AcceptsTouch(glm::vec2 screenPoint, glm::vec2 screenSize) const;
    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override;

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnPopulateMesh(ui::MeshBuilder& mesh) override { BuildMesh(mesh); }

private:
    std::vector<glm::vec4> m_Rects;
    std::vector<glm::vec3> m_Circles;
};

}  // namespace game
