#pragma once
// One target indicator on the HUD: a person or a bomb icon kept over a point of a target while the
// scope is open. Hidden, it waits far out of sight (so nothing can tap it) until it is shown again.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/WeakRef.h"
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace eng {
class Camera;
class GameObject;
class Transform;
}  // namespace eng

namespace ui {
class Canvas;
class Image;
class Node;
}  // namespace ui

namespace game {

class TargetIndicateUI : public ui::Component {
public:
    static constexpr glm::vec2 BASE_SIZE{24.0f, 24.0f};
    // Where a hidden indicator waits, on each axis.
    static constexpr float HIDDEN_POSITION = 50000.0f;

    TargetIndicateUI() = default;
    TargetIndicateUI(const TargetIndicateUI& other) = default;

    // The template the component clones for every new indicator: an icon on a node of its own.
    static std::unique_ptr<ui::Node> CreateTemplate();

    ui::WeakRef<ui::Image> m_Img_icon;
    std::string m_Spr_human;
    std::string m_Spr_bomb;

    // Follows the point with the human or the bomb icon, sized by the point's scale.
    void Show(eng::Transform& target, bool isHuman);
    void Hide();
    // Over the point as the camera sees it, in the canvas's space; a point the camera cannot see
    // (behind it) leaves the widget where it is. Without camera or point it hides.
    void UpdatePosition(const ui::Canvas& canvas, const eng::Camera* camera);

    bool IsActive() const { return m_Active; }
    bool IsHuman() const { return m_IsHuman; }
    eng::GameObject* Target() const { return m_Target.Get(); }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;

private:
    eng::WeakRef<eng::GameObject> m_Target;
    bool m_Active = true;
    bool m_IsHuman = false;
};

}  // namespace game
