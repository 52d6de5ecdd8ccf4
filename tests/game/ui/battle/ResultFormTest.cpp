#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/core/AssetPaths.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/data/progress/DataManagers.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/level/ShopCameraEntity.h"
#include "platform/engine/Camera.h"
#include "game/models/DataTryGun.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/frame/ui/TipComponent.h"
#include "game/ui/battle/UIResultForm.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/ui/Button.h"
#include "tests/game/ui/battle/ResultFormFixture.h"

namespace {

using result_test::ResultGame;

double Paid(const ResultGame& g)
{
    double sum = 0.0;
    for (const auto& f : g.flights) sum += f.amount;
    return sum;
}

bool NoThanksLive(const ResultGame& g)
{
    const ui::Node* node = g.Widget("btn_NoThanks");
    const auto* button = node != nullptr ? node->GetComponent<ui::Button>() : nullptr;
    return button != nullptr && button->Enabled();
}

// A won first level on the shipped rows: level 2 holds a box, so the bar fills towards it, the
// claims are withdrawn until the box is over, and the plain claim then pays the total once.
TEST(ResultFormTest, WonFirstLevelShowsStripRewardsAndBoxThenPaysThePlainClaim)
{
    ResultGame g;
    ASSERT_TRUE(g.EndLevel(1, true));
    game::UIResultForm& form = *g.Form();
    EXPECT_TRUE(form.IsSuccess());
    EXPECT_EQ(form.LevelId(), 2);
    EXPECT_TRUE(g.Shown("img_WinArrow"));
    EXPECT_FALSE(g.Shown("img_LoseArrow"));
    EXPECT_EQ(g.Text("txt_Level0"), "0");
    EXPECT_EQ(g.Text("txt_Level1"), "1");
    EXPECT_EQ(g.Text("txt_Level2"), "2");
    EXPECT_FALSE(g.Shown("txt_Level0"));
    EXPECT_EQ(g.Text("txt_Mul"), "x2");

    // The seven numbers from the level's rows and the session just played.
    const game::DataLevel& level = test::Level();
    const int targets = level.GetLevelTotalTargetCount(1);
    const int heads = level.CurrentLevel()->HeadKillCount;
    const int doubles = level.CurrentLevel()->DoubleKillCount;
    const int kill = static_cast<int>(std::ceil(static_cast<float>(level.GetOneTargetReward(1)) * targets));
    const int head = static_cast<int>(std::ceil(static_cast<float>(level.GetOneTargetHeadKillReward(1)) * heads));
    const int twice = static_cast<int>(std::ceil(static_cast<float>(level.GetDoubleKillReward(1)) * doubles));
    const float total = static_cast<float>(kill + head + twice);
    ASSERT_GT(total, 0.0f);
    auto number = [](float v) { return game::GameUtility::FormatNumberWithUnit(v); };
    EXPECT_EQ(g.Text("txt_KillCount"), "x" + number(static_cast<float>(targets)));
    EXPECT_EQ(g.Text("txt_KillReward"), "+" + number(static_cast<float>(kill)));
    EXPECT_EQ(g.Text("txt_HeadKillCount"), "x" + number(static_cast<float>(heads)));
    EXPECT_EQ(g.Text("txt_HeadKillReward"), "+" + number(static_cast<float>(head)));
    EXPECT_EQ(g.Text("txt_DoubleKillCount"), "x" + number(static_cast<float>(doubles)));
    EXPECT_EQ(g.Text("txt_DoubleKillReward"), "+" + number(static_cast<float>(twice)));
    EXPECT_EQ(g.Text("txt_TotalReward"), number(total));

    // Level 2 is a box level: the bar runs to full in 0.8333333 s with the claims withdrawn.
    auto* unlock = game::GetDataManager<game::DataUnlock>();
    ASSERT_TRUE(unlock->IsUnlockBox(2));
    EXPECT_TRUE(g.Shown("BoxGroup"));
    EXPECT_FALSE(g.Shown("btn_AdClaim"));
    EXPECT_FALSE(NoThanksLive(g));
    g.StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(g.Widget("BoxBar")->Transform().SizeDelta().x, game::UIResultForm::BOX_BAR_WIDTH);
    EXPECT_EQ(g.Text("txt_BoxPercent"), "100%");
    EXPECT_TRUE(form.IsBoxPending());

    // 0.5 s later the row's box opens with its one group; a free claim opens the pop-up with the
    // item already stored, and its close brings the result back: the bar empty, the next box
    // shown, the claims offered.
    const game::UnlockInfo* box = unlock->GetLevelUnlockBox(2);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Kind(), game::UnlockType::Component);
    ASSERT_EQ(box->GetCostType(), game::CostType::None);
    ASSERT_TRUE(g.Game().StepUntil([] { return ResultGame::IsOpen(game::UIFormId::UIGunComBoxForm); }, 60));
    EXPECT_FALSE(form.IsBoxPending());
    g.Step(2);
    EXPECT_TRUE(ResultGame::WidgetOf(game::UIFormId::UIGunComBoxForm, "obj_FreeGroup")->ActiveInHierarchy());
    EXPECT_FALSE(ResultGame::WidgetOf(game::UIFormId::UIGunComBoxForm, "obj_AdGroup")->ActiveInHierarchy());
    EXPECT_FALSE(ResultGame::WidgetOf(game::UIFormId::UIGunComBoxForm, "obj_CoinGroup")->ActiveInHierarchy());
    ASSERT_TRUE(g.TapIn(game::UIFormId::UIGunComBoxForm, "btn_FreeClaim"));
    g.Step(2);
    ASSERT_TRUE(ResultGame::IsOpen(game::UIFormId::UIUnlockComForm));
    EXPECT_TRUE(unlock->IsComponentUnlocked(box->Id()));
    EXPECT_FALSE(g.Shown("btn_AdClaim"));
    ASSERT_TRUE(g.TapIn(game::UIFormId::UIUnlockComForm, "button_close_Cpm"));
    g.Step(3);
    EXPECT_EQ(g.boxClosings, 1);
    EXPECT_TRUE(g.Shown("btn_AdClaim"));
    EXPECT_TRUE(NoThanksLive(g));
    EXPECT_FLOAT_EQ(g.Widget("BoxBar")->Transform().SizeDelta().x, 0.0f);
    EXPECT_EQ(g.Text("txt_BoxPercent"), "0%");
    EXPECT_EQ(g.Shown("BoxGroup"), unlock->HasNextUnlockBox(2));

