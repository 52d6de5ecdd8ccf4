#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunComBoxForm.h"
#include "game/ui/menu/UIHeroBoxForm.h"
#include "game/ui/menu/UIPassLevelTipForm.h"
#include "game/ui/menu/UIUnlockComForm.h"
#include "game/ui/menu/UIUnlockPopupForm.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/ResultFormFixture.h"

namespace {

using game::UIFormId;
using result_test::BoxRow;
using result_test::ResultGame;

struct Kind {
    const char* name;
    int type;  // UnlockType
    int id;
    UIFormId box;
    UIFormId popup;
    int analyticsKind;
    const char* adScene;
};

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        {"gun", 2, 2, UIFormId::UIGunBoxForm, UIFormId::UIUnlockGunForm, 2, "gun"},
        {"hero", 1, 2, UIFormId::UIHeroBoxForm, UIFormId::UIUnlockActorForm, 1, "hero"},
        {"part", 3, 5002, UIFormId::UIGunComBoxForm, UIFormId::UIUnlockComForm, 3, "gun"},
    };
    return kinds;
}

bool Unlocked(int type, int id)
{
    auto* unlock = game::GetDataManager<game::DataUnlock>();
    return type == 2   ? unlock->IsGunUnlocked(id)
           : type == 1 ? unlock->IsHeroUnlocked(id)
                       : unlock->IsComponentUnlocked(id);
}

bool Shown(UIFormId form, std::string_view name)
{
    const ui::Node* node = ResultGame::WidgetOf(form, name);
    return node != nullptr && node->ActiveInHierarchy();
}

// Every box kind with every price: the one group, the price's colour, the coins, the pop-up and
// the item stored, and the one closing the result chain hears.
TEST(UnlockChainTest, EachBoxClaimsItsItemOnceByItsRule)
{
    enum class Price { Free, Video, ShortOfCoins, ExactCoins };
    const std::vector<std::pair<Price, const char*>> prices{
        {Price::Free, "free"}, {Price::Video, "video"}, {Price::ShortOfCoins, "cost - 1"}, {Price::ExactCoins, "cost"}};
    constexpr int kCost = 600;
    for (const Kind& k : Kinds()) {
        for (const auto& [price, priceName] : prices) {
            SCOPED_TRACE(std::string(k.name) + " " + priceName);
            const int costType = price == Price::Free ? 0 : price == Price::Video ? 1 : 2;
            ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, costType, costType == 2 ? kCost : 0}}, 0);
            game::PlayerDataCenter& store = *game::GetPlayerData();
            store.SetCoin(price == Price::ShortOfCoins ? kCost - 1.0f : price == Price::ExactCoins ? kCost : 0.0f);
            // A free item counts as unlocked from the start.
            ASSERT_EQ(Unlocked(k.type, k.id), costType == 0);
            g.VideosReady();
            ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
            g.Step(30);  // the fade in
            ASSERT_TRUE(ResultGame::IsOpen(k.box));
            EXPECT_EQ(Shown(k.box, "obj_FreeGroup"), price == Price::Free);
            EXPECT_EQ(Shown(k.box, "obj_AdGroup"), price == Price::Video);
            EXPECT_EQ(Shown(k.box, "obj_CoinGroup"), costType == 2);
            if (costType == 2) {
                const glm::vec4 colour = ResultGame::WidgetOf(k.box, "txt_Price")->GetComponent<ui::Text>()->Color();
                EXPECT_EQ(colour.g > 0.9f, price == Price::ExactCoins) << "white at the cost, red below";
            }
            switch (price) {
            case Price::Free: ASSERT_TRUE(g.TapIn(k.box, "btn_FreeClaim")); break;
            case Price::Video:
                ASSERT_TRUE(g.TapIn(k.box, "btn_AdClaim"));
                g.Answer(false);
                g.Step();
                EXPECT_TRUE(ResultGame::IsOpen(k.box)) << "not rewarded: the box stays";
                ASSERT_TRUE(g.TapIn(k.box, "btn_AdClaim"));
                g.Answer(true);
                break;
            case Price::ShortOfCoins:
            case Price::ExactCoins: ASSERT_TRUE(g.TapIn(k.box, "btn_CoinClaim")); break;
            }
            g.Step(3);
            if (price == Price::ShortOfCoins) {
                EXPECT_TRUE(ResultGame::IsOpen(k.box));
                EXPECT_FLOAT_EQ(store.GetCoin(), kCost - 1.0f);
                EXPECT_FALSE(Unlocked(k.type, k.id));
                EXPECT_EQ(g.Count("get_coin_open"), 1);
                EXPECT_EQ(g.boxClosings, 0);
                continue;
            }
            EXPECT_FALSE(ResultGame::IsOpen(k.box));
            ASSERT_TRUE(ResultGame::IsOpen(k.popup));
            auto* popup = dynamic_cast<game::UIUnlockPopupForm*>(
                game::UIExtension::GetUGuiForm(game::GameManager::UI(), k.popup));
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->ItemId(), k.id);
            EXPECT_FALSE(popup->IsFromShop());
            EXPECT_TRUE(Unlocked(k.type, k.id)) << "stored when the pop-up opens";
            EXPECT_FLOAT_EQ(store.GetCoin(), 0.0f);
            const int expectedBoxReports =
                k.type == 3 ? (price == Price::Video ? 2 : 1) : (price == Price::Video ? 1 : 0);
            EXPECT_EQ(g.Count("box_open reward_type=" + std::to_string(k.analyticsKind)), expectedBoxReports);
            EXPECT_EQ(g.Count(std::string("rewarded_video ad_scene=") + k.adScene + " shown=1"),
                      price == Price::Video ? 1 : 0);
            EXPECT_EQ(g.boxClosings, 0);
            g.Step(30);
            ASSERT_TRUE(g.TapIn(k.popup, "button_close_Cpm"));
            g.Step(3);
            EXPECT_FALSE(ResultGame::IsOpen(k.popup));
            EXPECT_EQ(g.boxClosings, 1);
        }
    }
}

