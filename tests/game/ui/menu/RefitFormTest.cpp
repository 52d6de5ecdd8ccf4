// The refit form over the booted game: opened on gun 1 as the main menu opens it, driven by the
// events its cells fire and by its buttons, with the showcase behind it.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunAttrInfo.h"
#include "game/models/GunData.h"
#include "game/models/GunPartInfo.h"
#include "game/models/RefitGunInfo.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/GunStateBtn.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIRefitComItem.h"
#include "game/ui/menu/UIRefitGunForm.h"
#include "game/ui/menu/UIRefitPartItem.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GameManager;
using game::GunPartKind;
using game::UIRefitGunForm;

// The stock gun 1 has fitted at the start, and the one a preview falls back to.
constexpr int kNoStock = 2001;
constexpr int kLightStock = 2002;  // 300 coins, recoil control +0.2

game::DataInstrumen& Catalogue() { return *game::GetDataManager<game::DataInstrumen>(); }
game::RefitGunInfo& Refit(int gunId) { return Catalogue().GetGunData(gunId)->GetRefitGunInfo(); }

// The tests set the coins, open the form with Open, then drive it with events and button handlers,
// running a few frames after each so the form can react. They read the results from the form, the
// gun's refit data and the player's coins.
class RefitForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Boot()); }

    bool Boot()
    {
        if (!test::BootToMenu(game)) return false;
        // The refit view works on the menu's gun model, so no test starts before that model is
        // ready.
        return game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 120);
    }
    game::ProcedureMenu& Menu() { return *test::Procedures(game).GetProcedure<game::ProcedureMenu>(); }
    UIRefitGunForm* Form() const
    {
        return dynamic_cast<UIRefitGunForm*>(
            game::UIExtension::GetUGuiForm(GameManager::UI(), game::UIFormId::UIRefitGunForm));
    }
    // As the main menu opens it: through the navigator, then the gun on the refit view.
    UIRefitGunForm* Open(int gunId)
    {
        // The arguments are packed as std::any, which unpacks only to the exact type stored: an
        // int for the gun and a navigator pointer, in this order.
        Menu().MainUI().OpenForm(game::UIFormId::UIRefitGunForm, std::vector<std::any>{gunId, &Menu().MainUI()});
        GameManager::GunModel()->ShowRefitGunView(gunId, {});
        game.Step(3);
        return Form();
    }
    void Fire(int id, game::UnlockType kind, bool unlocked = false)
    {
        GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(id, kind, unlocked));
        game.Step(3);
    }
    // A tab is chosen with the same event type as other unlock items; the part kind travels as the
    // id, and UnlockType::Part tells the form how to read it.
    void ChooseTab(GunPartKind kind) { Fire(static_cast<int>(kind), game::UnlockType::Part); }
    // Calls the click handler directly, with no hit test. A null button fails the test, but the
    // assertion returns only from this helper, so the test body runs on.
    void Tap(ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
        game.Step(3);
    }
    game::PlayerDataCenter& Player() { return *game::GetPlayerData(); }

    test::TestGame game;
};

