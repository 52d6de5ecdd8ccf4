/*
 * Builds a popup in code and fills its one line of text from a gun's unlock rule and a localized
 * pattern. OnBuild keeps weak references to the text and the close button, and OnInit and OnOpen
 * use them later. OnOpen checks its user data and then the rule, and asks to close at the first
 * thing that does not fit. The navigator pointer is held from the moment the user data is accepted
 * until OnClose.
 */
#include "game/ui/menu/UIPassLevelTipForm.h"

#include <string>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/tables/TextId.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;

ui::Node& Add(ui::Node& parent, const char* name, glm::vec2 size, glm::vec2 position = {})
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.Transform().SetSizeDelta(size);
    node.Transform().SetAnchoredPosition(position);
    return node;
}

ui::Image& AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f))
{
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetColor(colour);
    image.SetType(ui::Image::Type::Sliced);
    return image;
}

}  // namespace

void UIPassLevelTipForm::OnBuild(ui::Node& root)
{
    // The shade covers the whole parent in black at 60 percent opacity and is added before the
    // panel, so the panel draws over it.
    ui::Node& shade = root.AddChild("Shade");
    shade.Transform().StretchToParent();
    AddImage(shade, sn::White, {0.0f, 0.0f, 0.0f, 0.6f});
    ui::Node& panel = Add(root, "Panel", {860.0f, 420.0f});
    AddImage(panel, sn::PanelPopup);
    AddImage(Add(panel, "img_Lock", {110.0f, 110.0f}, {0.0f, 110.0f}), sn::Lock).SetType(ui::Image::Type::Simple);
    ui::Text& text = Add(panel, "txt_PassLevel", {780.0f, 120.0f}, {0.0f, -40.0f}).AddComponent<ui::Text>();
    text.SetFontSize(54);
    text.SetAlignment(ui::Text::Anchor::MiddleCenter);
    // The text does not take pointer hits, so it cannot cover the controls of the panel.
    text.SetRaycastTarget(false);
    txt_PassLevel = &text;
    ui::Node& close = Add(panel, "btn_Close", {100.0f, 100.0f}, {380.0f, 180.0f});
    ui::Image& closeImage = AddImage(close, sn::ButtonClose);
    closeImage.SetType(ui::Image::Type::Simple);
    ui::Button& button = close.AddComponent<ui::Button>();
    button.SetTargetGraphic(&closeImage);
    btn_Close = &button;
}

void UIPassLevelTipForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Button* close = btn_Close.Get())
        UIExtension::AddClickListener(
            *close, [this] { Close(); }, UISoundId::ui_button);
}

void UIPassLevelTipForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Cleared before the checks, so a form opened with bad user data has no navigator and OnClose
    // forgets nothing.
    m_MainUI = nullptr;
    const auto* array = std::any_cast<std::vector<std::any>>(&userData);
    // The size is tested before either element is read, and the pointer form of any_cast gives
    // null for a wrong type instead of throwing.
    const int* gunId = array != nullptr && array->size() >= 2 ? std::any_cast<int>(&(*array)[0]) : nullptr;
    MainUIController* const* menu =
        array != nullptr && array->size() >= 2 ? std::any_cast<MainUIController*>(&(*array)[1]) : nullptr;
    if (gunId == nullptr || menu == nullptr || *menu == nullptr) {
        GameLog::LogError("UIPassLevelTipForm: opened without [gun id, menu navigator]; closing");
        Close();
        return;
    }
    // Set before the unlock rule is looked up, so a close caused by a missing rule still reaches
    // the navigator in OnClose.
    m_MainUI = *menu;
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    const UnlockInfo* rule = unlock != nullptr ? unlock->GetGunUnlockInfo(*gunId) : nullptr;
    if (rule == nullptr || rule->LevelId() < 0) {
        GameLog::LogError("UIPassLevelTipForm: gun {} has no unlock level; closing", *gunId);
        Close();
        return;
    }
    const fw::LocalizationComponent* texts = GameManager::Localization();
    std::string pattern =
        texts != nullptr ? LocalizationExtension::GetString(*texts, TextId::UnlockLevel) : std::string();
    // A pattern without a placeholder would lose the number, so one is appended. With level 12,
    // "Level" becomes "Level {0}" and reads "Level 12", while an empty pattern shows just "12".
    if (pattern.find("{0}") == std::string::npos) pattern += pattern.empty() ? "{0}" : " {0}";
    if (ui::Text* text = txt_PassLevel.Get())
        text->SetText(fw::LocalizationComponent::FillPlaceholders(pattern, {std::to_string(rule->LevelId())}));
}

void UIPassLevelTipForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    if (m_MainUI != nullptr) m_MainUI->ForgetForm(UIFormId::UIPassLevelTipForm);
    // Dropped once used, so a closed form keeps no pointer to the navigator, which it does not
    // own.
    m_MainUI = nullptr;
}

}  // namespace game
