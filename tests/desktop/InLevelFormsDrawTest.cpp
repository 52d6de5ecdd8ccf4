// The in-level forms drawn over a running level in a real window: the revive form with its
// give-up button, the pause form over the HUD, the tutorial's round opening and the coin bar with
// coins in flight. Each picture is also written to LONGSHOT_SHOT_DIR when that is set.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/BattleSignalEventArgs.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIGuidance.h"
#include "game/procedures/ProcedureLevel.h"
#include "platform/framework/base/BaseComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

class InLevelFormsDraw : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
    }
    // Level 1 with the tutorial finished, so its overlay opens only when a test asks for it.
    void EnterLevel()
    {
        game::GetDataManager<game::DataUIGuidance>()->SetLeadStage(game::LeadStage::Finish);
        test::StartBattle(*game, 1);
        ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
        Frames(60);
    }
    // The picture, kept where the shots are asked for.
    test::Frame Shot(const std::string& name)
    {
        test::Frame frame = Read();
        if (const char* dir = std::getenv("LONGSHOT_SHOT_DIR"))
            frame.Save(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    static game::UGuiForm* Form(game::UIFormId id)
    {
        return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
    }
    static ui::Node* Widget(game::UIFormId id, std::string_view path)
    {
        game::UGuiForm* form = Form(id);
        return form != nullptr ? form->CachedTransform().Find(path) : nullptr;
    }
    // The first widget of that name anywhere in the form.
    static ui::Node* Named(game::UIFormId id, std::string_view name)
    {
        game::UGuiForm* form = Form(id);
        return form != nullptr ? Named(form->CachedTransform(), name) : nullptr;
    }
    static ui::Node* Named(ui::Node& node, std::string_view name)
    {
        if (node.Name() == name) return &node;
        for (std::size_t i = 0; i < node.ChildCount(); ++i)
            if (ui::Node* found = Named(*node.Child(i), name)) return found;
        return nullptr;
    }
    // The pixel of a read frame (rows from the bottom, as the UI's y) under a widget's centre.
    glm::ivec2 FramePoint(const ui::Node& node) const
    {
        const glm::vec3 at = node.Transform().WorldPosition();
        const glm::vec2 ui = game->App().UIRoot().ScreenSize();
        return {static_cast<int>(at.x / ui.x * 540.0f), static_cast<int>(at.y / ui.y * 960.0f)};
    }
};

TEST_F(InLevelFormsDraw, ReviveWithGiveUpShown)
{
    EnterLevel();
    test::Level().ChangeLevelState(game::LevelState::Normal);
    Frames(1);
    game::LevelSession& session = *test::Level().CurrentLevel();
    while (session.GetKillRatio() < 0.6f) session.CountKill();
    // An untimed loss with most targets down offers the revive.
    game::GetPlayerData()->SetReviveChance(1);
    test::Level().GameFail();
    // The countdown runs on game time: at four times the speed the give-up button shows after a
    // second; at the normal speed again it fades in over a second of real time.
    auto* base = game->App().Framework().Get<fw::BaseComponent>();
    base->SetGameSpeed(4.0f);
    Frames(62);
    base->SetGameSpeed(1.0f);
    Frames(70);
    ASSERT_NE(Form(game::UIFormId::UIContinueForm), nullptr);
    const test::Frame f = Shot("revive");
    EXPECT_GT(f.CountOther({170, 150, 370, 210}, {0, 0, 0}, 40), 200) << "the give-up button";
}

TEST_F(InLevelFormsDraw, PauseOverTheHud)
{
    EnterLevel();
    test::Level().ChangeLevelState(game::LevelState::Normal);
    Frames(1);
    Click(500, 45);  // the HUD's pause button, top right
    Frames(30);
    ASSERT_NE(Form(game::UIFormId::UIPauseForm), nullptr);
    const test::Frame f = Shot("pause");
    EXPECT_GT(f.CountOther({100, 200, 440, 760}, {0, 0, 0}, 40), 2000) << "the panel";
}

TEST_F(InLevelFormsDraw, TheTutorialsRoundOpening)
{
    EnterLevel();
    game::UIExtension::OpenUIForm(game::GameManager::UI(), game::UIFormId::UIGuidanceForm, game::LeadStage::DragShoot);
    Frames(30);
    ASSERT_NE(Form(game::UIFormId::UIGuidanceForm), nullptr);
    const test::Frame f = Shot("tutorial");
    // Inside the opening the level shows as it is; outside it is dimmed.
    const glm::ivec4 inside = f.At(270, 480);
    const glm::ivec4 outside = f.At(270, 800);
    EXPECT_GT(inside.r + inside.g + inside.b, outside.r + outside.g + outside.b);
}

TEST_F(InLevelFormsDraw, TheCoinBarWithCoinsInFlight)
{
    EnterLevel();
    ASSERT_NE(Form(game::UIFormId::UITopCoinForm), nullptr);
    // From the middle of the window (the coin layer counts in its pixels): the burst, then the
    // flight to the bar at the top left.
    test::Fire(game::FlyCoinEventArgs::Create(30.0, {270.0f, 480.0f, 0.0f}, "shot", nullptr));
    Frames(30);
    Shot("coins");
    Frames(20);
    Shot("coins-landing");
}

// The coin bar over the menu, and under each pop-up opened over it: the bar's green add-coin
// button is dimmed with the rest of the menu, or hidden under the pop-up's panel.
TEST_F(InLevelFormsDraw, MenuPopUpsCoverTheCoinBar)
{
    Frames(60);
    for (game::UIFormId id : {game::UIFormId::UISignInForm, game::UIFormId::UIOnlineBoxForm})
        if (Form(id) != nullptr) game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
    Frames(30);
    const ui::Node* add = Widget(game::UIFormId::UITopCoinForm, "Safe/TopCoinBar/AddCoinButton");
    ASSERT_NE(add, nullptr);
    const glm::ivec2 at = FramePoint(*add);
    const glm::ivec4 bare = Shot("coin-bar-menu").At(at.x, at.y);
    EXPECT_GT(bare.g, 150) << "the green add-coin button";
    for (game::UIFormId id : {game::UIFormId::UITaskForm, game::UIFormId::UIGetCoinForm, game::UIFormId::UIShopForm}) {
        const std::string name(game::ToString(id));
        SCOPED_TRACE(name);
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id);
        Frames(40);
        ASSERT_NE(Form(id), nullptr);
        const glm::ivec4 covered = Shot("coin-bar-under-" + name).At(at.x, at.y);
        EXPECT_LT(covered.g, bare.g - 60) << "the pop-up lies over the bar";
        game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
        Frames(30);
    }
}