TEST_F(RefitForm, ATabOpensOnAPartThePlayerCanUnlockNowElseOnTheFittedOneAndLeavingRestoresTheFittedValues)
{
    // One coin short of the light stock's price of 300. The second visit has exactly 300, so the
    // pair pins the limit: an exact balance is enough.
    Player().SetCoin(299.0f);
    UIRefitGunForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->IsRefitMode());
    ChooseTab(GunPartKind::GunStock);
    ASSERT_TRUE(form->IsRefitMode());
    EXPECT_EQ(form->SelectedComponentId(), kNoStock) << "the light stock is not affordable yet";

    // Leave, earn enough, come back: the tab opens on the stock that can be bought now.
    Tap(dynamic_cast<ui::Button*>(form->CachedTransform().Find("CloseButton")->GetComponent<ui::Button>()));
    EXPECT_FALSE(form->IsRefitMode());
    Player().SetCoin(300.0f);
    ChooseTab(GunPartKind::GunStock);
    EXPECT_EQ(form->SelectedComponentId(), kLightStock);
    EXPECT_EQ(Refit(1).GetPreviewComponentId(GunPartKind::GunStock), kLightStock);

    // Each row shows the gun with the parts tried; its difference is the part's contribution.
    game::GunData& gun = *Catalogue().GetGunData(1);
    const std::vector<float> preview = gun.GetPreviewAttrValues();
    const std::vector<const game::GunAttrInfo*> attrs = gun.GetAttrInfoList();
    game::UIGunInfoShow& panel = *form->AttributePanel();
    // The panel may have more rows than the gun has attributes, so only the first attrs.size()
    // rows are compared.
    ASSERT_GE(panel.RowCount(), attrs.size());
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panel.Row(i)->ValueText()->GetText(), attrs[i]->GetValueText());
    }
    ASSERT_EQ(attrs[0]->GetAttrType(), game::GunAttrType::Recoil);
    // The fitted stock adds nothing and the tried one adds 0.2 recoil control, so the row's
    // difference is 0.2.
    EXPECT_EQ(panel.Row(0)->DifferenceText()->GetText(), game::UIAttrItem::DifferenceLabel(0.2f));
    EXPECT_EQ(panel.Row(0)->BottomBar()->Color(), panel.Row(0)->PlusBarColor) << "more recoil control is a gain";

    // A swipe leaves refit mode: the model and the panel are back to the fitted parts.
    form->OnGunAreaClick({600.0f, 900.0f}, {300.0f, 900.0f});
    game.Step(3);
    EXPECT_FALSE(form->IsRefitMode());
    EXPECT_EQ(Refit(1).GetPreviewComponentId(GunPartKind::GunStock), kNoStock);
    EXPECT_EQ(panel.Row(0)->DifferenceText()->GetText(), "");
}

TEST_F(RefitForm, TheStateButtonBuysAndFitsTheTriedPartAndItSurvivesARestartWithTheSwitchedGun)
{
    // Enough for the light stock with 700 left over, which is the balance checked after the
    // purchase.
    Player().SetCoin(1000.0f);
    UIRefitGunForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    ASSERT_GE(form->OwnedGuns().size(), 2u);
    // A tap on the right half in overview goes to the next owned gun, which becomes the equipped one.
    form->OnGunAreaClick({900.0f, 900.0f}, {910.0f, 900.0f});
    game.Step(3);
    // Which gun comes next depends on the owned list, so its id is read from the form and used
    // from here on instead of a fixed number.
    const int switched = form->GunId();
    EXPECT_NE(switched, 1) << "a 10 px move is still a tap";
    EXPECT_EQ(Catalogue().EquippedGunId(), switched);

    ChooseTab(GunPartKind::GunStock);
    ASSERT_EQ(form->SelectedComponentId(), kLightStock);
    // One press both pays for the part and fits it; no second press is needed to equip.
    Tap(form->StateButton()->Button());
    EXPECT_FLOAT_EQ(Player().GetCoin(), 700.0f);
    EXPECT_EQ(Refit(switched).GetEquippedComponentId(GunPartKind::GunStock), kLightStock);
    game.Step(3);
    const auto& cells = form->ComponentCells();
    ASSERT_TRUE(cells.contains(kLightStock));
    EXPECT_TRUE(cells.at(kLightStock)->InUseBadge()->ActiveSelf()) << "the fitted part wears the in-use badge";

    game.Restart();
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Catalogue().EquippedGunId(), switched);
    // After the restart the part is looked up in the equipped gun's own component list first, then
    // on the form, so both the saved data and its display are checked.
    const std::vector<int> parts = Catalogue().EquippedGunComInfo().ComponentIds();
    EXPECT_NE(std::find(parts.begin(), parts.end(), kLightStock), parts.end());
    form = Open(switched);
    ASSERT_NE(form, nullptr);
    ChooseTab(GunPartKind::GunStock);
    ASSERT_TRUE(form->ComponentCells().contains(kLightStock));
    EXPECT_TRUE(form->ComponentCells().at(kLightStock)->InUseBadge()->ActiveSelf());
}

