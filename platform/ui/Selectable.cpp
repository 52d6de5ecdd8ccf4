/*
 * Derives one visual state from the interactable flag, the canvas groups and two pointer flags,
 * and paints it on the target graphic. Pointer handlers and setters change a field and then call
 * ApplyTransition, which works the state out afresh and remembers it in m_Applied. OnUpdate
 * compares against that memory to catch changes that came with no call.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CloneMap.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace ui {

void Selectable::SetInteractable(bool on)
{
    m_Interactable = on;
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(GetNode()); }

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_TargetGraphic = graphic;
    ApplyTransition();
}

Image* Selectable::TargetImage() const { return dynamic_cast<Image*>(m_TargetGraphic.Get()); }

void Selectable::SetTransition(Transition t)
{
    m_Transition = t;
    ApplyTransition();
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    ApplyTransition();
}

void Selectable::SetSprites(const SpriteState& sprites)
{
    m_Sprites = sprites;
    ApplyTransition();
}

Selectable::State Selectable::CurrentState() const
{
    // The order is the priority: disabled hides a press, and a press hides the highlight. A press
    // dragged off the widget still reads as Pressed, since m_Inside is not consulted.
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (m_Pressed) {
        return State::Pressed;
    }
    return m_Inside ? State::Highlighted : State::Normal;
}

void Selectable::OnPointerDown(PointerEventData& e)
{
    (void)e;
    m_Pressed = true;
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData& e)
{
    (void)e;
    m_Pressed = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData& e)
{
    (void)e;
    m_Inside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData& e)
{
    (void)e;
    m_Inside = false;
    ApplyTransition();
}

void Selectable::OnAwake()
{
    // A graphic chosen before awakening is kept.
    if (!m_TargetGraphic) {
        m_TargetGraphic = GetNode().GetComponent<Graphic>();
    }
    ApplyTransition();
}

void Selectable::OnDisable()
{
    // Without this, a widget disabled in mid-press would come back looking pressed if no up or
    // exit event reached it.
    m_Pressed = false;
    m_Inside = false;
    ApplyTransition();
}

void Selectable::OnUpdate(float dt, float unscaledDt)
{
    (void)dt;
    (void)unscaledDt;
    // Canvas groups change without telling the widgets; catch up once a frame.
    if (CurrentState() != m_Applied) {
        ApplyTransition();
    }
}

void Selectable::OnCloned(const CloneMap& map) { m_TargetGraphic = map.Remap(m_TargetGraphic); }

void Selectable::ApplyTransition()
{
    // Setters may run before the widget has a node, which CurrentState needs; OnAwake applies the
    // look later.
    if (!IsAttached()) {
        return;
    }
    const State state = CurrentState();
    // Recorded even when there is no target, or OnUpdate would try again every frame.
    m_Applied = state;
    Graphic* target = m_TargetGraphic.Get();
    if (target == nullptr) {
        return;
    }
    if (m_Transition == Transition::ColorTint) {
        glm::vec4 tint = m_Colors.Normal;
        switch (state) {
        case State::Normal: tint = m_Colors.Normal; break;
        case State::Highlighted: tint = m_Colors.Highlighted; break;
        case State::Pressed: tint = m_Colors.Pressed; break;
        case State::Disabled: tint = m_Colors.Disabled; break;
        }
        // The multiplier can push a channel out of range: 0.6 times 2 is 1.2, held to 1.
        target->SetTint(glm::clamp(tint * m_Colors.ColorMultiplier, glm::vec4(0.0f), glm::vec4(1.0f)));
    } else if (m_Transition == Transition::SpriteSwap) {
        // A target that is not an image is left alone in this mode.
        if (Image* image = dynamic_cast<Image*>(target)) {
            switch (state) {
            case State::Normal: image->SetOverrideSprite({}); break;
            case State::Highlighted: image->SetOverrideSprite(m_Sprites.Highlighted); break;
            case State::Pressed: image->SetOverrideSprite(m_Sprites.Pressed); break;
            case State::Disabled: image->SetOverrideSprite(m_Sprites.Disabled); break;
            }
        }
    }
}

}  // namespace ui
