/*
 * Makes each widget in two steps: a node from Add, then the shop layout's component call on it,
 * and sets on the result what the menu forms need, such as touch handling or text. AddButton
 * leaves the node to the shop layout as well and always anchors at the parent's centre.
 */
#include "game/ui/menu/MenuLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

ui::Image& MenuLayout::AddImage(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                glm::vec2 position, glm::vec2 anchor)
{
    ui::Image& image = ShopLayout::AddImage(Add(parent, name, size, position, anchor), sprite);
    image.SetRaycastTarget(true);
    return image;
}

ui::Text& MenuLayout::AddText(ui::Node& parent, std::string_view name, const std::string& text, glm::vec2 size,
                              glm::vec2 position, int fontSize, glm::vec4 colour)
{
    ui::Text& label = ShopLayout::AddText(Add(parent, name, size, position), fontSize, colour);
    label.SetText(text);
    return label;
}

ui::Button& MenuLayout::AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                  glm::vec2 position, const std::string& caption, int fontSize)
{
    ui::Text* label = nullptr;
    // An empty caption passes null, so label stays null and the text step below is skipped; any
    // other caption passes label's address to be filled in.
    ui::Button& button = ShopLayout::AddButton(parent, name, sprite, CENTRE, size, position,
                                               caption.empty() ? nullptr : &label, fontSize);
    if (label != nullptr) label->SetText(caption);
    return button;
}

}  // namespace game
