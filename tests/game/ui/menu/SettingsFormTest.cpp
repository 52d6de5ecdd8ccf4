// The settings form on the stored switches and the player's aim sensitivity.
#include <gtest/gtest.h>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/SniperSensitivity.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/widgets/Haptics.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/ui/menu/SensitivityRange.h"
#include "game/ui/menu/UISettingForm.h"
#include "game/data/tables/SoundId.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menu/MenuFixture.h"

namespace {

using game::SoundExtension;
using game::UIFormId;
using game::UISettingForm;

// False for a missing node as well as for a hidden one, and a node under an inactive parent counts
// as hidden. A check that something is not shown therefore depends on the path being right.
bool Shown(const UISettingForm& form, const char* path)
{
    const ui::Node* node = menu_test::MenuGame::Find(form, path);
    return node != nullptr && node->ActiveInHierarchy();
}

bool Muted(const char* group) { return SoundExtension::IsSoundGroupMuted(*game::GameManager::Sound(), group); }

// Voices started since voice `from` that can be heard.
int Audible(const menu_test::MenuGame& menu, std::size_t from)
{
    // Callers pass a VoiceCount taken earlier as the start index, so voices from before that
    // moment are not counted.
    const auto& voices = menu.Audio().Voices();
    int n = 0;
    // A muted or zero-volume voice adds nothing, so the result may be 0 even when voices were
    // started.
    for (std::size_t i = from; i < voices.size(); ++i) n += voices[i].Mute || voices[i].Volume <= 0.0f ? 0 : 1;
    return n;
}

// A medium vibration as on a device (a run from the project's own assets never vibrates).
void VibrateMedium()
{
    fw::BaseComponent& base = *game::GameManager::Base();
    // The mode is remembered and put back right after the call, so the rest of the test goes on
    // loading its assets the way it did.
    const bool editor = base.EditorResourceMode();
    base.SetEditorResourceMode(false);
    game::Haptics::Medium();
    base.SetEditorResourceMode(editor);
}

// Vibrations the simulated phone was asked for so far.
int VibrationCalls(menu_test::MenuGame& menu)
{
    int n = 0;
    // rfind with position 0 is a starts-with test, so every call whose name begins with "vibrate"
    // counts. The log covers the whole run; callers compare two readings and do not read the total
    // alone.
    for (const android::CallRecord& call : menu.Game().Android().Log().Calls())
        n += call.Name.rfind("vibrate", 0) == 0 ? 1 : 0;
    return n;
}

TEST(SettingsForm, ANewInstallShowsEverythingOnAndTheDefaultSensitivity)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    UISettingForm* form = menu.Open<UISettingForm>(UIFormId::UISettingForm);
    ASSERT_NE(form, nullptr);
    for (const char* on :
         {"Panel/SoundRow/btn_SoundOn", "Panel/MusicRow/btn_MusicOn", "Panel/VibrationRow/btn_VibrationOn"})
        EXPECT_TRUE(Shown(*form, on)) << on;
    // The on and off buttons are separate nodes, so seeing one does not prove the other is hidden;
    // both halves of each pair are checked.
    for (const char* off :
         {"Panel/SoundRow/btn_SoundOff", "Panel/MusicRow/btn_MusicOff", "Panel/VibrationRow/btn_VibrationOff"})
        EXPECT_FALSE(Shown(*form, off)) << off;
    EXPECT_EQ(form->SensitivityLabel()->GetText(), "0.5");
    EXPECT_FLOAT_EQ(form->SensitivitySlider()->Value(), 0.5f);
    // The default has to lie within the slider's range, or the slider could not stand on it.
    EXPECT_LE(form->SensitivitySlider()->MinValue(), 0.5f);
    EXPECT_GE(form->SensitivitySlider()->MaxValue(), 0.5f);
}

