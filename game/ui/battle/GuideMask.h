#pragma once
// Keeps one round opening in the tutorial overlay: its centre is taken once, from the target rect
// when the mask is set up (later moves of the target do not move it), and the circle is rebuilt
// every frame.
#include <memory>

#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

class MultiShapeGraphic;

class GuideMask : public ui::Component {
public:
    static constexpr float DEFAULT_HOLE_RADIUS = 0.5f;

    // The mask's creation: hides the graphic's object and takes the hole's centre, the target
    // rect's local centre + (0.5, 0.5) in the graphic's units.
    void Setup(MultiShapeGraphic& graphic, const ui::Node& targetRect, float holeRadius = DEFAULT_HOLE_RADIUS);

    glm::vec2 HoleCentre() const { return m_HoleCentre; }
    float HoleRadius() const { return m_HoleRadius; }
    bool IsCircleMode() const { return m_IsCircle; }
    void SetCircleMode(bool on) { m_IsCircle = on; }
    // One frame's rebuild of the opening.
    void Refresh();

protected:
    void OnUpdate(float dt, float unscaledDt) override;

private:
    ui::WeakRef<MultiShapeGraphic> m_Graphic;
    float m_HoleRadius = DEFAULT_HOLE_RADIUS;
    glm::vec2 m_HoleCentre{0.5f, 0.5f};
    bool m_IsCircle = true;
};

}  // namespace game
