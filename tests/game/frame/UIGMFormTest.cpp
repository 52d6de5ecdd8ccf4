#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/progress/LevelData.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/UIFormId.h"
#include "game/data/tables/UISoundId.h"
#include "game/events/AirdropTimeoutEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataTableComponent.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/menu/UIGMForm.h"
#include "game/core/GameUtility.h"
#include "game/level/CameraRig.h"
#include "game/models/DataGM.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPop.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using game::GameManager;
using game::UIExtension;
using game::UIFormId;
using game::UIGMForm;
using game::UISoundId;

// The whole game in the menu, started with or without the debug switch.
class GMGame {
public:
    explicit GMGame(bool debug = true) : m_Game(Options(debug))
    {
        ToMenu();
        m_PreviousSound = UIExtension::SetUISoundPlayer([this](UISoundId id) { m_Sounds.push_back(id); });
    }
    ~GMGame() { UIExtension::SetUISoundPlayer(std::move(m_PreviousSound)); }

    test::TestGame& Game() { return m_Game; }
    // Quits and starts again on the same saved data, into the menu.
    void Restart()
    {
        m_Game.Restart();
        ToMenu();
    }
    bool InMenu() const { return m_InMenu; }
    std::vector<UISoundId>& Sounds() { return m_Sounds; }

    // Opens the form as the debug buttons do and lets its fade run out.
    UIGMForm* Open()
    {
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGMForm);
        m_Game.Step(30);
        return Form();
    }
    UIGMForm* Form() const
    {
        return dynamic_cast<UIGMForm*>(UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIGMForm));
    }
    bool IsOpen() const { return Form() != nullptr; }

    bool Tap(glm::vec2 point)
    {
        const bool hit = m_Game.App().UIRoot().Events().Tap(point);
        m_Game.Step();
        return hit;
    }
    bool Tap(const ui::Node& node)
    {
        const glm::vec3 at = node.Transform().WorldPosition();
        return Tap(glm::vec2(at.x, at.y));
    }
    // Taps a control of the open form by its path below the form's root.
    bool Tap(const char* path)
    {
        const UIGMForm* form = Form();
        const ui::Node* node = form != nullptr ? form->CachedTransform().Find(path) : nullptr;
        return node != nullptr && Tap(*node);
    }
    // Taps a field, clears it, types the text as the keyboard would and presses the field's button.
    bool Enter(ui::InputField* field, const std::string& text, const char* buttonPath)
    {
        if (field == nullptr || !Tap(field->GetNode())) return false;
        ui::UIRoot& root = m_Game.App().UIRoot();
        root.SendEditKey(ui::EditKey::End);
        while (!field->GetText().empty()) {
            if (!root.SendEditKey(ui::EditKey::Backspace)) return false;
        }
        if (!text.empty() && !root.SendTextInput(text)) return false;
        return Tap(buttonPath);
    }

    void StartLevel()
    {
        Menu().MainUI().StartBattle("test");
        m_InLevel = test::StepUntilProcedure<game::ProcedureLevel>(m_Game, 600);
        m_Game.Step();
        UncoverScreen();
    }
    bool InLevel() const { return m_InLevel; }
    game::ProcedureMenu& Menu()
    {
        return *m_Game.App().Framework().Get<fw::ProcedureComponent>()->GetProcedure<game::ProcedureMenu>();
    }
    game::CameraRig* LevelRig()
    {
        auto* level = dynamic_cast<game::ProcedureLevel*>(test::CurrentProcedure(m_Game));
        return level != nullptr ? level->LevelCameraControl() : nullptr;
    }

private:
    void ToMenu()
    {
        test::ReadAssetsInUpdate(m_Game);
        m_InMenu = test::StepUntilProcedure<game::ProcedureMenu>(m_Game, 600);
        m_Game.Step();
        UncoverScreen();
    }

    // The splash and the loading layer cover the screen until the main menu and the level's
    // player take them away; neither is part of these tests.
    void UncoverScreen()
    {
        if (game::SplashComponent* splash = GameManager::Splash()) {
            splash->DestroySplash();
            splash->HideLoadingLayer();
        }
        m_Game.Step();
    }

    static game::LaunchOptions Options(bool debug)
    {
        game::LaunchOptions options;
        options.Debug = debug;
        return options;
    }

    test::TestGame m_Game;
    bool m_InMenu = false;
    bool m_InLevel = false;
    std::vector<UISoundId> m_Sounds;
    UIExtension::UISoundPlayer m_PreviousSound;
};

