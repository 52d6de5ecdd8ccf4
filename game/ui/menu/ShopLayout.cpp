/*
 * Builds menu layouts in code from small helpers: a child node is placed or stretched first, then
 * an image, text or button component goes on it. Buttons and lists are put together from the same
 * helpers, so a default set in a small one carries into the larger ones. No state is kept; a call
 * only adds to the parent or node it is given and hands back references or pointers into that tree
 * for further set-up.
 */
#include "game/ui/menu/ShopLayout.h"

#include <string>
#include <vector>

#include "game/frame/ui/SpriteNames.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/LoopScrollList.h"
#include "game/frame/widgets/UIChildInterpose.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace sn = SpriteNames;

ui::Node& ShopLayout::Add(ui::Node& parent, std::string_view name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    ui::Node& node = parent.AddChild(std::string(name));
    // Both anchors are the same point, so the size delta below is the node's real size and does
    // not follow the parent's.
    node.Transform().SetAnchors(anchor, anchor);
    node.Transform().SetSizeDelta(size);
    node.Transform().SetAnchoredPosition(position);
    return node;
}

ui::Node& ShopLayout::AddStretched(ui::Node& parent, std::string_view name)
{
    ui::Node& node = parent.AddChild(std::string(name));
    node.Transform().StretchToParent();
    return node;
}

ui::Image& ShopLayout::AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour)
{
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetColor(colour);
    // Touches pass through by default, so a picture laid over a button does not swallow its press.
    // Callers that need the touch switch it on afterwards.
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& ShopLayout::AddText(ui::Node& node, int fontSize, glm::vec4 colour)
{
    ui::Text& text = node.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    text.SetColor(colour);
    text.SetRaycastTarget(false);
    return text;
}

ui::Button& ShopLayout::AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 anchor,
                                  glm::vec2 size, glm::vec2 position, ui::Text** label, int fontSize)
{
    ui::Node& node = Add(parent, name, anchor, size, position);
    ui::Image& image = AddImage(node, sprite);
    image.SetType(ui::Image::Type::Sliced);
    // AddImage has just switched this off; without it the button's own picture would not catch the
    // press.
    image.SetRaycastTarget(true);
    ui::Button& button = node.AddComponent<ui::Button>();
    // With a null label pointer no "Label" child is made and fontSize has no effect.
    if (label != nullptr) {
        ui::Node& text = AddStretched(node, "Label");
        *label = &AddText(text, fontSize);
    }
    return button;
}

ShopLayout::List ShopLayout::AddHorizontalList(ui::Node& parent, std::string_view name, glm::vec2 anchor,
                                               glm::vec2 size, glm::vec2 position)
{
    List list;
    ui::Node& view = Add(parent, name, anchor, size, position);
    // Takes the finger for the scroll view, draws nothing.
    view.AddComponent<EmptyImage>();
    view.AddComponent<ui::RectMask2D>();
    ui::Node& content = view.AddChild("Content");
    // Spans the view's height; the list sets its length.
    content.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    // The pivot on the left edge lets the content grow to the right when its length changes, while
    // its start stays put.
    content.Transform().SetPivot({0.0f, 1.0f});
    // The vertical anchors already span the view, so a height delta of 0 means full height: a 900
    // x 300 view starts with 900 x 300 content.
    content.Transform().SetSizeDelta({size.x, 0.0f});
    ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);
    scroll.SetInertia(false);
    // With inertia off as well, the scroll view itself neither coasts after a release nor pulls
    // the content back at its ends.
    scroll.SetMovementType(ui::ScrollRect::MovementType::Unrestricted);
    list.View = &view;
    list.Content = &content;
    list.Loop = &view.AddComponent<LoopScrollList>();
    list.Pager = &view.AddComponent<UIChildInterpose>();
    return list;
}

}  // namespace game