    ASSERT_TRUE(g.Tap("btn_NoThanks"));
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
    ASSERT_EQ(g.flights.size(), 1u);
    EXPECT_DOUBLE_EQ(g.flights[0].amount, total);
    EXPECT_EQ(g.flights[0].key, game::UIResultForm::PLAIN_CLAIM_KEY);
    EXPECT_EQ(g.exits, 1);
    EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
    EXPECT_EQ(g.Count("result_coin ad=0 coins_won=" + std::to_string(static_cast<int>(total))), 1);
}

// Every road to a claim pays once and leaves once, whatever the taps and the video answers do.
TEST(ResultFormTest, EachClaimPaysOnceAndLeavesOnce)
{
    struct Case {
        const char* name;
        std::function<void(ResultGame&)> act;
        double multiple;     // of the total
        int rewardedVideos;  // DisplayRV reports with shown=true
        std::size_t shows;   // videos the Android side was asked to show
    };
    const std::vector<Case> cases{
        {"plain tapped twice in a frame",
         [](ResultGame& g) {
             g.Tap("btn_NoThanks");
             g.Tap("btn_NoThanks");
         },
         1.0, 0, 0},
        {"plain tapped in two frames",
         [](ResultGame& g) {
             g.Tap("btn_NoThanks");
             g.Step();
             g.Tap("btn_NoThanks");
         },
         1.0, 0, 0},
        {"ad rewarded",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Step(3);
             g.Answer(true);
         },
         2.0, 1, 1},
        {"ad not rewarded, then plain",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Answer(false);
             g.Step();
             g.Tap("btn_NoThanks");
         },
         1.0, 0, 1},
        {"two ad taps while the video runs",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Step();
             g.Tap("btn_AdClaim");
             g.Answer(true);
         },
         2.0, 1, 1},
        {"plain while the video runs, then rewarded",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Tap("btn_NoThanks");
             g.Answer(true);
         },
         1.0, 1, 1},
        {"the video answers twice",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Answer(true);
             g.Answer(true);
         },
         2.0, 1, 1},
        {"an answer after the form closed",
         [](ResultGame& g) {
             g.Tap("btn_AdClaim");
             g.Tap("btn_NoThanks");
             test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600);
             g.Answer(true);
         },
         1.0, 0, 1},
        {"ads off",
         [](ResultGame& g) {
             game::AdManager::Instance().SetAdsOff(true);
             g.Tap("btn_AdClaim");
         },
         2.0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultGame g(std::vector<int>{});
        ASSERT_TRUE(g.EndLevel(1, true));
        const float total = g.Form()->TotalReward();
        ASSERT_GT(total, 0.0f);
        const float before = game::GetPlayerData()->GetCoin();
        g.VideosReady();
        c.act(g);
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
        g.Step(5);
        EXPECT_DOUBLE_EQ(Paid(g), c.multiple * total);
        EXPECT_EQ(g.exits, 1);
        EXPECT_EQ(g.Count("rewarded_video ad_scene=double_reward shown=1"), c.rewardedVideos);
        EXPECT_EQ(g.ShownCount(), c.shows);
        const int won = static_cast<int>(total);
        EXPECT_EQ(g.Count(c.multiple > 1.0 ? "result_coin ad=1 coins_won=" + std::to_string(2 * won)
                                           : "result_coin ad=0 coins_won=" + std::to_string(won)),
                  1);
        EXPECT_EQ(g.Count("result_coin"), 1);
        game::AdManager::Instance().SetAdsOff(false);
        // The coins landed and were kept: the same balance after a new start.
        ASSERT_TRUE(
            g.Game().StepUntil([&] { return game::GetPlayerData()->GetCoin() >= before + Paid(g) - 0.01f; }, 600));
        EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), before + static_cast<float>(Paid(g)));
        g.Game().Restart();
        ASSERT_TRUE(test::BootToMenu(g.Game()));
        EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), before + static_cast<float>(Paid(g)));
        EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
    }
}

