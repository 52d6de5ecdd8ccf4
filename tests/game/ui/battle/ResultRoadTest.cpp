// The road out of a level on the shipped rows, as a new player takes it: the scripted player wins
// level 1 through the HUD's touches, the result shows what he earned and the box of level 2, the
// box is claimed as its row asks, and the claim flies the reward to the coin bar coin by coin and
// takes him to the menu with the progress kept. A lost level is left by no-thanks or again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTryGun.h"
#include "game/models/HeroInfo.h"
#include "game/models/GunData.h"
#include "game/models/LevelSession.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/battle/UIResultForm.h"
#include "game/ui/battle/UITopCoinForm.h"
#include "game/ui/menu/UIUnlockPopupForm.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/ui/battle/ResultFormFixture.h"
#include "tests/support/ScopePlayer.h"

namespace {

using game::UIFormId;
using result_test::ResultGame;

constexpr int kPlayFrames = 20000;

int SoundsStarted(std::string_view asset)
{
    const auto* voices = dynamic_cast<const fw::NullAudioOutput*>(&game::GameManager::Sound()->Output());
    if (voices == nullptr) return -1;
    int count = 0;
    for (const auto& voice : voices->Voices()) count += voice.Start.AssetName.find(asset) != std::string::npos ? 1 : 0;
    return count;
}

bool NoThanksLive(const ResultGame& g)
{
    const ui::Node* node = g.Widget("btn_NoThanks");
    const auto* button = node != nullptr ? node->GetComponent<ui::Button>() : nullptr;
    return button != nullptr && button->Enabled();
}

std::string CoinBarText()
{
    const ui::Node* node = ResultGame::WidgetOf(UIFormId::UITopCoinForm, "CoinText");
    const ui::Text* text = node != nullptr ? node->GetComponent<ui::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("<none>");
}

bool ItemUnlocked(const game::UnlockInfo& box)
{
    auto* unlock = game::GetDataManager<game::DataUnlock>();
    switch (box.Kind()) {
    case game::UnlockType::Gun: return unlock->IsGunUnlocked(box.Id());
    case game::UnlockType::Hero: return unlock->IsHeroUnlocked(box.Id());
    default: return unlock->IsComponentUnlocked(box.Id());
    }
}

std::string ItemName(const game::UnlockInfo& box)
{
    switch (box.Kind()) {
    case game::UnlockType::Gun: return game::GetDataManager<game::DataInstrumen>()->GetGunData(box.Id())->GetGunName();
    case game::UnlockType::Hero: return game::GetDataManager<game::DataPlayer>()->GetHeroInfo(box.Id())->GetHeroName();
    default: return game::GetDataManager<game::DataInstrumen>()->GetComponentInfo(box.Id())->ComponentName();
    }
}

UIFormId BoxForm(const game::UnlockInfo& box)
{
    switch (box.Kind()) {
    case game::UnlockType::Gun: return UIFormId::UIGunBoxForm;
    case game::UnlockType::Hero: return UIFormId::UIHeroBoxForm;
    default: return UIFormId::UIGunComBoxForm;
    }
}

UIFormId PopupForm(const game::UnlockInfo& box)
{
    switch (box.Kind()) {
    case game::UnlockType::Gun: return UIFormId::UIUnlockGunForm;
    case game::UnlockType::Hero: return UIFormId::UIUnlockActorForm;
    default: return UIFormId::UIUnlockComForm;
    }
}

// Level 1 played from the menu by the scripted player until the result form is open.
bool WinLevelOne(ResultGame& g)
{
    test::ScopePlayer player{g.Game()};
    if (!test::EnterLevel(g.Game(), 1)) return false;
    const test::ScopePlayer::Report report = player.Play(kPlayFrames);
    EXPECT_TRUE(report.result == game::LevelResult::Success) << report.Describe();
    return g.Game().StepUntil([&] { return g.Form() != nullptr; }, 600);
}

// The box the result opens after level 1, claimed as its row asks: by a rewarded video, free, or
// for its price given to the player first. The pop-up shows the item, already stored, and its
// close brings the result back.
void ClaimTheBox(ResultGame& g, const game::UnlockInfo& box)
{
    const UIFormId boxForm = BoxForm(box);
    const UIFormId popup = PopupForm(box);
    ASSERT_TRUE(g.Game().StepUntil([&] { return ResultGame::IsOpen(boxForm); }, 60));
    g.Step(30);
    // The result stands aside while its box and pop-up show.
    const ui::CanvasGroup& content = *g.Widget("Content")->GetComponent<ui::CanvasGroup>();
    EXPECT_FLOAT_EQ(content.Alpha(), 0.0f);
    const bool ad = box.GetCostType() == game::CostType::ShowAds;
    const bool coins = box.GetCostType() == game::CostType::CostCoin;
    EXPECT_EQ(ResultGame::WidgetOf(boxForm, "obj_AdGroup")->ActiveInHierarchy(), ad);
    EXPECT_EQ(ResultGame::WidgetOf(boxForm, "obj_CoinGroup")->ActiveInHierarchy(), coins);
    EXPECT_EQ(ResultGame::WidgetOf(boxForm, "obj_FreeGroup")->ActiveInHierarchy(), !ad && !coins);
    EXPECT_FALSE(ItemUnlocked(box) && box.GetCostType() != game::CostType::None);
    if (ad) {
        g.VideosReady();
        ASSERT_TRUE(g.TapIn(boxForm, "btn_AdClaim"));
        g.Answer(true);
    } else if (coins) {
        game::GetPlayerData()->SetCoin(game::GetPlayerData()->GetCoin() + static_cast<float>(box.Cost()));
        ASSERT_TRUE(g.TapIn(boxForm, "btn_CoinClaim"));
    } else {
        ASSERT_TRUE(g.TapIn(boxForm, "btn_FreeClaim"));
    }
    g.Step(2);
    ASSERT_TRUE(ResultGame::IsOpen(popup));
    EXPECT_FALSE(ResultGame::IsOpen(boxForm));
    auto* shown =
        dynamic_cast<game::UIUnlockPopupForm*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), popup));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->ItemId(), box.Id());
    EXPECT_EQ(shown->NameText()->GetText(), ItemName(box));
    EXPECT_TRUE(ItemUnlocked(box)) << "stored when the pop-up opens";
    EXPECT_FALSE(g.Shown("btn_AdClaim"));
    g.Step(30);
    ASSERT_TRUE(g.TapIn(popup, "button_close_Cpm"));
    g.Step(3);
    EXPECT_EQ(g.boxClosings, 1);
    EXPECT_FLOAT_EQ(content.Alpha(), 1.0f);
}