TEST(SettingsForm, TheSoundPairCoversBothGroupsAndEverySwitchSurvivesARestart)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // One effect group muted alone: the pair still reads on, and pressing it mutes both.
    SoundExtension::MuteSoundGroup(*game::GameManager::Sound(), SoundExtension::SOUND_GROUP, true);
    // Opened after the group is muted, so the form has to work out its sound pair from two groups
    // that disagree.
    UISettingForm* form = menu.Open<UISettingForm>(UIFormId::UISettingForm);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(*form, "Panel/SoundRow/btn_SoundOn"));
    // Emptied so that the comparison below sees the sounds of this one tap.
    menu.Sounds().clear();
    ASSERT_TRUE(menu.Tap(*form, "Panel/SoundRow/btn_SoundOn"));
    // The tap that switches sound off still asks for its own click, exactly once.
    EXPECT_EQ(menu.Sounds(), std::vector<game::UISoundId>{game::UISoundId::ui_button});
    // This group was muted before the tap and has to stay so: the pair sets both groups to one
    // state and does not flip each of them.
    EXPECT_TRUE(Muted(SoundExtension::SOUND_GROUP));
    EXPECT_TRUE(Muted(SoundExtension::UI_SOUND_GROUP));
    EXPECT_TRUE(Shown(*form, "Panel/SoundRow/btn_SoundOff"));
    ASSERT_TRUE(menu.Tap(*form, "Panel/MusicRow/btn_MusicOn"));
    EXPECT_TRUE(Muted(SoundExtension::MUSIC_GROUP));
    ASSERT_TRUE(menu.Tap(*form, "Panel/VibrationRow/btn_VibrationOn"));
    EXPECT_FALSE(game::Haptics::IsVibrationOn());

    // From here the switches can only come from what was stored. The form pointer belongs to the
    // earlier run and is not used again until the form is reopened.
    menu.Restart();
    ASSERT_TRUE(menu.InMenu());
    EXPECT_TRUE(Muted(SoundExtension::SOUND_GROUP)) << "the launch reads the stored switches";
    EXPECT_TRUE(Muted(SoundExtension::UI_SOUND_GROUP));
    EXPECT_TRUE(Muted(SoundExtension::MUSIC_GROUP));
    EXPECT_FALSE(game::Haptics::IsVibrationOn());
    // And the switches act: a muted group sounds nothing, and no vibration reaches the phone.
    const std::size_t voices = menu.VoiceCount();
    // Both baselines are taken after the restart, so sounds and vibrations of the launch do not
    // count against the switches.
    const int vibrations = VibrationCalls(menu);
    SoundExtension::PlayUISound(*game::GameManager::Sound(), game::UISoundId::ui_button);
    SoundExtension::PlaySound(*game::GameManager::Sound(), game::SoundId::enemy_Shoot);
    VibrateMedium();
    // The phone has to be idle before its log is read, or a vibration still on its way would be
    // missed and the check would pass wrongly.
    menu.Game().Android().WaitIdle();
    menu.Game().Step(2);
    EXPECT_EQ(Audible(menu, voices), 0) << "muted groups play no voice";
    EXPECT_EQ(VibrationCalls(menu), vibrations);
    form = menu.Open<UISettingForm>(UIFormId::UISettingForm);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(Shown(*form, "Panel/SoundRow/btn_SoundOff"));
    EXPECT_TRUE(Shown(*form, "Panel/MusicRow/btn_MusicOff"));
    EXPECT_TRUE(Shown(*form, "Panel/VibrationRow/btn_VibrationOff"));

    // And back on.
    ASSERT_TRUE(menu.Tap(*form, "Panel/SoundRow/btn_SoundOff"));
    ASSERT_TRUE(menu.Tap(*form, "Panel/MusicRow/btn_MusicOff"));
    ASSERT_TRUE(menu.Tap(*form, "Panel/VibrationRow/btn_VibrationOff"));
    // One press brings back both groups, just as one press muted them.
    EXPECT_FALSE(Muted(SoundExtension::SOUND_GROUP));
    EXPECT_FALSE(Muted(SoundExtension::UI_SOUND_GROUP));
    EXPECT_FALSE(Muted(SoundExtension::MUSIC_GROUP));
    EXPECT_TRUE(game::Haptics::IsVibrationOn());
    // New baselines, because the voice list and the call log go on from the muted part of the
    // test.
    const std::size_t again = menu.VoiceCount();
    const int before = VibrationCalls(menu);
    SoundExtension::PlayUISound(*game::GameManager::Sound(), game::UISoundId::ui_button);
    VibrateMedium();
    menu.Game().Android().WaitIdle();
    menu.Game().Step(2);
    // The counterpart of the zero checks above: the same calls do produce a voice and a vibration
    // once the switches are on, so silence there came from the switches.
    EXPECT_GT(Audible(menu, again), 0);
    EXPECT_GT(VibrationCalls(menu), before);
}