// A video answer meant for one result never pays into the next one.
TEST(ResultFormTest, AnAnswerIntoTheNextResultIsDropped)
{
    ResultGame g(std::vector<int>{});
    g.VideosReady();
    ASSERT_TRUE(g.EndLevel(1, true));
    g.Tap("btn_AdClaim");
    g.Tap("btn_NoThanks");
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
    ASSERT_TRUE(g.EndLevel(2, true));
    const std::size_t before = g.flights.size();
    g.Answer(true);
    g.Step(5);
    EXPECT_EQ(g.flights.size(), before);
    EXPECT_FALSE(g.Form()->IsClaimed());
    EXPECT_TRUE(g.Shown("btn_AdClaim"));
}

// A box closing after the claim does not offer the claims again.
TEST(ResultFormTest, AStrayBoxCloseAfterAClaimKeepsTheClaimsWithdrawn)
{
    ResultGame g(std::vector<int>{});
    ASSERT_TRUE(g.EndLevel(1, true));
    ASSERT_TRUE(g.Tap("btn_NoThanks"));
    g.Step();
    test::Fire(game::UnlockFormClosedEventArgs::Create(false));
    g.Step(2);
    ASSERT_NE(g.Form(), nullptr);
    EXPECT_FALSE(g.Shown("btn_AdClaim"));
    EXPECT_FALSE(NoThanksLive(g));
    EXPECT_EQ(g.flights.size(), 1u);
    EXPECT_EQ(g.exits, 0);
}

