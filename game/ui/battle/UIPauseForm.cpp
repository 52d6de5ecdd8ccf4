/*
 * Builds the pause menu and ties its controls to the sound groups, the settings, the gun's
 * sensitivity and the level. OnOpen asks DataLevel for the pause and, only when it is granted,
 * loads the state of the switches and the slider. Each switch is a pair of buttons at one place,
 * and its handlers swap the pair and then write the new state. Resume and BackToMenu both close
 * the form; the first lets the level run on and refreshes the camera's sensitivity, the second
 * exits the level. The level controller is borrowed from the opener and kept only until the form
 * closes.
 */
#include "game/ui/battle/UIPauseForm.h"

#include <cmath>
#include <cstdio>

#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/Haptics.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/frame/widgets/FormWidgets.h"
#include "game/ui/menu/SensitivityRange.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"

namespace game {

namespace {

using fwid = FormWidgets;
namespace sn = SpriteNames;

// Passes over a node that is gone or already in the wanted state, so callers can set a whole pair
// without checking it first.
void SetShown(const ui::WeakRef<ui::Node>& node, bool shown)
{
    if (ui::Node* n = node.Get(); n != nullptr && n->ActiveSelf() != shown) n->SetActive(shown);
}

void MuteGroup(std::string_view group, bool muted)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::MuteSoundGroup(*sound, group, muted);
}

// Without a sound component a group counts as muted, so its switch shows as off.
bool IsGroupMuted(std::string_view group)
{
    const fw::SoundComponent* sound = GameManager::Sound();
    return sound == nullptr || SoundExtension::IsSoundGroupMuted(*sound, group);
}

}  // namespace

UIPauseForm::UIPauseForm() = default;
UIPauseForm::~UIPauseForm() = default;

// Rounds first, then strips what the fixed format adds: 0.5 prints as "0.500" and becomes "0.5",
// and 1 goes from "1.000" over "1." to "1". A tie goes to the even neighbour, so 0.0625 gives
// 62.5, then 62, and the text "0.062".
std::string UIPauseForm::SensitivityText(float value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    std::string text = buffer;
    // The decimal point stops this trim, so zeros of the whole part survive: "10.000" becomes
    // "10." and then "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative value such as -0.0001 rounds to negative zero and would otherwise show its
    // sign.
    if (text == "-0") text = "0";
    return text;
}