// A won level whose box bar fills: the part box over the result form, which stands aside while
// its box shows. Nothing of the result shows through the box: neither its green banner at the
// top nor a second "No, thanks" beside the box's own; the coin bar lies under the box's shade.
TEST_F(InLevelFormsDraw, TheBoxOverTheResult)
{
    EnterLevel();
    test::Level().ChangeLevelState(game::LevelState::Normal);
    Frames(1);
    test::Level().GameSuccess();
    ASSERT_TRUE(FramesUntil([] { return Form(game::UIFormId::UIResultForm) != nullptr; }, 900));
    Frames(30);
    const ui::Node* banner = Named(game::UIFormId::UIResultForm, "img_WinArrow");
    const ui::Node* add = Widget(game::UIFormId::UITopCoinForm, "Safe/TopCoinBar/AddCoinButton");
    ASSERT_TRUE(banner != nullptr && add != nullptr);
    const glm::ivec2 bannerAt = FramePoint(*banner) + glm::ivec2(-150, 0);
    const glm::ivec2 addAt = FramePoint(*add);
    const test::Frame result = Shot("result-before-box");
    EXPECT_GT(result.At(bannerAt.x, bannerAt.y).g, 150) << "the result's banner";
    EXPECT_GT(result.At(addAt.x, addAt.y).g, 150) << "the coin bar over the result";

    ASSERT_TRUE(FramesUntil([] { return Form(game::UIFormId::UIGunComBoxForm) != nullptr; }, 900));
    Frames(60);
    const test::Frame box = Shot("box-over-result");
    EXPECT_LT(box.At(bannerAt.x, bannerAt.y).g, 60) << "the result's banner shows through";
    EXPECT_LT(box.At(addAt.x, addAt.y).g, 60) << "the coin bar is drawn over the box";
    // Under the box's own "No, thanks", the rows where the result's would stand show no text.
    const ui::Node* noThanks = Named(game::UIFormId::UIGunComBoxForm, "btn_NoThanks");
    ASSERT_NE(noThanks, nullptr);
    const glm::ivec2 at = FramePoint(*noThanks);
    EXPECT_LT(box.CountOther({at.x - 100, at.y - 45, at.x + 100, at.y - 28}, {0, 0, 0}, 70), 5);
}

}  // namespace
