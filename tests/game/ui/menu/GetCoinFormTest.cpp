// The coins-for-a-video form through its buttons: what each claim of a day shows and pays, the
// step markers and the bubble's side, the battle button once the day's
// claims are used up, and the showcase's gun cameras put back at the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIAddCoin.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGetCoinForm.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/models/DailyFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using game::UIFormId;

// Each path is looked up from the root of the open form. Active gives false both for a node that
// is switched off and for a path that matches no node.
constexpr const char* kAdButton = "Panel/AdPart/AdButton";
constexpr const char* kBattle = "Panel/MaxPart/BattleButton";
constexpr const char* kClose = "Panel/CloseButton";

// Each test drives the form only through taps and reads back what it shows. Payments are not read
// from the balance but from the coin events the form fires, collected in paid.
class GetCoinForm : public ::testing::Test {
protected:
    GetCoinForm()
    {
        // The ad manager is a singleton that outlives the fixture, so its old setting is kept here
        // and put back in the destructor.
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscriptions.push_back(
            events->Subscribe<game::FlyCoinEventArgs>([this](const void*, const game::FlyCoinEventArgs& e) {
                // Coins can fly for other reasons too; the key keeps only those this form sends.
                if (e.TargetKey() == game::UIGetCoinForm::FLY_COIN_KEY) paid.push_back(e.Amount());
            }));
    }
    ~GetCoinForm() override
    {
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        // The handler captures this, so it must go before the fixture does. The destructor's body
        // runs before the members are destroyed, so the event component of daily's game is still
        // there.
        for (auto id : m_Subscriptions) game::GameManager::Event()->Unsubscribe(id);
    }

    static game::UIGetCoinForm* Form() { return battle_test::OpenForm<game::UIGetCoinForm>(UIFormId::UIGetCoinForm); }
    game::MainUIController& Navigator()
    {
        // The cast is dereferenced unchecked, so this may only be called while the menu procedure
        // is the current one.
        return dynamic_cast<game::ProcedureMenu*>(test::CurrentProcedure(daily.game))->MainUI();
    }
    // As the coin bar in the menu opens it: through the navigator, with the navigator as its data.
    void Open()
    {
        game::MainUIController& navigator = Navigator();
        navigator.OpenForm(UIFormId::UIGetCoinForm, std::any(&navigator));
        // A failed ASSERT here leaves only Open, not the test that called it; the checks after the
        // call still run.
        ASSERT_TRUE(daily.game.StepUntil([] { return Form() != nullptr; }));
        daily.game.Step(30);  // past the fade-in, which takes no touch
    }
    bool Tap(const char* path)
    {
        // The result tells whether the tap landed, not what it did. The two frames give the form
        // time to pay and close before the caller looks.
        const bool hit = battle_test::TapWidget(daily.game, UIFormId::UIGetCoinForm, path);
        daily.game.Step(2);
        return hit;
    }
    static const ui::Node* Widget(const char* path) { return battle_test::FormWidget(UIFormId::UIGetCoinForm, path); }
    static bool Active(const char* path) { return Widget(path) != nullptr && Widget(path)->ActiveInHierarchy(); }
    static std::string CoinText()
    {
        // Nothing is checked for null on the way, so the form has to be open.
        return Widget("Panel/RewardMarker/Bubble/CoinText")->GetComponent<ui::Text>()->GetText();
    }
    game::DataUIAddCoin& Coins() { return daily.Get<game::DataUIAddCoin>(); }