TEST(SettingsForm, TheSliderStoresItsFullValueAndShowsThreeDecimals)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // The order matters: the stored number is written first, then the player model takes it up,
    // and only then does the form open and read it.
    game::GetPlayerData()->SetSniperSensitivity(0.7f);
    game::GetDataManager<game::DataPlayer>()->SetSniperSensitivity();
    UISettingForm* form = menu.Open<UISettingForm>(UIFormId::UISettingForm);
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->SensitivitySlider()->Value(), 0.7f);
    EXPECT_EQ(form->SensitivityLabel()->GetText(), "0.7");

    // Only the label is shortened, to 0.123; the store and the player's current pair must both
    // keep 0.12345, or each visit to the form would lose precision.
    form->SensitivitySlider()->SetValue(0.12345f);
    EXPECT_EQ(form->SensitivityLabel()->GetText(), "0.123");
    EXPECT_FLOAT_EQ(game::GetPlayerData()->GetSniperSensitivity(), 0.12345f);
    const game::SniperSensitivity* current = game::GetDataManager<game::DataPlayer>()->CurSniperSensitivity();
    ASSERT_NE(current, nullptr);
    EXPECT_FLOAT_EQ(current->PlayerSensitivity(), 0.12345f) << "what the next level's camera rig reads";

    // Trailing zeros are dropped, so 0.500 reads 0.5 and 1.000 reads 1. The two middle values are
    // exact in binary and lie halfway between two thousandths; such ties go to the even digit, so
    // 0.0625 gives 0.062 and 0.1875 gives 0.188.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.5f, "0.5"}, {0.0625f, "0.062"}, {0.1875f, "0.188"}, {1.0f, "1"}};
    for (const auto& c : cases) EXPECT_EQ(UISettingForm::SensitivityText(c.value), c.text) << c.value;
}

TEST(SettingsForm, WithoutAGunRowTheStoredSensitivityIsShown)
{
    menu_test::MenuGame menu;
    ASSERT_TRUE(menu.InMenu());
    // An equipped gun the gun table lacks leaves the player with no sensitivity pair.
    game::PlayerDataCenter& store = *game::GetPlayerData();
    // Both stored values are set before the player model is refreshed, since the refresh is what
    // looks for the equipped gun.
    store.SetSniperSensitivity(0.7f);
    store.SetEquippedGun(9999);
    game::GetDataManager<game::DataPlayer>()->SetSniperSensitivity();
    // Makes sure the case is really reached; with a pair present, the form would take its ordinary
    // path and the test would prove nothing.
    ASSERT_EQ(game::GetDataManager<game::DataPlayer>()->CurSniperSensitivity(), nullptr);

    UISettingForm* form = menu.Open<UISettingForm>(UIFormId::UISettingForm);
    ASSERT_NE(form, nullptr);
    // With no pair to read, the form must neither fail nor fall back to the 0.5 of a new install,
    // which is why the stored value differs from that default.
    EXPECT_FLOAT_EQ(form->SensitivitySlider()->Value(), 0.7f);
    EXPECT_EQ(form->SensitivityLabel()->GetText(), "0.7");
}

}  // namespace