game::PlayerDataCenter& Store() { return *game::GetPlayerData(); }

// Equips the first gun of the gun table and builds its sensitivity; answers the row's
// sensitivity.
float EquipFirstGun()
{
    const auto rows = GameManager::DataTable()->GetDataTable<game::DRGun>()->GetAllDataRows();
    Store().SetEquippedGun(rows.front()->Id());
    game::GetDataManager<game::DataPlayer>()->SetSniperSensitivity();
    return rows.front()->Sentivity();
}
game::DataGM& GM() { return *game::GetDataManager<game::DataGM>(); }

// Counts the deliveries of one event for as long as it lives.
template <class Args>
class EventCounter {
public:
    EventCounter() : m_Id(GameManager::Event()->Subscribe<Args>([this](const void*, const Args&) { ++m_Count; })) {}
    ~EventCounter() { GameManager::Event()->Unsubscribe(m_Id); }
    int Count() const { return m_Count; }

private:
    int m_Count = 0;
    fw::SubscriptionId m_Id;
};

// The menu's and the HUD's debug button: there and working only with the switch on.
TEST(UIGMForm, TheDebugButtonShowsAndOpensTheFormOnlyWithTheSwitchOn)
{
    for (const bool debug : {false, true}) {
        GMGame gm(debug);
        ASSERT_TRUE(gm.InMenu());
        ASSERT_EQ(GameManager::Base()->IsOpenGM(), debug);
        ui::Node& node = gm.Game().App().UIRoot().RootNode().AddChild("DebugButton");
        node.Transform().SetSizeDelta({200.0f, 100.0f});
        node.AddComponent<ui::Image>();
        UIGMForm::BindOpenButton(node.AddComponent<ui::Button>());
        EXPECT_EQ(node.ActiveSelf(), debug);

        node.SetActive(true);  // even a button shown by hand opens nothing without the switch
        EXPECT_TRUE(gm.Tap(node));
        EXPECT_EQ(gm.IsOpen(), debug) << "debug " << debug;
        EXPECT_EQ(gm.Sounds(), std::vector{UISoundId::ui_button});
    }
}

// What a tester sets is what the game then uses: the next battle starts on the level typed in.
TEST(UIGMForm, LevelGunHeroAndCoinsTakeEffect)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    Store().SetCoin(250.0f);
    gm.Game().Step();  // the balance's own change is told before the form is used
    EventCounter<game::CoinChangedEventArgs> coinChanges;

    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(gm.Enter(form->CoinField(), "1000", "Panel/CoinButton"));
    EXPECT_FLOAT_EQ(Store().GetCoin(), 1250.0f);
    EXPECT_FALSE(gm.IsOpen());
    gm.Game().Step();
    EXPECT_EQ(coinChanges.Count(), 1) << "the coin displays refresh";

    ASSERT_EQ(gm.Open(), form) << "the one instance comes back";
    EXPECT_TRUE(gm.Enter(form->CoinField(), "-100", "Panel/CoinButton"));
    EXPECT_FLOAT_EQ(Store().GetCoin(), 1150.0f);

    gm.Open();
    EXPECT_TRUE(gm.Enter(form->GunField(), "2", "Panel/GunButton"));
    EXPECT_EQ(Store().GetEquippedGun(), 2);
    gm.Open();
    EXPECT_TRUE(gm.Enter(form->HeroField(), " 3 ", "Panel/HeroButton"));
    EXPECT_EQ(Store().GetEquippedHero(), 3);
    gm.Open();
    EXPECT_TRUE(gm.Enter(form->LevelField(), "3", "Panel/LevelButton"));
    EXPECT_EQ(Store().GetCurLevel(), 3);
    EXPECT_FALSE(gm.IsOpen());
    EXPECT_EQ(gm.Sounds(), std::vector<UISoundId>(5, UISoundId::ui_button));

    gm.StartLevel();
    ASSERT_TRUE(gm.InLevel());
    const auto* level = game::GetDataManager<game::DataLevel>();
    EXPECT_EQ(level->CurrentLevelIndex(), 3);
    ASSERT_NE(level->CurrentLevel(), nullptr);
    EXPECT_EQ(level->CurrentLevel()->Level()->GetDRLevel().Id(), 3);
}