// The level just won, its numbers, the bar towards level 2's box and the box, then a claim that
// pays as asked: the coins land on the coin bar one by one, the menu opens at level 2, and a new
// start finds the coins and the item kept.
TEST(ResultRoadTest, AWonFirstLevelPaysItsClaimThroughTheCoinBarAndLeavesToTheMenu)
{
    enum class Claim { Plain, Video };
    for (const Claim claim : {Claim::Plain, Claim::Video}) {
        SCOPED_TRACE(claim == Claim::Plain ? "plain" : "video");
        ResultGame g;
        ASSERT_TRUE(WinLevelOne(g));
        game::UIResultForm& form = *g.Form();
        const game::DataLevel& level = test::Level();
        EXPECT_TRUE(form.IsSuccess());
        EXPECT_EQ(level.GetCurLevelID(), 2);

        // The strip: 0, 1, 2 with the slot before level 1 hidden; the seven numbers from the row of
        // level 1 and the session he played; the multiplier.
        EXPECT_TRUE(g.Shown("img_WinArrow"));
        EXPECT_EQ(g.Text("txt_Level0"), "0");
        EXPECT_EQ(g.Text("txt_Level1"), "1");
        EXPECT_EQ(g.Text("txt_Level2"), "2");
        EXPECT_FALSE(g.Shown("txt_Level0"));
        EXPECT_TRUE(g.Shown("txt_Level1"));
        EXPECT_EQ(g.Text("txt_Mul"), "x2");
        const int targets = level.GetLevelTotalTargetCount(1);
        const int heads = level.CurrentLevel()->HeadKillCount;
        const int doubles = level.CurrentLevel()->DoubleKillCount;
        const int kill = static_cast<int>(std::ceil(static_cast<float>(level.GetOneTargetReward(1)) * targets));
        const int head = static_cast<int>(std::ceil(static_cast<float>(level.GetOneTargetHeadKillReward(1)) * heads));
        const int twice = static_cast<int>(std::ceil(static_cast<float>(level.GetDoubleKillReward(1)) * doubles));
        const float total = static_cast<float>(kill + head + twice);
        ASSERT_GT(targets, 0);
        auto number = [](int v) { return game::GameUtility::FormatNumberWithUnit(static_cast<float>(v)); };
        EXPECT_EQ(g.Text("txt_KillCount"), "x" + number(targets));
        EXPECT_EQ(g.Text("txt_KillReward"), "+" + number(kill));
        EXPECT_EQ(g.Text("txt_HeadKillCount"), "x" + number(heads));
        EXPECT_EQ(g.Text("txt_HeadKillReward"), "+" + number(head));
        EXPECT_EQ(g.Text("txt_DoubleKillCount"), "x" + number(doubles));
        EXPECT_EQ(g.Text("txt_DoubleKillReward"), "+" + number(twice));
        EXPECT_EQ(g.Text("txt_TotalReward"), game::GameUtility::FormatNumberWithUnit(total));
        EXPECT_FLOAT_EQ(form.TotalReward(), total);

        // Level 2 is a box level on the shipped rows: the bar fills in 0.8333333 s with the claims
        // withdrawn, the box sound plays as it fills, and the row's box opens 0.5 s later.
        auto* unlock = game::GetDataManager<game::DataUnlock>();
        ASSERT_TRUE(unlock->IsUnlockBox(2));
        const game::UnlockInfo* box = unlock->GetLevelUnlockBox(2);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(g.Shown("BoxGroup"));
        EXPECT_FALSE(g.Shown("btn_AdClaim"));
        EXPECT_FALSE(NoThanksLive(g));
        const int boxSounds = SoundsStarted("openreward");
        g.StepSeconds(0.8f);
        EXPECT_LT(g.Widget("BoxBar")->Transform().SizeDelta().x, game::UIResultForm::BOX_BAR_WIDTH);
        g.StepSeconds(0.05f);
        EXPECT_FLOAT_EQ(g.Widget("BoxBar")->Transform().SizeDelta().x, game::UIResultForm::BOX_BAR_WIDTH);
        EXPECT_EQ(g.Text("txt_BoxPercent"), "100%");
        EXPECT_EQ(SoundsStarted("openreward"), boxSounds + 1);
        EXPECT_TRUE(form.IsBoxPending());
        EXPECT_FALSE(g.Shown("btn_AdClaim"));
        g.StepSeconds(0.4f);
        EXPECT_FALSE(ResultGame::IsOpen(BoxForm(*box)));
        ClaimTheBox(g, *box);
        if (::testing::Test::HasFatalFailure()) return;
        // Back on the result: the bar empty, the next box's group, the claims offered.
        EXPECT_FLOAT_EQ(g.Widget("BoxBar")->Transform().SizeDelta().x, 0.0f);
        EXPECT_EQ(g.Text("txt_BoxPercent"), "0%");
        EXPECT_EQ(g.Shown("BoxGroup"), unlock->HasNextUnlockBox(2));
        EXPECT_TRUE(g.Shown("btn_AdClaim"));
        EXPECT_TRUE(NoThanksLive(g));

        // The claim: the plain one pays the total, the video twice it.
        const float before = game::GetPlayerData()->GetCoin();
        const float amount = claim == Claim::Plain ? total : 2.0f * total;
        if (claim == Claim::Plain) {
            ASSERT_TRUE(g.Tap("btn_NoThanks"));
        } else {
            g.VideosReady();
            ASSERT_TRUE(g.Tap("btn_AdClaim"));
            g.Answer(true);
        }
        g.Step();
        ASSERT_EQ(g.flights.size(), 1u);
        EXPECT_DOUBLE_EQ(g.flights[0].amount, amount);
        // The coins land one by one and the bar counts them; the last one leaves.
        const int coins = static_cast<int>(std::min(amount, 30.0f));
        const float share = amount / static_cast<float>(coins);
        ASSERT_TRUE(g.Game().StepUntil([&] { return game::UITopCoinForm::ShownBalance() > before; }, 300));
        const double landed = game::UITopCoinForm::ShownBalance();
        EXPECT_LT(landed, before + amount - share / 2.0f) << "not all at once";
        // The bar hears of each landing in the next frame: it shows some of the coins, not all.
        g.Step();
        EXPECT_NE(CoinBarText(), game::GameUtility::FormatNumberWithUnit(before));
        EXPECT_NE(CoinBarText(), game::GameUtility::FormatNumberWithUnit(before + amount));
        EXPECT_NE(g.Form(), nullptr) << "the form waits for the last coin";
        ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
        EXPECT_NEAR(game::GetPlayerData()->GetCoin(), before + amount, 0.01f);
        EXPECT_EQ(g.exits, 1);
        EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
        EXPECT_EQ(g.Count(std::string("result_coin ad=") + (claim == Claim::Plain ? "0" : "1")), 1);

        const float kept = game::GetPlayerData()->GetCoin();
        g.Game().Restart();
        ASSERT_TRUE(test::BootToMenu(g.Game()));
        EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), kept);
        EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
        const game::UnlockInfo* again = game::GetDataManager<game::DataUnlock>()->GetLevelUnlockBox(2);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(ItemUnlocked(*again));
    }
}