    test::DailyGame daily;
    std::vector<double> paid;

private:
    bool m_AdsOff = false;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

TEST_F(GetCoinForm, TheSixClaimsOfADayThenTheBattleButton)
{
    ASSERT_TRUE(daily.inMenu);
    // Level 7 is chosen for its base reward of 250. Against it the rows below come to 1, 1.2, 1.6,
    // 1.8, 2 and 6 times the base.
    daily.Store().SetCurLevel(7);
    ASSERT_DOUBLE_EQ(daily.Get<game::DataLevel>().GetCurLevelTotalReward(), 250.0);
    struct Row {
        int pays;
        // A scale of -1 mirrors the background, and its x changes sign with it: 73 for the first
        // three claims, -73 from the fourth on.
        float bubbleScale;  // the reward background's side
        float bubbleX;
    };
    const Row rows[] = {{250, -1.0f, 73.0f}, {300, -1.0f, 73.0f}, {400, -1.0f, 73.0f},
                        {450, 1.0f, -73.0f}, {500, 1.0f, -73.0f}, {1500, 1.0f, -73.0f}};
    // The rounds build on each other: the day's claim count carries over from one to the next, so
    // the rows can't be reordered or run alone.
    for (int claim = 0; claim < 6; ++claim) {
        SCOPED_TRACE(claim);
        const Row& row = rows[claim];
        paid.clear();
        Open();
        EXPECT_EQ(CoinText(), std::to_string(row.pays));
        EXPECT_TRUE(Active(kAdButton));
        EXPECT_FALSE(Active("Panel/MaxPart"));
        // The markers fill up rather than move along: on the third opening, claim 2, steps 0, 1
        // and 2 are lit and the later ones are dark.
        for (int step = 0; step < game::UIGetCoinForm::STEP_COUNT; ++step)
            EXPECT_EQ(Active(("Panel/Progress/Step" + std::to_string(step)).c_str()), step <= claim) << step;
        const ui::Node* background = Widget("Panel/RewardMarker/Bubble/RewardBg");
        EXPECT_FLOAT_EQ(background->Transform().LocalScale().x, row.bubbleScale);
        EXPECT_FLOAT_EQ(background->Transform().LocalPosition().x, row.bubbleX);
        ASSERT_TRUE(Tap(kAdButton));
        EXPECT_EQ(Form(), nullptr) << "a paid claim closes the form";
        EXPECT_FALSE(Navigator().IsFormOpen(UIFormId::UIGetCoinForm)) << "the navigator may open it again";
        // Comparing the whole list also catches a claim that pays twice, as paid was emptied at
        // the start of the round.
        EXPECT_EQ(paid, std::vector<double>{static_cast<double>(row.pays)});
        EXPECT_EQ(Coins().CurShowAdsCount(), claim + 1);
    }
    // The seventh opening of the day, with no claim left.
    Open();
    EXPECT_FALSE(Active("Panel/AdPart"));
    EXPECT_TRUE(Active(kBattle));
    ASSERT_TRUE(Tap(kBattle));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(daily.game.StepUntil([this] { return test::InProcedure<game::ProcedureLevel>(daily.game); }))
        << "opened from the menu, the battle button starts the battle";
}

TEST_F(GetCoinForm, AtAHundredTheSecondClaimShowsAndPaysWhatItShows)
{
    daily.Store().SetCurLevel(1);
    ASSERT_DOUBLE_EQ(daily.Get<game::DataLevel>().GetCurLevelTotalReward(), 100.0);
    Open();
    ASSERT_TRUE(Tap(kAdButton));
    // The first claim's payment is dropped, so that the last check sees the second one alone.
    paid.clear();
    Open();
    // At a base of 250 the same factor gives exactly 300, because floats near 300 lie about
    // 0.00003 apart and the tiny excess is rounded away. Only a base such as 100 brings out the
    // extra coin.
    EXPECT_EQ(CoinText(), "121") << "1.2 x 100 in single precision lies just above 120";
    ASSERT_TRUE(Tap(kAdButton));
    EXPECT_EQ(paid, std::vector<double>{121.0});
}

TEST_F(GetCoinForm, TheCloseTurnsBackOnTheGunCamerasThatWereOn)
{
    daily.game.Step(30);  // the main menu has put the equipped gun on show
    const game::ShopCameraEntity* showcase = game::GameManager::GunModel()->ShopCamera();
    ASSERT_NE(showcase, nullptr);
    std::vector<eng::GameObject*> cameras;
    for (const auto& camera : showcase->GunCameras())
        if (camera.Get() != nullptr) cameras.push_back(camera.Get());
    // With two cameras the pattern below holds one that is on and one that is off.
    ASSERT_GE(cameras.size(), 2u);
    std::vector<bool> before;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        // Even positions on, odd ones off: a close that simply turned every camera on would fail
        // at index 1.
        cameras[i]->SetActive(i % 2 == 0);
        before.push_back(i % 2 == 0);
    }
    Open();
    // Opening the form turns off all of them, whatever their state was.
    for (const eng::GameObject* camera : cameras) EXPECT_FALSE(camera->ActiveSelf());
    ASSERT_TRUE(Tap(kClose));
    EXPECT_EQ(Form(), nullptr);
    for (std::size_t i = 0; i < cameras.size(); ++i) EXPECT_EQ(cameras[i]->ActiveSelf(), before[i]) << i;
}

}  // namespace