// A lost level: no reward, no box, the picture; no-thanks leaves at once and again restarts
// without a try gun.
TEST(ResultFormTest, LostLevelLeavesAtOnceOrRestarts)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "again" : "no thanks");
        ResultGame g;
        ASSERT_TRUE(g.EndLevel(1, false));
        game::UIResultForm& form = *g.Form();
        EXPECT_FALSE(form.IsSuccess());
        EXPECT_EQ(form.LevelId(), 1);
        EXPECT_TRUE(g.Shown("img_LoseArrow"));
        EXPECT_FALSE(g.Shown("img_WinArrow"));
        EXPECT_EQ(g.Text("txt_Level0"), "0");
        EXPECT_EQ(g.Text("txt_Level1"), "1");
        EXPECT_EQ(g.Text("txt_Level2"), "2");
        EXPECT_FALSE(g.Shown("txt_Level0"));
        EXPECT_EQ(form.TotalReward(), 0.0f);
        EXPECT_EQ(form.KillReward() + form.HeadKillReward() + form.DoubleKillReward(), 0);
        EXPECT_FALSE(g.Shown("BoxGroup"));
        EXPECT_FALSE(g.Shown("obj_Win"));
        EXPECT_TRUE(g.Shown("obj_Again"));
        EXPECT_FALSE(g.Shown("obj_TryGun"));
        EXPECT_TRUE(g.Shown("raw_ScenePicture"));
        ASSERT_TRUE(g.Game().StepUntil([&] { return !form.ScenePicture().empty(); }, 60));

        if (again) {
            game::GetDataManager<game::DataTryGun>()->SetBattleTryGunId(
                game::GetDataManager<game::DataTryGun>()->GetBattleTryGunInfo(), 1);
            bool restarted = false;
            auto id = game::GameManager::Event()->Subscribe<game::LevelStateChangeEventArgs>(
                [&](const void*, const game::LevelStateChangeEventArgs& e) {
                    restarted = restarted || e.NewState() == game::LevelState::ReStart;
                });
            ASSERT_TRUE(g.Tap("btn_Again"));
            g.Step(3);
            game::GameManager::Event()->Unsubscribe(id);
            EXPECT_TRUE(restarted);
            EXPECT_EQ(game::GetDataManager<game::DataTryGun>()->GetCurBattleTryGunId(), nullptr);
            EXPECT_EQ(g.Form(), nullptr);
        } else {
            ASSERT_TRUE(g.Tap("btn_NoThanks"));
            ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
            EXPECT_TRUE(g.flights.empty());
            EXPECT_EQ(g.exits, 1);
        }
        EXPECT_TRUE(form.ScenePicture().empty());
    }
}

// A lost level with a try-gun offer due: the offer replaces again and the picture; a rewarded
// video takes the gun for the retry, and an answer that comes after the player left restarts
// nothing. Closing draws the next offer.
TEST(ResultFormTest, ATryGunOfferAfterALossIsTakenByVideoOnlyWhileShown)
{
    for (const bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst ? "left before the answer" : "rewarded");
        ResultGame g;
        auto* tryGun = game::GetDataManager<game::DataTryGun>();
        ASSERT_TRUE(g.EndLevel(3, false, [&] { tryGun->Random().Script({0.0f, 0.0f, 0.0f, 0.0f}); }));
        tryGun->Random().ClearScript();
        game::UIResultForm& form = *g.Form();
        ASSERT_TRUE(form.IsOfferShown());
        const game::DataTryGun::Build offer = tryGun->GetNextBattleTryGunInfo();
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(g.Shown("obj_TryGun"));
        EXPECT_TRUE(g.Shown("obj_Offer"));
        EXPECT_FALSE(g.Shown("obj_Again"));
        EXPECT_FALSE(g.Shown("raw_ScenePicture"));
        // The offered gun stands in the showcase, in the result's own view.
        const game::ShopCameraEntity* showcase = game::GameManager::GunModel()->ShopCamera();
        ASSERT_NE(showcase, nullptr);
        EXPECT_TRUE(showcase->gameObject().ActiveInHierarchy());
        EXPECT_TRUE(showcase->GetFormCamera(game::UIFormId::UIResultForm)->gameObject().ActiveInHierarchy());
        ASSERT_TRUE(g.Game().StepUntil(
            [&] {
                const game::NewGunEntity* gun = game::GameManager::GunModel()->GetGunModel(offer->GunId());
                return gun != nullptr && gun->gameObject().ActiveInHierarchy();
            },
            120));
        // The panel sits on the tip layer while the offer shows.
        const ui::Node* holder = game::GameManager::Tip()->TipLayer()->FindChild("AttrHolder");
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->ActiveInHierarchy());
        const game::UIGunInfoShow& panel = *form.AttributePanel();
        EXPECT_EQ(panel.GunName()->GetText(),
                  game::GetDataManager<game::DataInstrumen>()->GetGunData(offer->GunId())->GetGunName());
        EXPECT_TRUE(panel.Row(0)->GetNode().ActiveInHierarchy());
        EXPECT_FALSE(panel.Row(0)->NameText()->GetText().empty());

        const int fromResults = tryGun->TotalBattleBattleTryGunTimes();
        const int fromMenu = tryGun->TotalMainBattleTryGunTimes();
        bool restarted = false;
        auto id = game::GameManager::Event()->Subscribe<game::LevelStateChangeEventArgs>(
            [&](const void*, const game::LevelStateChangeEventArgs& e) {
                restarted = restarted || e.NewState() == game::LevelState::ReStart;
            });
        g.VideosReady();
        ASSERT_TRUE(g.Tap("btn_TryGun"));
        if (leaveFirst) {
            g.Tap("btn_NoThanks");
            ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
        }
        g.Answer(true);
        g.Step(3);
        game::GameManager::Event()->Unsubscribe(id);
        EXPECT_EQ(restarted, !leaveFirst);
        EXPECT_EQ(tryGun->GetCurBattleTryGunId() == offer, !leaveFirst);
        // Taken on the result's road, not the menu's.
        EXPECT_EQ(tryGun->TotalBattleBattleTryGunTimes(), fromResults + (leaveFirst ? 0 : 1));
        EXPECT_EQ(tryGun->TotalMainBattleTryGunTimes(), fromMenu);
        EXPECT_EQ(g.Count("try_gun_view ad_type=1 used=1"), leaveFirst ? 0 : 1);
        EXPECT_EQ(g.Count("try_gun_view ad_type=0 used=0"), leaveFirst ? 1 : 0);
        EXPECT_EQ(g.Form(), nullptr);
        // The panel is home again and the next offer is another build.
        EXPECT_EQ(game::GameManager::Tip()->TipLayer()->FindChild("AttrHolder"), nullptr);
        EXPECT_NE(tryGun->GetNextBattleTryGunInfo(), offer);
    }
}

