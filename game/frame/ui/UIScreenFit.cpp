#include "game/frame/ui/UIScreenFit.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace game {

bool UIScreenFit::MatchesWidth(glm::vec2 reference, glm::vec2 screen)
{
    return reference.x / reference.y >= screen.x / screen.y;
}

void UIScreenFit::MatchScalerToScreen(ui::CanvasScaler& scaler)
{
    const ui::UIRoot* root = scaler.GetNode().Root();
    if (root == nullptr) return;
    scaler.SetMatchWidthOrHeight(MatchesWidth(scaler.ReferenceResolution(), root->ScreenSize()) ? 0.0f : 1.0f);
}

glm::vec2 UIScreenFit::BackdropSize(glm::vec2 reference, glm::vec2 screen)
{
    const glm::vec2 r = reference;
    const glm::vec2 s = screen;
    if (MatchesWidth(r, s)) {
        // The canvas is Rw wide and Sh x Rw / Sw high; the backdrop takes its full height.
        const float scale = s.x / r.x;
        return {s.y / r.y * r.x / scale, s.y / scale};
    }
    // The canvas is Rh high; the backdrop takes its full width.
    const float scale = s.y / r.y;
    return {s.x / scale, s.x / r.x * r.y / scale};
}

}  // namespace game
