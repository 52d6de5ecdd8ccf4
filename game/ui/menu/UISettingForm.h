#pragma once
// The settings, opened from the main menu without user data: sound effects, music and vibration
// switched on and off, and the aim sensitivity on a slider. The switches live in the settings
// store and act at once; the sensitivity is kept in the progress. The form keeps no state: every
// open reads the stored values again.
//
// Each switch is a pair of buttons of which exactly one shows: the off button while the feature
// is off, the on button while it is on. The sound pair covers both effect groups (game sounds and
// interface sounds) and counts as off only while both are muted.
#include <any>
#include <string>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

namespace game {

class UISettingForm : public UGuiForm {
public:
    // The sensitivity as the value text shows it: 3 decimals, halves to even.
    static std::string SensitivityText(float value);

    ui::Slider* SensitivitySlider() const { return slider_Sensitivity.Get(); }
    ui::Text* SensitivityLabel() const { return txt_Sensitivity.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    void ShowSwitches(bool soundMuted, bool musicMuted, bool vibrationOn);
    void SetSoundMuted(bool muted);
    void SetMusicMuted(bool muted);
    void SetVibrationOn(bool on);
    void OnSliderChanged(float value);

    ui::WeakRef<ui::Button> btn_Close;
    ui::WeakRef<ui::Button> btn_SoundOff;
    ui::WeakRef<ui::Button> btn_SoundOn;
    ui::WeakRef<ui::Button> btn_MusicOff;
    ui::WeakRef<ui::Button> btn_MusicOn;
    ui::WeakRef<ui::Button> btn_VibrationOff;
    ui::WeakRef<ui::Button> btn_VibrationOn;
    ui::WeakRef<ui::Text> txt_Sensitivity;
    ui::WeakRef<ui::Slider> slider_Sensitivity;
};

}  // namespace game
