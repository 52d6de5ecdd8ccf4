// The daily tasks through their buttons at the level tasks start at: the login task taken by the
// award panel's plain claim (reachable only after the panel's intro) or its video claim, claims
// that must pay once or not at all, and the countdown's one timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUITask.h"
#include "game/models/TaskType.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/TaskItem.h"
#include "game/ui/menu/UITaskForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIFormId;

constexpr const char* kLoginClaim = "Panel/Rows/Task1/Buttons/ClaimButton";
constexpr const char* kLoginReceived = "Panel/Rows/Task1/Received";
constexpr const char* kPanel = "AwardPanel";
constexpr const char* kPlainClaim = "AwardPanel/Box/Buttons/CloseAwardButton";
constexpr const char* kAdClaim = "AwardPanel/Box/Buttons/AdButton";
constexpr const char* kClose = "Panel/CloseButton";
constexpr int kLogin = static_cast<int>(game::TaskType::LoginTask);

class TaskForm : public ::testing::Test {
protected:
    TaskForm()
    {
        // The task level, reached before the menu's full entry that counts the login.
        daily.Store().SetCurLevel(4);
        daily.Restart();
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscription =
            events->Subscribe<game::FlyCoinEventArgs>([this](const void*, const game::FlyCoinEventArgs& e) {
                if (e.TargetKey() == game::UITaskForm::FLY_COIN_KEY) paid.push_back(e.Amount());
            });
    }
    ~TaskForm() override
    {
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        game::GameManager::Event()->Unsubscribe(m_Subscription);
    }

