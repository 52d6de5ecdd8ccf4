/*
 * Builds form widgets by adding a child node, placing its rectangle and hanging images, texts and
 * buttons on it. The node helpers return the new child, which callers pass on to the component
 * helpers. Nothing is stored here: nodes belong to their parents, and the returned references last
 * only as long as the nodes do. The last two functions hide a node by position instead of
 * deactivating it.
 */
#include "game/frame/widgets/FormWidgets.h"

#include <string>
#include <utility>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

// Written when hiding and compared exactly when asking, so both must use this one constant.
constexpr glm::vec3 kOutOfView{50000.0f, 50000.0f, 50000.0f};

}  // namespace

ui::Node& FormWidgets::Add(ui::Node& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    ui::Node& node = parent.AddChild(name);
    // Both anchor corners coincide, so the size delta is the node's actual size whatever the
    // parent's size.
    node.Transform().SetAnchors(anchor, anchor);
    node.Transform().SetSizeDelta(size);
    node.Transform().SetAnchoredPosition(position);
    return node;
}

ui::Node& FormWidgets::AddCentred(ui::Node& parent, const char* name, glm::vec2 size, glm::vec2 position)
{
    return Add(parent, name, {0.5f, 0.5f}, size, position);
}

ui::Node& FormWidgets::AddStretched(ui::Node& parent, const char* name)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().StretchToParent();
    return node;
}

ui::Image& FormWidgets::AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour, bool sliced)
{
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetColor(colour);
    // Decorative pictures must not catch touches meant for widgets beneath them.
    image.SetRaycastTarget(false);
    if (sliced) image.SetType(ui::Image::Type::Sliced);
    return image;
}

ui::Text& FormWidgets::AddText(ui::Node& node, int fontSize, ui::Text::Anchor alignment)
{
    ui::Text& text = node.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

ui::Text& FormWidgets::AddLabel(ui::Node& node, int fontSize, std::string text, glm::vec4 colour)
{
    ui::Text& label = AddText(node, fontSize);
    label.SetColor(colour);
    label.SetText(std::move(text));
    return label;
}

ui::Button& FormWidgets::AddPictureButton(ui::Node& node, std::string_view sprite, bool sliced)
{
    ui::Image& image = AddImage(node, sprite, glm::vec4(1.0f), sliced);
    // AddImage switches touches off; without this the button would never be hit through its
    // picture.
    image.SetRaycastTarget(true);
    ui::Button& button = node.AddComponent<ui::Button>();
    button.SetTargetGraphic(&image);
    return button;
}

ui::Button& FormWidgets::AddButton(ui::Node& node, std::string_view sprite, std::string_view caption, int fontSize)
{
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetType(ui::Image::Type::Sliced);
    ui::Button& button = node.AddComponent<ui::Button>();
    if (!caption.empty()) AddText(AddStretched(node, "Caption"), fontSize).SetText(std::string(caption));
    return button;
}

void FormWidgets::SetShownByMoving(ui::Node* node, bool shown)
{
    // Showing places the node at local zero, so any earlier offset is lost.
    if (node != nullptr) node->Transform().SetLocalPosition(shown ? glm::vec3(0.0f) : kOutOfView);
}

bool FormWidgets::IsShownByMoving(const ui::Node* node)
{
    // Null reads as hidden; any position other than the exact hiding spot reads as shown.
    return node != nullptr && node->Transform().LocalPosition() != kOutOfView;
}

}  // namespace game