// A field that holds no number of its kind applies nothing and the form stays open.
TEST(UIGMForm, AFieldWithoutANumberAppliesNothingAndLeavesTheFormOpen)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    Store().SetCoin(40.0f);
    // What a tester can type that is still no number (the fields take only what a number holds:
    // "three" leaves nothing, a lone sign or point stays).
    struct Case {
        ui::InputField* field;
        const char* button;
        const char* text;
    };
    const Case cases[] = {
        {form->LevelField(), "Panel/LevelButton", ""},
        {form->LevelField(), "Panel/LevelButton", "three"},
        {form->LevelField(), "Panel/LevelButton", "99999999999"},
        {form->GunField(), "Panel/GunButton", "-"},
        {form->HeroField(), "Panel/HeroButton", " "},
        {form->CoinField(), "Panel/CoinButton", "lots"},
        {form->CoinField(), "Panel/CoinButton", "-."},
        {form->SensitivityField(), "Panel/SensitivityButton", "."},
        {form->DragField(), "Panel/DragButton", ""},
    };
    for (const Case& c : cases) {
        gm.Game().Log().Reset();
        EXPECT_TRUE(gm.Enter(c.field, c.text, c.button)) << c.button;
        EXPECT_TRUE(gm.IsOpen()) << c.button << " '" << c.text << "'";
        EXPECT_TRUE(gm.Game().Log().Contains(fw::LogLevel::Warning, "UIGMForm")) << c.text;
    }
    EXPECT_EQ(Store().GetCurLevel(), 1);
    EXPECT_EQ(Store().GetEquippedGun(), 1);
    EXPECT_EQ(Store().GetEquippedHero(), 1);
    EXPECT_FLOAT_EQ(Store().GetCoin(), 40.0f);
    EXPECT_EQ(GM().GunSensitivity(), -1.0f);
    EXPECT_EQ(GM().GunDragLerp(), 0.0f);
}

