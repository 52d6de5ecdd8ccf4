/*
 * Connects the ads, the analytics and some of the data models to the game's managers by handing
 * them callbacks, so that they reach timers, forms, the level and the gun models through these.
 * The two helpers build the bundles for ads and analytics; Fill installs them together with the
 * single hooks, and Empty puts empty values back into the four service slots. The bundled
 * callbacks look their managers and models up when they are called, and give a fallback or do
 * nothing when one is absent. The hooks placed on data models differ: those models must exist
 * already when Fill runs.
 */
#include "game/procedures/LayerSlots.h"

#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/progress/GunInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/models/DataInstrumen.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/DataTryGun.h"
#include "game/models/GunBuildInfo.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/AdHost.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/AnalyticsSources.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/LevelScenery.h"
#include "game/targets/SceneSetPieceManager.h"
#include "platform/framework/events/EventComponent.h"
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
        // An empty Cancel tells the ads that no timer was started, so it has to be tested before
        // it is called.
        if (timers == nullptr) return nullptr;
        auto task = timers->AddTimer(seconds, std::move(action));
        // The task is captured by value, which lets the ads cancel after this call has returned.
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

// What analytics reads of the models and the running level.
AnalyticsSources AnalyticsSourcesOfTheGame()
{
    AnalyticsSources sources;
    // Looked up afresh on each call, so a source never keeps a pointer to a level model that has
    // gone or was not there yet.
    const auto level = [] { return GetDataManager<DataLevel>(); };
    // level is copied in, and session in turn into the sources below: these outlive this function,
    // and a reference to either local would dangle.
    const auto session = [level]() -> const LevelSession* {
        const DataLevel* data = level();
        return data != nullptr ? data->CurrentLevel() : nullptr;
    };
    // Without a level model the level id comes from the stored value, while the win and loss
    // counts fall back to 0.
    sources.CurLevelId = [level] { return level() != nullptr ? level()->GetCurLevelID() : GetStoredCurLevel(); };
    sources.TotalWins = [level] { return level() != nullptr ? level()->BattleWinTimes() : 0; };
    sources.TotalLosses = [level] { return level() != nullptr ? level()->BattleFailTimes() : 0; };
    sources.EquippedGun = [] {
        const DataPlayer* player = GetDataManager<DataPlayer>();
        const GunInfo* gun = player != nullptr ? player->CurUseGun() : nullptr;
        return gun != nullptr ? gun->GetId() : 0;
    };
    sources.EquippedParts = [] {
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        return catalogue != nullptr ? catalogue->EquippedGunComInfo().ComponentIds() : std::vector<int>{};
    };
    sources.TryGunKey = [] {
        const DataTryGun* tryGun = GetDataManager<DataTryGun>();
        // GetCurBattleTryGunId answers by reference, so its address can be held here. Two cases
        // are then told apart: build is null when there is no try-gun model, *build is empty when
        // no try gun is set. Both give an empty key.
        const DataTryGun::Build* build = tryGun != nullptr ? &tryGun->GetCurBattleTryGunId() : nullptr;
        return build != nullptr && *build ? (*build)->BuildKey() : std::string();
    };
    sources.UnlockedGuns = [] {
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        return catalogue != nullptr ? catalogue->GetUnlockGunList() : std::vector<int>{};
    };
    sources.UnlockedParts = [] {
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        return catalogue != nullptr ? catalogue->PrintUnlockComList() : std::string();
    };
    sources.IsGunOwned = [](int gunId) {
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        const GunData* gun = catalogue != nullptr ? catalogue->GetGunData(gunId) : nullptr;
        // An unknown gun id counts as not owned: gun is then null and the answer is false.
        return gun != nullptr && gun->GetRefitGunInfo().IsGunUnlocked();
    };
    // When CurrentLevel gives null, these sources report area 0, no time, no aim times, not
    // revived and a kill ratio of 0.
    sources.AreaIndex = [session] { return session() != nullptr ? session()->AreaIndex() : 0; };
    sources.AreaTime = [session] { return session() != nullptr ? session()->GetAreaTime() : 0.0; };
    sources.AimTimes = [session] { return session() != nullptr ? session()->GetAimTimes() : std::vector<double>{}; };
    sources.Revived = [session] { return session() != nullptr && session()->IsRevived(); };
    sources.KillRatio = [session] {
        return session() != nullptr ? static_cast<double>(session()->GetKillRatio()) : 0.0;
    };
    return sources;
}

}  // namespace

void LayerSlots::Fill()
{
    AnalyticsEvents::Instance().SetSources(AnalyticsSourcesOfTheGame());
    AdManager::Instance().SetHost(AdHostOfTheGame());
    // The no-ads product's own purchase is remembered as the shop's purchases are.
    NoAdsPurchase::SetPendingRecorder([](const std::string& order) {
        if (DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>()) shop->RecordPending(order);
    });
    // The interstitial request waits on the game's timers, in real time.
    InterstitialScheduler::Instance().SetRealTimeDelay([](float seconds, std::function<void()> action) {
        // With no timer component the action is dropped, not run at once.
        if (TimerComponent* timers = GameManager::Timer())
            timers->AddTimer(seconds, std::move(action), nullptr, false, /*useRealTime=*/true);
    });
    // Unlike the services above, the models take their hooks directly. A model not registered at
    // this moment is skipped and nothing here tries again, hence Fill has to come after the data
    // managers are in place.
    if (DataLevel* level = GetDataManager<DataLevel>()) {
        level->SetSceneryRestore([](LevelSession& session) {
            if (SceneSetPieceManager* setPieces = LevelScenery::SetPieces(session)) setPieces->RestoreAll();
        });
        // level is captured to serve as the event's sender, so the hook must not be called once
        // that model is gone.
        level->SetHitEffectShow([level](int effectEntityId, const eng::Vec3& point) {
            GameManager::Event()->Fire(level,
                                       ShowEntityInLevelEventArgs::Create(
                                           effectEntityId, std::type_index(typeid(AutoHideParticleEntity)), nullptr,
                                           EntityShowData::Create(point, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f))));
        });
    }
    if (DataTarget* targets = GetDataManager<DataTarget>()) targets->SetTowerMarksHide(&LevelScenery::ClearTowerMarks);
    // The next try-gun offer is loaded ahead by the gun models.
    if (DataTryGun* tryGuns = GetDataManager<DataTryGun>()) {
        tryGuns->SetBuildPreloader([](const GunBuildInfo* build) {
            if (GunModelComponent* models = GameManager::GunModel()) models->PreloadGunBuild(build, {});
        });
    }
}

void LayerSlots::Empty()
{
    // Replacing the callbacks with empty values keeps these services from reaching into timers,
    // forms and models after the game has gone.
    InterstitialScheduler::Instance().SetRealTimeDelay({});
    AdManager::Instance().SetHost({});
    AnalyticsEvents::Instance().SetSources({});
    NoAdsPurchase::SetPendingRecorder({});
}

}  // namespace game
