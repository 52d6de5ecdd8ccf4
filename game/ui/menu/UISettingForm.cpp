/*
 * Builds the settings panel and carries each change straight to where it is kept. OnBuild makes
 * the widgets, OnInit binds them once, and OnOpen fills them from the stored values. A switch tap
 * goes through one of the setters, which redraws its button pair first and then writes the
 * setting; for sound and music it also mutes the groups. The slider reports to OnSliderChanged,
 * which hands the value to the player data and rewrites the label. The form holds only widget
 * references, so there is nothing to apply on closing.
 */
#include "game/ui/menu/UISettingForm.h"

#include <cfenv>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/SniperSensitivity.h"
#include "game/data/tables/UISoundId.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/Haptics.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/ui/menu/MenuLayout.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/SensitivityRange.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = MenuLayout;

constexpr glm::vec2 kPanelSize{860.0f, 1000.0f};
constexpr glm::vec2 kSwitchSize{220.0f, 110.0f};
constexpr float kSwitchX = 220.0f;
constexpr float kLabelX = -170.0f;
constexpr float kCaptionShift = 45.0f;

// One row: its caption, then the off and the on button in one place.
void AddSwitchRow(ui::Node& panel, const char* row, float y, const std::string& caption, const char* off,
                  const char* on, ui::WeakRef<ui::Button>& offButton, ui::WeakRef<ui::Button>& onButton)
{
    // The row is 80 narrower than the panel: 860 - 80 = 780.
    ui::Node& node = L::Add(panel, row, {kPanelSize.x - 80.0f, 130.0f}, {0.0f, y});
    L::AddText(node, "Caption", caption, {400.0f, 110.0f}, {kLabelX, 0.0f}, 48);
    // Both buttons get the same size and position, so a pair looks like one switch that flips.
    // That works only once ShowPair has hidden one of them, which OnOpen does through
    // ShowSwitches.
    offButton = &L::AddButton(node, off, sn::ToggleOff, kSwitchSize, {kSwitchX, 0.0f}, "OFF", 34);
    onButton = &L::AddButton(node, on, sn::ToggleOn, kSwitchSize, {kSwitchX, 0.0f}, "ON", 34);
    // The captions stand clear of the knob: left of it when on, right of it when off.
    offButton->GetNode().FindChild("Label")->Transform().SetAnchoredPosition({kCaptionShift, 0.0f});
    onButton->GetNode().FindChild("Label")->Transform().SetAnchoredPosition({-kCaptionShift, 0.0f});
}

// The two buttons get opposite states from one flag, which keeps exactly one of them showing. An
// empty reference is passed on as a null node and not dereferenced here.
void ShowPair(const ui::WeakRef<ui::Button>& offButton, const ui::WeakRef<ui::Button>& onButton, bool on)
{
    NodeVisibility::SetActive(offButton ? &offButton->GetNode() : nullptr, !on);
    NodeVisibility::SetActive(onButton ? &onButton->GetNode() : nullptr, on);
}

}  // namespace

std::string UISettingForm::SensitivityText(float value)
{
    // nearbyint follows the thread's current rounding mode, so halves go to even only under
    // FE_TONEAREST. The mode is switched just for this call and put back, since other code on the
    // thread shares it. For example 0.0625 gives 62.5, which rounds to 62 and shows as 0.062,
    // while 0.1875 gives 187.5, which rounds to 188 and shows as 0.188.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0;
    if (mode != FE_TONEAREST) std::fesetround(mode);
    return GameUtility::DefaultText(static_cast<float>(rounded));
}

