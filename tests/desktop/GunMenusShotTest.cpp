// The gun menus drawn in a real window over the showcase: the refit form in overview and with the
// stock tab open, the hero shop with its hero, the purchase forms and the range.
// LONGSHOT_MENU_SHOT=DIR keeps the frames there.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/services/RemoteSwitches.h"
#include "game/events/CoinChangedEventArgs.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/ui/menu/UIBuyComForm.h"
#include "game/ui/menu/UIBuyGunForm.h"
#include "game/ui/menu/UIFireForm.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIGunShopForm.h"
#include "game/ui/menu/UIShopForm.h"
#include "game/ui/menu/UIRefitGunForm.h"
#include "platform/engine/Scene.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/GameWindowFixture.h"

namespace {

using game::GameManager;
using game::UIFormId;

class GunMenusShot : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }));
        Frames(40);  // the loading cover and the splash fade out
    }
    game::ProcedureMenu& Menu() { return *test::Procedures(*game).GetProcedure<game::ProcedureMenu>(); }
    void Keep(const test::Frame& frame, const std::string& name) const
    {
        if (const char* dir = std::getenv("LONGSHOT_MENU_SHOT")) frame.Save(std::filesystem::path(dir) / name);
    }
    // A node's box in interface points: lower-left and upper-right corners.
    static glm::vec4 Box(const ui::Node& node)
    {
        const auto corners = node.Transform().WorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }
    static ui::Node* Named(ui::Node& under, std::string_view name)
    {
        if (under.Name() == name) return &under;
        for (std::size_t i = 0; i < under.ChildCount(); ++i)
            if (ui::Node* found = Named(*under.Child(i), name)) return found;
        return nullptr;
    }
    // The refit form's attribute panel stands under the coin bar, which stays over the form.
    static void ExpectPanelClearOfCoinBar(game::UIRefitGunForm& form)
    {
        game::UGuiForm* coins = game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UITopCoinForm);
        ASSERT_NE(coins, nullptr);
        const ui::Node* bar = coins->CachedTransform().Find("Safe/TopCoinBar");
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(form.AttributePanel(), nullptr);
        const glm::vec4 panel = Box(form.AttributePanel()->GetNode());
        float barBottom = Box(*bar).y;
        for (std::size_t i = 0; i < bar->ChildCount(); ++i)
            if (bar->Child(i)->ActiveSelf()) barBottom = std::min(barBottom, Box(*bar->Child(i)).y);
        EXPECT_LE(panel.w, barBottom) << "the panel's top " << panel.w << " over the coin bar's bottom " << barBottom;
    }
    // Every shown cell of a list lies inside the list's box, so nothing of it is clipped.
    static void ExpectCellsInside(ui::Node& list, std::string_view holder)
    {
        const glm::vec4 view = Box(list);
        int seen = 0;
        ui::Node* content = list.FindChild("Content");
        ASSERT_NE(content, nullptr);
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            ui::Node* cell = content->Child(i);
            if (!cell->ActiveSelf()) continue;
            ui::Node* icon = Named(*cell, holder);
            ASSERT_NE(icon, nullptr);
            const glm::vec4 box = Box(*icon);
            if (box.z < view.x || box.x > view.z) continue;  // scrolled out sideways
            ++seen;
            EXPECT_LE(box.w, view.w + 0.5f) << cell->Name() << " top " << box.w << " over the list's " << view.w;
            EXPECT_GE(box.y, view.y - 0.5f) << cell->Name() << " bottom " << box.y << " under the list's " << view.y;
        }
        EXPECT_GT(seen, 0);
    }
    // Distinct colours in a coarse sample of the frame: a blank or one-colour frame has one.
    static int Colours(const test::Frame& frame)
    {
        std::vector<glm::ivec3> seen;
        for (int y = 0; y < frame.size.y; y += 16)
            for (int x = 0; x < frame.size.x; x += 16) {
                const glm::ivec3 c = glm::ivec3(frame.At(x, y)) / 32;
                if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
            }
        return static_cast<int>(seen.size());
    }
};