// The command list: the chosen entry is run by the (silent) command button; the choice outlives
// the form's closing.
TEST(UIGMForm, TheCommandButtonRunsTheChosenCommand)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    for (std::size_t i = 0; i < UIGMForm::COMMAND_LABELS.size(); ++i) {
        const std::string path = "Panel/CommandList/Entry" + std::to_string(i) + "/Label";
        EXPECT_EQ(form->CachedTransform().Find(path)->GetComponent<ui::Text>()->GetText(), UIGMForm::COMMAND_LABELS[i]);
    }
    EXPECT_EQ(form->SelectedCommand(), 0);

    auto* airdrop = game::GetDataManager<game::DataUIAirdrop>();
    EventCounter<game::AirdropTimeoutEventArgs> airdrops;
    EXPECT_TRUE(gm.Tap("Panel/CommandList/Entry1"));
    EXPECT_EQ(form->SelectedCommand(), 1);
    EXPECT_EQ(form->CommandCaption()->GetText(), UIGMForm::COMMAND_LABELS[1]);
    EXPECT_TRUE(gm.IsOpen());
    EXPECT_TRUE(gm.Tap("Panel/CommandButton"));
    EXPECT_FALSE(gm.IsOpen());
    EXPECT_TRUE(airdrop->IsShowAirDrop());
    gm.Game().Step();
    EXPECT_EQ(airdrops.Count(), 1);
    EXPECT_TRUE(gm.Sounds().empty()) << "the list and the command button play no sound";

    gm.Open();
    EXPECT_EQ(form->SelectedCommand(), 1) << "kept across the closing";
    EXPECT_EQ(form->CommandCaption()->GetText(), UIGMForm::COMMAND_LABELS[1]);

    // The online box: pending, and its pop-up asked for at once.
    auto* boxes = game::GetDataManager<game::DataUIOnlineBox>();
    auto* pops = game::GetDataManager<game::DataUIPop>();
    gm.Game().Log().Reset();
    EXPECT_TRUE(gm.Tap("Panel/CommandList/Entry0"));
    EXPECT_TRUE(gm.Tap("Panel/CommandButton"));
    EXPECT_EQ(boxes->TempOnlineBoxType(), 1);
    EXPECT_TRUE(pops->PopQueue().empty());
    EXPECT_TRUE(UIExtension::HasUIForm(GameManager::UI(), UIFormId::UIOnlineBoxForm) ||
                gm.Game().Log().Contains(fw::LogLevel::Error, "UIOnlineBoxForm"));

    // The rating pop-up takes the place of the queue's head and shows at once.
    pops->CheckAndAddPopObjLevelPop();
    ASSERT_EQ(pops->PopQueue().size(), 1u);
    gm.Open();
    gm.Game().Log().Reset();
    EXPECT_TRUE(gm.Tap("Panel/CommandList/Entry2"));
    EXPECT_TRUE(gm.Tap("Panel/CommandButton"));
    EXPECT_TRUE(pops->PopQueue().empty());
    EXPECT_TRUE(UIExtension::HasUIForm(GameManager::UI(), UIFormId::UICommentFrom) ||
                gm.Game().Log().Contains(fw::LogLevel::Error, "UICommentFrom"));
    EXPECT_FALSE(UIExtension::HasUIForm(GameManager::UI(), UIFormId::UISignInForm));
    EXPECT_FALSE(gm.Game().Log().Contains(fw::LogLevel::Error, "UISignInForm"));
}

// The records: shown as they are stored, cleared here only; the form stays open for both.
TEST(UIGMForm, ShowAndClearTheRecords)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    GM().SaveLevelInfo(2, {1.5}, 20.0);
    GM().SaveLevelInfo(1, {}, 9.0);
    const std::string stored = Store().GetGMLevelInfo();
    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);

    EXPECT_TRUE(gm.Tap("Panel/ShowRecordsButton"));
    EXPECT_EQ(form->DebugText()->GetText(), stored);
    EXPECT_TRUE(gm.IsOpen());
    EXPECT_TRUE(gm.Tap("Panel/ClearRecordsButton"));
    EXPECT_EQ(form->DebugText()->GetText(), UIGMForm::CLEARED_TEXT);
    EXPECT_TRUE(gm.IsOpen());
    EXPECT_TRUE(GM().LevelInfo().Empty());
    EXPECT_EQ(Store().GetGMLevelInfo(), stored);
    EXPECT_TRUE(gm.Tap("Panel/ShowRecordsButton"));
    EXPECT_EQ(form->DebugText()->GetText(), "");

    EXPECT_TRUE(gm.Tap(glm::vec2(20.0f, 20.0f))) << "beside the panel";
    EXPECT_FALSE(gm.IsOpen());
    EXPECT_EQ(gm.Sounds(), std::vector{UISoundId::ui_button}) << "only the close button sounds";
}

// A level's end leaves its record: the form shows it, and the next run reads it back.
TEST(UIGMForm, ALevelsEndLeavesItsRecordForTheFormAndTheNextRun)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    Store().SetCurLevel(2);
    gm.StartLevel();
    ASSERT_TRUE(gm.InLevel());
    GameManager::Event()->Fire(nullptr, game::GameResultEventArgs::Create(game::LevelResult::Fail));
    gm.Game().Step(5);
    game::GetDataManager<game::DataLevel>()->ChangeLevelState(game::LevelState::Exit);
    gm.Game().Step(5);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(gm.Game()));
    ASSERT_EQ(GM().LevelInfo().Count(), 1u);
    const game::LevelInfoRecord record = GM().LevelInfo().Records().front();
    EXPECT_EQ(record.LevelId, 2);
    EXPECT_GE(record.LevelTime, 0.0);

    gm.Restart();
    ASSERT_TRUE(gm.InMenu());
    ASSERT_EQ(GM().LevelInfo().Count(), 1u);
    EXPECT_EQ(GM().LevelInfo().Records().front(), record);
    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(gm.Tap("Panel/ShowRecordsButton"));
    EXPECT_EQ(form->DebugText()->GetText(), game::DataGM::GetLevelInfoStr(GM().LevelInfo()));
}

