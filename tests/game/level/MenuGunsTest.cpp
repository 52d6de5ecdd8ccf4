// The menu guns at the first menu entry: the showroom, the offered try gun and the equipped gun
// load before the main menu opens, in every resource mode; a missing gun is fetched on demand;
// and a broken showroom, a cancelled check or a stale equipped gun still reach the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/game/frame/UpdateResourcesFixture.h"

namespace {

using game::GameManager;
using game::GunModelComponent;

// A gun counts as parked when its transform's parent is the showroom's TempParent. A gun with no
// model, or a missing showroom, gives false instead of a null dereference, so a failed expectation
// can mean any of the three.
bool UnderParking(const GunModelComponent& models, int gunId)
{
    const game::NewGunEntity* body = models.GetGunModel(gunId);
    return body != nullptr && models.ShopCamera() != nullptr &&
           body->transform().Parent() == models.ShopCamera()->TempParent();
}

TEST(MenuGuns, InPackageModeTheMenuOpensOnceShowroomAndEquippedGunAreInWithNothingToFetch)
{
    game::LaunchOptions options;
    options.ResourceMode = "package";
    test::TestGame game(options);
    test::ReadAssetsInUpdate(game);
    // Stepping ends as soon as the menu procedure is reached. The not-ready check below relies on
    // that: any further frame stepped in between could finish the loads.
    ASSERT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game, 600));
    GunModelComponent& models = *GameManager::GunModel();
    EXPECT_FALSE(models.IsMenuGunReady()) << "the loads take frames";
    EXPECT_TRUE(GameManager::Resource()->ExtendUpdateList().empty()) << "everything is in the package";
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Info, "ProcedureCheckGunResources entered"), 0u);
    const int equipped = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    // The key is checked for being non-empty and for being in the flags before the wait, so that
    // the later loop over the flags can't pass merely because the gun was never registered for
    // loading.
    const std::string key = models.MenuFlagKey(equipped);
    ASSERT_FALSE(key.empty());
    ASSERT_TRUE(models.MenuFlags().contains(key));
    ASSERT_TRUE(models.MenuFlags().contains("prefabs/showroom/Showroom.json"));

    // The counter bounds the wait at 30 frames: it steps for values 0 to 29, then the loop ends
    // and the assertion after it fails instead of the test hanging.
    int frames = 0;
    while (!models.IsMenuGunReady() && frames++ < 30) {
        // Never ready while one of them is pending.
        for (const auto& [name, loaded] : models.MenuFlags()) EXPECT_TRUE(loaded || !models.IsMenuGunReady());
        game.Step();
    }
    ASSERT_TRUE(models.IsMenuGunReady());
    for (const auto& [name, loaded] : models.MenuFlags()) EXPECT_TRUE(loaded) << name;
    EXPECT_TRUE(UnderParking(models, equipped)) << "every gun model waits in the showroom";
    EXPECT_FALSE(models.ShopCamera()->gameObject().ActiveSelf()) << "the showroom is hidden until a view opens";
}

TEST(MenuGuns, AStaleEquippedGunStillOpensTheMenu)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    // Set after a first boot, when the player data exists; the restart and second boot then run
    // the menu's gun loading with this id.
    game::GetPlayerData()->SetEquippedGun(999);  // a gun no table knows, from an old save
    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    EXPECT_TRUE(game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 30));
}

// A part id an old save left in a slot: the slot stays empty and the id is logged once for the
// gun, however often the gun is built.
TEST(MenuGuns, AStaleEquippedPartIsLoggedOncePerGun)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    const int gunId = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    const game::GunData* gun = game::GetDataManager<game::DataInstrumen>()->GetGunData(gunId);
    ASSERT_NE(gun, nullptr);
    // Guards the front() below, which is undefined on an empty list.
    ASSERT_FALSE(gun->GetRefitGunInfo().EquippedComponents().empty());
    // The slot is taken from a part the gun really has, so only the part id is bad, not the slot.
    // It is copied by value, and neither it nor the gun pointer is used after the restart.
    const game::GunPartKind kind = gun->GetRefitGunInfo().EquippedComponents().front().first;
    game::GetPlayerData()->SetGunPartComponent(gunId, kind, 987654);
    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    GunModelComponent& models = *GameManager::GunModel();
    ASSERT_TRUE(game.StepUntil([&models] { return models.IsMenuGunReady(); }, 30));
    // Five explicit loads on top of the menu's own; a log line written per build would push the
    // count below past 1.
    for (int load = 0; load < 5; ++load) {
        bool loaded = false;
        models.LoadGun(gunId, [&loaded] { loaded = true; });
        ASSERT_TRUE(game.StepUntil([&loaded] { return loaded; }, 30));
    }
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, "987654"), 1u);
    ASSERT_NE(models.GetGunModel(gunId), nullptr) << "the gun is built without the part";
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class UpdatableMenuGunsTest : public test::UpdatableGameFixture {};