TEST_F(GunMenusShot, TheRefitFormInOverviewAndOnTheStockTabAndTheHeroShopDraw)
{
    Menu().MainUI().OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{1, &Menu().MainUI()});
    GameManager::GunModel()->ShowRefitGunView(1, {});
    Frames(60);
    const test::Frame overview = Read();
    Keep(overview, "refit-overview.png");
    EXPECT_GT(Colours(overview), 8);
    auto* form = dynamic_cast<game::UIRefitGunForm*>(
        game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIRefitGunForm));
    ASSERT_NE(form, nullptr);
    ui::Node& root = form->CachedTransform();
    ExpectPanelClearOfCoinBar(*form);
    ASSERT_NE(root.Find("TabList"), nullptr);
    ExpectCellsInside(*root.Find("TabList"), "IconHolder");

    GameManager::Event()->Fire(nullptr, game::ItemUnlockEventArgs::Create(static_cast<int>(game::GunPartKind::GunStock),
                                                                          game::UnlockType::Part, false));
    Frames(60);
    const test::Frame refit = Read();
    Keep(refit, "refit-stock.png");
    EXPECT_TRUE(form->IsRefitMode());
    EXPECT_GT(Colours(refit), 8);
    ExpectPanelClearOfCoinBar(*form);
    ExpectCellsInside(*root.Find("TabList"), "IconHolder");
    ASSERT_NE(root.Find("RefitGroup/ComponentList"), nullptr);
    ExpectCellsInside(*root.Find("RefitGroup/ComponentList"), "IconHolder");

    Menu().MainUI().CloseForm(UIFormId::UIRefitGunForm);
    Menu().MainUI().OpenForm(UIFormId::UIGunShopForm, &Menu().MainUI());
    Frames(90);
    const test::Frame shop = Read();
    Keep(shop, "hero-shop.png");
    auto* gunShop =
        dynamic_cast<game::UIGunShopForm*>(game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIGunShopForm));
    ASSERT_NE(gunShop, nullptr);
    EXPECT_FALSE(gunShop->BackgroundMask()->Transform().LocalPosition() == glm::vec3(0.0f)) << "the hero is on screen";
    EXPECT_GT(Colours(shop), 8);
}

// Back from a level, its scene stays loaded under the menus: the hero shop's view shows the
// showroom alone, none of the level's ground in the cameras' reach.
TEST_F(GunMenusShot, TheHeroShopAfterALevelShowsNoneOfTheLevelsScene)
{
    test::StartBattle(*game, 1);
    ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
    ASSERT_TRUE(FramesUntil(
        [] { return test::Level().CurrentLevel() != nullptr && test::Level().CurrentLevel()->AreaTargetCount > 0; }));
    test::Level().ExitLevel();
    ASSERT_TRUE(FramesUntil([this] {
        return test::InProcedure<game::ProcedureMenu>(*game) &&
               game::UIExtension::HasUIForm(GameManager::UI(), UIFormId::UIMainNewForm);
    }));
    Frames(60);
    // Every root object of the scenes loaded now, shown or hidden together.
    struct LoadedScenes {
        std::vector<eng::GameObject*> roots;
        void SetActive(bool on)
        {
            for (eng::GameObject* root : roots) root->SetActive(on);
        }
    } scenes;
    fw::SceneComponent& loaded = test::Scenes(*game);
    for (const std::string& name : loaded.GetLoadedSceneAssetNames())
        for (eng::GameObject* root : loaded.GetScene(name)->RootObjects())
            if (root->ActiveSelf()) scenes.roots.push_back(root);
    ASSERT_FALSE(scenes.roots.empty()) << "no level scene under the menu";

    // The day's sign-in comes up on the way back; the player closes it.
    game::UIExtension::CloseUIForm(GameManager::UI(), UIFormId::UISignInForm);
    Menu().MainUI().OpenForm(UIFormId::UIGunShopForm, &Menu().MainUI());
    Frames(90);
    Keep(Read(), "hero-shop-after-level.png");
    // Beside the hero, under the attribute panel, the background picture alone (the scene's light
    // still falls on the hero himself).
    EXPECT_EQ(DrawnIn(scenes, {220, 330, 540, 575}), 0) << "the level's scene shows in the hero's view";
}