// In the menus: no pass-level group; the value labels show the gun's sensitivity and the debug
// drag value. The overrides are kept for the levels to come.
TEST(UIGMForm, InTheMenuTheOverridesAreOnlyStored)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    const float rowSensitivity = EquipFirstGun();
    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->PassLevelGroup()->ActiveSelf());
    EXPECT_EQ(form->SensitivityValue()->GetText(), game::GameUtility::DefaultText(rowSensitivity));
    EXPECT_EQ(form->DragValue()->GetText(), "0");

    EXPECT_TRUE(gm.Enter(form->DragField(), "0.2", "Panel/DragButton"));
    EXPECT_FALSE(gm.IsOpen());
    EXPECT_FLOAT_EQ(GM().GunDragLerp(), 0.2f);
    gm.Open();
    EXPECT_EQ(form->DragValue()->GetText(), "0.2");
    EXPECT_TRUE(gm.Enter(form->SensitivityField(), "0.8", "Panel/SensitivityButton"));
    EXPECT_FLOAT_EQ(GM().GunSensitivity(), 0.8f);
    EXPECT_FLOAT_EQ(game::GetDataManager<game::DataPlayer>()->CurSniperSensitivity()->GunSensitivity(), rowSensitivity)
        << "outside a level the current gun's pair is not rebuilt";
}

// In a level: the pass-level group shows, and both overrides reach the level's camera rig at once.
TEST(UIGMForm, InALevelTheOverridesApplyAtOnce)
{
    GMGame gm;
    ASSERT_TRUE(gm.InMenu());
    const float rowSensitivity = EquipFirstGun();
    gm.StartLevel();
    ASSERT_TRUE(gm.InLevel());
    game::CameraRig* rig = gm.LevelRig();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->Sensitivity(), nullptr) << "the rig took the sensitivity when it was set up";
    EXPECT_FLOAT_EQ(rig->Sensitivity()->GunSensitivity(), rowSensitivity);
    auto* player = game::GetDataManager<game::DataPlayer>();

    UIGMForm* form = gm.Open();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->PassLevelGroup()->ActiveSelf());
    EXPECT_TRUE(gm.Tap("Panel/PassLevelGroup/PassLevelButton"));
    EXPECT_TRUE(gm.IsOpen()) << "the pass-level button does nothing";
    EXPECT_EQ(form->DragValue()->GetText(), game::GameUtility::DefaultText(game::CameraRig::DEFAULT_GUN_DRAG_LERP))
        << "the rig's own value while a level runs";

    EXPECT_TRUE(gm.Enter(form->DragField(), "0.2", "Panel/DragButton"));
    EXPECT_FLOAT_EQ(rig->GunDragLerp(), 0.2f);

    gm.Open();
    EXPECT_TRUE(gm.Enter(form->SensitivityField(), "0.8", "Panel/SensitivityButton"));
    EXPECT_FLOAT_EQ(player->CurSniperSensitivity()->GunSensitivity(), 0.8f);
    ASSERT_NE(rig->Sensitivity(), nullptr);
    EXPECT_FLOAT_EQ(rig->Sensitivity()->GunSensitivity(), 0.8f);
    gm.Open();
    EXPECT_EQ(form->SensitivityValue()->GetText(), "0.8");

    // Zero or less is stored but the gun row's value applies again.
    EXPECT_TRUE(gm.Enter(form->SensitivityField(), "0", "Panel/SensitivityButton"));
    EXPECT_EQ(GM().GunSensitivity(), 0.0f);
    EXPECT_FLOAT_EQ(player->CurSniperSensitivity()->GunSensitivity(), rowSensitivity);
    EXPECT_FLOAT_EQ(rig->Sensitivity()->GunSensitivity(), rowSensitivity);
}

}  // namespace