TEST_F(RefitForm, SwipesAndTapsSwitchGunsOnlyInOverviewAndTheSwitcherFollowsTheOwnedGuns)
{
    // With only two guns owned, previous and next would be the same gun and the directions could
    // not be told apart. A third makes the left and right labels differ.
    game::GetDataManager<game::DataUnlock>()->SetGunUnlock(3);
    UIRefitGunForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    const std::size_t owned = form->OwnedGuns().size();
    ASSERT_GE(owned, 3u);
    const UIRefitGunForm::Switcher labels = form->GunSwitcher();
    EXPECT_TRUE(labels.Left->GetNode().ActiveSelf());
    EXPECT_FALSE(labels.LeftLock->ActiveSelf());
    EXPECT_FALSE(labels.RightLock->ActiveSelf());
    // Each gun shows as its shop number, Sort + 1.
    const auto number = [](const game::GunData* gun) { return std::to_string(gun->GunShopRow()->Sort() + 1); };
    EXPECT_EQ(labels.Centre->GetText(), number(Catalogue().GetGunData(1)));
    EXPECT_EQ(labels.Right->GetText(), number(form->OwnedGuns()[1]));
    // The list wraps around: gun 1 is the first entry, so the one before it is the last. The
    // swipes below go to that last gun and back.
    EXPECT_EQ(labels.Left->GetText(), number(form->OwnedGuns().back()));

    form->OnGunAreaClick({500.0f, 900.0f}, {700.0f, 900.0f});  // a swipe to the right: previous
    game.Step(2);
    EXPECT_EQ(form->GunId(), form->OwnedGuns().back()->GetGunId());
    form->OnGunAreaClick({700.0f, 900.0f}, {500.0f, 900.0f});  // to the left: next
    game.Step(2);
    EXPECT_EQ(form->GunId(), 1);

    ChooseTab(GunPartKind::GunSight);
    ASSERT_TRUE(form->IsRefitMode());
    form->OnGunAreaClick({700.0f, 900.0f}, {500.0f, 900.0f});
    game.Step(2);
    EXPECT_EQ(form->GunId(), 1) << "a swipe in refit mode only leaves it";
    EXPECT_FALSE(form->IsRefitMode());
}

// A static rule, so it needs no booted game. The page depends on the count as well as the index:
// index 1 gives page 0 among six entries but page 3 among four. An index of -1 or an empty list
// gives page 0, never a negative page.
TEST(RefitFormRules, TheComponentListCentresOnItsIndexAndNeverPagesBeforeTheFirstEntry)
{
    struct Case {
        int index, count, page;
    };
    for (const Case c : {Case{3, 6, 5}, Case{1, 6, 0}, Case{1, 4, 3}, Case{-1, 3, 0}, Case{-1, 4, 0}, Case{0, 0, 0}}) {
        EXPECT_EQ(UIRefitGunForm::CenterPage(c.index, c.count), c.page) << c.index << " of " << c.count;
    }
}

TEST_F(RefitForm, MarksSeenInAVisitComeBackAfterTheCloseAndACoinChangeWithFlagFalseKeepsThem)
{
    Player().SetCoin(1000.0f);
    UIRefitGunForm* form = Open(1);
    ASSERT_NE(form, nullptr);
    // The part info belongs to the gun's data and not to the form, so the pointer can still be
    // read after the form has closed.
    game::GunPartInfo* stock = Refit(1).GetPartInfo(GunPartKind::GunStock);
    ASSERT_TRUE(stock->HasRedDot()) << "the light stock can be bought";
    ChooseTab(GunPartKind::GunStock);
    EXPECT_FALSE(stock->HasRedDot()) << "seen when its tab opened";

    // Coins landing one by one (flag false) redo the states, not the marks.
    GameManager::Event()->Fire(nullptr, game::CoinChangedEventArgs::Create(false));
    game.Step(2);
    // If the event redid the marks, the dot would return here, since the stock is still unbought
    // and 1000 coins still cover it.
    EXPECT_FALSE(stock->HasRedDot());

    ui::Button* close = form->CachedTransform().Find("CloseButton")->GetComponent<ui::Button>();
    // The close button works in two steps, so one tap would leave the form open in overview and
    // the marks would not yet be back.
    Tap(close);  // refit -> overview
    Tap(close);  // overview -> closed
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(stock->HasRedDot()) << "the mark is back for the next visit";
}

}  // namespace