// Declining, and an item already owned.
TEST(UnlockChainTest, DecliningAndOwnedItems)
{
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, 1, 0}}, 0);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        EXPECT_TRUE(ResultGame::IsOpen(k.box));
        ASSERT_TRUE(g.TapIn(k.box, "btn_NoThanks"));
        g.Step(2);
        EXPECT_FALSE(ResultGame::IsOpen(k.box));
        EXPECT_EQ(g.boxClosings, 1);
        EXPECT_EQ(g.Count("box_open reward_type=" + std::to_string(k.analyticsKind) +
                          " reward_id=" + std::to_string(k.id) + " ad=0 taken=0"),
                  1);
        EXPECT_FALSE(Unlocked(k.type, k.id));

        // Owned already (bought with every gun, say): only the free claim.
        if (k.type == 2) game::GetDataManager<game::DataUnlock>()->SetGunUnlock(k.id);
        if (k.type == 1) game::GetDataManager<game::DataUnlock>()->SetHeroUnlock(k.id);
        if (k.type == 3) game::GetDataManager<game::DataUnlock>()->SetComponentUnlock(k.id);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        EXPECT_TRUE(Shown(k.box, "obj_FreeGroup"));
        EXPECT_FALSE(Shown(k.box, "obj_AdGroup"));
        EXPECT_FALSE(Shown(k.box, "obj_CoinGroup"));
    }
}

// An item the catalogue does not know closes the box as a decline, so the result goes on.
TEST(UnlockChainTest, ABoxForAnUnknownItemClosesAsDeclined)
{
    ResultGame g;
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        const int before = g.boxClosings;
        game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(987654));
        g.Step(3);
        EXPECT_FALSE(ResultGame::IsOpen(k.box));
        EXPECT_EQ(g.boxClosings, before + 1);
    }
}

