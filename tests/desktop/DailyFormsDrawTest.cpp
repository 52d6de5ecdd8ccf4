// The daily forms drawn over the menu in a real window: the sign-in calendar, the tasks with the
// award panel, the coins-for-a-video form, the airdrop and the online box's offer and reward. Each picture is also written to LONGSHOT_SHOT_DIR
// when that is set.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/DataManagers.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/ui/menu/UITaskForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "tests/desktop/GameWindowFixture.h"

namespace {

class DailyFormsDraw : public test::GameWindowTest {
protected:
    test::Frame Shot(const std::string& name)
    {
        test::Frame frame = Read();
        if (const char* dir = std::getenv("LONGSHOT_SHOT_DIR"))
            frame.Save(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }
    bool OpenAndSettle(game::UIFormId id, std::any data = {})
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(data));
        const bool open =
            FramesUntil([id] { return game::UIExtension::GetUGuiForm(game::GameManager::UI(), id) != nullptr; });
        Frames(40);  // past the fade-in
        return open;
    }
    // Distinct colours over a coarse grid: a drawn form is never one colour.
    static int Colours(const test::Frame& frame)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = 10; y < 960; y += 37)
            for (int x = 10; x < 540; x += 29) {
                const glm::ivec4 c = frame.At(x, y);
                seen.emplace(c.r / 16, c.g / 16, c.b / 16);
            }
        return static_cast<int>(seen.size());
    }
};

TEST_F(DailyFormsDraw, SignIn)
{
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UISignInForm));
    EXPECT_GT(Colours(Shot("sign_in")), 8);
}

TEST_F(DailyFormsDraw, TasksWithTheAwardPanel)
{
    game::GetPlayerData()->SetCurLevel(4);
    game::GetDataManager<game::DataUITask>()->FinishAssignmentStatus(static_cast<int>(game::TaskType::LoginTask));
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UITaskForm));
    Shot("tasks");
    auto* form = dynamic_cast<game::UITaskForm*>(
        game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UITaskForm));
    ASSERT_NE(form, nullptr);
    // The row's claim, as its button does.
    if (ui::Node* claim = form->CachedTransform().Find("Panel/Rows/Task1/Buttons/ClaimButton"))
        claim->GetComponent<ui::Button>()->OnClick().Invoke();
    Frames(4 * 60);  // the intro, then the buttons slide apart
    EXPECT_GT(Colours(Shot("tasks_award")), 8);
}

TEST_F(DailyFormsDraw, CoinsForAVideo)
{
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UIGetCoinForm));
    EXPECT_GT(Colours(Shot("get_coin")), 8);
}

TEST_F(DailyFormsDraw, AirdropWithTheVideoOffer)
{
    game::GetPlayerData()->SetCurLevel(5);
    auto* airdrop = game::GetDataManager<game::DataUIAirdrop>();
    airdrop->TimerOutUAV();
    airdrop->ClaimUAV();  // the second step always offers the video
    airdrop->TimerOutUAV();
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UIAirDropForm));
    Frames(4 * 60);  // the side claim slides in
    EXPECT_GT(Colours(Shot("airdrop")), 8);
}

TEST_F(DailyFormsDraw, OnlineBoxOffer)
{
    game::GetDataManager<game::DataUIOnlineBox>()->SetTempOnlineBoxType(game::DataUIOnlineBox::ONLINE_BOX_TYPE_NORMAL);
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UIOnlineBoxForm, std::any(0)));
    EXPECT_GT(Colours(Shot("online_box_offer")), 8);
}

TEST_F(DailyFormsDraw, OnlineBoxReward)
{
    game::GetDataManager<game::DataUIOnlineBox>()->LineBoxInfoList().push_back({1, 1, 0, "1|2", "1|3~6"});
    ASSERT_TRUE(OpenAndSettle(game::UIFormId::UIGetBoxRewardForm, std::any(std::vector<std::any>{false, 0})));
    EXPECT_GT(Colours(Shot("online_box_reward")), 8);
}

}  // namespace
