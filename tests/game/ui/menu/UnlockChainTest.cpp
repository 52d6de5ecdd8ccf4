/*
 * Opens the unlock boxes and pop-ups for a gun, a hero and a part, and follows a claim from the
 * box's price, through the pop-up that stores the item, to the one closing that lets the result
 * screen go on. The cases that treat the kinds alike loop over one table, and those that need
 * certain prices build a new ResultGame from unlock rows for each. Managers and the player's store
 * are reached through global getters, so a ResultGame has to exist before they are used. After a
 * form opens, the tests step about thirty frames before tapping, because it fades in first. The
 * later cases cover what a closing form leaves behind: cached pictures, the showcase, mounted
 * parts and the attribute rows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/ComponentAttrInfo.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunAttrInfo.h"
#include "game/models/GunData.h"
#include "game/models/HeroAttrInfo.h"
#include "game/models/HeroInfo.h"
#include "game/models/GunPartKind.h"
#include "game/models/RefitGunInfo.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunComBoxForm.h"
#include "game/ui/menu/UIHeroBoxForm.h"
#include "game/ui/menu/UIPassLevelTipForm.h"
#include "game/ui/menu/UIUnlockComForm.h"
#include "game/ui/menu/UIUnlockPopupForm.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIMainGunItem.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/ui/menu/UIUnlockBoxForm.h"
#include "platform/engine/Camera.h"
#include "platform/engine/RenderTarget.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/battle/ResultFormFixture.h"

namespace {

using game::UIFormId;
using result_test::BoxRow;
using result_test::ResultGame;

// One row ties together what a kind of item needs: the type and id for its unlock row, the box
// that offers it, the pop-up that follows a claim, and the values expected in its reports.
struct Kind {
    const char* name;
    int type;  // UnlockType
    int id;
    UIFormId box;
    UIFormId popup;
    // Expected as reward_type in the box_open report.
    int analyticsKind;
    // Expected as ad_scene in the rewarded_video report. A part's video is reported under the
    // gun's scene, so this cannot be derived from the name.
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
    // The manager is fetched on every call, so nothing is kept from an earlier ResultGame. Any
    // type other than 2 or 1 is looked up as a part.
    auto* unlock = game::GetDataManager<game::DataUnlock>();
    return type == 2   ? unlock->IsGunUnlocked(id)
           : type == 1 ? unlock->IsHeroUnlocked(id)
                       : unlock->IsComponentUnlocked(id);
}

bool Shown(UIFormId form, std::string_view name)
{
    // A widget that is not found counts as hidden, and so does one whose parent is switched off,
    // since the whole hierarchy is asked.
    const ui::Node* node = ResultGame::WidgetOf(form, name);
    return node != nullptr && node->ActiveInHierarchy();
}

// Every box kind with every price: the one group, the price's colour, the coins, the pop-up and
// the item stored, and the one closing the result chain hears.
TEST(UnlockChainTest, EachBoxClaimsItsItemOnceByItsRule)
{
    // The last two are the same price with a different purse: one coin too few, and exactly
    // enough.
    enum class Price { Free, Video, ShortOfCoins, ExactCoins };
    const std::vector<std::pair<Price, const char*>> prices{
        {Price::Free, "free"}, {Price::Video, "video"}, {Price::ShortOfCoins, "cost - 1"}, {Price::ExactCoins, "cost"}};
    constexpr int kCost = 600;
    for (const Kind& k : Kinds()) {
        for (const auto& [price, priceName] : prices) {
            SCOPED_TRACE(std::string(k.name) + " " + priceName);
            // Cost types are 0 for free, 1 for a video and 2 for coins, so both coin cases give 2.
            const int costType = price == Price::Free ? 0 : price == Price::Video ? 1 : 2;
            // A row holds the level, the item's type, its id, the cost type and the price. The gun
            // for coins becomes {3, 2, 2, 2, 600}; a free or video row carries price 0.
            ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, costType, costType == 2 ? kCost : 0}}, 0);
            game::PlayerDataCenter& store = *game::GetPlayerData();
            // 599 coins against a price of 600, or exactly 600. The free and video cases start at
            // 0, so a box that charged them anything would show in the balance.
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
                // Green tells the two colours apart: white has it in full, red has almost none. At
                // 600 coins the price must be white, at 599 red.
                const glm::vec4 colour = ResultGame::WidgetOf(k.box, "txt_Price")->GetComponent<ui::Text>()->Color();
                EXPECT_EQ(colour.g > 0.9f, price == Price::ExactCoins) << "white at the cost, red below";
            }
            switch (price) {
            case Price::Free: ASSERT_TRUE(g.TapIn(k.box, "btn_FreeClaim")); break;
            case Price::Video:
                ASSERT_TRUE(g.TapIn(k.box, "btn_AdClaim"));
                // The first video ends without a reward and must leave the box usable, so the same
                // button is tapped again and the second video pays.
                g.Answer(false);
                g.Step();
                EXPECT_TRUE(ResultGame::IsOpen(k.box)) << "not rewarded: the box stays";
                ASSERT_TRUE(g.TapIn(k.box, "btn_AdClaim"));
                g.Answer(true);
                break;
            case Price::ShortOfCoins:
            // Both coin cases tap the same button; only the purse decides whether the claim goes
            // through.
            case Price::ExactCoins: ASSERT_TRUE(g.TapIn(k.box, "btn_CoinClaim")); break;
            }
            g.Step(3);
            // A claim that cannot be paid changes nothing: the 599 coins stay, the item stays
            // locked and the chain hears no closing. The tap leads to get_coin_open instead, and
            // no pop-up follows, so the rest of the loop is skipped.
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
            // Holds for every price that gets here: 600 - 600 leaves 0, and the free and video
            // cases began with 0.
            EXPECT_FLOAT_EQ(store.GetCoin(), 0.0f);
            // A part's box reports once more than the others at each price: 2 against 1 for the
            // video that was first refused, 1 against 0 for free and coins.
            const int expectedBoxReports =
                k.type == 3 ? (price == Price::Video ? 2 : 1) : (price == Price::Video ? 1 : 0);
            EXPECT_EQ(g.Count("box_open reward_type=" + std::to_string(k.analyticsKind)), expectedBoxReports);
            // The pattern asks for shown=1, so the refused video is left out and two videos give a
            // count of 1.
            EXPECT_EQ(g.Count(std::string("rewarded_video ad_scene=") + k.adScene + " shown=1"),
                      price == Price::Video ? 1 : 0);
            // The box is gone but the chain must not hear of it yet, or the result would go on
            // beneath the pop-up. The count rises to 1 only after the pop-up is closed.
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
        // A video price keeps the item locked at the start; a free row would count as unlocked and
        // make the last check after the decline fail.
        ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, 1, 0}}, 0);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        EXPECT_TRUE(ResultGame::IsOpen(k.box));
        ASSERT_TRUE(g.TapIn(k.box, "btn_NoThanks"));
        g.Step(2);
        EXPECT_FALSE(ResultGame::IsOpen(k.box));
        EXPECT_EQ(g.boxClosings, 1);
        // The decline is reported exactly once, with the item's id and with both ad and taken at
        // 0.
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
        // The item's row still asks for a video, so this shows that ownership decides before the
        // price does.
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
        // The three kinds share one game, so the closings add up and each round compares with the
        // count it started from.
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
    // The first three fields go into CompareLine, the other four are what it must return. No game
    // is needed, as the method is static and works on its arguments alone.
    struct Case {
        float offered, equipped, max;
        float difference, top, bottom;
        bool plus;
    };
    // First row: the offer has 5, the hero in use 10, the maximum is 10. The difference is 10 - 5
    // = 5, the top bar takes the smaller share, 5 / 10 = 0.5, and the bottom bar the larger, 10 /
    // 10 = 1, held at 0.9. The plus sign is for a difference above zero, so equal values get none.
    // With a maximum of 0 both bars rest at 0.1.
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
        // A form under the pop-up in its group: closing it moves the pop-up down.
        auto* menu = test::Procedures(g.Game()).GetProcedure<game::ProcedureMenu>();
        // The tip takes the gun's id and the controller it belongs to. It is opened before the
        // pop-up so that it lies underneath.
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UIPassLevelTipForm,
                                                  std::vector<std::any>{std::any(3), std::any(&menu->MainUI())}));
        g.Step(2);
        // The pop-up reads its data by position: the item, whether it came from a shop, and for a
        // part also the slot it belongs to.
        std::vector<std::any> data{std::any(k.id), std::any(false)};
        if (k.type == 3) data.emplace_back(game::GunPartKind::GunSight);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.popup, data));
        g.Step(30);
        auto* popup =
            dynamic_cast<game::UIUnlockPopupForm*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), k.popup));
        ASSERT_NE(popup, nullptr);
        // Both canvases are placed relative to the form's own order, the effect one above it and
        // the item two above, so the item is drawn over its effect.
        EXPECT_EQ(popup->EffectCanvas()->SortingOrder(), popup->GetSortingOrder() + 1);
        EXPECT_EQ(popup->ItemCanvas()->SortingOrder(), popup->GetSortingOrder() + 2);
        const int before = popup->GetSortingOrder();
        game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UIPassLevelTipForm);
        g.Step(2);
        // Without a real change of depth the checks below would only repeat the ones above.
        ASSERT_NE(popup->GetSortingOrder(), before) << "the depth changed";
        EXPECT_EQ(popup->EffectCanvas()->SortingOrder(), popup->GetSortingOrder() + 1);
        EXPECT_EQ(popup->ItemCanvas()->SortingOrder(), popup->GetSortingOrder() + 2);
        // The name's background is 50 wider than the name.
        EXPECT_FLOAT_EQ(popup->NameBackground()->Transform().SizeDelta().x,
                        popup->NameText()->GetNode().Transform().SizeDelta().x + 50.0f);
        // No box was claimed here, so it is the opening of the pop-up that stores the item.
        EXPECT_TRUE(Unlocked(k.type, k.id));
        // A model item's view is drawn as the picture over the shade while the pop-up is open, on
        // the screen again once it is closed; a hero is a picture of his own.
        const bool model = k.popup != UIFormId::UIUnlockActorForm;
        // The camera belongs to the showcase and not to the pop-up, so the pointer can still be
        // asked after the pop-up has closed. It stays null for the hero.
        const eng::Camera* camera =
            model ? game::GameManager::GunModel()->ShopCamera()->GetFormCamera(k.popup) : nullptr;
        EXPECT_EQ(popup->ShowroomPicture()->GetNode().ActiveSelf(), model);
        if (model) {
            ASSERT_NE(camera, nullptr);
            ASSERT_NE(camera->TargetTexture(), nullptr);
            // The picture names its texture by string, so equal names show that it displays what
            // this camera draws.
            EXPECT_EQ(camera->TargetTexture()->Name(), popup->ShowroomPicture()->Texture());
        }
        ASSERT_TRUE(g.TapIn(k.popup, "button_close_Cpm"));
        g.Step(2);
        EXPECT_FALSE(ResultGame::IsOpen(k.popup));
        if (camera != nullptr) {
            EXPECT_EQ(camera->TargetTexture(), nullptr) << "the view draws on the screen again";
        }
    }
}

// The tip reads the gun's unlock level; closed and asked again, it opens again.
TEST(UnlockChainTest, PassLevelTipReadsTheLevelAndOpensAgain)
{
    ResultGame g(std::vector<BoxRow>{{12, 2, 3, 2, 600}}, 0);
    auto* menu = test::Procedures(g.Game()).GetProcedure<game::ProcedureMenu>();
    game::MainUIController& nav = menu->MainUI();
    // The second round shows that a closed tip leaves nothing behind that would keep the
    // controller from opening it again.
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
        // Asked of the controller as well as of the UI, because the reopening goes through the
        // controller.
        EXPECT_FALSE(nav.IsFormOpen(UIFormId::UIPassLevelTipForm));
    }
    // A gun without a level to wait for closes the tip at once.
    nav.OpenForm(UIFormId::UIPassLevelTipForm, std::vector<std::any>{std::any(1), std::any(&nav)});
    // Nothing is tapped: the tip for gun 1 has to close by itself.
    g.Step(2);
    EXPECT_FALSE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
}

}  // namespace

namespace {

// No video to show: the not-ready tip, and the box stays as it was. Declining then releases the
// pictures of the box's kind.
TEST(UnlockChainTest, AVideoBoxWithoutAVideoShowsTheTipAndDecliningReleasesThePictures)
{
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, 1, 0}}, 0);
        // The row still offers a video, but there is none to play, so the tap must end in the tip.
        g.NoVideo();
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        ASSERT_TRUE(g.TapIn(k.box, "btn_AdClaim"));
        g.Step(2);
        // One tap gives one tip, and nothing else moves: the box is open, the item locked and the
        // chain has heard no closing.
        ASSERT_EQ(g.tips.size(), 1u);
        EXPECT_FALSE(g.tips[0].text.empty());
        EXPECT_FLOAT_EQ(g.tips[0].time, 2.0f);
        EXPECT_FLOAT_EQ(g.tips[0].height, 185.0f);
        EXPECT_TRUE(ResultGame::IsOpen(k.box));
        EXPECT_FALSE(Unlocked(k.type, k.id));
        EXPECT_EQ(g.boxClosings, 0);

        // The box's picture is in its cache while the box shows; declining lets it go.
        const game::GunModelComponent& models = *game::GameManager::GunModel();
        // Asks the cache that belongs to the kind, afresh on each call, so the same lambda serves
        // for the wait before the decline and the check after it.
        auto cached = [&] {
            return k.type == 2   ? models.GetGunTexture(k.id) != nullptr
                   : k.type == 1 ? models.GetHeroIconTexture(k.id) != nullptr
                                 : models.GetComponentTexture(k.id) != nullptr;
        };
        // The picture loads over several frames. Waiting for it first makes an empty cache
        // afterwards proof of a release.
        ASSERT_TRUE(g.Game().StepUntil(cached, 120));
        ASSERT_TRUE(g.TapIn(k.box, "btn_Close"));
        g.Step(2);
        EXPECT_EQ(g.boxClosings, 1);
        // Gun and hero pictures go; part pictures stay cached (only the gun cache is emptied).
        EXPECT_EQ(cached(), k.type == 3);
    }
}

// A claim whose pop-up does not open (its form has no row here) still stores the item, spends the
// coins once and lets the chain go on.
TEST(UnlockChainTest, AClaimWhosePopUpDoesNotOpenStillStoresTheItem)
{
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        const int popupId = static_cast<int>(k.popup);
        // The callback rewrites the UIForm table under the given root without the pop-up's row, so
        // the claim asks for a form the game has no entry for. The other rows are kept as they
        // are.
        ResultGame g(std::vector<BoxRow>{{3, k.type, k.id, 2, 600}}, 0, [popupId](const std::filesystem::path& root) {
            const auto table = root / "tables" / "UIForm.txt";
            std::ifstream in(table);
            std::string kept;
            // rfind with position 0 tests only the start of the line. The tabs on both sides of
            // the id make it match a whole column, so 12 would not remove the row of 120.
            for (std::string line; std::getline(in, line);)
                if (line.rfind("\t" + std::to_string(popupId) + "\t", 0) != 0) kept += line + "\n";
            // The same file is truncated next, so the reader is closed first; its text is already
            // in `kept`.
            in.close();
            // The temporary stream closes at the end of this statement, so the new table is on
            // disk before the callback returns.
            std::ofstream(table, std::ios::trunc) << kept;
        });
        // Exactly the price, so the balance of 0 below means the coins were taken once.
        game::GetPlayerData()->SetCoin(600.0f);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        ASSERT_TRUE(g.TapIn(k.box, "btn_CoinClaim"));
        g.Step(3);
        EXPECT_FALSE(ResultGame::IsOpen(k.box));
        EXPECT_FALSE(ResultGame::IsOpen(k.popup));
        EXPECT_TRUE(Unlocked(k.type, k.id));
        EXPECT_FLOAT_EQ(game::GetPlayerData()->GetCoin(), 0.0f);
        // There is no pop-up whose closing could tell the chain to go on, so the count must reach
        // 1 without one.
        EXPECT_EQ(g.boxClosings, 1);
    }
}

// What each pop-up leaves behind when it closes, by where it was opened from.
TEST(UnlockChainTest, PopUpsLeaveTheShowcaseAndTheStoreAsTheirOpenerNeeds)
{
    // The blocks below share this game and run in order. The box part comes before the refit part
    // because it expects no change of the preview, while the refit part really mounts one.
    ResultGame g;
    game::GunModelComponent& models = *game::GameManager::GunModel();
    auto* store = game::GetPlayerData();
    // The showcase is looked up at each call, and one that does not exist counts as not shown.
    auto showcaseShown = [&] {
        const game::ShopCameraEntity* showcase = models.ShopCamera();
        return showcase != nullptr && showcase->gameObject().ActiveInHierarchy();
    };
    auto open = [&](UIFormId id, std::vector<std::any> data) {
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(data)));
        g.Step(30);
        ASSERT_TRUE(ResultGame::IsOpen(id));
    };
    // Five steps leave time for the pop-up to go and for what it does to the showcase on the way
    // out.
    auto close = [&](UIFormId id) {
        ASSERT_TRUE(g.TapIn(id, "button_close_Cpm"));
        g.Step(5);
        ASSERT_FALSE(ResultGame::IsOpen(id));
    };

    {
        SCOPED_TRACE("gun from a box");
        open(UIFormId::UIUnlockGunForm, {std::any(2), std::any(false)});
        EXPECT_TRUE(showcaseShown()) << "the gun stands on the showcase";
        close(UIFormId::UIUnlockGunForm);
        EXPECT_FALSE(showcaseShown()) << "the result screen has no showcase";
    }
    {
        SCOPED_TRACE("gun from a shop");
        // The flag is now true: a shop has its own use for the showcase, so it must stay up,
        // unlike after a box.
        open(UIFormId::UIUnlockGunForm, {std::any(3), std::any(true)});
        close(UIFormId::UIUnlockGunForm);
        ASSERT_TRUE(showcaseShown());
        const game::NewGunEntity* equipped = models.GetGunModel(store->GetEquippedGun());
        // The model in use may still have to load, so it is fetched anew in each step and must be
        // both present and active within 120 steps.
        ASSERT_TRUE(g.Game().StepUntil(
            [&] {
                equipped = models.GetGunModel(store->GetEquippedGun());
                return equipped != nullptr && equipped->gameObject().ActiveInHierarchy();
            },
            120))
            << "back on the gun in use";
    }
    {
        SCOPED_TRACE("hero from a box");
        // A picture the pop-up did not ask for is put in the cache first. Its absence after the
        // close shows that the whole hero cache is emptied and not just the picture of hero 2.
        models.LoadHeroIconTexture(1, {});
        ASSERT_TRUE(g.Game().StepUntil([&] { return models.GetHeroIconTexture(1) != nullptr; }, 120));
        open(UIFormId::UIUnlockActorForm, {std::any(2), std::any(false)});
        EXPECT_EQ(store->GetEquippedHero(), 2) << "a box hero is the hero in use";
        // The pop-up's own picture must have arrived too, or the last check of this block would
        // pass without any release.
        ASSERT_TRUE(g.Game().StepUntil([&] { return models.GetHeroIconTexture(2) != nullptr; }, 120));
        close(UIFormId::UIUnlockActorForm);
        EXPECT_EQ(models.GetHeroIconTexture(1), nullptr) << "every hero picture goes";
        EXPECT_EQ(models.GetHeroIconTexture(2), nullptr);
    }
    auto* catalogue = game::GetDataManager<game::DataInstrumen>();
    // The refit gun is chosen first, because GetRefitGunInfo() is read through straight away and
    // must belong to this gun.
    catalogue->SetRefitGun(store->GetEquippedGun());
    game::RefitGunInfo& refit = *catalogue->GetRefitGunInfo();
    const game::GunPartKind sight = game::GunPartKind::GunSight;
    const int fitted = refit.GetEquippedComponentId(sight);
    // Takes the first sight of this gun that is not fitted, so that mounting it would be visible.
    // With no list or no other sight it yields -1, and the assertion below stops the test before a
    // pop-up is opened for it.
    const int other = [&] {
        if (const std::vector<int>* ids = refit.GetPartComponentIds(sight)) {
            for (int id : *ids)
                if (id != fitted) return id;
        }
        return -1;
    }();
    ASSERT_NE(other, -1);
    {
        SCOPED_TRACE("part from a box");
        // The refit gun is put on show and given time to settle, so the preview read next is a
        // steady value to compare with.
        models.ShowRefitGun(refit.GunId(), {});
        g.Step(30);
        const int preview = refit.GetPreviewComponentId(sight);
        open(UIFormId::UIUnlockComForm, {std::any(other), std::any(false), std::any(sight)});
        close(UIFormId::UIUnlockComForm);
        // A mount could come some frames late, so the test waits before it claims that nothing has
        // changed.
        g.Step(30);
        EXPECT_EQ(refit.GetPreviewComponentId(sight), preview) << "a box part mounts nothing";
        EXPECT_EQ(refit.GetEquippedComponentId(sight), fitted);
    }
    {
        SCOPED_TRACE("part from the refit form");
        open(UIFormId::UIUnlockComForm, {std::any(other), std::any(true), std::any(sight)});
        close(UIFormId::UIUnlockComForm);
        // Here the flag is true, so closing the pop-up leads to the part being mounted; the
        // preview may take up to 120 steps to follow.
        EXPECT_TRUE(g.Game().StepUntil([&] { return refit.GetPreviewComponentId(sight) == other; }, 120))
            << "mounted on the refit gun";
    }
}

}  // namespace

namespace {

// The panel holds a set number of rows and switches off those it does not need, so the active ones
// are counted.
std::size_t RowsShown(const game::UIGunInfoShow& panel)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < panel.RowCount(); ++i) n += panel.Row(i)->GetNode().ActiveInHierarchy() ? 1 : 0;
    return n;
}

// Each box names its item at the head of its attribute panel and fills one row per attribute:
// the gun's with its fitted parts, the part's lines, the hero's lines against the hero in use.
TEST(UnlockChainTest, EachBoxShowsItsItemsAttributes)
{
    ResultGame g;
    auto* catalogue = game::GetDataManager<game::DataInstrumen>();
    auto* player = game::GetDataManager<game::DataPlayer>();
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(game::UIExtension::OpenUIForm(game::GameManager::UI(), k.box, std::any(k.id)));
        g.Step(30);
        auto* box =
            dynamic_cast<game::UIUnlockBoxForm*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), k.box));
        ASSERT_NE(box, nullptr);
        // The panel belongs to the open box, so this reference is good only until the box is
        // closed at the end of the round.
        const game::UIGunInfoShow& panel = *box->AttributePanel();
        if (k.type == 2) {
            const game::GunData& gun = *catalogue->GetGunData(k.id);
            EXPECT_EQ(panel.GunName()->GetText(), gun.GetGunName());
            const auto attrs = gun.GetAttrInfoList();
            ASSERT_FALSE(attrs.empty());
            // Attributes beyond the panel's rows are dropped: nine on a panel of six would show
            // six.
            EXPECT_EQ(RowsShown(panel), std::min(attrs.size(), panel.RowCount()));
            EXPECT_EQ(panel.Row(0)->NameText()->GetText(), attrs[0]->GetAttrName());
            EXPECT_FALSE(panel.RateValue()->GetText().empty());
        } else if (k.type == 3) {
            const game::ComponentInfo& part = *catalogue->GetComponentInfo(k.id);
            EXPECT_EQ(panel.GunName()->GetText(), part.ComponentName());
            const auto lines = part.GetAttrList();
            // A part may have no lines at all. Then no row is shown, and there is no first name to
            // compare.
            EXPECT_EQ(RowsShown(panel), std::min(lines.size(), panel.RowCount()));
            if (!lines.empty()) {
                EXPECT_EQ(panel.Row(0)->NameText()->GetText(), lines[0]->GetAttrName());
            }
        } else {
            const game::HeroInfo& hero = *player->GetHeroInfo(k.id);
            const game::HeroInfo& inUse = *player->CurUseHero();
            EXPECT_EQ(panel.GunName()->GetText(), hero.GetHeroName());
            const auto lines = hero.GetAttrList();
            // Unlike the gun and the part, a hero's lines must fit in full, since the loop below
            // reads a row for each of them.
            ASSERT_EQ(RowsShown(panel), lines.size());
            // The lines, both heroes' values and the maxima are matched by index, so they must all
            // list the attributes in the same order.
            const auto offered = hero.GetAttrValues();
            const auto theirs = inUse.GetAttrValues();
            const auto& maxima = game::GameManager::GunModel()->HeroAttrMaxValues();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                SCOPED_TRACE(i);
                const game::UIAttrItem& row = *panel.Row(i);
                // The expected fills come from the same rule that the hero lines test checks with
                // fixed numbers, so this part shows that its results reach the right row and bar.
                const auto line = game::UIHeroBoxForm::CompareLine(offered[i], theirs[i], maxima[i]);
                EXPECT_EQ(row.NameText()->GetText(), lines[i]->GetAttrName());
                EXPECT_EQ(row.ValueText()->GetText(), lines[i]->GetValueText());
                // The sign is the hero in use minus the offered one: 10 in use against 5 offered
                // gives a label for 5.
                EXPECT_EQ(row.DifferenceText()->GetText(), game::UIAttrItem::DifferenceLabel(theirs[i] - offered[i]));
                // A bar shows its fill as its horizontal scale, so that is where the computed
                // share has to appear.
                EXPECT_FLOAT_EQ(row.TopBar()->GetNode().Transform().LocalScale().x, line.topFill);
                EXPECT_FLOAT_EQ(row.BottomBar()->GetNode().Transform().LocalScale().x, line.bottomFill);
            }
        }
        ASSERT_TRUE(g.TapIn(k.box, "btn_Close"));
        g.Step(2);
    }
}

}  // namespace

namespace {

// The tip as the player meets it: a tap on a gun of the main menu's carousel that his level has not
// reached. It reads the gun's unlock level; closed, the same tap opens it again.
TEST(UnlockChainTest, TheMainMenuOpensTheTipForAGunNotYetReached)
{
    ResultGame g(std::vector<BoxRow>{{12, 2, 3, 2, 600}}, 0);
    g.Step(30);
    auto* menu = dynamic_cast<game::UIMainNewForm*>(
        game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UIMainNewForm));
    ASSERT_NE(menu, nullptr);
    // The tap is to open the tip only for a gun that is not yet owned. Level 12 in the row above
    // keeps gun 3 out of reach, and this confirms it before any tap.
    ASSERT_EQ(game::GetDataManager<game::DataInstrumen>()->GetGunData(3)->GetRefitGunInfo().GetGunState(),
              game::OwnershipState::NoGet);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The cell is looked up again in each round, so nothing is assumed about the carousel
        // keeping it while the tip opens and closes.
        game::UIMainGunItem* cell = menu->CellOf(3);
        ASSERT_NE(cell, nullptr);
        // The touch goes through the cell's own button, so the menu must pick the tip itself; the
        // earlier tip test asks the controller for it directly.
        ASSERT_TRUE(g.TapNode(&cell->SelectButton()->GetNode()));
        g.Step(30);
        ASSERT_TRUE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
        EXPECT_EQ(
            ResultGame::WidgetOf(UIFormId::UIPassLevelTipForm, "txt_PassLevel")->GetComponent<ui::Text>()->GetText(),
            "Unlock at level 12");
        ASSERT_TRUE(g.TapIn(UIFormId::UIPassLevelTipForm, "btn_Close"));
        g.Step(30);
        EXPECT_FALSE(ResultGame::IsOpen(UIFormId::UIPassLevelTipForm));
    }
}

}  // namespace
