/*
 * Loads what the game needs before the menu and holds the start until all of it has arrived. Each
 * request enters its asset path in m_LoadFinishFlag as false, and its success turns that entry
 * true; a failure leaves it false, so the procedure stays here. When OnUpdate finds every entry
 * true, it loads the data models, gives them the scene layouts, fills the SDK settings from the
 * configuration, starts the SDKs and goes to the menu. The order of those steps matters, since
 * each uses what the earlier ones loaded.
 */
#include "game/procedures/ProcedurePreload.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/tables/DataTableExtension.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/PreloadAssetList.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/SceneKind.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIClockUpdateTask.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/DataUISignIn.h"
#include "game/services/AdManager.h"
#include "game/services/AndroidAnalyticsChannel.h"
#include "game/services/AndroidSdkProxy.h"
#include "game/services/NoAdsPurchase.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/LoadConfigFailureEventArgs.h"
#include "platform/framework/data/LoadConfigSuccessEventArgs.h"
#include "platform/framework/localization/LoadDictionaryFailureEventArgs.h"
#include "platform/framework/localization/LoadDictionarySuccessEventArgs.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/data/LoadDataTableFailureEventArgs.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game {

namespace {
constexpr int LOAD_PRIORITY = 0;
// Shared opening of the layout errors below; the asset path and the reason follow it.
constexpr const char* LEVEL_DATA_FAILURE = "level layouts could not be loaded from";

// Gives an empty text when the component or the node is missing, so callers need no null test but
// cannot tell a missing node from an empty one.
std::string NodeText(std::string_view path)
{
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    const fw::DataNode* node = nodes != nullptr ? nodes->GetNode(path) : nullptr;
    return node != nullptr ? node->GetString() : std::string();
}
}  // namespace

// Pairs the end of a configuration key with the data node its value is copied to. SetSdkParams
// walks this list, so a further setting needs only a new row here. The list is built on the first
// call and shared afterwards.
const std::vector<ProcedurePreload::SdkParam>& ProcedurePreload::SdkParams()
{
    static const std::vector<SdkParam> params = {
        {"BannerUnitId", AdManager::BANNER_PLACEMENT_NODE},
        {"InterstitialUnitId", AdManager::INTERSTITIAL_PLACEMENT_NODE},
        {"RewardVideoUnitId", AdManager::REWARD_VIDEO_PLACEMENT_NODE},
        {"NativeUnitId", AdManager::NATIVE_PLACEMENT_NODE},
        {"AnalyticsAppKey", ANALYTICS_APP_KEY_NODE},
        {"AnalyticsChannel", ANALYTICS_CHANNEL_NODE},
    };
    return params;
}