TEST_F(GunMenusShot, TheCoinShopTheGunOfferAndThePartOfferDraw)
{
    game::GetPlayerData()->SetCurLevel(6);
    game::GetPlayerData()->SetCoin(700.0f);
    Menu().MainUI().OpenForm(UIFormId::UIShopForm, &Menu().MainUI());
    Frames(30);
    const test::Frame shop = Read();
    Keep(shop, "coin-shop.png");
    EXPECT_GT(Colours(shop), 8);
    Menu().MainUI().CloseForm(UIFormId::UIShopForm);

    // The buy form serves the gun offer while a purchase shop is on; the plain offer has its own shot.
    struct ShopOn {
        ShopOn()
        {
            game::RemoteSwitches::Instance().SetConfigLookup([](std::string_view key, std::string_view fallback) {
                return key == game::RemoteSwitches::PURCHASE_SHOP_KEY ? std::string("1") : std::string(fallback);
            });
        }
        ~ShopOn() { game::RemoteSwitches::Instance().SetConfigLookup({}); }
    } shopOn;
    Menu().MainUI().OpenForm(UIFormId::UINewBuyGunForm, std::vector<std::any>{3, &Menu().MainUI()});
    Frames(60);
    const test::Frame gun = Read();
    Keep(gun, "gun-offer.png");
    EXPECT_GT(Colours(gun), 8);
    auto* offer =
        dynamic_cast<game::UIBuyGunForm*>(game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UINewBuyGunForm));
    ASSERT_NE(offer, nullptr);
    // The coin buy button is yellow where it stands (interface points and frame pixels both count up from the bottom left).
    const glm::vec3 at = offer->Widgets().CoinBuy->Transform().WorldPosition();
    const glm::ivec4 pixel = gun.At(static_cast<int>(at.x) + 30, static_cast<int>(at.y));
    EXPECT_GT(pixel.r, 150) << pixel.r << " " << pixel.g << " " << pixel.b << " at " << at.x << "," << at.y;
    EXPECT_LT(pixel.b, 120) << pixel.r << " " << pixel.g << " " << pixel.b;
    // The gun is seen through the panel's open band over the buy mount.
    game::NewGunEntity* model = GameManager::GunModel()->GetGunModel(3);
    ASSERT_NE(model, nullptr);
    const glm::ivec4 band{0, 960 * 42 / 100, 540, 960 * 58 / 100};
    EXPECT_GT(DrawnIn(model->gameObject(), band), 540 * 10);

    // Short of coins: the coin packs take the coin buy's place under the gun.
    game::GetPlayerData()->SetCoin(100.0f);
    GameManager::Event()->Fire(nullptr, game::CoinChangedEventArgs::Create(true));
    Frames(30);
    Keep(Read(), "gun-offer-short.png");
    EXPECT_TRUE(offer->Genuine()->ActiveInHierarchy());
    EXPECT_GT(DrawnIn(model->gameObject(), band), 540 * 10);
    Menu().MainUI().CloseForm(UIFormId::UINewBuyGunForm);

    game::GetPlayerData()->SetCoin(100.0f);
    Menu().MainUI().OpenForm(UIFormId::UIBuyComForm, std::vector<std::any>{2002, &Menu().MainUI()});
    Frames(60);
    const test::Frame part = Read();
    Keep(part, "part-offer.png");
    EXPECT_GT(Colours(part), 8);
}

TEST_F(GunMenusShot, TheRangeOpenedByTheRefitFormsFireButtonDrawsItsGunAndColumn)
{
    Menu().MainUI().OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{1, &Menu().MainUI()});
    GameManager::GunModel()->ShowRefitGunView(1, {});
    Frames(60);
    auto* refit = dynamic_cast<game::UIRefitGunForm*>(
        game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIRefitGunForm));
    ASSERT_NE(refit, nullptr);
    const ui::Node* fire = refit->FireObject()->Find("FireButton");
    ASSERT_NE(fire, nullptr);
    const glm::vec3 at = fire->Transform().WorldPosition();
    ASSERT_TRUE(game->App().UIRoot().Events().Tap({at.x, at.y}));
    Frames(60);
    auto* range =
        dynamic_cast<game::UIFireForm*>(game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIFireForm));
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(game::UIExtension::HasUIForm(GameManager::UI(), UIFormId::UIRefitGunForm));
    const test::Frame frame = Read();
    Keep(frame, "fire-range.png");
    EXPECT_GT(Colours(frame), 8);
}

}  // namespace