void UIPauseForm::OnBuild(ui::Node& root)
{
    const glm::vec2 centre{0.5f, 0.5f};
    // The dim covers the whole form and takes touches, so a tap beside the panel does not reach
    // what lies below.
    fwid::AddImage(fwid::AddStretched(root, "Dim"), sn::White, {0.0f, 0.0f, 0.0f, 0.6f}).SetRaycastTarget(true);
    ui::Node& panel = fwid::Add(root, "Panel", centre, {860.0f, 1240.0f});
    fwid::AddImage(panel, sn::PanelPopup).SetType(ui::Image::Type::Sliced);
    fwid::AddText(fwid::Add(panel, "Title", {0.5f, 1.0f}, {760.0f, 110.0f}, {0.0f, -90.0f}), 72).SetText("Paused");

    // One row per switch: its icon, its name and the pair of buttons of which one shows.
    auto row = [&panel, centre](const char* name, std::string_view icon, const char* caption, float y,
                                ui::WeakRef<ui::Node>& offButton, ui::WeakRef<ui::Node>& onButton) {
        ui::Node& line = fwid::Add(panel, name, centre, {760.0f, 140.0f}, {0.0f, y});
        fwid::AddImage(fwid::Add(line, "Icon", {0.0f, 0.5f}, {100.0f, 100.0f}, {60.0f, 0.0f}), icon);
        fwid::AddText(fwid::Add(line, "Label", {0.0f, 0.5f}, {360.0f, 100.0f}, {310.0f, 0.0f}), 48,
                      ui::Text::Anchor::MiddleLeft)
            .SetText(caption);
        // Both buttons share this place at the row's right edge, so exactly one of them may be
        // active at a time; ShowSwitches and the switch handlers keep to that.
        ui::Node& off = fwid::Add(line, "OffButton", {1.0f, 0.5f}, {200.0f, 100.0f}, {-110.0f, 0.0f});
        fwid::AddButton(off, sn::ToggleOff);
        ui::Node& on = fwid::Add(line, "OnButton", {1.0f, 0.5f}, {200.0f, 100.0f}, {-110.0f, 0.0f});
        fwid::AddButton(on, sn::ToggleOn);
        offButton = &off;
        onButton = &on;
    };
    // Rows are 140 high and stand 150 apart, which leaves a gap of 10; another row has to keep
    // that step.
    row("Sound", sn::Sound, "Sound", 330.0f, m_SoundOffButton, m_SoundOnButton);
    row("Music", sn::Music, "Music", 180.0f, m_MusicOffButton, m_MusicOnButton);
    row("Vibration", sn::Sound, "Vibration", 30.0f, m_VibrationOffButton, m_VibrationOnButton);

    ui::Node& sensitivity = fwid::Add(panel, "Sensitivity", centre, {760.0f, 160.0f}, {0.0f, -130.0f});
    fwid::AddText(fwid::Add(sensitivity, "Label", {0.0f, 1.0f}, {500.0f, 60.0f}, {250.0f, -30.0f}), 42,
                  ui::Text::Anchor::MiddleLeft)
        .SetText("Aim sensitivity");
    m_SensitivityText =
        &fwid::AddText(fwid::Add(sensitivity, "Value", {1.0f, 1.0f}, {200.0f, 60.0f}, {-100.0f, -30.0f}), 42,
                       ui::Text::Anchor::MiddleRight);
    ui::Node& track = fwid::Add(sensitivity, "Slider", {0.5f, 0.0f}, {700.0f, 60.0f}, {0.0f, 45.0f});
    fwid::AddImage(track, sn::SliderTrack).SetRaycastTarget(true);
    ui::Node& fillArea = fwid::AddStretched(track, "FillArea");
    ui::Node& fill = fwid::AddStretched(fillArea, "Fill");
    fwid::AddImage(fill, sn::ProgressFill);
    ui::Node& handleArea = fwid::AddStretched(track, "HandleArea");
    ui::Node& handle = fwid::Add(handleArea, "Handle", {0.0f, 0.5f}, {70.0f, 70.0f});
    fwid::AddImage(handle, sn::SliderKnob);
    ui::Slider& slider = track.AddComponent<ui::Slider>();
    // No listener is attached yet, so setting the limits cannot store a sensitivity.
    slider.SetMinValue(SensitivityRange::MIN);
    slider.SetMaxValue(SensitivityRange::MAX);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    m_SensitivitySlider = &slider;

    ui::Node& resume = fwid::Add(panel, "ResumeButton", centre, {560.0f, 140.0f}, {0.0f, -320.0f});
    fwid::AddButton(resume, sn::ButtonGreen, "Resume", 56);
    m_ResumeButton = &resume;
    ui::Node& menu = fwid::Add(panel, "MenuButton", centre, {560.0f, 120.0f}, {0.0f, -480.0f});
    fwid::AddButton(menu, sn::ButtonGray, "Main menu", 48);
    m_MenuButton = &menu;
}

void UIPauseForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // Binds an action with the click sound; a missing node or button is skipped, which leaves the
    // other bindings intact.
    auto bind = [](const ui::WeakRef<ui::Node>& node, UIExtension::Action action) {
        if (ui::Node* n = node.Get()) {
            if (auto* button = n->GetComponent<ui::Button>())
                UIExtension::AddClickListener(*button, std::move(action), UISoundId::ui_button);
        }
    };
    bind(m_ResumeButton, [this] { Resume(); });
    // A button shows the present state and a tap asks for the opposite, so the off button runs
    // SoundOn and the on button SoundOff. The same crossing holds for music and vibration.
    bind(m_SoundOffButton, [this] { SoundOn(); });
    bind(m_SoundOnButton, [this] { SoundOff(); });
    bind(m_MusicOffButton, [this] { MusicOn(); });
    bind(m_MusicOnButton, [this] { MusicOff(); });
    bind(m_VibrationOffButton, [this] { VibrationOn(); });
    bind(m_VibrationOnButton, [this] { VibrationOff(); });
    bind(m_MenuButton, [this] { BackToMenu(); });
    if (ui::Slider* slider = m_SensitivitySlider.Get())
        slider->OnValueChanged().AddListener([this](float value) { OnSensitivityChanged(value); });
}

void UIPauseForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    m_LevelControl = nullptr;
    // The user data must hold exactly a LevelControl pointer; anything else leaves null, and
    // Resume then only skips the camera refresh.
    if (const auto* control = std::any_cast<LevelControl*>(&userData)) m_LevelControl = *control;
    DataLevel* level = GetDataManager<DataLevel>();
    // LevelPause both asks for the pause and makes it, so it must be called once per opening. A
    // missing DataLevel counts as a refusal.
    if (level == nullptr || !level->LevelPause()) {
        // The level runs on: no menu may sit over it.
        Close();
        return;
    }
    // One switch stands for two groups and shows off only when both are muted. With just one of
    // them muted it shows on, and a tap then mutes both.
    const bool soundMuted = IsGroupMuted(SoundExtension::SOUND_GROUP) && IsGroupMuted(SoundExtension::UI_SOUND_GROUP);
    const fw::SettingComponent* settings = GameManager::Setting();
    // Vibration counts as on when there is no settings component, and true is the default passed
    // for the stored value.
    const bool vibrationOn = settings == nullptr || settings->GetBool(Haptics::VIBRATION_SETTING, true);
    ShowSwitches(soundMuted, IsGroupMuted(SoundExtension::MUSIC_GROUP), vibrationOn);
    // The current gun's own sensitivity comes first, then the player's stored one when no gun
    // entry exists; 0.5 remains when neither can be read.
    float sensitivity = 0.5f;
    if (const DataPlayer* player = GetDataManager<DataPlayer>()) {
        if (const SniperSensitivity* current = player->CurSniperSensitivity())
            sensitivity = current->PlayerSensitivity();
        else if (PlayerDataCenter* store = GetPlayerData())
            sensitivity = store->GetSniperSensitivity();
    }
    // Showing the value stores nothing.
    if (ui::Slider* slider = m_SensitivitySlider.Get()) slider->SetValueWithoutNotify(sensitivity);
    if (ui::Text* text = m_SensitivityText.Get()) text->SetText(SensitivityText(sensitivity));
}

void UIPauseForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    // The controller belongs to the level, so the form must not keep the pointer past its closing.
    m_LevelControl = nullptr;
}

// The flags run in opposite senses: muted shows the off button, while vibrationOn shows the on
// button. For example (false, true, true) shows sound on, music off and vibration on.
void UIPauseForm::ShowSwitches(bool soundMuted, bool musicMuted, bool vibrationOn)
{
    SetShown(m_SoundOffButton, soundMuted);
    SetShown(m_SoundOnButton, !soundMuted);
    SetShown(m_MusicOffButton, musicMuted);
    SetShown(m_MusicOnButton, !musicMuted);
    SetShown(m_VibrationOffButton, !vibrationOn);
    SetShown(m_VibrationOnButton, vibrationOn);
}

void UIPauseForm::SoundOn()
{
    SetShown(m_SoundOffButton, false);
    SetShown(m_SoundOnButton, true);
    // Both groups change together here and in SoundOff, to match the test in OnOpen that reads
    // them as one switch.
    MuteGroup(SoundExtension::SOUND_GROUP, false);
    MuteGroup(SoundExtension::UI_SOUND_GROUP, false);
}

void UIPauseForm::SoundOff()
{
    SetShown(m_SoundOffButton, true);
    SetShown(m_SoundOnButton, false);
    MuteGroup(SoundExtension::UI_SOUND_GROUP, true);
    MuteGroup(SoundExtension::SOUND_GROUP, true);
}

void UIPauseForm::MusicOn()
{
    SetShown(m_MusicOffButton, false);
    SetShown(m_MusicOnButton, true);
    MuteGroup(SoundExtension::MUSIC_GROUP, false);
}

void UIPauseForm::MusicOff()
{
    SetShown(m_MusicOffButton, true);
    SetShown(m_MusicOnButton, false);
    MuteGroup(SoundExtension::MUSIC_GROUP, true);
}

void UIPauseForm::VibrationOn()
{
    SetShown(m_VibrationOffButton, false);
    SetShown(m_VibrationOnButton, true);
    SetVibration(true);
}

void UIPauseForm::VibrationOff()
{
    SetShown(m_VibrationOffButton, true);
    SetShown(m_VibrationOnButton, false);
    SetVibration(false);
}

void UIPauseForm::SetVibration(bool on)
{
    if (fw::SettingComponent* settings = GameManager::Setting()) {
        settings->SetBool(Haptics::VIBRATION_SETTING, on);
        // Saved at each tap rather than at close, so the choice does not depend on how the form is
        // left.
        settings->Save();
    }
}

// Runs for each move the slider reports. The text follows even when there is no player data to
// store the value in, and the camera is left alone until Resume.
void UIPauseForm::OnSensitivityChanged(float value)
{
    if (DataPlayer* player = GetDataManager<DataPlayer>()) player->SetCurGunSentivity(value);
    if (ui::Text* text = m_SensitivityText.Get()) text->SetText(SensitivityText(value));
}

void UIPauseForm::Resume()
{
    // Copied first, because closing the form runs OnClose, which clears the member that the
    // refresh below needs.
    LevelControl* control = m_LevelControl;
    if (DataLevel* level = GetDataManager<DataLevel>()) level->LevelResume();
    Close();
    if (control != nullptr) {
        if (CameraRig* rig = control->GetCameraRig()) rig->RefreshSensitivity();
    }
}

void UIPauseForm::BackToMenu()
{
    Close();
    // DataLevel comes from the managers and not from the form, so it can still be reached after
    // the close.
    if (DataLevel* level = GetDataManager<DataLevel>()) level->ExitLevel();
}

}  // namespace game