// Boxes at levels 5 and 9: the bar's runs between them and the box that ends the last run.
TEST(ResultFormTest, BoxBarRunsFromTheLastBoxToTheNext)
{
    struct Case {
        int played;
        float from, to;  // bar widths
        float seconds;
        const char* fromText;
        const char* toText;
        bool unlocks;
        bool group;
    };
    const std::vector<Case> cases{
        {6, 80.0f, 160.0f, 1.0f, "25%", "50%", false, true},
        {8, 240.0f, 320.0f, 0.8333333f, "75%", "100%", true, true},
        {9, 0.0f, 0.0f, 0.0f, "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        ResultGame g(std::vector<int>{5, 9});
        ASSERT_TRUE(g.EndLevel(c.played, true));
        game::UIResultForm& form = *g.Form();
        EXPECT_EQ(g.Shown("BoxGroup"), c.group);
        if (!c.group) {
            EXPECT_TRUE(g.Shown("raw_ScenePicture"));
            continue;
        }
        // The opening frame has run the tween's first step; the bar starts at `from`.
        ui::Node& bar = *g.Widget("BoxBar");
        EXPECT_NEAR(bar.Transform().SizeDelta().x, c.from, c.to - c.from);
        // Game speed 0 does not hold the bar or the box timer.
        game::GameManager::Base()->SetGameSpeed(0.0f);
        g.StepSeconds(c.seconds - 0.05f);
        EXPECT_LT(bar.Transform().SizeDelta().x, c.to);
        g.StepSeconds(0.1f);
        EXPECT_FLOAT_EQ(bar.Transform().SizeDelta().x, c.to);
        EXPECT_EQ(g.Text("txt_BoxPercent"), c.toText);
        EXPECT_EQ(form.IsBoxPending(), c.unlocks);
        EXPECT_EQ(g.Shown("btn_AdClaim"), !c.unlocks);
        if (c.unlocks) {
            // The box comes 0.5 s of real time later, still at game speed 0; after it and its
            // pop-up the group hides (no box above 9) and the picture shows.
            g.StepSeconds(0.35f);
            EXPECT_FALSE(ResultGame::IsOpen(game::UIFormId::UIGunComBoxForm));
            g.StepSeconds(0.2f);
            ASSERT_TRUE(ResultGame::IsOpen(game::UIFormId::UIGunComBoxForm));
            g.Step(2);
            ASSERT_TRUE(g.TapIn(game::UIFormId::UIGunComBoxForm, "btn_FreeClaim"));
            g.Step(2);
            ASSERT_TRUE(g.TapIn(game::UIFormId::UIUnlockComForm, "button_close_Cpm"));
            g.Step(3);
            EXPECT_FALSE(form.IsBoxPending());
            EXPECT_FALSE(g.Shown("BoxGroup"));
            EXPECT_TRUE(g.Shown("raw_ScenePicture"));
            EXPECT_TRUE(g.Shown("btn_AdClaim"));
        }
        game::GameManager::Base()->SetGameSpeed(1.0f);
    }
}

// Past the last level the last level's row pays, not the row before it.
TEST(ResultFormTest, WinningPastTheLastLevelPaysTheLastRow)
{
    ResultGame g(std::vector<int>{});
    const int last = test::Level().MaxLevel();
    ASSERT_TRUE(g.EndLevel(last, true));
    const game::DataLevel& level = test::Level();
    const float one = static_cast<float>(level.GetOneTargetReward(last));
    // The two rows differ, so the row the form reads shows.
    ASSERT_NE(level.GetOneTargetReward(last) * level.GetLevelTotalTargetCount(last),
              level.GetOneTargetReward(last - 1) * level.GetLevelTotalTargetCount(last - 1));
    EXPECT_EQ(g.Form()->KillReward(),
              static_cast<int>(std::ceil(one * static_cast<float>(level.GetLevelTotalTargetCount(last)))));
    EXPECT_EQ(g.Form()->TargetCount(), level.GetLevelTotalTargetCount(last));
}

}  // namespace

