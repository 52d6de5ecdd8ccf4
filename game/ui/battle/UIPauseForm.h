#pragma once
// The pause menu over a running level, opened by the HUD's pause button with the level
// controller. Opening pauses the level; a level that refuses the pause (it is not in a state that
// pauses, e.g. the revive countdown) closes the form at once, so no menu sits over a running
// level. The switches write the same settings as the menu's settings form; the sensitivity is
// stored at every move but reaches the aim only at resume. Back to menu leaves without a resume:
// the level's exit undoes the pause.
#include <any>
#include <string>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class Slider;
class Text;
}  // namespace ui

namespace game {

class LevelControl;

class UIPauseForm : public UGuiForm {
public:
    UIPauseForm();
    ~UIPauseForm() override;

    void Resume();
    void BackToMenu();
    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void VibrationOn();
    void VibrationOff();
    void OnSensitivityChanged(float value);

    // The value text: rounded to 3 decimals, halves to even, as an ordinary decimal text.
    static std::string SensitivityText(float value);

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowSwitches(bool soundMuted, bool musicMuted, bool vibrationOn);
    void SetVibration(bool on);

    LevelControl* m_LevelControl = nullptr;
    ui::WeakRef<ui::Node> m_ResumeButton;
    ui::WeakRef<ui::Node> m_SoundOffButton;
    ui::WeakRef<ui::Node> m_SoundOnButton;
    ui::WeakRef<ui::Node> m_MusicOffButton;
    ui::WeakRef<ui::Node> m_MusicOnButton;
    ui::WeakRef<ui::Node> m_VibrationOffButton;
    ui::WeakRef<ui::Node> m_VibrationOnButton;
    ui::WeakRef<ui::Node> m_MenuButton;
    ui::WeakRef<ui::Slider> m_SensitivitySlider;
    ui::WeakRef<ui::Text> m_SensitivityText;
};

}  // namespace game