TEST_F(UpdatableMenuGunsTest, AMissingEquippedGunIsFetchedOnDemandThenTheMenuOpensWithIt)
{
    // Gun 1 (the first equipped gun) comes only from the server.
    const std::string prefab = "prefabs/entities/Gun1.json", model = "models/guns/Gun1.glb";
    // Both files are read before they are removed, since the published copies are made from these
    // strings.
    const std::string prefabText = ReadFile(AssetRoot() / prefab), modelBytes = ReadFile(AssetRoot() / model);
    std::filesystem::remove(AssetRoot() / prefab);
    std::filesystem::remove(AssetRoot() / model);
    Publish(1, {{prefab, prefabText}, {model, modelBytes}}, {prefab, model});
    Start();
    ASSERT_TRUE(StepUntil([] {
        // The component is looked up on each poll and may still be null in the early frames of
        // startup.
        const GunModelComponent* models = GameManager::GunModel();
        return models != nullptr && models->IsMenuGunReady();
    }));
    const GunModelComponent& models = *GameManager::GunModel();
    const std::vector<std::string>& extend = GameManager::Resource()->ExtendUpdateList();
    ASSERT_FALSE(extend.empty());
    EXPECT_EQ(extend.front(), prefab) << "the gun's own prefab first";
    // The frame part was not removed above, yet it is expected in the list too: the on-demand list
    // covers what the gun is built from, not just its prefab.
    EXPECT_NE(std::find(extend.begin(), extend.end(), "prefabs/parts/frame_standard.json"), extend.end());
    EXPECT_NE(std::find(extend.begin(), extend.end(), model), extend.end());
    // The prefab was deleted from the asset root, so a copy under the read-write path can only
    // have come from the fetch.
    EXPECT_TRUE(std::filesystem::exists(ReadWritePath() / prefab)) << "fetched";
    ASSERT_NE(models.GetGunModel(1), nullptr) << "and loaded";
    EXPECT_TRUE(IsIn<game::ProcedureMenu>());
}

TEST_F(UpdatableMenuGunsTest, ABrokenShowroomIsLoggedAndTheMenuOpensWithoutIt)
{
    // The file stays in place with unusable content, unlike the next test, where it is absent. The
    // temporary stream closes at the end of the statement, so the text is on disk before
    // publishing and starting.
    std::ofstream(AssetRoot() / "prefabs" / "showroom" / "Showroom.json", std::ios::trunc) << "not a showroom";
    Publish(1, {});
    Start();
    ASSERT_TRUE(StepUntil([] {
        const GunModelComponent* models = GameManager::GunModel();
        return models != nullptr && models->IsMenuGunReady();
    }));
    EXPECT_EQ(GameManager::GunModel()->ShopCamera(), nullptr);
    EXPECT_TRUE(m_Game->Log().Contains(fw::LogLevel::Error, "showroom"));
    EXPECT_NE(GameManager::GunModel()->GetGunModel(1), nullptr) << "the guns load all the same";
}

// The menus wait for these views to be ready: with no showroom each still calls back, its view empty.
TEST_F(UpdatableMenuGunsTest, WithNoShowroomEveryGunViewStillCallsBack)
{
    std::filesystem::remove(AssetRoot() / "prefabs" / "showroom" / "Showroom.json");
    Publish(1, {});
    Start();
    ASSERT_TRUE(StepUntil([] {
        const GunModelComponent* models = GameManager::GunModel();
        return models != nullptr && models->IsMenuGunReady();
    }));
    GunModelComponent& models = *GameManager::GunModel();
    // Without this the views below could run with a showroom present and prove nothing about the
    // empty case.
    ASSERT_EQ(models.ShopCamera(), nullptr);
    const int gunId = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    using Show = std::function<void(GunModelComponent&, std::function<void()>)>;
    // One row per view call. The lambdas hold the gun id by value and share one signature, so a
    // new view that takes a callback needs only another row.
    const struct {
        const char* name;
        Show show;
    } views[] = {
        {"refit view", [gunId](auto& m, auto done) { m.ShowRefitGunView(gunId, done); }},
        {"refit gun", [gunId](auto& m, auto done) { m.ShowRefitGun(gunId, done); }},
        {"refit model", [gunId](auto& m, auto done) { m.ShowRefitGunModel(gunId, done); }},
        {"main menu", [gunId](auto& m, auto done) { m.ShowMainMenuGun(gunId, done); }},
        {"main menu reset", [gunId](auto& m, auto done) { m.ShowMainMenuGunReset(gunId, done); }},
        {"fire range", [gunId](auto& m, auto done) { m.ShowFireRangeGun(gunId, done); }},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        // A fresh flag for each view, so one view's callback can't pass for the next one's. The
        // views run one after another on the same component, each starting from what the last
        // left.
        bool done = false;
        v.show(models, [&done] { done = true; });
        // An expectation, not an assertion: a view that never calls back is reported under its
        // traced name and the remaining rows still run.
        EXPECT_TRUE(StepUntil([&done] { return done; }, std::chrono::milliseconds(3000)));
    }
}

}  // namespace