    static game::UITaskForm* Form() { return battle_test::OpenForm<game::UITaskForm>(UIFormId::UITaskForm); }
    void Open()
    {
        game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITaskForm);
        ASSERT_TRUE(daily.game.StepUntil([] { return Form() != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    void Tap(const char* path)
    {
        battle_test::TapWidget(daily.game, UIFormId::UITaskForm, path);
        daily.game.Step(2);
    }
    void Seconds(float s) { daily.game.Step(static_cast<int>(s * 60.0f)); }
    static bool Active(const char* path)
    {
        const ui::Node* node = battle_test::FormWidget(UIFormId::UITaskForm, path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // What a touch at the widget's centre would reach.
    std::string HitAt(const char* path)
    {
        const glm::vec3 at = battle_test::FormWidget(UIFormId::UITaskForm, path)->Transform().WorldPosition();
        const auto hit = daily.game.App().UIRoot().Events().Raycast({at.x, at.y});
        return hit.has_value() ? hit->Node->Name() : std::string();
    }
    int TaskGets() { return static_cast<int>(analytics.Named("task_get").size()); }

    test::DailyGame daily;
    battle_test::AnalyticsLog analytics;
    std::vector<double> paid;

private:
    bool m_AdsOff = false;
    fw::SubscriptionId m_Subscription{};
};

TEST_F(TaskForm, TheLoginTaskTakenByThePanelsClaims)
{
    ASSERT_TRUE(daily.inMenu);
    // Half the level's total reward of 175, cut to a whole number.
    ASSERT_DOUBLE_EQ(daily.Get<game::DataLevel>().GetCurLevelTotalReward(), 175.0);
    struct Case {
        const char* claim;
        float waitBefore;
        double pays;
    };
    bool first = true;
    for (const Case c : {Case{kPlainClaim, 3.5f, 87.0}, Case{kAdClaim, 0.5f, 261.0}}) {
        SCOPED_TRACE(c.claim);
        if (!first) {
            // A new day, and the login finished again.
            daily.Get<game::DataUITask>().ResetAssignment();
            daily.Get<game::DataUITask>().FinishAssignmentStatus(kLogin);
        }
        first = false;
        paid.clear();
        analytics.events.clear();
        Open();
        ASSERT_TRUE(Active(kLoginClaim)) << "the full entry finished the login";
        EXPECT_FALSE(Active(kPanel));
        Tap(kLoginClaim);
        ASSERT_TRUE(Active(kPanel));
        if (c.claim == kPlainClaim) {
            Seconds(1.0f);
            EXPECT_NE(HitAt(kPlainClaim), "CloseAwardButton") << "out of reach during the intro";
        }
        Seconds(c.waitBefore);
        Tap(c.claim);
        EXPECT_FALSE(Active(kPanel));
        EXPECT_EQ(paid, std::vector<double>{c.pays});
        EXPECT_EQ(TaskGets(), 1);
        EXPECT_TRUE(Active(kLoginReceived));
        EXPECT_FALSE(Active(kLoginClaim));
        Tap(kClose);
        EXPECT_EQ(Form(), nullptr);
    }
}

// The panel's two claims: during the intro the plain one is out of reach under the video's; after
// it they stand side by side, neither over the other, each taking the touch at its own centre.
TEST_F(TaskForm, AfterTheIntroBothClaimsAreSeenAndTappable)
{
    Open();
    Tap(kLoginClaim);
    ASSERT_TRUE(Active(kPanel));
    auto interactable = [](const char* path) {
        return battle_test::FormWidget(UIFormId::UITaskForm, path)->GetComponent<ui::Button>()->IsInteractable();
    };
    Seconds(1.0f);
    EXPECT_FALSE(interactable(kPlainClaim));
    EXPECT_EQ(HitAt(kPlainClaim), "AdButton");
    Seconds(2.5f);
    EXPECT_TRUE(interactable(kPlainClaim));
    EXPECT_TRUE(interactable(kAdClaim));
    const ui::Node* plain = battle_test::FormWidget(UIFormId::UITaskForm, kPlainClaim);
    const ui::Node* ad = battle_test::FormWidget(UIFormId::UITaskForm, kAdClaim);
    const glm::vec3 plainAt = plain->Transform().WorldPosition();
    const glm::vec3 adAt = ad->Transform().WorldPosition();
    EXPECT_FLOAT_EQ(plain->Transform().LocalScale().x, 1.0f);
    EXPECT_FALSE(ad->Transform().ContainsScreenPoint({plainAt.x, plainAt.y}));
    EXPECT_FALSE(plain->Transform().ContainsScreenPoint({adAt.x, adAt.y}));
    EXPECT_LT(plainAt.x, adAt.x) << "the plain claim on the left";
    EXPECT_EQ(HitAt(kPlainClaim), "CloseAwardButton");
    EXPECT_EQ(HitAt(kAdClaim), "AdButton");
}

// Each road pays once or not at all.
TEST_F(TaskForm, ClaimsThatMustNotPayTwice)
{
    Open();
    // The row's claim tapped twice, then the plain claim.
    Tap(kLoginClaim);
    Tap(kLoginClaim);
    Seconds(3.5f);
    Tap(kPlainClaim);
    EXPECT_EQ(paid.size(), 1u);
    // The same reward claimed again from the panel's claim.
    Form()->ClaimReward(1.0f);
    daily.game.Step(2);
    EXPECT_EQ(paid.size(), 1u);
    // After the 05:00 reset the task runs again: a claim of it pays nothing.
    daily.Get<game::DataUITask>().ResetAssignment();
    Form()->ClaimReward(3.0f);
    daily.game.Step(2);
    EXPECT_EQ(paid.size(), 1u);
    EXPECT_EQ(TaskGets(), 1);
}

// Opened, closed by a level's start (not its own button), opened again back in the menu: one
// timer ticks.
TEST_F(TaskForm, TheCountdownFallsOneASecondAfterAnyClose)
{
    Open();
    game::UITaskForm* first = Form();
    EXPECT_GT(first->RefreshSeconds(), 0);
    ASSERT_TRUE(test::EnterLevel(daily.game, 4)) << "the level's loading closes every form";
    ASSERT_EQ(Form(), nullptr);
    EXPECT_FALSE(first->HasRefreshTimer());
    test::ChangeLevelState(daily.game, game::LevelState::Exit);
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(daily.game));
    daily.game.Step(90);  // past the menu's pop-ups
    Open();
    ASSERT_TRUE(Form()->HasRefreshTimer());
    const int reopened = Form()->RefreshSeconds();
    Seconds(3.05f);
    EXPECT_EQ(Form()->RefreshSeconds(), reopened - 3);
    const auto* label = battle_test::FormWidget(UIFormId::UITaskForm, "Panel/Countdown")->GetComponent<ui::Text>();
    EXPECT_EQ(label->GetText(), game::GameUtility::FormatHourMinSec(reopened - 3));
    game::UITaskForm* form = Form();
    Tap(kClose);
    EXPECT_FALSE(form->HasRefreshTimer()) << "no timer of the form is left";
}

}  // namespace
