// The pause form over a level: the pause itself, the switches on the shared settings, the
// sensitivity that reaches the aim only after resume, the two ways out and a refused pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/widgets/Haptics.h"
#include "game/level/CameraRig.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/battle/UIPauseForm.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/BattleHudFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using battle_test::BattleHud;
using game::LevelState;
using game::SoundExtension;
using game::UIFormId;
using game::UIPauseForm;

// Looked up anew on each call and null once the form has closed, so the tests compare it with
// nullptr to see whether the form is up.
UIPauseForm* Form() { return battle_test::OpenForm<UIPauseForm>(UIFormId::UIPauseForm); }
// A missing widget, a closed form and a hidden parent all read as not shown, so a false result
// alone doesn't prove that the widget exists.
bool Shown(const std::string& path)
{
    const ui::Node* node = battle_test::FormWidget(UIFormId::UIPauseForm, path);
    return node != nullptr && node->ActiveInHierarchy();
}
fw::SoundComponent& Sound() { return *game::GameManager::Sound(); }
fw::SettingComponent& Settings() { return *game::GameManager::Setting(); }

class PauseForm : public ::testing::Test {
protected:
    // In Normal, through the HUD's own button.
    void OpenThroughHud()
    {
        // The pause needs a running level: from Gameover the form closes again, as the last test
        // shows. Setting the state here also lets a test call this repeatedly.
        test::ChangeLevelState(hud.Game(), LevelState::Normal);
        const ui::Node* button = hud.Widget("PauseButton");
        ASSERT_NE(button, nullptr);
        const glm::vec3 at = button->Transform().WorldPosition();
        // The tap goes through the UI's event system at the button's position instead of calling
        // its handler, so the button must really be reachable on screen.
        ASSERT_TRUE(hud.Game().App().UIRoot().Events().Tap({at.x, at.y}));
        hud.Step();
        ASSERT_NE(Form(), nullptr);
    }
    bool Tap(const std::string& path) { return battle_test::TapWidget(hud.Game(), UIFormId::UIPauseForm, path); }

    BattleHud hud;
};

TEST_F(PauseForm, TheHudButtonPausesLevelTimersAndEntities)
{
    bool fired = false;
    // Half a second is longer than the single step before the pause, yet well within the 2 s spent
    // paused and the 1 s after resume. A timer that ran on would therefore fire in the paused
    // stretch.
    game::GameManager::Timer()->AddTimer(0.5f, [&fired] { fired = true; });
    hud.Step();
    OpenThroughHud();
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::Pause);
    std::vector<game::TargetableEntity*> targets;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget())
        if (target != nullptr && !target->IsDead()) targets.push_back(target);
    // Without a living target the loops over the entities would pass without checking anything.
    ASSERT_FALSE(targets.empty());
    for (const game::TargetableEntity* target : targets) EXPECT_TRUE(target->IsPaused()) << "the level's men stand";
    const float levelTime = test::Level().CurLevelTime();
    hud.StepSeconds(2.0f);
    EXPECT_FALSE(fired) << "the level's timers stand still";
    // Compared exactly on purpose: even one frame of level time gained during the pause must fail.
    EXPECT_EQ(test::Level().CurLevelTime(), levelTime);

    ASSERT_TRUE(Tap("Panel/ResumeButton"));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::Normal);
    hud.StepSeconds(1.0f);
    EXPECT_TRUE(fired);
    for (const game::TargetableEntity* target : targets) EXPECT_FALSE(target->IsPaused());
}

