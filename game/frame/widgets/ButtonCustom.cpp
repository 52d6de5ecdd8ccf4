/*
 * Adds press feedback to a button: the node in trans_scale can shrink frame by frame, and its
 * tweens and the animator can be frozen until release. OnPointerDown starts the press, OnUpdate
 * moves the scale, and Release, reached from pointer-up or returning focus, restores scale, tweens
 * and animator speed.
 */
#include "game/frame/widgets/ButtonCustom.h"

#include <algorithm>

#include "game/frame/widgets/WidgetAnimator.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Node.h"

namespace game {

void ButtonCustom::OnAwake()
{
    ui::Button::OnAwake();
    if (trans_scale.Get() == nullptr) {
        if (ui::Graphic* graphic = TargetGraphic()) trans_scale = &graphic->GetNode();
    }
}

void ButtonCustom::OnCloned(const ui::CloneMap& map)
{
    ui::Button::OnCloned(map);
    trans_scale = map.Remap(trans_scale);
    // A copy starts unpressed; the animator is the original's, which a copy must not drive.
    m_Anim = nullptr;
    m_IsPressing = false;
    m_PressData.reset();
}

void ButtonCustom::OnPointerDown(ui::PointerEventData& e)
{
    // A copy of the event is kept so that OnApplicationFocus can release the button with it later.
    m_PressData = e;
    ui::Button::OnPointerDown(e);
    m_IsPressing = true;
    if (!m_IsPauseAnim) return;
    if (ui::Node* scaled = trans_scale.Get()) {
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->PauseTarget(scaled);
    }
    if (m_Anim != nullptr) {
        // Each clip is rewound to its start, and the zero-length update applies that pose before
        // the speed drops to 0.
        for (const std::string& clip : m_Anim->ClipNames()) m_Anim->Play(clip, 0, 0.0f);
        m_Anim->Update(0.0f);
        m_SavedAnimSpeed = m_Anim->Speed();
        m_Anim->SetSpeed(0.0f);
    }
}

void ButtonCustom::OnUpdate(float dt, float unscaledDt)
{
    ui::Button::OnUpdate(dt, unscaledDt);
    ui::Node* scaled = trans_scale.Get();
    if (!m_IsPressing || !m_IsDownScale || scaled == nullptr) return;
    ui::RectTransform& t = scaled->Transform();
    const float s = std::max(t.LocalScale().x - dt * m_ScaleSpeed, m_DownScale);
    t.SetLocalScale(s);
    // Clearing the flag here ends the scaling, not the press: the pointer may still be down, and
    // Release restores the scale later.
    if (m_IsScaleBig ? t.LocalScale().x >= m_DownScale : t.LocalScale().x <= m_DownScale) m_IsPressing = false;
}

void ButtonCustom::OnPointerUp(ui::PointerEventData& e) { Release(e); }

void ButtonCustom::Release(ui::PointerEventData& e)
{
    ui::Button::OnPointerUp(e);
    ui::Node* scaled = trans_scale.Get();
    if (m_IsDownScale && scaled != nullptr) scaled->Transform().SetLocalScale(1.0f);
    if (m_IsPauseAnim) {
        if (scaled != nullptr) {
            if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->PlayTarget(scaled);
        }
        if (m_Anim != nullptr) m_Anim->SetSpeed(m_SavedAnimSpeed);
    }
    m_IsPressing = false;
}

void ButtonCustom::OnApplicationFocus(bool focused)
{
    // Acts when focus returns, not when it is lost.
    if (!focused || !m_PressData) return;
    ui::PointerEventData press = *m_PressData;
    Release(press);
    m_PressData.reset();
}

}  // namespace game
