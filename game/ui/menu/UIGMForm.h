#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class InputField;
class Node;
class Text;
class Toggle;
}  // namespace ui

namespace game {

class CameraRig;

// The testers' form: set the current level, the equipped gun and hero, add coins, run one of three
// menu commands, override the aim sensitivity and the camera's drag smoothing, and read or clear
// the levels' timing records (DataGM). It is reached only through the debug buttons of the main
// menu and the battle HUD, which show only while the base component's debug switch is on.
//
// The fields are text-entry fields a tester taps and types into (whole numbers for the level, gun
// and hero, decimals for the rest); a field whose text is not a number applies nothing and leaves
// the form open. Every other button but the record buttons closes the form after its action.
class UIGMForm : public UGuiForm {
public:
    enum class Command : int { OnlineBoxPop = 0, AirdropNow = 1, RatingPop = 2 };
    static constexpr std::array<std::string_view, 3> COMMAND_LABELS{
        "Online box pop-up",
        "Airdrop now",
        "Rating pop-up",
    };
    static constexpr std::string_view CLEARED_TEXT = "Level records cleared";

    // The debug switch of the base component; off without one.
    static bool IsOpenGM();
    // Sets up a debug button of another form: shown only while the switch is on, and a click (with
    // the interface sound) opens this form without user data.
    static void BindOpenButton(ui::Button& button);

    // The index last chosen in the command list.
    int SelectedCommand() const { return m_SelectedCommand; }

    ui::InputField* LevelField() const { return m_LevelField.Get(); }
    ui::InputField* GunField() const { return m_GunField.Get(); }
    ui::InputField* HeroField() const { return m_HeroField.Get(); }
    ui::InputField* CoinField() const { return m_CoinField.Get(); }
    ui::InputField* SensitivityField() const { return m_SensitivityField.Get(); }
    ui::InputField* DragField() const { return m_DragField.Get(); }
    ui::Text* SensitivityValue() const { return m_SensitivityValue.Get(); }
    ui::Text* DragValue() const { return m_DragValue.Get(); }
    ui::Text* CommandCaption() const { return m_CommandCaption.Get(); }
    ui::Node* PassLevelGroup() const { return m_PassLevelGroup.Get(); }
    ui::Text* DebugText() const { return m_DebugText.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void OnClickLevel();
    void OnClickGun();
    void OnClickHero();
    void OnClickCoin();
    void OnChooseCommand(int index);
    void OnClickCommand();
    void OnClickSensitivity();
    void OnClickDrag();
    void OnClickShowRecords();
    void OnClickClearRecords();
    void RunCommand(int index);
    void RefillCommandList();

    // The field's text as a whole number, or as a finite decimal; none (logged) otherwise.
    static std::optional<int> FieldInt(const ui::WeakRef<ui::InputField>& field);
    static std::optional<float> FieldFloat(const ui::WeakRef<ui::InputField>& field);
    // The camera rig of the level being played; none outside a level.
    static CameraRig* LevelCameraRig();
    static bool IsLevelProcedure();

    ui::WeakRef<ui::Button> m_CloseButton;
    ui::WeakRef<ui::InputField> m_LevelField;
    ui::WeakRef<ui::Button> m_LevelButton;
    ui::WeakRef<ui::InputField> m_GunField;
    ui::WeakRef<ui::Button> m_GunButton;
    ui::WeakRef<ui::InputField> m_HeroField;
    ui::WeakRef<ui::Button> m_HeroButton;
    ui::WeakRef<ui::InputField> m_CoinField;
    ui::WeakRef<ui::Button> m_CoinButton;
    ui::WeakRef<ui::Text> m_CommandCaption;
    std::array<ui::WeakRef<ui::Button>, COMMAND_LABELS.size()> m_CommandEntries;
    std::array<ui::WeakRef<ui::Text>, COMMAND_LABELS.size()> m_CommandEntryLabels;
    ui::WeakRef<ui::Button> m_CommandButton;
    ui::WeakRef<ui::Node> m_PassLevelGroup;
    ui::WeakRef<ui::Toggle> m_PassLevelToggle;
    ui::WeakRef<ui::Button> m_PassLevelButton;
    ui::WeakRef<ui::InputField> m_SensitivityField;
    ui::WeakRef<ui::Button> m_SensitivityButton;
    ui::WeakRef<ui::Text> m_SensitivityValue;
    ui::WeakRef<ui::InputField> m_DragField;
    ui::WeakRef<ui::Button> m_DragButton;
    ui::WeakRef<ui::Text> m_DragValue;
    ui::WeakRef<ui::Button> m_ShowRecordsButton;
    ui::WeakRef<ui::Button> m_ClearRecordsButton;
    ui::WeakRef<ui::Text> m_DebugText;
    int m_SelectedCommand = 0;
};

}  // namespace game