// A quit while the coins fly: the new start has the claim's coins, once, and opens on the menu with
// the level won.
TEST(ResultRoadTest, AQuitWhileTheCoinsFlyKeepsWhatLandedOnce)
{
    ResultGame g(std::vector<int>{});
    ASSERT_TRUE(WinLevelOne(g));
    const float total = g.Form()->TotalReward();
    ASSERT_GE(total, 6.0f);
    const float before = game::GetPlayerData()->GetCoin();
    ASSERT_TRUE(g.Tap("btn_NoThanks"));
    const int coins = static_cast<int>(std::min(total, 30.0f));
    const float share = total / static_cast<float>(coins);
    ASSERT_TRUE(g.Game().StepUntil([&] { return game::UITopCoinForm::ShownBalance() >= before + 5.0 * share - 0.01; },
                                   600, 1.0f / 240.0f));
    ASSERT_LT(game::UITopCoinForm::ShownBalance(), before + total - share / 2.0f) << "coins are still in the air";
    EXPECT_EQ(g.exits, 0);

    g.Game().Restart();
    ASSERT_TRUE(test::BootToMenu(g.Game()));
    EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), before + total);
    EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
    g.Step(300);
    EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), before + total);
    EXPECT_TRUE(test::InProcedure<game::ProcedureMenu>(g.Game()));
}

