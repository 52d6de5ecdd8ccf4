/*
 * Builds a star rating pop-up and wires its buttons. OnBuild makes the widgets and keeps weak
 * references to them, and OnInit then hangs the click listeners on those references, so the build
 * has to come first. A star click passes through OnClickStar, which stores the index and redraws
 * the row. Submit closes the form and sets the remark flag on the data manager found in OnInit.
 */
#include "game/ui/menu/UICommentFrom.h"

#include <string>

#include "game/data/tables/UISoundId.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIRemark.h"
#include "game/ui/menu/MenuLayout.h"
#include "game/ui/menu/NodeVisibility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = MenuLayout;

// With a size of 130 and a step of 150, neighbouring stars stand 20 units apart.
constexpr float kStarSize = 130.0f;
constexpr float kStarStep = 150.0f;

}  // namespace

// Null comes back for an index outside 0 to 4, and also when the image behind the weak reference
// is gone.
ui::Image* UICommentFrom::StarImage(int index) const
{
    return index >= 0 && index < STAR_COUNT ? m_StarImages[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UICommentFrom::OnBuild(ui::Node& root)
{
    ui::Image& shade = L::Stretch(root, "Shade").AddComponent<ui::Image>();
    shade.SetSpriteName(std::string(sn::White));
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    ui::Image& panel = L::AddImage(root, "Panel", sn::PanelPopup, {900.0f, 760.0f});
    panel.SetType(ui::Image::Type::Sliced);
    ui::Node& p = panel.GetNode();
    L::AddText(p, "Title", "Enjoying the game?", {800.0f, 100.0f}, {0.0f, 270.0f}, 60);
    L::AddText(p, "Ask", "Tap a star to rate us", {800.0f, 80.0f}, {0.0f, 170.0f}, 40);
    // Each star: the dim star takes the tap, the lit one shows over it.
    for (int i = 0; i < STAR_COUNT; ++i) {
        const std::string name = "btn_Star" + std::to_string(i + 1);
        // The 2 is the middle index of five stars, so the row is centred: i = 0 gives -300, i = 2
        // gives 0 and i = 4 gives 300. It has to change along with STAR_COUNT.
        const float x = (static_cast<float>(i) - 2.0f) * kStarStep;
        ui::Button& button = L::AddButton(p, name, sn::StarOff, {kStarSize, kStarSize}, {x, 20.0f});
        ui::Image& lit = L::AddImage(button.GetNode(), "img_Star", sn::StarOn, {kStarSize, kStarSize});
        // The lit image covers its whole button, so it must let the tap through to the button
        // under it.
        lit.SetRaycastTarget(false);
        m_StarButtons[static_cast<std::size_t>(i)] = &button;
        m_StarImages[static_cast<std::size_t>(i)] = &lit;
    }
    btn_NotNow = &L::AddButton(p, "btn_NotNow", sn::ButtonGray, {340.0f, 130.0f}, {-200.0f, -220.0f}, "Not now", 44);
    btn_Submit = &L::AddButton(p, "btn_Submit", sn::ButtonGreen, {340.0f, 130.0f}, {200.0f, -220.0f}, "Submit", 44);
}

void UICommentFrom::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_DataRemark = GetDataManager<DataUIRemark>();
    if (ui::Button* b = btn_Submit.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnClickSubmit(); }, UISoundId::ui_viewClose);
    if (ui::Button* b = btn_NotNow.Get())
        UIExtension::AddClickListener(
            *b, [this] { Close(); }, UISoundId::ui_viewClose);
    for (int i = 0; i < STAR_COUNT; ++i) {
        // The index is copied into each listener; held by reference, it would be read after the
        // loop variable is gone.
        if (ui::Button* b = m_StarButtons[static_cast<std::size_t>(i)].Get())
            UIExtension::AddClickListener(
                *b, [this, i] { OnClickStar(i); }, UISoundId::ui_button);
    }
}

void UICommentFrom::OnOpen(const std::any& userData) { UGuiForm::OnOpen(userData); }

void UICommentFrom::OnClose(bool isShutdown, const std::any& userData) { UGuiForm::OnClose(isShutdown, userData); }

void UICommentFrom::OnClickStar(int index)
{
    if (index < 0 || index >= STAR_COUNT) return;
    m_Rating = index;
    // All stars go dark before 0 to the index are lit, so a lower choice also clears the higher
    // ones: going from index 4 to 1 leaves stars 0 and 1 lit.
    for (const auto& star : m_StarImages) NodeVisibility::SetActive(star ? &star->GetNode() : nullptr, false);
    for (int i = 0; i <= m_Rating; ++i) {
        const auto& star = m_StarImages[static_cast<std::size_t>(i)];
        NodeVisibility::SetActive(star ? &star->GetNode() : nullptr, true);
    }
}

void UICommentFrom::OnClickSubmit()
{
    Close();
    if (m_DataRemark != nullptr) m_DataRemark->SetHasRemark();
}

}  // namespace game
