#include "game/ui/menu/MenuLayout.h"

#include <vector>

#include "game/frame/ui/SpriteNames.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

ui::Node& MenuLayout::Add(ui::Node& parent, std::string_view name, glm::vec2 size, glm::vec2 position, glm::vec2 anchor)
{
    ui::Node& node = parent.AddChild(std::string(name));
    node.Transform().SetAnchors(anchor, anchor);
    node.Transform().SetSizeDelta(size);
    node.Transform().SetAnchoredPosition(position);
    return node;
}

ui::Node& MenuLayout::Stretch(ui::Node& parent, std::string_view name)
{
    ui::Node& node = parent.AddChild(std::string(name));
    node.Transform().StretchToParent();
    return node;
}

ui::Image& MenuLayout::AddImage(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                glm::vec2 position, glm::vec2 anchor)
{
    ui::Image& image = Add(parent, name, size, position, anchor).AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    return image;
}

ui::Text& MenuLayout::AddText(ui::Node& parent, std::string_view name, const std::string& text, glm::vec2 size,
                              glm::vec2 position, int fontSize, glm::vec4 colour)
{
    ui::Text& label = Add(parent, name, size, position).AddComponent<ui::Text>();
    label.SetFontSize(fontSize);
    label.SetAlignment(ui::Text::Anchor::MiddleCenter);
    label.SetRaycastTarget(false);
    label.SetColor(colour);
    label.SetText(text);
    return label;
}

ui::Button& MenuLayout::AddButton(ui::Node& parent, std::string_view name, std::string_view sprite, glm::vec2 size,
                                  glm::vec2 position, const std::string& caption, int fontSize)
{
    ui::Image& image = AddImage(parent, name, sprite, size, position);
    image.SetType(ui::Image::Type::Sliced);
    ui::Node& node = image.GetNode();
    if (!caption.empty()) AddText(node, "Label", caption, size, {}, fontSize);
    return node.AddComponent<ui::Button>();
}

UIGunInfoShow& MenuLayout::AddGunInfoPanel(ui::Node& parent, glm::vec2 position, int rows)
{
    constexpr float width = 900.0f;
    constexpr float rowHeight = 86.0f;
    const float height = 230.0f + rowHeight * static_cast<float>(rows);
    ui::Image& back = AddImage(parent, "m_UiGunInfo", SpriteNames::PanelDark, {width, height}, position);
    back.SetType(ui::Image::Type::Sliced);
    ui::Node& panel = back.GetNode();
    const float top = height / 2.0f;
    UIGunInfoShow::Widgets w;
    w.GunName = &AddText(panel, "txt_GunName", "", {width - 60.0f, 70.0f}, {0.0f, top - 50.0f}, 52);
    w.RateLabel = &AddText(panel, "txt_RateLabel", "", {200.0f, 50.0f}, {-320.0f, top - 120.0f}, 30);
    w.RateValue = &AddText(panel, "txt_Rate", "", {240.0f, 50.0f}, {-100.0f, top - 120.0f}, 30);
    w.ModeLabel = &AddText(panel, "txt_ModeLabel", "", {200.0f, 50.0f}, {110.0f, top - 120.0f}, 30);
    w.ModeValue = &AddText(panel, "txt_Mode", "", {240.0f, 50.0f}, {320.0f, top - 120.0f}, 30);
    for (int i = 0; i < rows; ++i) {
        const float y = top - 200.0f - rowHeight * static_cast<float>(i);
        ui::Node& row = Add(panel, "AttrItem" + std::to_string(i), {width - 60.0f, rowHeight}, {0.0f, y});
        ui::Text& name = AddText(row, "txt_Name", "", {300.0f, 40.0f}, {-260.0f, 18.0f}, 30);
        ui::Text& value = AddText(row, "txt_Value", "", {200.0f, 40.0f}, {250.0f, 18.0f}, 30);
        ui::Text& difference = AddText(row, "txt_Difference", "", {140.0f, 40.0f}, {380.0f, 18.0f}, 28);
        ui::Image& track = AddImage(row, "img_Track", SpriteNames::ProgressBack, {640.0f, 18.0f}, {-60.0f, -22.0f});
        track.SetType(ui::Image::Type::Sliced);
        track.SetRaycastTarget(false);
        // Both bars grow from the track's left end.
        const auto bar = [&](const char* barName) -> ui::Image& {
            ui::Image& image = AddImage(track.GetNode(), barName, SpriteNames::White, {640.0f, 18.0f});
            image.Transform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            image.Transform().SetPivot({0.0f, 0.5f});
            image.Transform().SetAnchoredPosition({0.0f, 0.0f});
            image.Transform().SetLocalScale(glm::vec3(0.1f, 1.0f, 1.0f));
            image.SetRaycastTarget(false);
            return image;
        };
        ui::Image& bottom = bar("img_Bottom");
        ui::Image& top = bar("img_Top");
        auto& item = row.AddComponent<UIAttrItem>();
        item.SetWidgets({nullptr, &name, &value, &difference, &top, &bottom});
        w.Rows.push_back(&item);
    }
    auto& info = panel.AddComponent<UIGunInfoShow>();
    info.SetWidgets(w);
    return info;
}

}  // namespace game