void UISettingForm::OnBuild(ui::Node& root)
{
    ui::Image& shade = L::Stretch(root, "Shade").AddComponent<ui::Image>();
    shade.SetSpriteName(std::string(sn::White));
    shade.SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    ui::Image& panel = L::AddImage(root, "Panel", sn::PanelPopup, kPanelSize);
    panel.SetType(ui::Image::Type::Sliced);
    ui::Node& p = panel.GetNode();
    L::AddText(p, "Title", "Settings", {600.0f, 110.0f}, {0.0f, 400.0f}, 64);
    btn_Close = &L::AddButton(p, "btn_Close", sn::ButtonClose, {110.0f, 110.0f}, {370.0f, 440.0f});

    AddSwitchRow(p, "SoundRow", 220.0f, "Sound", "btn_SoundOff", "btn_SoundOn", btn_SoundOff, btn_SoundOn);
    AddSwitchRow(p, "MusicRow", 60.0f, "Music", "btn_MusicOff", "btn_MusicOn", btn_MusicOff, btn_MusicOn);
    AddSwitchRow(p, "VibrationRow", -100.0f, "Vibration", "btn_VibrationOff", "btn_VibrationOn", btn_VibrationOff,
                 btn_VibrationOn);

    ui::Node& row = L::Add(p, "SensitivityRow", {kPanelSize.x - 80.0f, 220.0f}, {0.0f, -310.0f});
    L::AddText(row, "Caption", "Aim sensitivity", {500.0f, 80.0f}, {-120.0f, 60.0f}, 44);
    txt_Sensitivity = &L::AddText(row, "txt_Sensitivity", "", {200.0f, 80.0f}, {270.0f, 60.0f}, 44);
    ui::Image& track = L::AddImage(row, "slider_Sensitivity", sn::SliderTrack, {680.0f, 40.0f}, {0.0f, -40.0f});
    track.SetType(ui::Image::Type::Sliced);
    ui::Node& fillArea = L::Stretch(track.GetNode(), "Fill Area");
    ui::Image& fill = L::Stretch(fillArea, "Fill").AddComponent<ui::Image>();
    fill.SetSpriteName(std::string(sn::ProgressFill));
    fill.SetType(ui::Image::Type::Sliced);
    // The fill lies over the track; as it takes no pointer hits, a press on the filled part still
    // reaches the slider.
    fill.SetRaycastTarget(false);
    ui::Node& handleArea = L::Stretch(track.GetNode(), "Handle Slide Area");
    ui::Image& handle = L::AddImage(handleArea, "Handle", sn::SliderKnob, {80.0f, 80.0f});
    auto& slider = track.GetNode().AddComponent<ui::Slider>();
    slider.SetFillRect(&fill.GetNode());
    slider.SetHandleRect(&handle.GetNode());
    // The range is set while building, so the value OnOpen puts in later is already measured
    // against the final limits.
    slider.SetMinValue(SensitivityRange::MIN);
    slider.SetMaxValue(SensitivityRange::MAX);
    slider_Sensitivity = &slider;
}

void UISettingForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // A missing button is skipped and leaves the others working. The action is moved into the
    // listener, so each call passes its own lambda.
    const auto bind = [](const ui::WeakRef<ui::Button>& button, UIExtension::Action action) {
        if (ui::Button* b = button.Get()) UIExtension::AddClickListener(*b, std::move(action), UISoundId::ui_button);
    };
    bind(btn_Close, [this] { Close(); });
    // The visible button tells the present state, so its tap asks for the opposite: the off button
    // shows while sound is muted and therefore unmutes. The vibration pair looks reversed only
    // because its setter takes "on" where the other two take "muted".
    bind(btn_SoundOff, [this] { SetSoundMuted(false); });
    bind(btn_SoundOn, [this] { SetSoundMuted(true); });
    bind(btn_MusicOff, [this] { SetMusicMuted(false); });
    bind(btn_MusicOn, [this] { SetMusicMuted(true); });
    bind(btn_VibrationOff, [this] { SetVibrationOn(true); });
    bind(btn_VibrationOn, [this] { SetVibrationOn(false); });
    if (ui::Slider* slider = slider_Sensitivity.Get())
        slider->OnValueChanged().AddListener([this](float value) { OnSliderChanged(value); });
}

void UISettingForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    const fw::SoundComponent* sound = GameManager::Sound();
    const fw::SettingComponent* setting = GameManager::Setting();
    // Without a sound component both flags stay false, and the sound and music switches show as
    // on.
    bool soundMuted = false;
    bool musicMuted = false;
    if (sound != nullptr) {
        // With game sounds muted but interface sounds audible, for example, the switch shows on,
        // and the next tap mutes both groups, bringing them back in step.
        soundMuted = SoundExtension::IsSoundGroupMuted(*sound, SoundExtension::SOUND_GROUP) &&
                     SoundExtension::IsSoundGroupMuted(*sound, SoundExtension::UI_SOUND_GROUP);
        musicMuted = SoundExtension::IsSoundGroupMuted(*sound, SoundExtension::MUSIC_GROUP);
    }
    // Vibration counts as on when there is no settings store, and also when the store has no value
    // yet.
    const bool vibrationOn = setting == nullptr || setting->GetBool(Haptics::VIBRATION_SETTING, true);
    ShowSwitches(soundMuted, musicMuted, vibrationOn);

    // The gun row holds the sensitivity pair; without one the stored value is shown.
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const SniperSensitivity* current = player != nullptr ? player->CurSniperSensitivity() : nullptr;
    // Used only when neither a gun row nor the progress store is there; it keeps the slider inside
    // its range.
    float value = SensitivityRange::MIN;
    if (current != nullptr) {
        value = current->PlayerSensitivity();
    } else if (PlayerDataCenter* store = GetPlayerData()) {
        value = store->GetSniperSensitivity();
    }
    if (ui::Text* label = txt_Sensitivity.Get()) label->SetText(SensitivityText(value));
    // Set without notice because a notice would run OnSliderChanged and write the value just read
    // back to the player data. That is also why the label is filled separately above.
    if (ui::Slider* slider = slider_Sensitivity.Get()) slider->SetValueWithoutNotify(value);
}

void UISettingForm::OnClose(bool isShutdown, const std::any& userData) { UGuiForm::OnClose(isShutdown, userData); }

// Takes the sound and music flags as "muted" and inverts them, since ShowPair expects "on";
// vibration is passed as it is.
void UISettingForm::ShowSwitches(bool soundMuted, bool musicMuted, bool vibrationOn)
{
    ShowPair(btn_SoundOff, btn_SoundOn, !soundMuted);
    ShowPair(btn_MusicOff, btn_MusicOn, !musicMuted);
    ShowPair(btn_VibrationOff, btn_VibrationOn, vibrationOn);
}

void UISettingForm::SetSoundMuted(bool muted)
{
    // The pair is redrawn before the checks, so the tap is visible even when a component is
    // absent. In that case nothing is stored or muted, and the next open shows the real state
    // again.
    ShowPair(btn_SoundOff, btn_SoundOn, !muted);
    fw::SettingComponent* setting = GameManager::Setting();
    fw::SoundComponent* sound = GameManager::Sound();
    if (setting == nullptr || sound == nullptr) return;
    // The interface sounds go first, so muting is silent.
    for (const char* group : {SoundExtension::UI_SOUND_GROUP, SoundExtension::SOUND_GROUP}) {
        const std::string key = SoundExtension::MuteKey(group);
        setting->SetBool(key, muted);
        // The group gets the value read back from the store, with the requested one as fallback,
        // so what is heard agrees with what the next start would read.
        SoundExtension::MuteSoundGroup(*sound, group, setting->GetBool(key, muted));
    }
}

// Works like SetSoundMuted but for the single music group, whose key has its own function. OnOpen
// reads the mute state from the group itself, so the store and the group must be changed together.
void UISettingForm::SetMusicMuted(bool muted)
{
    ShowPair(btn_MusicOff, btn_MusicOn, !muted);
    fw::SettingComponent* setting = GameManager::Setting();
    fw::SoundComponent* sound = GameManager::Sound();
    if (setting == nullptr || sound == nullptr) return;
    const std::string key = SoundExtension::MusicMutedKey();
    setting->SetBool(key, muted);
    SoundExtension::MuteSoundGroup(*sound, SoundExtension::MUSIC_GROUP, setting->GetBool(key, muted));
}

void UISettingForm::SetVibrationOn(bool on)
{
    ShowPair(btn_VibrationOff, btn_VibrationOn, on);
    // Written only: the store's next save keeps it.
    if (fw::SettingComponent* setting = GameManager::Setting()) setting->SetBool(Haptics::VIBRATION_SETTING, on);
}

// Runs for each change while the knob is dragged. The player data gets the unrounded value; only
// the label is cut to three decimals. Without player data the label still follows the knob.
void UISettingForm::OnSliderChanged(float value)
{
    if (DataPlayer* player = GetDataManager<DataPlayer>()) player->SetCurGunSentivity(value);
    if (ui::Text* label = txt_Sensitivity.Get()) label->SetText(SensitivityText(value));
}

}  // namespace game
