/*
 * Assembles the attribute panel in code: a header with the name and two label-value columns, then
 * a stack of attribute rows. Positions are computed from the given Size, so one routine serves
 * panels of different dimensions. Each row's texts and bars are gathered into a UIAttrItem, and
 * the rows and header texts together into the UIGunInfoShow that is returned. The caller fills in
 * the content through that component, as the texts and bars start without values.
 */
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

UIGunInfoShow& AttrPanelLayout::Add(ui::Node& parent, std::string_view name, int rows, const Size& size,
                                    glm::vec2 position)
{
    const float width = size.Width;
    const float rowHeight = size.RowHeight;
    // The panel grows with its rows: a header of 200 and three rows of 60 give a height of 380.
    // Zero rows leave just the header.
    const float height = size.HeaderHeight + rowHeight * static_cast<float>(rows);
    ui::Node& panel = L::Add(parent, name, L::CENTRE, {width, height}, position);
    L::AddImage(panel, sn::PanelDark, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f)).SetType(ui::Image::Type::Sliced);
    UIGunInfoShow::Widgets widgets;
    // The box is 1.5 times the font size high, so a font of 24 gets 36 units and the line has room
    // above and below.
    const auto label = [&](std::string_view id, float labelWidth, glm::vec2 at, int font) {
        ui::Text& text = L::AddText(L::Add(panel, id, L::TOP, {labelWidth, font * 1.5f}, at), font);
        return &text;
    };
    // The name, then two columns: rate of fire and firing mode, each a label over its value.
    const float column = width / 4.0f;
    const float labelY = -size.HeaderHeight * 0.56f;
    const float valueY = -size.HeaderHeight * 0.77f;
    const float half = width / 2.0f - 30.0f;
    widgets.GunName = label("GunName", width - 40.0f, {0.0f, -size.HeaderHeight * 0.24f}, size.NameFont);
    widgets.RateLabel = label("RateLabel", half, {-column, labelY}, size.LabelFont);
    widgets.RateValue = label("RateValue", half, {-column, valueY}, size.LabelFont + 2);
    widgets.ModeLabel = label("ModeLabel", half, {column, labelY}, size.LabelFont);
    widgets.ModeValue = label("ModeValue", half, {column, valueY}, size.LabelFont + 2);
    const float rowWidth = width - 40.0f;
    const float lineHeight = size.RowFont * 1.4f;
    for (int i = 0; i < rows; ++i) {
        // The added 0.5 aims at the row's centre. With a header of 200 and rows of 60 the centres
        // lie at -230, -290 and -350, so the third row ends at -380, flush with the panel's
        // bottom.
        ui::Node& row = L::Add(panel, "Attr" + std::to_string(i), L::TOP, {rowWidth, rowHeight},
                               {0.0f, -size.HeaderHeight - rowHeight * (static_cast<float>(i) + 0.5f)});
        UIAttrItem::Widgets cells;
        // Name on the left; value and difference at the right end, over the track.
        const float nameWidth = rowWidth * 0.5f;
        ui::Node& nameNode = L::Add(row, "Name", L::TOP_LEFT, {nameWidth, lineHeight}, {nameWidth / 2.0f, -17.0f});
        cells.NameText = &L::AddText(nameNode, size.RowFont);
        cells.NameText->SetAlignment(ui::Text::Anchor::MiddleLeft);
        // The shares are 50% name, 24% value and 20% difference, leaving 6% as a gap after the
        // name. In a 560-wide row the name ends at 280 and the value box begins at 313.6.
        const float valueWidth = rowWidth * 0.24f;
        const float diffWidth = rowWidth * 0.2f;
        ui::Node& valueNode =
            L::Add(row, "Value", L::TOP_RIGHT, {valueWidth, lineHeight}, {-diffWidth - valueWidth / 2.0f, -17.0f});
        cells.ValueText = &L::AddText(valueNode, size.RowFont);
        ui::Node& diffNode =
            L::Add(row, "Difference", L::TOP_RIGHT, {diffWidth, lineHeight}, {-diffWidth / 2.0f, -17.0f});
        cells.DifferenceText = &L::AddText(diffNode, size.RowFont - 2);
        ui::Node& track = L::Add(row, "Track", L::BOTTOM, {rowWidth, 18.0f}, {0.0f, 18.0f});
        L::AddImage(track, sn::ProgressBack).SetType(ui::Image::Type::Sliced);
        // Both bars grow from the track's left end by their x scale.
        const auto bar = [&](std::string_view id) {
            ui::Node& node = track.AddChild(std::string(id));
            // The anchors stretch the bar over the track's height, so a size delta of 0 in y means
            // full height, while the width is fixed at the row's.
            node.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            node.Transform().SetPivot({0.0f, 0.5f});
            node.Transform().SetSizeDelta({rowWidth, 0.0f});
            // Starts at zero width, so an unfilled row shows an empty track. With the pivot on the
            // left edge, an x scale of 0.5 fills the left half.
            node.Transform().SetLocalScale({0.0f, 1.0f, 1.0f});
            ui::Image& image = L::AddImage(node, sn::White);
            return &image;
        };
        cells.BottomBar = bar("BottomBar");
        cells.TopBar = bar("TopBar");
        UIAttrItem& item = row.AddComponent<UIAttrItem>();
        item.SetWidgets(cells);
        // Added from top to bottom, so an index in Rows matches the row's place on the panel.
        widgets.Rows.push_back(&item);
    }
    UIGunInfoShow& info = panel.AddComponent<UIGunInfoShow>();
    info.SetWidgets(widgets);
    return info;
}

}  // namespace game