void ProcedurePreload::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedurePreload entered");
    // Subscribed before PreloadRes sends the requests, so an answer given during the request
    // itself is heard too.
    fw::EventComponent* events = GameManager::Event();
    // The layouts answer through the resource component's callbacks.
    m_Subscriptions.push_back(events->Subscribe<fw::LoadConfigSuccessEventArgs>(
        [this](const void*, const fw::LoadConfigSuccessEventArgs& e) { OnLoadDefaultConfigSuccess(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadConfigFailureEventArgs>(
        [this](const void*, const fw::LoadConfigFailureEventArgs& e) { OnLoadDefaultConfigFailure(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadDataTableSuccessEventArgs>(
        [this](const void*, const fw::LoadDataTableSuccessEventArgs& e) { OnLoadDataTableConfigSuccess(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadDataTableFailureEventArgs>(
        [this](const void*, const fw::LoadDataTableFailureEventArgs& e) { OnLoadDataTableConfigFailure(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadDictionarySuccessEventArgs>(
        [this](const void*, const fw::LoadDictionarySuccessEventArgs& e) { OnLoadLanguageDataTableConfigSuccess(e); }));
    m_Subscriptions.push_back(events->Subscribe<fw::LoadDictionaryFailureEventArgs>(
        [this](const void*, const fw::LoadDictionaryFailureEventArgs& e) { OnLoadLanguageDataTableConfigFailure(e); }));
    // Entries from an earlier entry must not count for this one. PreloadRes has to fill the map
    // again before the first OnUpdate, because a test for "all true" also passes on an empty map.
    m_LoadFinishFlag.clear();
    PreloadRes();
}

// Only starts the loads. The answers may come in any order, as each one marks its own entry.
void ProcedurePreload::PreloadRes()
{
    for (std::string_view table : PreloadAssetList::TableNames) LoadDataTableConfig(table);
    LoadDefaultConfig(DEFAULT_CONFIG);
    LoadLevelData();
}

void ProcedurePreload::LoadDataTableConfig(std::string_view tableName)
{
    const std::string assetName = AssetPaths::GetDataTableAsset(tableName, false);
    // Entered before the request: SetFlag ignores unknown names, and an entry written after an
    // immediate answer would put the flag back to false. The key is the asset path, not the table
    // name, because that is what the success event reports. If the component is missing, the entry
    // stays false and holds the start.
    m_LoadFinishFlag.insert_or_assign(assetName, false);
    fw::DataTableComponent* tables = GameManager::DataTable();
    if (tables == nullptr) {
        GameLog::LogError("ProcedurePreload: no data-table component to load '{}'", assetName);
        return;
    }
    DataTableExtension::LoadDataTable(*tables, tableName, assetName, this);
}

void ProcedurePreload::LoadDefaultConfig(std::string_view configName)
{
    const std::string assetName = AssetPaths::GetConfigAsset(configName, false);
    // The configuration takes part in the same wait as the tables, under its own asset path.
    m_LoadFinishFlag.insert_or_assign(assetName, false);
    fw::ConfigComponent* config = GameManager::Config();
    if (config == nullptr) {
        GameLog::LogError("ProcedurePreload: no config component to load '{}'", assetName);
        return;
    }
    config->ReadData(assetName, LOAD_PRIORITY, this);
}

// Loads one layout file per scene kind that has one, each with its own flag. The answers come
// through callbacks handed over with the request, so OnLeave has no subscription to drop for them.
void ProcedurePreload::LoadLevelData()
{
    m_LevelDataDic.clear();
    fw::ResourceComponent* resources = GameManager::Resource();
    for (const auto& [kind, kindName] : SCENE_KINDS_WITH_LAYOUT) {
        const std::string assetName = AssetPaths::GetLevelDataAsset(kindName);
        m_LoadFinishFlag.insert_or_assign(assetName, false);
        if (resources == nullptr) {
            GameLog::LogError("ProcedurePreload: {} '{}': no resource component", LEVEL_DATA_FAILURE, assetName);
            // Goes on with the next kind, so each missing layout is entered as unfinished and
            // logged.
            continue;
        }
        fw::LoadAssetCallbacks callbacks;
        // The kind's name is copied into the callback, since it is the key of the layout
        // dictionary while the answer itself carries only the asset path.
        callbacks.success = [this, name = std::string(kindName)](const std::string& asset, const fw::AssetBytes& bytes,
                                                                 float, void* userData) {
            if (userData != this) return;
            LevelLayoutText::ReadResult read = ReadLevelData(fw::ResourceComponent::AsText(bytes));
            if (!read.Ok()) {
                // A layout the game cannot read would leave levels without targets: the start stops here.
                const LevelLayoutText::LineError& first = read.Errors.front();
                GameLog::LogError("ProcedurePreload: {} '{}': line {}: {} ({} bad lines)", LEVEL_DATA_FAILURE, asset,
                                  first.Line + 1, first.Message, read.Errors.size());
                UpdateDialog::ShowStartFailure(asset, fmt::format("line {}: {}", first.Line + 1, first.Message));
                return;
            }
            SetFlag(asset);
            // The entries are moved out of the read result, which is not used again, so a large
            // layout is not copied.
            m_LevelDataDic.insert_or_assign(name, std::move(read.Entries));
        };
        callbacks.failure = [this](const std::string& asset, fw::LoadResourceStatus, const std::string& message,
                                   void* userData) {
            if (userData != this) return;
            GameLog::LogError("ProcedurePreload: {} '{}': {}", LEVEL_DATA_FAILURE, asset, message);
            // The flag stays false, so the start waits here while the dialog names the asset and
            // the reason.
            UpdateDialog::ShowStartFailure(asset, message);
        };
        resources->LoadAsset(assetName, LOAD_PRIORITY, std::move(callbacks), this);
    }
}

LevelLayoutText::ReadResult ProcedurePreload::ReadLevelData(std::string_view text)
{
    return LevelLayoutText::Read(text);
}

// Marks an asset as arrived. A name that was never requested is ignored and not added, so stray
// answers cannot change what OnUpdate waits for.
void ProcedurePreload::SetFlag(std::string_view assetName)
{
    const auto it = m_LoadFinishFlag.find(assetName);
    if (it != m_LoadFinishFlag.end()) it->second = true;
}

// Runs for every loaded table but acts only on the localization table, whose rows must be present
// before the dictionary can be filled from them.
void ProcedurePreload::LoadDataTableCallBack(const fw::LoadDataTableSuccessEventArgs& e)
{
    if (e.DataTableAssetName() != AssetPaths::GetDataTableAsset(PreloadAssetList::LocalizationTableName, false)) return;
    // The localization helper fills the dictionary from the table's rows; the text is not read.
    GameManager::Localization()->ReadDictionary(e.DataTableAssetName(), e.DataTableAssetName(), this);
}

// The user data tells this procedure's loads from those of others; the same test opens the other
// load handlers here.
void ProcedurePreload::OnLoadDataTableConfigSuccess(const fw::LoadDataTableSuccessEventArgs& e)
{
    if (e.UserData() != this) return;
    LoadDataTableCallBack(e);
    SetFlag(e.DataTableAssetName());
}

void ProcedurePreload::OnLoadDataTableConfigFailure(const fw::LoadDataTableFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    GameLog::LogError("ProcedurePreload: can not load data table '{}' from '{}': {}", e.DataTableAssetName(),
                      e.DataTableAssetName(), e.ErrorMessage());
    // The wait goes on, as it must; but the player is told what keeps the game from starting.
    UpdateDialog::ShowStartFailure(e.DataTableAssetName(), e.ErrorMessage());
}

void ProcedurePreload::OnLoadDefaultConfigSuccess(const fw::LoadConfigSuccessEventArgs& e)
{
    if (e.UserData() != this) return;
    SetFlag(e.ConfigAssetName());
}

void ProcedurePreload::OnLoadDefaultConfigFailure(const fw::LoadConfigFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    // The progress keys and the ad units come from here; a half-read configuration is not one.
    GameLog::LogError("ProcedurePreload: can not load configuration '{}': {}", e.ConfigAssetName(), e.ErrorMessage());
    UpdateDialog::ShowStartFailure(e.ConfigAssetName(), e.ErrorMessage());
}

// The dictionary is read under the asset path of the localization table, so this marks the entry
// that the table load already has.
void ProcedurePreload::OnLoadLanguageDataTableConfigSuccess(const fw::LoadDictionarySuccessEventArgs& e)
{
    if (e.UserData() != this) return;
    SetFlag(e.DictionaryAssetName());
}

// Logged without a dialog: the flag of the localization table is set by the table's own success,
// so this failure does not hold the start.
void ProcedurePreload::OnLoadLanguageDataTableConfigFailure(const fw::LoadDictionaryFailureEventArgs& e)
{
    if (e.UserData() != this) return;
    GameLog::LogError("ProcedurePreload: can not load dictionary '{}': {}", e.DictionaryAssetName(), e.ErrorMessage());
}

// Polls the flags each frame and does nothing more until all are true. The block after the test
// runs once per entry, because it ends by changing to the menu.
void ProcedurePreload::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    const bool complete =
        std::all_of(m_LoadFinishFlag.begin(), m_LoadFinishFlag.end(), [](const auto& flag) { return flag.second; });
    if (!complete) return;

    // The data models load first, from tables that are all present by now; the layouts are handed
    // to the scene model only afterwards.
    GameManager::Data()->LoadAll();
    if (DataScene* scenes = GetDataManager<DataScene>()) scenes->SetLevelData(m_LevelDataDic);
    if (DataUIClockUpdateTask* clock = GetDataManager<DataUIClockUpdateTask>()) clock->DoUpdateTask();
    // Asked only for its side effect: a finished seven-day cycle starts again.
    GameManager::Timer()->AddTimer(SIGN_IN_CHECK_DELAY, [] {
        // The model is looked up when the timer fires, not now, so the callback holds no pointer
        // that could go stale during the delay.
        if (DataUISignIn* signIn = GetDataManager<DataUISignIn>()) signIn->IsSignIn();
    });
    SetSdkParams();
    ChangeState<ProcedureMenu>(owner);
}

// Copies each setting from the configuration to its data node, then starts the SDKs, which read
// the ad units back from those nodes. If either component is missing, nothing is copied, but
// InitSDK still runs.
void ProcedurePreload::SetSdkParams()
{
    const fw::ConfigComponent* config = GameManager::Config();
    fw::DataNodeComponent* nodes = GameManager::DataNode();
    if (config != nullptr && nodes != nullptr) {
        for (const SdkParam& param : SdkParams()) {
            // The key is the shared prefix followed by the row's suffix, so the first row reads
            // the prefix plus "BannerUnitId".
            std::string key(SDK_CONFIG_PREFIX);
            key += param.ConfigSuffix;
            if (fw::DataNode* node = nodes->GetOrAddNode(param.NodePath)) node->SetString(config->GetString(key));
        }
    }
    InitSDK();
}

void ProcedurePreload::InitSDK()
{
    AndroidAnalyticsChannel::Instance().Init();
    // Payments are answered with ads on or off: the callback object is registered before the test.
    AndroidSdkProxy& proxy = AndroidSdkProxy::Register();
    // The payment callbacks capture nothing and find the shop when called, because payments are
    // answered long after this procedure has been left.
    proxy.m_OnPaySuccessAction = [](const std::string& order) {
        if (DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>()) shop->OnPaySuccess(order);
    };
    proxy.m_OnPayFailAction = [](const std::string& order) {
        DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
        if (shop == nullptr) return;
        const std::vector<std::string> pending = shop->PendingPurchases();
        // Worked out before OnPayFail is called, so the answer does not depend on what that call
        // does to the pending list. Both tests must hold: an order with another text, or a no-ads
        // order that is not pending, does not reach NoAdsPurchase.
        const bool noAds =
            order == NoAdsPurchase::ORDER_TEXT && std::find(pending.begin(), pending.end(), order) != pending.end();
        shop->OnPayFail(order);
        if (noAds) NoAdsPurchase::OnPurchaseFail();
    };
    AdManager& ads = AdManager::Instance();
    const fw::BaseComponent* base = GameManager::Base();
    // Without a base component, ads count as on.
    ads.SetAdsOff(base != nullptr && base->IsWithOutAds());
    // With ads off, neither the units nor the ad SDK are set up; analytics and the payment
    // callbacks above are already in place.
    if (ads.IsAdsOff()) return;
    // The start arguments are created first, then the units are filled in, and only then is the
    // SDK started with them.
    ads.CreateInitArgs();
    ads.SetBannerUnits({NodeText(AdManager::BANNER_PLACEMENT_NODE)});
    ads.SetInterstitialUnits({NodeText(AdManager::INTERSTITIAL_PLACEMENT_NODE)});
    ads.SetRewardVideoUnits({NodeText(AdManager::REWARD_VIDEO_PLACEMENT_NODE)});
    ads.SetNativeUnits({NodeText(AdManager::NATIVE_PLACEMENT_NODE)});
    // The answer may come after the preload has been left, so the callback captures nothing and
    // looks the node up itself. The node is created if it is not there yet, which lets other code
    // read the ready mark from the data tree.
    ads.InitAdSdk(AdManager::NATIVE_SDK_KIND, [](bool, const std::string&) {
        fw::DataNodeComponent* nodes = GameManager::DataNode();
        if (fw::DataNode* ready = nodes != nullptr ? nodes->GetOrAddNode(AdManager::AD_SDK_READY_NODE) : nullptr) {
            ready->SetBool(true);
        }
    });
}

// A shutdown ends after the subscriptions are dropped. Otherwise the gun caches and the trial-gun
// configuration are prepared here, after OnUpdate has loaded the data models and before the menu's
// entry, which uses both the gun model component and the trial-gun model.
void ProcedurePreload::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    for (const fw::SubscriptionId subscription : m_Subscriptions) GameManager::Event()->Unsubscribe(subscription);
    m_Subscriptions.clear();
    fw::ProcedureBase::OnLeave(owner, isShutdown);
    if (isShutdown) return;
    GameManager::Splash()->SetLoadingProgress(0.9f, 0.1f, nullptr);
    GameManager::GunModel()->InitCaches();
    if (DataTryGun* tryGun = GetDataManager<DataTryGun>()) tryGun->InitConfig();
}

}  // namespace game
