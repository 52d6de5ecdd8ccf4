#pragma once
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/SpriteState.h"
#include "platform/ui/WeakRef.h"

namespace ui {

class Graphic;
class Image;

// Base of the widgets a finger works (buttons, toggles, sliders): the interactable flag, the
// pressed and highlighted states, and their look on a target graphic (a colour tint, or a sprite
// swap on an image). A widget is interactable when its own flag is on and every canvas group above
// allows interaction; a non-interactable widget still takes the touch (nothing below gets it) but
// does not act on it.
//
// Derived widgets that override the pointer handlers call the base ones.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool on);
    bool IsInteractable() const;

    // Defaults to the first graphic on the widget's own node.
    Graphic* TargetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* TargetImage() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition t);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return m_Sprites; }
    void SetSprites(const SpriteState& sprites);

    State CurrentState() const;
    bool IsPressed() const { return m_Pressed; }
    bool IsPointerInside() const { return m_Inside; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void OnAwake() override;
    void OnDisable() override;
    void OnUpdate(float dt, float unscaledDt) override;
    void OnCloned(const CloneMap& map) override;

    // Puts the current state's look on the target graphic.
    void ApplyTransition();

private:
    bool m_Interactable = true;
    WeakRef<Graphic> m_TargetGraphic;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_Sprites;
    bool m_Pressed = false;
    bool m_Inside = false;
    State m_Applied = State::Normal;
};

}  // namespace ui
