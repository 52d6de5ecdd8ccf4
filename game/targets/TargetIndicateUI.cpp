/*
 * Draws one indicator icon and keeps it over a world point. CreateTemplate builds the node that is
 * cloned for each widget, Show ties a clone to a point, and UpdatePosition projects that point
 * onto the canvas. m_Active gates the placing: Hide clears it, and only Show sets it.
 */
#include "game/targets/TargetIndicateUI.h"

#include "game/frame/ui/SpriteNames.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

std::unique_ptr<ui::Node> TargetIndicateUI::CreateTemplate()
{
    std::unique_ptr<ui::Node> node = ui::Node::Create("TargetIndicator");
    node->Transform().SetSizeDelta(BASE_SIZE);
    auto& icon = node->AddComponent<ui::Image>();
    icon.SetSpriteName(std::string(SpriteNames::IndicatorHuman));
    auto& widget = node->AddComponent<TargetIndicateUI>();
    widget.m_Img_icon = &icon;
    widget.m_Spr_human = std::string(SpriteNames::IndicatorHuman);
    widget.m_Spr_bomb = std::string(SpriteNames::IndicatorBomb);
    return node;
}

// A fresh clone still refers to the template's image, so without the remap Show would change the
// template's icon and not its own.
void TargetIndicateUI::OnCloned(const ui::CloneMap& map) { m_Img_icon = map.Remap(m_Img_icon); }

void TargetIndicateUI::Show(eng::Transform& target, bool isHuman)
{
    m_Target = &target.gameObject();
    m_Active = true;
    m_IsHuman = isHuman;
    if (ui::Image* icon = m_Img_icon.Get()) icon->SetSpriteName(isHuman ? m_Spr_human : m_Spr_bomb);
    // The point's local scale sizes the icon, so a scale of 0.5 in x and y halves both sides.
    const eng::Vec3 scale = target.LocalScale();
    Transform().SetSizeDelta({BASE_SIZE.x * scale.x, BASE_SIZE.y * scale.y});
}

void TargetIndicateUI::Hide()
{
    // The widget is hidden by moving it away, and the next placing brings it back.
    Transform().SetLocalPosition(glm::vec3(HIDDEN_POSITION));
    m_Active = false;
}

void TargetIndicateUI::UpdatePosition(const ui::Canvas& canvas, const eng::Camera* camera)
{
    eng::GameObject* target = m_Target.Get();
    if (!m_Active) return;
    // Losing the camera or the point hides the widget until the next Show, even if a camera is
    // supplied again later.
    if (!camera || !target) {
        Hide();
        return;
    }
    const eng::Vec3 screen = camera->WorldToScreen(target->transform().Position());
    // Written as a negated test so that a NaN depth is turned away along with zero and negative
    // ones; the widget then keeps its last position.
    if (!(screen.z > 0.0f)) return;  // behind the camera
    const std::optional<glm::vec2> local = canvas.Transform().ScreenToLocal({screen.x, screen.y});
    if (!local) return;
    Transform().SetLocalPosition({local->x, local->y, 0.0f});
}

}  // namespace game