namespace {

// Rewards are single-precision products rounded up: a kill reward of 2.5 over 3 targets pays 8.
TEST(ResultFormTest, RewardsAreRoundedUpFromSinglePrecision)
{
    // A level of three targets on the shipped layouts.
    int level = 0;
    {
        test::TestGame probe;
        ASSERT_TRUE(test::BootToMenu(probe));
        for (int id = 1; id <= test::Level().MaxLevel() && level == 0; ++id)
            if (test::Level().GetLevelTotalTargetCount(id) == 3) level = id;
    }
    ASSERT_NE(level, 0) << "no level of three targets";
    // 6 coins over 3 targets, and the starting hero's 25 % bonus: 2.5 a target.
    ResultGame g(std::nullopt, 0, [level](const std::filesystem::path& root) {
        result_test::SetCell(root / "tables" / "LevelReward.txt", level, "FirstWinGold", "6");
        result_test::SetCell(root / "tables" / "Hero.txt", 1, "RewardValue", "0.25");
    });
    ASSERT_DOUBLE_EQ(test::Level().GetOneTargetReward(level), 2.5);
    ASSERT_TRUE(g.EndLevel(level, true));
    EXPECT_EQ(g.Form()->TargetCount(), 3);
    EXPECT_EQ(g.Form()->KillReward(), 8);
    EXPECT_EQ(g.Text("txt_KillReward"), "+8");
}

// Whatever runs when the form closes (the bar, the box timer, a video, the picture's load, the
// offer's panel) ends with it: nothing reaches the closed form, and the next opening starts clean.
TEST(ResultFormTest, ClosingDropsWhatRunsAndTheNextOpeningStartsClean)
{
    struct Case {
        const char* name;
        int played;
        bool win;
        std::function<void(ResultGame&)> before;  // what runs when the form closes
    };
    const std::vector<Case> cases{
        {"bar and video", 6, true,
         [](ResultGame& g) {
             g.VideosReady();
             ASSERT_TRUE(g.Tap("btn_AdClaim"));
             g.Step(2);
             ASSERT_TRUE(g.Form()->IsVideoPending());
         }},
        {"box timer", 8, true,
         [](ResultGame& g) {
             g.StepSeconds(0.9f);
             ASSERT_TRUE(g.Form()->IsBoxPending());
         }},
        {"picture load", 1, false, [](ResultGame&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultGame g(std::vector<int>{5, 9});
        ASSERT_TRUE(g.EndLevel(c.played, c.win));
        game::UIResultForm* form = g.Form();
        c.before(g);
        if (::testing::Test::HasFatalFailure()) return;
        const float bar = g.Widget("BoxBar")->Transform().SizeDelta().x;
        ui::Node* barNode = g.Widget("BoxBar");
        game::UIExtension::CloseUIForm(game::GameManager::UI(), game::UIFormId::UIResultForm);
        if (c.win && c.played == 6) g.Answer(true);
        g.StepSeconds(1.5f);
        EXPECT_EQ(g.Form(), nullptr);
        EXPECT_FALSE(ResultGame::IsOpen(game::UIFormId::UIGunComBoxForm));
        EXPECT_TRUE(g.flights.empty());
        EXPECT_EQ(g.exits, 0);
        EXPECT_FLOAT_EQ(barNode->Transform().SizeDelta().x, bar) << "the bar stopped";
        EXPECT_TRUE(form->ScenePicture().empty());
        for (int n = 1; n <= game::UIResultForm::SCENE_PICTURE_COUNT; ++n)
            EXPECT_FALSE(game::GameManager::Resource()->IsAssetLoaded(game::AssetPaths::GetResultSceneTextureAsset(n)));

        // Opened again on the same ended level: nothing claimed, nothing pending, claims offered.
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), game::UIFormId::UIResultForm,
                                                  std::vector<std::any>{std::any(c.win), std::any(true)}));
        g.Step(2);
        ASSERT_EQ(g.Form(), form);
        EXPECT_FALSE(form->IsClaimed());
        EXPECT_FALSE(form->IsVideoPending());
        EXPECT_FALSE(form->IsBoxPending());
        if (c.win) {
            EXPECT_LT(g.Widget("BoxBar")->Transform().SizeDelta().x, bar + 1.0f) << "the bar runs from its start";
            if (c.played == 6) {
                EXPECT_TRUE(g.Shown("btn_AdClaim"));
                EXPECT_TRUE(NoThanksLive(g));
            }
        } else {
            ASSERT_TRUE(g.Game().StepUntil([&] { return !form->ScenePicture().empty(); }, 60));
        }
        // The box's run comes again, after which the claims are offered.
        if (c.played == 8) continue;
        ASSERT_TRUE(g.Tap("btn_NoThanks"));
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 900));
        EXPECT_EQ(g.exits, 1);
        EXPECT_TRUE(form->ScenePicture().empty());
    }
}

