/*
 * Builds the button as an invisible picture that catches the tap, with the caption as a child node
 * of the same size above it.
 */
#include "game/ui/menu/NoThanksButton.h"

#include "game/frame/ui/SpriteNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

ui::Button& NoThanksButton::Add(ui::Node& parent, glm::vec2 position)
{
    ui::Node& node = parent.AddChild("btn_NoThanks");
    node.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.Transform().SetSizeDelta(SIZE);
    node.Transform().SetAnchoredPosition(position);
    // Nothing drawn behind the caption, but the whole button takes the tap.
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(SpriteNames::White));
    image.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    image.SetRaycastTarget(true);
    ui::Button& button = node.AddComponent<ui::Button>();
    // The transition is None so that button states leave this graphic alone; a tint or sprite
    // change has no place on a picture that must stay unseen.
    button.SetTargetGraphic(&image);
    button.SetTransition(ui::Selectable::Transition::None);

    ui::Node& caption = node.AddChild("txt_NoThanks");
    caption.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    caption.Transform().SetSizeDelta(SIZE);
    ui::Text& text = caption.AddComponent<ui::Text>();
    text.SetFontSize(46);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    // The caption covers the whole button, so it lets touches through to the picture beneath.
    text.SetRaycastTarget(false);
    text.SetColor({0.85f, 0.85f, 0.85f, 1.0f});
    text.SetText("No, thanks");
    return button;
}

}  // namespace game