TEST_F(PauseForm, SwitchesShowAndStoreTheSharedSettings)
{
    // One row gives the state set up before the form opens and what its switches must then show.
    // When vibrationStored is false, the vibration value is not used.
    struct Case {
        const char* name;
        bool soundMuted, uiSoundMuted, musicMuted;
        bool vibrationStored;  // false: never stored
        bool vibration;
        // Shown at open.
        bool soundOnShown, musicOnShown, vibrationOnShown;
    };
    // The sound switch covers two groups and shows off only when both are muted: the second row
    // mutes one and still expects on, the third mutes both and expects off. The first row expects
    // vibration to count as on when nothing is stored.
    const Case cases[] = {
        {"all on, vibration never stored", false, false, false, false, false, true, true, true},
        {"one sound group muted", true, false, false, true, true, true, true, true},
        {"both sound groups muted", true, true, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundExtension::MuteSoundGroup(Sound(), SoundExtension::SOUND_GROUP, c.soundMuted);
        SoundExtension::MuteSoundGroup(Sound(), SoundExtension::UI_SOUND_GROUP, c.uiSoundMuted);
        SoundExtension::MuteSoundGroup(Sound(), SoundExtension::MUSIC_GROUP, c.musicMuted);
        // The rows share one game, and each pass stores a vibration value by its tap. Removing it
        // first keeps the never-stored row valid wherever it stands in the table.
        Settings().RemoveSetting(game::Haptics::VIBRATION_SETTING);
        if (c.vibrationStored) Settings().SetBool(game::Haptics::VIBRATION_SETTING, c.vibration);
        OpenThroughHud();
        EXPECT_EQ(Shown("Panel/Sound/OnButton"), c.soundOnShown);
        EXPECT_EQ(Shown("Panel/Sound/OffButton"), !c.soundOnShown);
        EXPECT_EQ(Shown("Panel/Music/OnButton"), c.musicOnShown);
        EXPECT_EQ(Shown("Panel/Vibration/OnButton"), c.vibrationOnShown);

        // One click on each switch flips it, stored and applied.
        ASSERT_TRUE(Tap(c.soundOnShown ? "Panel/Sound/OnButton" : "Panel/Sound/OffButton"));
        // The state expected after the click. In the second row the switch shows on, so the click
        // must mute both groups, including the one that was still audible.
        const bool muted = c.soundOnShown;
        EXPECT_EQ(SoundExtension::IsSoundGroupMuted(Sound(), SoundExtension::SOUND_GROUP), muted);
        EXPECT_EQ(SoundExtension::IsSoundGroupMuted(Sound(), SoundExtension::UI_SOUND_GROUP), muted);
        // The fallback is the opposite of the expected value, so a key that was never written
        // fails the check: with muted true, a missing key would read false. The music and
        // vibration checks below do the same.
        EXPECT_EQ(Settings().GetBool(SoundExtension::SoundMutedKey(), !muted), muted);
        EXPECT_EQ(Settings().GetBool(SoundExtension::UISoundMutedKey(), !muted), muted);
        EXPECT_EQ(Shown("Panel/Sound/OnButton"), !muted);
        ASSERT_TRUE(Tap(c.musicOnShown ? "Panel/Music/OnButton" : "Panel/Music/OffButton"));
        EXPECT_EQ(SoundExtension::IsSoundGroupMuted(Sound(), SoundExtension::MUSIC_GROUP), c.musicOnShown);
        EXPECT_EQ(Settings().GetBool(SoundExtension::MusicMutedKey(), !c.musicOnShown), c.musicOnShown);
        ASSERT_TRUE(Tap(c.vibrationOnShown ? "Panel/Vibration/OnButton" : "Panel/Vibration/OffButton"));
        EXPECT_EQ(Settings().GetBool(game::Haptics::VIBRATION_SETTING, c.vibrationOnShown), !c.vibrationOnShown);
        EXPECT_EQ(Shown("Panel/Vibration/OnButton"), !c.vibrationOnShown);

        // The form has to be closed before the next row opens it through the HUD again.
        ASSERT_TRUE(Tap("Panel/ResumeButton"));
        hud.Step();
    }
}

TEST_F(PauseForm, SensitivityIsStoredAtOnceAndReachesTheAimAfterResume)
{
    // 0.0625 is exact in binary and lies halfway between 0.062 and 0.063, so it shows the tie
    // rule; rounding halves up would give 0.063. The other values show at most three decimals and
    // no trailing zeros.
    EXPECT_EQ(UIPauseForm::SensitivityText(0.0625f), "0.062") << "halves to even";
    EXPECT_EQ(UIPauseForm::SensitivityText(0.5f), "0.5");
    EXPECT_EQ(UIPauseForm::SensitivityText(0.12345f), "0.123");
    EXPECT_EQ(UIPauseForm::SensitivityText(1.0f), "1");

    game::CameraRig* rig = test::Control(hud.Game()).GetCameraRig();
    ASSERT_NE(rig, nullptr);
    const float aimBefore = rig->Sensitivity()->PlayerSensitivity();
    OpenThroughHud();
    ui::Slider* slider =
        battle_test::FormWidget(UIFormId::UIPauseForm, "Panel/Sensitivity/Slider")->GetComponent<ui::Slider>();
    const std::string shownAtOpen =
        battle_test::FormWidget(UIFormId::UIPauseForm, "Panel/Sensitivity/Value")->GetComponent<ui::Text>()->GetText();
    EXPECT_EQ(shownAtOpen, UIPauseForm::SensitivityText(game::GetPlayerData()->GetSniperSensitivity()));
    slider->SetValue(0.0625f);
    // No frame is stepped after SetValue, so the value must be stored within the slider's change
    // itself.
    EXPECT_FLOAT_EQ(game::GetPlayerData()->GetSniperSensitivity(), 0.0625f) << "stored at once";
    EXPECT_EQ(
        battle_test::FormWidget(UIFormId::UIPauseForm, "Panel/Sensitivity/Value")->GetComponent<ui::Text>()->GetText(),
        "0.062");
    EXPECT_FLOAT_EQ(rig->Sensitivity()->PlayerSensitivity(), aimBefore) << "the aim keeps its value while paused";
    ASSERT_TRUE(Tap("Panel/ResumeButton"));
    EXPECT_FLOAT_EQ(rig->Sensitivity()->PlayerSensitivity(), 0.0625f);
}

TEST_F(PauseForm, BackToMenuSavesAndLeavesWithoutAResume)
{
    OpenThroughHud();
    // Created after the form is open, so that only saves from here on are counted.
    test::SaveCounter saves(hud.Game());
    // Empties the log so that the check for a LevelResume error at the end sees only what leaving
    // the level wrote.
    hud.Game().Log().Reset();
    ASSERT_TRUE(Tap("Panel/MenuButton"));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(hud.Game(), 600));
    EXPECT_GE(saves.Count(), 1);
    EXPECT_FALSE(hud.Game().Log().Contains(fw::LogLevel::Error, "LevelResume"));
}

TEST_F(PauseForm, ARefusedPauseClosesTheFormAtOnce)
{
    test::ChangeLevelState(hud.Game(), LevelState::Gameover);
    // Called directly because OpenThroughHud would first put the level back to Normal and then
    // insist on an open form.
    hud.Form()->OpenPauseForm();
    hud.Step(2);
    EXPECT_EQ(Form(), nullptr);
    // The refused attempt must also leave the level's state as it was, neither paused nor resumed
    // to Normal.
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::Gameover);
}

}  // namespace
