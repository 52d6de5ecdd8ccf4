#pragma once
#include <optional>

#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

class WidgetAnimator;

// A button with a pressed-state scale and with its control's attention animation held still while
// it is pressed. The scaled node is trans_scale (the target graphic's node when none is set).
// Its tweens are those whose target is that node (a node's tweens are keyed on the node, as the
// splash and the update form key theirs); the press pauses them and the release resumes them.
//
// A pressed scale below 1 is reached by shrinking at m_ScaleSpeed per second of game time; one
// above 1 (m_IsScaleBig) is taken in the first frame. The release puts scale 1 back at once. The
// first focus regain after a press replays its release.
class ButtonCustom : public ui::Button {
public:
    bool IsPauseAnim() const { return m_IsPauseAnim; }
    void SetIsPauseAnim(bool on) { m_IsPauseAnim = on; }
    WidgetAnimator* Anim() const { return m_Anim; }
    void SetAnim(WidgetAnimator* animator) { m_Anim = animator; }
    bool IsDownScale() const { return m_IsDownScale; }
    void SetIsDownScale(bool on) { m_IsDownScale = on; }
    ui::Node* TransScale() const { return trans_scale.Get(); }
    void SetTransScale(ui::Node* node) { trans_scale = node; }
    bool IsScaleBig() const { return m_IsScaleBig; }
    void SetIsScaleBig(bool on) { m_IsScaleBig = on; }
    float DownScale() const { return m_DownScale; }
    void SetDownScale(float scale) { m_DownScale = scale; }
    float ScaleSpeed() const { return m_ScaleSpeed; }
    void SetScaleSpeed(float perSecond) { m_ScaleSpeed = perSecond; }

    bool IsPressing() const { return m_IsPressing; }
    float SavedAnimSpeed() const { return m_SavedAnimSpeed; }
    bool HoldsPress() const { return m_PressData.has_value(); }

    void OnPointerDown(ui::PointerEventData& e) override;
    void OnPointerUp(ui::PointerEventData& e) override;

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnAwake() override;
    void OnUpdate(float dt, float unscaledDt) override;
    void OnApplicationFocus(bool focused) override;
    void OnCloned(const ui::CloneMap& map) override;

private:
    void Release(ui::PointerEventData& e);

    bool m_IsPauseAnim = false;
    WidgetAnimator* m_Anim = nullptr;
    float m_SavedAnimSpeed = 1.0f;
    bool m_IsDownScale = false;
    ui::WeakRef<ui::Node> trans_scale;
    bool m_IsScaleBig = false;
    float m_DownScale = 1.0f;
    float m_ScaleSpeed = 1.0f;
    bool m_IsPressing = false;
    std::optional<ui::PointerEventData> m_PressData;
};

}  // namespace game
