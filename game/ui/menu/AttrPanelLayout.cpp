#include "game/ui/menu/AttrPanelLayout.h"

#include <string>

#include "game/frame/ui/SpriteNames.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

}  // namespace

UIGunInfoShow& AttrPanelLayout::Add(ui::Node& parent, std::string_view name, int rows)
{
    constexpr float kWidth = 460.0f;
    constexpr float kRowHeight = 80.0f;
    const float height = 170.0f + kRowHeight * static_cast<float>(rows);
    ui::Node& panel = L::Add(parent, name, L::CENTRE, {kWidth, height});
    L::AddImage(panel, sn::PanelDark, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)).SetType(ui::Image::Type::Sliced);
    UIGunInfoShow::Widgets widgets;
    const auto label = [&](std::string_view id, glm::vec2 anchor, glm::vec2 size, glm::vec2 at, int font) {
        ui::Text& text = L::AddText(L::Add(panel, id, anchor, size, at), font);
        return &text;
    };
    widgets.GunName = label("GunName", L::TOP, {kWidth - 40.0f, 60.0f}, {0.0f, -40.0f}, 40);
    widgets.RateLabel = label("RateLabel", L::TOP, {200.0f, 40.0f}, {-110.0f, -95.0f}, 26);
    widgets.RateValue = label("RateValue", L::TOP, {200.0f, 40.0f}, {-110.0f, -130.0f}, 28);
    widgets.ModeLabel = label("ModeLabel", L::TOP, {200.0f, 40.0f}, {110.0f, -95.0f}, 26);
    widgets.ModeValue = label("ModeValue", L::TOP, {200.0f, 40.0f}, {110.0f, -130.0f}, 28);
    for (int i = 0; i < rows; ++i) {
        ui::Node& row = L::Add(panel, "Attr" + std::to_string(i), L::TOP, {kWidth - 40.0f, kRowHeight},
                               {0.0f, -170.0f - kRowHeight * (static_cast<float>(i) + 0.5f)});
        UIAttrItem::Widgets cells;
        ui::Node& nameNode = L::Add(row, "Name", L::TOP_LEFT, {220.0f, 34.0f}, {110.0f, -17.0f});
        cells.NameText = &L::AddText(nameNode, 24);
        cells.NameText->SetAlignment(ui::Text::Anchor::MiddleLeft);
        ui::Node& valueNode = L::Add(row, "Value", L::TOP_RIGHT, {110.0f, 34.0f}, {-150.0f, -17.0f});
        cells.ValueText = &L::AddText(valueNode, 24);
        ui::Node& diffNode = L::Add(row, "Difference", L::TOP_RIGHT, {90.0f, 34.0f}, {-45.0f, -17.0f});
        cells.DifferenceText = &L::AddText(diffNode, 22);
        ui::Node& track = L::Add(row, "Track", L::BOTTOM, {kWidth - 40.0f, 18.0f}, {0.0f, 18.0f});
        L::AddImage(track, sn::ProgressBack).SetType(ui::Image::Type::Sliced);
        // Both bars grow from the track's left end by their x scale.
        const auto bar = [&](std::string_view id) {
            ui::Node& node = track.AddChild(std::string(id));
            node.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            node.Transform().SetPivot({0.0f, 0.5f});
            node.Transform().SetSizeDelta({kWidth - 40.0f, 0.0f});
            node.Transform().SetLocalScale({0.0f, 1.0f, 1.0f});
            ui::Image& image = L::AddImage(node, sn::White);
            return &image;
        };
        cells.BottomBar = bar("BottomBar");
        cells.TopBar = bar("TopBar");
        UIAttrItem& item = row.AddComponent<UIAttrItem>();
        item.SetWidgets(cells);
        widgets.Rows.push_back(&item);
    }
    UIGunInfoShow& info = panel.AddComponent<UIGunInfoShow>();
    info.SetWidgets(widgets);
    return info;
}

}  // namespace game
