#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Image;
}

namespace game {

// One icon of the battle HUD's target strip: the icon image and every image of the item (icon,
// frame and others). Its tweens run on real time and stop when the item is reset.
class UITargetItem : public ui::Component {
public:
    static constexpr float HIDE_POP_SCALE = 3.0f;
    static constexpr float HIDE_POP_TIME = 0.1f;
    static constexpr float HIDE_SETTLE_TIME = 0.3f;
    static constexpr float HIDE_MOVE_X = -180.0f;
    static constexpr float HIDE_MOVE_TIME = 0.2f;
    static constexpr float HIDE_FADE_TIME = 0.5f;

    void Bind(ui::Image* icon, std::vector<ui::Image*> images);
    ui::Image* Icon() const { return m_Icon.Get(); }

    void SetIcon(const std::string& sprite);
    // Tweens stopped, full opacity and white, scale 1, out of view.
    void ResetItem();
    // Pops, shrinks back while sliding out to the left and fades; done runs 0.3 s after the start.
    void PlayHide(std::function<void()> done);
    void MoveToX(float x, float duration, std::function<void()> done = {});
    // Stops every tween of the item and its images without completing them.
    void StopTweens();

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnCloned(const ui::CloneMap& map) override;
    void OnDestroy() override { StopTweens(); }

private:
    ui::WeakRef<ui::Image> m_Icon;
    std::vector<ui::WeakRef<ui::Image>> m_Images;
};

// Hidden by moving: the object stays active far out of view.
void HideByMoving(ui::Node& node);
void ShowByMoving(ui::Node& node);
bool IsShownByMoving(const ui::Node& node);

}  // namespace game