// Level 1 lost by the scripted player, who runs out of bullets and gives up the revive: the
// result shows no reward and is left by no-thanks to the menu, or by again into the level anew.
TEST(ResultRoadTest, ALostLevelIsLeftByNoThanksOrAgain)
{
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "again" : "no thanks");
        ResultGame g;
        test::ScopePlayer player{g.Game()};
        ASSERT_TRUE(test::EnterLevel(g.Game(), 1));
        ASSERT_TRUE(g.Game().StepUntil([] { return test::Level().CurrentLevel()->AreaTargetCount > 0; }, 300));
        // One bullet for a level of several men.
        while (test::Level().CurLevelBulletCount() > 1) test::Level().RecudeBullet();
        ASSERT_GT(test::Level().GetLevelTotalTargetCount(1), 1);
        for (int chunk = 0; chunk < 200 && g.Form() == nullptr; ++chunk) {
            if (ResultGame::IsOpen(UIFormId::UIContinueForm)) {
                ASSERT_TRUE(g.Game().StepUntil(
                    [] {
                        const ui::Node* n = ResultGame::WidgetOf(UIFormId::UIContinueForm, "GiveUpButton");
                        return n != nullptr && n->ActiveInHierarchy();
                    },
                    600));
                g.StepSeconds(1.1f);  // the give-up button fades in
                if (ResultGame::IsOpen(UIFormId::UIContinueForm)) g.TapIn(UIFormId::UIContinueForm, "GiveUpButton");
            }
            player.Play(60);
            g.Step();
        }
        ASSERT_NE(g.Form(), nullptr);
        game::UIResultForm& form = *g.Form();
        EXPECT_FALSE(form.IsSuccess());
        EXPECT_TRUE(g.Shown("img_LoseArrow"));
        EXPECT_EQ(g.Text("txt_Level1"), "1");
        EXPECT_FALSE(g.Shown("obj_Win"));
        EXPECT_FALSE(g.Shown("BoxGroup"));
        EXPECT_EQ(form.TotalReward(), 0.0f);
        const float before = game::GetPlayerData()->GetCoin();
        if (again) {
            ASSERT_TRUE(g.Shown("obj_Again")) << "a new player is offered no try gun";
            ASSERT_TRUE(g.Tap("btn_Again"));
            g.Step(3);
            EXPECT_EQ(g.Form(), nullptr);
            EXPECT_TRUE(test::InProcedure<game::ProcedureLevel>(g.Game()));
            EXPECT_EQ(game::GetDataManager<game::DataTryGun>()->GetCurBattleTryGunId(), nullptr);
            ASSERT_TRUE(g.Game().StepUntil([] { return test::Level().CurLevelBulletCount() > 1; }, 300))
                << "the level starts again with its bullets";
            EXPECT_EQ(test::Level().GetCurLevelID(), 1);
        } else {
            ASSERT_TRUE(g.Tap("btn_NoThanks"));
            ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(g.Game(), 600));
            EXPECT_TRUE(g.flights.empty());
            EXPECT_EQ(g.exits, 1);
            EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 1);
        }
        EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), before);
    }
}

}  // namespace
