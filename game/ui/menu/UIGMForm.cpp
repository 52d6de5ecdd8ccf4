/*
 * Builds a debug panel in code and turns what a tester types or picks into changes to player data,
 * gun handling and pop-ups. OnBuild creates the controls and keeps weak references to them, OnInit
 * hangs the click handlers on those, and OnOpen shows the values in force. OnBuild has to come
 * first, because OnInit quietly skips a control whose reference is empty. A typed value goes
 * through FieldInt or FieldFloat to a data object, and the form closes once it is stored; text
 * that does not parse leaves the form open. Sensitivity and drag changes are also pushed to the
 * camera rig while a level runs.
 */
#include "game/ui/menu/UIGMForm.h"

#include <cmath>
#include <string>
#include <string_view>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/ProgressValueText.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/core/GameUtility.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelProcedure.h"
#include "game/models/DataGM.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPop.h"
#include "game/models/PopType.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

constexpr glm::vec2 kPanelSize{1000.0f, 1780.0f};
constexpr glm::vec2 kFieldSize{420.0f, 96.0f};
constexpr glm::vec2 kButtonSize{300.0f, 96.0f};
constexpr glm::vec2 kValueSize{200.0f, 96.0f};
// The three column centres fit the widths above within the panel's half width of 500: fields span
// -450 to -30, buttons -10 to 290 and values 300 to 500. Widening one column means moving its
// neighbours.
constexpr float kFieldX = -240.0f;
constexpr float kButtonX = 140.0f;
constexpr float kValueX = 400.0f;
constexpr int kFontSize = 36;
// The online box the command list's first entry offers.
constexpr int kOnlineBoxType = 1;

// Text is centred unless the caller changes it afterwards, as AddField and the record text do.
ui::Text& AddLabel(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, std::string text = {})
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    ui::Text& label = node.AddComponent<ui::Text>();
    label.SetFontSize(kFontSize);
    label.SetAlignment(ui::Text::Anchor::MiddleCenter);
    // The label lies over the box it captions, so it must let taps through to the image that
    // carries the button or field.
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

// The game's own sprites, stretched by their borders: the form has no art of its own.
ui::Node& AddBox(ui::Node& parent, const char* name, glm::vec2 position, glm::vec2 size, std::string_view sprite)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().SetAnchoredPosition(position);
    node.Transform().SetSizeDelta(size);
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetType(ui::Image::Type::Sliced);
    return node;
}

ui::Button& AddButton(ui::Node& parent, const char* name, glm::vec2 position, const char* caption,
                      glm::vec2 size = kButtonSize)
{
    ui::Node& node = AddBox(parent, name, position, size, SpriteNames::ButtonBlue);
    // OnBuild finds the captions of the command entries by the child name "Label", so renaming it
    // here breaks that lookup.
    AddLabel(node, "Label", {0.0f, 0.0f}, size, caption);
    return node.AddComponent<ui::Button>();
}

// A field: a box a tester taps and types into; the label shows what was typed.
ui::InputField& AddField(ui::Node& parent, const char* name, glm::vec2 position, ui::InputField::ContentType type)
{
    ui::Node& box = AddBox(parent, name, position, kFieldSize, SpriteNames::PanelDark);
    ui::Text& text = AddLabel(box, "Text", {0.0f, 0.0f}, kFieldSize);
    text.SetAlignment(ui::Text::Anchor::MiddleLeft);
    text.SetRaycastTarget(false);
    // The input component sits on the box, not on the text, so the whole box answers a tap even
    // while the text is empty.
    ui::InputField& field = box.AddComponent<ui::InputField>();
    field.SetContentType(type);
    field.SetTextComponent(&text);
    return field;
}

// Does nothing when the label is gone, so callers need no check of their own; an empty string
// clears the label.
void SetText(const ui::WeakRef<ui::Text>& label, std::string text)
{
    if (ui::Text* t = label.Get()) t->SetText(std::move(text));
}

}  // namespace

// A missing base component counts as switched off.
bool UIGMForm::IsOpenGM()
{
    const fw::BaseComponent* base = GameManager::Base();
    return base != nullptr && base->IsOpenGM();
}