// Hero lines: the hero in use minus the offered one, fills inside 0.1 .. 0.9.
TEST(UnlockChainTest, HeroLinesCompareTheHeroInUseWithTheOffer)
{
    struct Case {
        float offered, equipped, max;
        float difference, top, bottom;
        bool plus;
    };
    const std::vector<Case> cases{
        {5.0f, 10.0f, 10.0f, 5.0f, 0.5f, 0.9f, true},
        {10.0f, 5.0f, 10.0f, -5.0f, 0.5f, 0.9f, false},
        {4.0f, 4.0f, 8.0f, 0.0f, 0.5f, 0.5f, false},
        {4.0f, 2.0f, 0.0f, -2.0f, 0.1f, 0.1f, false},  // no line maximum: no division
    };
    for (const Case& c : cases) {
        const auto row = game::UIHeroBoxForm::CompareLine(c.offered, c.equipped, c.max);
        EXPECT_FLOAT_EQ(row.difference, c.difference);
        EXPECT_FLOAT_EQ(row.topFill, c.top);
        EXPECT_FLOAT_EQ(row.bottomFill, c.bottom);
        EXPECT_EQ(row.plus, c.plus);
    }
}

// The pop-ups keep their effect and canvas above the form at every depth; the part pop-up from a
// box mounts nothing.
TEST(UnlockChainTest, PopUpsSortTheirEffectAboveTheFormAtEveryDepth)
{
    ResultGame g;
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        std::vector<std::any> data{std::any(k.id), std::any(false)};
        if (k.type == 3) data.emplace_back(game::GunPartKind::GunSight);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.popup, data));
        g.Step(30);
        auto* popup =
            dynamic_cast<game::UIUnlockPopupForm*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), k.popup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->EffectCanvas()->SortingOrder(), popup->GetSortingOrder() + 1);
        EXPECT_EQ(popup->ItemCanvas()->SortingOrder(), popup->GetSortingOrder() + 2);
        // Another pop-up over it changes its depth.
        auto* menu = test::Procedures(g.Game()).GetProcedure<game::ProcedureMenu>();
        const int before = popup->GetSortingOrder();
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UIPassLevelTipForm,
                                                  std::vector<std::any>{std::any(3), std::any(&menu->MainUI())}));
        g.Step(2);
        game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UIPassLevelTipForm);
        g.Step(2);
        (void)before;
        EXPECT_EQ(popup->EffectCanvas()->SortingOrder(), popup->GetSortingOrder() + 1);
        EXPECT_EQ(popup->ItemCanvas()->SortingOrder(), popup->GetSortingOrder() + 2);
        // The name's background is 50 wider than the name.
        EXPECT_FLOAT_EQ(popup->NameBackground()->Transform().SizeDelta().x,
                        popup->NameText()->GetNode().Transform().SizeDelta().x + 50.0f);
        EXPECT_TRUE(Unlocked(k.type, k.id));
        ASSERT_TRUE(g.TapIn(k.popup, "button_close_Cpm"));
        g.Step(2);
        EXPECT_FALSE(ResultGame::IsOpen(k.popup));
    }
}

// The tip reads the gun's unlock level; closed and asked again, it opens again.
TEST(UnlockChainTest, PassLevelTipReadsTheLevelAndOpensAgain)
{
    ResultGame g(std::vector<BoxRow>{{12, 2, 3, 2, 600}}, 0);
    auto* menu = test::Procedures(g.Game()).GetProcedure<game::ProcedureMenu>();
    game::MainUIController& nav = menu->MainUI();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        nav.OpenForm(UIFormId::UIPassLevelTipForm, std::vector<std::any>{std::any(3), std::any(&nav)});
        g.Step(30);
        ASSERT_TRUE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
        EXPECT_EQ(
            ResultGame::WidgetOf(UIFormId::UIPassLevelTipForm, "txt_PassLevel")->GetComponent<ui::Text>()->GetText(),
            "Unlock at level 12");
        ASSERT_TRUE(g.TapIn(UIFormId::UIPassLevelTipForm, "btn_Close"));
        g.Step(2);
        EXPECT_FALSE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
        EXPECT_FALSE(nav.IsFormOpen(UIFormId::UIPassLevelTipForm));
    }
    // A gun without a level to wait for closes the tip at once.
    nav.OpenForm(UIFormId::UIPassLevelTipForm, std::vector<std::any>{std::any(1), std::any(&nav)});
    g.Step(2);
    EXPECT_FALSE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
}

}  // namespace
