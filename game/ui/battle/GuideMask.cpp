/*
 * Fixes a round hole's centre at setup and, in circle mode, redraws it on the graphic at each
 * update.
 */
#include "game/ui/battle/GuideMask.h"

#include "game/ui/battle/MultiShapeGraphic.h"
#include "platform/ui/Node.h"

namespace game {

void GuideMask::Setup(MultiShapeGraphic& graphic, const ui::Node& targetRect, float holeRadius)
{
    m_Graphic = &graphic;
    m_HoleRadius = holeRadius;
    graphic.GetNode().SetActive(false);
    const ui::Rect local = targetRect.Transform().LocalRect();
    // A local rect at (-50, -20) sized 100 by 40 has its centre at (0, 0), giving (0.5, 0.5).
    m_HoleCentre = glm::vec2(local.x + local.width * 0.5f, local.y + local.height * 0.5f) + glm::vec2(0.5f, 0.5f);
}

void GuideMask::OnUpdate(float dt, float unscaledDt)
{
    (void)dt;
    (void)unscaledDt;
    // Turning circle mode off only stops the redraw; the last hole stays.
    if (m_IsCircle) Refresh();
}

void GuideMask::Refresh()
{
    MultiShapeGraphic* graphic = m_Graphic.Get();
    if (graphic == nullptr) return;
    graphic->GetNode().SetActive(true);
    graphic->SetEnabled(false);
    graphic->ClearShapes();
    graphic->AddCircle(m_HoleCentre, m_HoleRadius);
    graphic->SetEnabled(true);
}

}  // namespace game