// Static-style wiring for a button that belongs to another screen: the click handler captures
// nothing, so it works with no instance of this form around.
void UIGMForm::BindOpenButton(ui::Button& button)
{
    // Visibility is settled once, at binding; a later change of the switch does not show or hide
    // the button by itself.
    button.GetNode().SetActive(IsOpenGM());
    UIExtension::AddClickListener(
        button,
        [] {
            // The switch is asked again: a button someone showed by hand opens nothing without it.
            if (IsOpenGM()) UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGMForm);
        },
        UISoundId::ui_button);
}

void UIGMForm::OnBuild(ui::Node& root)
{
    // A tap beside the panel closes the form.
    ui::Node& background = root.AddChild("Background");
    // The background is added before the panel, so the panel lies over it and a tap on the panel
    // does not count as a tap beside it.
    background.Transform().StretchToParent();
    ui::Image& shade = background.AddComponent<ui::Image>();
    shade.SetSpriteName(std::string(SpriteNames::White));
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    m_CloseButton = &background.AddComponent<ui::Button>();

    ui::Node& panel = AddBox(root, "Panel", {0.0f, 0.0f}, kPanelSize, SpriteNames::PanelPopup);

    // Rows are laid out downwards from y = 820, measured from the panel's centre, whose top edge
    // is at 890. Each row takes its y and then lowers it by one step, so the level row is at 820,
    // gun at 708, hero at 596, and the command list starts at 148 after six rows.
    float y = 820.0f;
    const float step = 112.0f;
    m_LevelField = &AddField(panel, "LevelField", {kFieldX, y}, ui::InputField::ContentType::IntegerNumber);
    m_LevelButton = &AddButton(panel, "LevelButton", {kButtonX, y}, "Set level");
    y -= step;
    m_GunField = &AddField(panel, "GunField", {kFieldX, y}, ui::InputField::ContentType::IntegerNumber);
    m_GunButton = &AddButton(panel, "GunButton", {kButtonX, y}, "Equip gun");
    y -= step;
    m_HeroField = &AddField(panel, "HeroField", {kFieldX, y}, ui::InputField::ContentType::IntegerNumber);
    m_HeroButton = &AddButton(panel, "HeroButton", {kButtonX, y}, "Equip hero");
    y -= step;
    m_CoinField = &AddField(panel, "CoinField", {kFieldX, y}, ui::InputField::ContentType::DecimalNumber);
    m_CoinButton = &AddButton(panel, "CoinButton", {kButtonX, y}, "Add coins");
    y -= step;
    m_SensitivityField = &AddField(panel, "SensitivityField", {kFieldX, y}, ui::InputField::ContentType::DecimalNumber);
    m_SensitivityButton = &AddButton(panel, "SensitivityButton", {kButtonX, y}, "Sensitivity");
    m_SensitivityValue = &AddLabel(panel, "SensitivityValue", {kValueX, y}, kValueSize);
    y -= step;
    m_DragField = &AddField(panel, "DragField", {kFieldX, y}, ui::InputField::ContentType::DecimalNumber);
    m_DragButton = &AddButton(panel, "DragButton", {kButtonX, y}, "Drag lerp");
    m_DragValue = &AddLabel(panel, "DragValue", {kValueX, y}, kValueSize);
    y -= step;

    // The command list: the chosen entry's caption above its entries, the run button beside them.
    ui::Node& list = panel.AddChild("CommandList");
    list.Transform().SetAnchoredPosition({kFieldX, y});
    m_CommandCaption = &AddLabel(list, "Caption", {0.0f, 0.0f}, kFieldSize);
    for (std::size_t i = 0; i < COMMAND_LABELS.size(); ++i) {
        const std::string name = "Entry" + std::to_string(i);
        // Entry positions are relative to the list node, whose caption holds offset 0; entry 0 is
        // therefore at -112 and entry 1 at -224. The caption text stays empty here because
        // RefillCommandList writes it on opening.
        ui::Button& entry = AddButton(list, name.c_str(), {0.0f, -step * static_cast<float>(i + 1)}, "", kFieldSize);
        m_CommandEntries[i] = &entry;
        m_CommandEntryLabels[i] = entry.GetNode().FindChild("Label")->GetComponent<ui::Text>();
    }
    // One step below the caption, which puts the button level with entry 0.
    m_CommandButton = &AddButton(panel, "CommandButton", {kButtonX, y - step}, "Run");
    // Skips the caption row plus one row per label. With three labels that is 4 * 112 = 448,
    // taking y from 148 to -300.
    y -= step * static_cast<float>(COMMAND_LABELS.size() + 1);

    ui::Node& passLevel = panel.AddChild("PassLevelGroup");
    passLevel.Transform().SetAnchoredPosition({0.0f, y});
    ui::Node& toggle = AddBox(passLevel, "Toggle", {kFieldX, 0.0f}, {96.0f, 96.0f}, SpriteNames::PanelItem);
    m_PassLevelToggle = &toggle.AddComponent<ui::Toggle>();
    m_PassLevelButton = &AddButton(passLevel, "PassLevelButton", {kButtonX, 0.0f}, "Pass level");
    m_PassLevelGroup = &passLevel;
    // The row is reserved even when OnOpen hides the group, so the records buttons keep their
    // place in and out of a level.
    y -= step;

    m_ShowRecordsButton = &AddButton(panel, "ShowRecordsButton", {kFieldX, y}, "Show records");
    m_ClearRecordsButton = &AddButton(panel, "ClearRecordsButton", {kButtonX, y}, "Clear records");
    y -= step;

    // The record text takes the height left over. With three labels y is -524 here, so the height
    // is -524 + 890 - 20 = 346. A further command entry would take 112 from it.
    const float textHeight = y + kPanelSize.y / 2.0f - 20.0f;
    // The position is the centre of the text, so half its height is subtracted; adding half a row
    // puts its top at y + 48, just under the records buttons. In the same example the centre is
    // -649 and the text runs from -476 to -822.
    ui::Text& debug = AddLabel(panel, "DebugText", {0.0f, y - textHeight / 2.0f + kFieldSize.y / 2.0f},
                               {kPanelSize.x - 40.0f, textHeight});
    debug.SetAlignment(ui::Text::Anchor::UpperLeft);
    debug.SetFontSize(24);
    m_DebugText = &debug;
}

void UIGMForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    if (ui::Button* b = m_CloseButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { Close(); }, UISoundId::ui_button);
    if (ui::Button* b = m_LevelButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnClickLevel(); }, UISoundId::ui_button);
    if (ui::Button* b = m_GunButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnClickGun(); }, UISoundId::ui_button);
    if (ui::Button* b = m_HeroButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnClickHero(); }, UISoundId::ui_button);
    if (ui::Button* b = m_CoinButton.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnClickCoin(); }, UISoundId::ui_button);
    for (std::size_t i = 0; i < m_CommandEntries.size(); ++i) {
        // The index is captured by value, since the loop variable is gone by the time a click
        // comes.
        if (ui::Button* b = m_CommandEntries[i].Get())
            UIExtension::AddClickListenerSilent(*b, [this, i] { OnChooseCommand(static_cast<int>(i)); });
    }
    if (ui::Button* b = m_CommandButton.Get()) UIExtension::AddClickListenerSilent(*b, [this] { OnClickCommand(); });
    // Passing a level from here has no action yet.
    if (ui::Button* b = m_PassLevelButton.Get()) UIExtension::AddClickListenerSilent(*b, {});
    if (ui::Button* b = m_SensitivityButton.Get())
        UIExtension::AddClickListenerSilent(*b, [this] { OnClickSensitivity(); });
    if (ui::Button* b = m_DragButton.Get()) UIExtension::AddClickListenerSilent(*b, [this] { OnClickDrag(); });
    if (ui::Button* b = m_ShowRecordsButton.Get())
        UIExtension::AddClickListenerSilent(*b, [this] { OnClickShowRecords(); });
    if (ui::Button* b = m_ClearRecordsButton.Get())
        UIExtension::AddClickListenerSilent(*b, [this] { OnClickClearRecords(); });
}

void UIGMForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // The chosen command is not reset on closing, so a reopened form shows the last choice again.
    RefillCommandList();
    const bool inLevel = IsLevelProcedure();
    if (ui::Node* group = m_PassLevelGroup.Get()) group->SetActive(inLevel);

    const DataPlayer* player = GetDataManager<DataPlayer>();
    // Without player data or a current sensitivity the label is blanked, so no value from an
    // earlier opening lingers.
    const SniperSensitivity* sensitivity = player != nullptr ? player->CurSniperSensitivity() : nullptr;
    SetText(m_SensitivityValue, sensitivity != nullptr ? GameUtility::DefaultText(sensitivity->GunSensitivity()) : "");

    const CameraRig* rig = inLevel ? LevelCameraRig() : nullptr;
    const DataGM* gm = GetDataManager<DataGM>();
    // In a level the rig's own factor is shown, as that is the one in use; elsewhere the value
    // held by DataGM stands in for it.
    if (rig != nullptr) {
        SetText(m_DragValue, GameUtility::DefaultText(rig->GunDragLerp()));
    } else {
        SetText(m_DragValue, gm != nullptr ? GameUtility::DefaultText(gm->GunDragLerp()) : "");
    }
}

void UIGMForm::OnClose(bool isShutdown, const std::any& userData) { UGuiForm::OnClose(isShutdown, userData); }

void UIGMForm::RefillCommandList()
{
    for (std::size_t i = 0; i < COMMAND_LABELS.size(); ++i)
        SetText(m_CommandEntryLabels[i], std::string(COMMAND_LABELS[i]));
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. An index outside the labels gives an empty caption.
    const bool known = m_SelectedCommand >= 0 && static_cast<std::size_t>(m_SelectedCommand) < COMMAND_LABELS.size();
    SetText(m_CommandCaption, known ? std::string(COMMAND_LABELS[static_cast<std::size_t>(m_SelectedCommand)]) : "");
}

// The pattern shared by the typed commands: the field is parsed first, so bad text is logged even
// if the store is missing, and either failure returns before Close so the tester can try again.
// The number is passed on as typed, with no range check at this point.
void UIGMForm::OnClickLevel()
{
    const std::optional<int> level = FieldInt(m_LevelField);
    PlayerDataCenter* store = GetPlayerData();
    if (!level || store == nullptr) return;
    store->SetCurLevel(*level);
    Close();
}

void UIGMForm::OnClickGun()
{
    const std::optional<int> gun = FieldInt(m_GunField);
    PlayerDataCenter* store = GetPlayerData();
    if (!gun || store == nullptr) return;
    store->SetEquippedGun(*gun);
    Close();
}

void UIGMForm::OnClickHero()
{
    const std::optional<int> hero = FieldInt(m_HeroField);
    PlayerDataCenter* store = GetPlayerData();
    if (!hero || store == nullptr) return;
    store->SetEquippedHero(*hero);
    Close();
}

void UIGMForm::OnClickCoin()
{
    const std::optional<float> coins = FieldFloat(m_CoinField);
    PlayerDataCenter* store = GetPlayerData();
    if (!coins || store == nullptr) return;
    // The balance has to change before the event goes out, or displays refreshing on it would read
    // the old amount.
    store->AddCoin(*coins);
    // AddCoin tells no one; every coin display refreshes on this.
    GameManager::Event()->Fire(this, CoinChangedEventArgs::Create(true));
    Close();
}

// Choosing only records the index and redraws the caption; the command waits for the run button.
void UIGMForm::OnChooseCommand(int index)
{
    m_SelectedCommand = index;
    RefillCommandList();
}

void UIGMForm::OnClickCommand()
{
    // Closes afterwards whatever the index was, including one that matches no command.
    RunCommand(m_SelectedCommand);
    Close();
}

