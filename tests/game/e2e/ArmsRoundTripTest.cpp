// What the arms models keep across a quit, through the running game: the try gun taken with its
// counters, and a purchase the store has not answered yet.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/FlyCoinEventArgs.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIPurchaseShop.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::DataTryGun;
using game::DataUIPurchaseShop;
using game::GetDataManager;

TEST(ArmsRoundTrip, TheTryGunItsCountersAndAPendingPurchaseSurviveAQuit)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    DataTryGun* tryGun = GetDataManager<DataTryGun>();
    ASSERT_NE(tryGun, nullptr);
    ASSERT_FALSE(tryGun->TryGunBuilds().empty());
    const game::GunBuildInfo taken = *tryGun->TryGunBuilds().begin()->second;
    tryGun->AddShowBattleTryGunTimes(DataTryGun::MAIN_PATH);
    tryGun->SetBattleTryGunId(tryGun->TryGunBuilds().begin()->second, DataTryGun::MAIN_PATH);
    for (int i = 0; i < 2; ++i) tryGun->AddShowBattleTryGunTimes(DataTryGun::RESULT_PATH);
    for (int i = 0; i < 3; ++i)
        tryGun->SetBattleTryGunId(tryGun->TryGunBuilds().begin()->second, DataTryGun::RESULT_PATH);

    // The next offer is handed to the gun models to load ahead.
    ASSERT_NE(tryGun->GetNextBattleTryGunInfo(), nullptr);
    tryGun->CheckLoadTempBattleTryGun();
    const game::GunBuildInfo next = *tryGun->GetNextBattleTryGunInfo();
    EXPECT_TRUE(game.StepUntil([&next] {
        return game::GameManager::GunModel()->GetAssembly(next.BuildKey()) != nullptr;
    })) << "the offer's build is assembled and cached";

    // The store does not answer before the quit (the simulated one declines unless told otherwise).
    game.Android().SetPurchaseAnswer(android::PurchaseAnswer::NoAnswer);
    GetDataManager<DataUIPurchaseShop>()->BuyProduct(game::PurchaseShopType::BigCoinGift);
    game.Step();

    game.Restart();
    ASSERT_TRUE(test::BootToMenu(game));
    tryGun = GetDataManager<DataTryGun>();
    EXPECT_EQ(tryGun->ShowMainBattleTryGunTimes(), 1);
    EXPECT_EQ(tryGun->TotalMainBattleTryGunTimes(), 1);
    EXPECT_EQ(tryGun->ShowBattleBattleTryGunTimes(), 2);
    EXPECT_EQ(tryGun->TotalBattleBattleTryGunTimes(), 3);
    ASSERT_NE(tryGun->GetLastBattleTryGunInfo(), nullptr);
    EXPECT_EQ(*tryGun->GetLastBattleTryGunInfo(), taken);
    EXPECT_EQ(tryGun->GetLastBattleTryGunInfo()->PartMap(), taken.PartMap());

    // The store answers after the restart: granted once, as one coin flight.
    DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
    EXPECT_EQ(shop->PendingPurchases(), (std::vector<std::string>{"coin_gift_big"}));
    std::vector<double> flights;
    game::GameManager::Event()->Subscribe<game::FlyCoinEventArgs>(
        [&](const void*, const game::FlyCoinEventArgs& e) { flights.push_back(e.Amount()); });
    shop->OnPaySuccess("coin_gift_big");
    shop->OnPaySuccess("coin_gift_big");
    game.Step(10);
    EXPECT_EQ(flights, (std::vector<double>{80000}));
    EXPECT_TRUE(shop->PendingPurchases().empty());
}

}  // namespace
