#include "game/procedures/LayerSlots.h"

#include <utility>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/AdHost.h"
#include "game/services/AdManager.h"
#include "game/services/InterstitialScheduler.h"
#include "game/services/NoAdsPurchase.h"
#include "platform/framework/ui/UIComponent.h"

namespace game {

namespace {

// The game's timers, forms and level for the ads.
AdHost AdHostOfTheGame()
{
    AdHost host;
    host.AddGameTimer = [](float seconds, std::function<void()> action) -> AdHost::Cancel {
        TimerComponent* timers = GameManager::Timer();
        if (timers == nullptr) return nullptr;
        auto task = timers->AddTimer(seconds, std::move(action));
        return [task] { GameUtility::CancelTimer(task); };
    };
    host.OpenBannerBackground = []() -> std::optional<int> {
        fw::UIComponent* ui = GameManager::UI();
        if (ui == nullptr) return std::nullopt;
        return UIExtension::OpenUIForm(ui, UIFormId::BannerBgForm);
    };
    host.IsFormOpen = [](int serialId) {
        fw::UIComponent* ui = GameManager::UI();
        return ui != nullptr && ui->HasUIForm(serialId);
    };
    host.CloseForm = [](int serialId) {
        if (fw::UIComponent* ui = GameManager::UI()) ui->CloseUIForm(serialId);
    };
    host.IsOpenBanner = [] {
        const DataLevel* level = GetDataManager<DataLevel>();
        return level != nullptr && level->IsOpenBanner();
    };
    return host;
}

}  // namespace

void LayerSlots::Fill()
{
    AdManager::Instance().SetHost(AdHostOfTheGame());
    // The no-ads product's own purchase is remembered as the shop's purchases are.
    NoAdsPurchase::SetPendingRecorder([](const std::string& order) {
        if (DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>()) shop->RecordPending(order);
    });
    // The interstitial request waits on the game's timers, in real time.
    InterstitialScheduler::Instance().SetRealTimeDelay([](float seconds, std::function<void()> action) {
        if (TimerComponent* timers = GameManager::Timer())
            timers->AddTimer(seconds, std::move(action), nullptr, false, /*useRealTime=*/true);
    });
}

void LayerSlots::Empty()
{
    InterstitialScheduler::Instance().SetRealTimeDelay({});
    AdManager::Instance().SetHost({});
    NoAdsPurchase::SetPendingRecorder({});
}

}  // namespace game