// The index is the position of an entry in the list, so the values of Command must follow the
// order of COMMAND_LABELS; a reordering in one needs the same in the other. A missing data manager
// skips just its own step.
void UIGMForm::RunCommand(int index)
{
    switch (static_cast<Command>(index)) {
    case Command::OnlineBoxPop:
        // The box type is set before the pop-up is requested, so it is already in place when the
        // pop-up comes to need it.
        if (DataUIOnlineBox* boxes = GetDataManager<DataUIOnlineBox>()) boxes->SetTempOnlineBoxType(kOnlineBoxType);
        if (DataUIPop* pops = GetDataManager<DataUIPop>()) pops->GMPopPop(PopType::Battle_BoxBonus_Type);
        break;
    case Command::AirdropNow:
        if (DataUIAirdrop* airdrop = GetDataManager<DataUIAirdrop>()) airdrop->TimerOutUAV();
        break;
    case Command::RatingPop:
        if (DataUIPop* pops = GetDataManager<DataUIPop>()) pops->GMPopPop(PopType::Battle_Comment_Type);
        break;
    default: break;
    }
}

void UIGMForm::OnClickSensitivity()
{
    const std::optional<float> value = FieldFloat(m_SensitivityField);
    DataGM* gm = GetDataManager<DataGM>();
    if (!value || gm == nullptr) return;
    // Stored first, because the refresh calls below take no value and so depend on what is already
    // held.
    gm->SetGunSensitivity(*value);
    // Outside a level there is no rig, and the new value is just kept in DataGM. In a level the
    // player's sensitivity is set before the rig refreshes, so keep this order.
    if (CameraRig* rig = LevelCameraRig()) {
        if (DataPlayer* player = GetDataManager<DataPlayer>()) player->SetSniperSensitivity();
        rig->RefreshSensitivity();
    }
    Close();
}

void UIGMForm::OnClickDrag()
{
    const std::optional<float> value = FieldFloat(m_DragField);
    DataGM* gm = GetDataManager<DataGM>();
    if (!value || gm == nullptr) return;
    gm->SetGunDragLerp(*value);
    if (CameraRig* rig = LevelCameraRig()) rig->RefreshGunDragLerp();
    Close();
}

// The form stays open here, since the records are shown in its own text area.
void UIGMForm::OnClickShowRecords()
{
    const DataGM* gm = GetDataManager<DataGM>();
    SetText(m_DebugText, gm != nullptr ? DataGM::GetLevelInfoStr(gm->LevelInfo()) : "");
}

void UIGMForm::OnClickClearRecords()
{
    if (DataGM* gm = GetDataManager<DataGM>()) gm->ClearLevelInfo();
    SetText(m_DebugText, std::string(CLEARED_TEXT));
}

// Returns nothing both for a vanished field and for text that does not parse; the second case
// alone is logged.
std::optional<int> UIGMForm::FieldInt(const ui::WeakRef<ui::InputField>& field)
{
    const ui::InputField* text = field.Get();
    if (text == nullptr) return std::nullopt;
    const std::optional<int> value = ProgressValueText::ParseInt(text->GetText());
    if (!value) GameLog::LogWarning("UIGMForm: '{}' is not a whole number", text->GetText());
    return value;
}

std::optional<float> UIGMForm::FieldFloat(const ui::WeakRef<ui::InputField>& field)
{
    const ui::InputField* text = field.Get();
    if (text == nullptr) return std::nullopt;
    std::optional<float> value = ProgressValueText::ParseFloat(text->GetText());
    // "inf" and "nan" parse, but no balance or factor can be one.
    if (value && !std::isfinite(*value)) value.reset();
    if (!value) GameLog::LogWarning("UIGMForm: '{}' is not a number", text->GetText());
    return value;
}

bool UIGMForm::IsLevelProcedure() { return LevelProcedure::Current() != nullptr; }

// Null outside a level, and also when the running level has no rig, so callers must check. They
// ask anew on each use and keep no pointer, as a rig belongs to the level.
CameraRig* UIGMForm::LevelCameraRig()
{
    const LevelProcedure* level = LevelProcedure::Current();
    return level != nullptr ? level->LevelCameraControl() : nullptr;
}

}  // namespace game