// The offer's panel goes home when the form closes from outside, and the next offer is drawn.
TEST(ResultFormTest, ClosingWithAnOfferSendsThePanelHome)
{
    ResultGame g;
    auto* tryGun = game::GetDataManager<game::DataTryGun>();
    ASSERT_TRUE(g.EndLevel(3, false, [&] { tryGun->Random().Script({0.0f, 0.0f, 0.0f, 0.0f}); }));
    tryGun->Random().ClearScript();
    ASSERT_TRUE(g.Form()->IsOfferShown());
    const game::DataTryGun::Build offer = tryGun->GetNextBattleTryGunInfo();
    ASSERT_NE(game::GameManager::Tip()->TipLayer()->FindChild("AttrHolder"), nullptr);
    g.VideosReady();
    ASSERT_TRUE(g.Tap("btn_TryGun"));
    g.Step();
    game::UIExtension::CloseUIForm(game::GameManager::UI(), game::UIFormId::UIResultForm);
    g.Answer(true);
    g.Step(3);
    EXPECT_EQ(game::GameManager::Tip()->TipLayer()->FindChild("AttrHolder"), nullptr);
    EXPECT_EQ(tryGun->GetCurBattleTryGunId(), nullptr) << "a late answer takes no gun";
    EXPECT_NE(tryGun->GetNextBattleTryGunInfo(), offer);
    EXPECT_EQ(test::Level().GetLevelState(), game::LevelState::Gameover) << "and restarts nothing";
}

}  // namespace

namespace {

// A box that opens nothing (a kind without a box form) does not leave the claims withdrawn.
TEST(ResultFormTest, ABoxOfAnUnknownKindResumesAtOnce)
{
    ResultGame g(std::vector<int>{});
    ASSERT_TRUE(g.EndLevel(1, true));
    g.Form()->OpenBox(0.1f, game::UnlockType::None, 1);
    g.StepSeconds(0.3f);
    EXPECT_FALSE(g.Form()->IsBoxPending());
    EXPECT_TRUE(g.Shown("btn_AdClaim"));
    EXPECT_TRUE(NoThanksLive(g));
    EXPECT_TRUE(g.Game().Log().Contains(fw::LogLevel::Error, "no box form"));
}

}  // namespace
