#include "game/procedures/GameApp.h"

#include <utility>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/DataUnlock.h"
#include "game/events/MainThreadDispatcher.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/services/DataServer.h"
#include "game/services/PlatformServices.h"
#include "game/procedures/BuiltinDataComponent.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/LayerSlots.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedureRegistry.h"
#include "game/procedures/SceneComponentTypes.h"
#include "game/procedures/UpdateDialog.h"
#include "game/frame/ui/CustomLocalizationHelper.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TipComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIFormSetup.h"
#include "game/ui/menu/UIGMForm.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "game/level/GunModelComponent.h"
#include "game/ui/menu/UIBuyComForm.h"
#include "game/ui/menu/UIBuyGunForm.h"
#include "game/ui/menu/UINewBuyGunForm.h"
#include "game/ui/menu/UIFireForm.h"
#include "game/ui/menu/UIGunShopForm.h"
#include "game/ui/menu/UIShopForm.h"
#include "game/ui/menu/UIRefitGunForm.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/models/DataBattleCoin.h"
#include "game/models/DataCare.h"
#include "game/models/DataEntity.h"
#include "game/models/DataGM.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataScene.h"
#include "game/models/DataTarget.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/DataUIAddCoin.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIClockUpdateTask.h"
#include "game/models/DataUIGuidance.h"
#include "game/models/DataUINotice.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/DataUIPop.h"
#include "game/models/DataUIRemark.h"
#include "game/models/DataUISignIn.h"
#include "game/models/DataUITask.h"
#include "game/data/progress/DataManagers.h"
#include "game/targets/EntityExtension.h"
#include "game/ui/battle/FlyWalletComponent.h"
#include "game/ui/battle/UIBattleForm.h"
#include "game/ui/battle/UIContinueForm.h"
#include "game/ui/battle/UIGuidanceForm.h"
#include "game/ui/battle/UIPauseForm.h"
#include "game/ui/menu/UIAirDropForm.h"
#include "game/ui/menu/UIGetBoxRewardForm.h"
#include "game/ui/menu/UIGetCoinForm.h"
#include "game/ui/menu/UIOnlineBoxForm.h"
#include "game/ui/menu/UISignInForm.h"
#include "game/ui/menu/UITaskForm.h"
#include "game/ui/battle/UITopCoinForm.h"
#include "game/ui/battle/UIResultForm.h"
#include "game/ui/menu/UIGunBoxForm.h"
#include "game/ui/menu/UIGunComBoxForm.h"
#include "game/ui/menu/UIHeroBoxForm.h"
#include "game/ui/menu/UIPassLevelTipForm.h"
#include "game/ui/menu/UIUnlockActorForm.h"
#include "game/ui/menu/UIUnlockComForm.h"
#include "game/ui/menu/UIUnlockGunForm.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UICommentFrom.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/ui/menu/UISettingForm.h"
#include "game/ui/menu/UITryUseForm.h"
#include "platform/engine/Engine.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/base/DebuggerComponent.h"
#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/FileSystemComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/net/NetworkComponent.h"
#include "platform/framework/entity/ObjectPoolComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIRoot.h"

namespace game {

namespace {
constexpr const char* kSettingsFile = "settings.json";

constexpr float kToastSeconds = 4.0f;

void ShowToast(fw::EventComponent& events, std::string text)
{
    events.Fire(nullptr, ShowTipEventArgs::Create(std::move(text), kToastSeconds, 0.0f));
}

fw::ResourceMode ResourceModeOf(const std::string& name)
{
    if (name == "package") return fw::ResourceMode::Package;
    if (name == "updatable") return fw::ResourceMode::Updatable;
    return fw::ResourceMode::Unspecified;
}

// The data managers in load order: the progress first, since most managers read it; the scene
// model before the level model (level views take scene views); the player model and the unlock
// rules before the catalogue, which checks the rules against itself.
void AddDataManagers(fw::DataComponent& data)
{
    data.Add<DataGamePrefs>();
    data.Add<DataUnlock>();
    data.Add<DataScene>();
    data.Add<DataLevel>();
    data.Add<DataPlayer>();
    data.Add<DataTarget>();
    data.Add<DataEntity>();
    data.Add<DataCare>();
    data.Add<DataBattleCoin>();
    data.Add<DataInstrumen>();
    data.Add<DataUIPurchaseShop>();
    data.Add<DataTryGun>();
    data.Add<DataUIAddCoin>();
    data.Add<DataUIAirdrop>();
    data.Add<DataUIClockUpdateTask>();
    data.Add<DataUIGuidance>();
    data.Add<DataUINotice>();
    data.Add<DataUIOnlineBox>();
    data.Add<DataUIPop>();
    data.Add<DataUIRemark>();
    data.Add<DataUISignIn>();
    data.Add<DataUITask>();
    data.Add<DataGM>();
    // Last: the remote configuration's answer may push values the others have set up.
    data.Add<DataServer>();
    data.InitAll();
}

}  // namespace

GameApp::GameApp(LaunchOptions options)
    : m_Options(std::move(options)),
      m_UIRoot(std::make_unique<ui::UIRoot>()),
      m_Engine(std::make_unique<eng::Engine>()),
      m_Framework(std::make_unique<fw::FrameworkHost>()),
      m_Tweens(std::make_unique<tween::TweenManager>())
{
    // Images named by sprite find their native size and borders in the asset root.
    m_UIRoot->SetSprites(std::make_unique<ui::SpriteLibrary>(m_Options.AssetRoot));
    std::error_code ec;
    std::filesystem::create_directories(m_Options.DataDir, ec);
    if (ec) GameLog::LogError("cannot create the data folder {}: {}", m_Options.DataDir.string(), ec.message());
    PlatformServices::StartRun(m_Options.DataDir);
    AddFrameworkComponents();
    AddGameComponents();
    AddProcedures();
    WireFrame();
}

GameApp::~GameApp()
{
    Quit();
    m_Framework->Shutdown();
    LayerSlots::Empty();
    GameManager::ClearRegistry();
}

void GameApp::AddFrameworkComponents()
{
    fw::FrameworkHost& fw = *m_Framework;
    auto& base = fw.Add<fw::BaseComponent>();
    base.SetEditorResourceMode(m_Options.ResourceMode == "editor");
    base.SetEditorLanguage(fw::Language::English);
    base.SetOpenGM(m_Options.Debug);
    fw.Add<fw::DataNodeComponent>();
    auto& events = fw.Add<fw::EventComponent>();
    auto& resources = fw.Add<fw::ResourceComponent>(m_Options.AssetRoot);
    fw.Add<fw::ConfigComponent>(events, resources);
    resources.SetResourceMode(ResourceModeOf(m_Options.ResourceMode));
    // Every run is headless so far and steps its frames as fast as it can: assets read in the
    // frame keep frames and loads in step, so "--frames N" reaches the same point on every machine.
    resources.SetLoadInBackground(false);
    fw.Add<fw::DataTableComponent>(events, resources);
    auto& download = fw.Add<fw::DownloadComponent>();
    fw.Add<fw::WebRequestComponent>(events);
    // The updatable mode reads the data folder's read-write resources first and updates them.
    if (resources.GetResourceMode() == fw::ResourceMode::Updatable)
        resources.EnableUpdates(m_Options.DataDir, download, events);
    fw.Add<fw::DebuggerComponent>();
    fw.Add<fw::FileSystemComponent>();
    fw.Add<fw::FsmComponent>();
    fw.Add<fw::LocalizationComponent>(events).SetLocalizationHelper(std::make_unique<CustomLocalizationHelper>());
    fw.Add<fw::NetworkComponent>();
    fw.Add<fw::ObjectPoolComponent>();
    fw.Add<fw::ProcedureComponent>();
    auto& scenes = fw.Add<fw::SceneComponent>(*m_Engine, events, m_Options.AssetRoot);
    RegisterSceneComponentTypes(scenes.GetComponentRegistry());
    // Entity prefabs are built from the scenes' component types.
    EntityExtension::Configure(
        fw.Add<fw::EntityComponent>(*m_Engine, events, resources, scenes.GetComponentRegistry()));
    SoundExtension::AddSoundGroups(m_Options.AudioOutput ? fw.Add<fw::SoundComponent>(m_Options.AudioOutput())
                                                         : fw.Add<fw::SoundComponent>());
    auto& uiComponent = fw.Add<fw::UIComponent>(m_UIRoot->RootNode());
    UIFormSetup::Configure(uiComponent);
    UIExtension::RegisterUIForm<UIGMForm>(uiComponent, "UIGMForm");
    UIExtension::RegisterUIForm<UIBattleForm>(uiComponent, "UIBattleForm");
    UIExtension::RegisterUIForm<UIContinueForm>(uiComponent, "UIContinueForm");
    UIExtension::RegisterUIForm<UIPauseForm>(uiComponent, "UIPauseForm");
    UIExtension::RegisterUIForm<UITopCoinForm>(uiComponent, "UITopCoinForm");
    UIExtension::RegisterUIForm<UIGuidanceForm>(uiComponent, "UIGuidanceForm");
    UIExtension::RegisterUIForm<UIRefitGunForm>(uiComponent, "UIRefitGunForm");
    UIExtension::RegisterUIForm<UIGunShopForm>(uiComponent, "UIGunShopForm");
    UIExtension::RegisterUIForm<UIShopForm>(uiComponent, "UIShopForm");
    UIExtension::RegisterUIForm<UIFireForm>(uiComponent, "UIFireForm");
    UIExtension::RegisterUIForm<UIBuyComForm>(uiComponent, "UIBuyComForm");
    // The gun offer: with its coin packs while a purchase shop is on at the open; else the plain
    // offer, coins or a video and nothing for real money.
    UIExtension::RegisterUIForm<UIBuyGunForm>(uiComponent, "UIBuyGunForm");
    UIExtension::RegisterUIForm<UINewBuyGunForm>(uiComponent, "UINewBuyGunForm");
    UIExtension::SetFormVariant(UIFormId::UINewBuyGunForm, "UIBuyGunForm", [] {
        const DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
        return shop != nullptr && shop->IsHasPurchaseShop();
    });
    UIExtension::RegisterUIForm<UISignInForm>(uiComponent, "UISignInForm");
    UIExtension::RegisterUIForm<UIGetCoinForm>(uiComponent, "UIGetCoinForm");
    UIExtension::RegisterUIForm<UITaskForm>(uiComponent, "UITaskForm");
    UIExtension::RegisterUIForm<UIAirDropForm>(uiComponent, "UIAirDropForm");
    UIExtension::RegisterUIForm<UIOnlineBoxForm>(uiComponent, "UIOnlineBoxForm");
    UIExtension::RegisterUIForm<UIGetBoxRewardForm>(uiComponent, "UIGetBoxRewardForm");
    UIExtension::RegisterUIForm<UIResultForm>(uiComponent, "UIResultForm");
    UIExtension::RegisterUIForm<UIPassLevelTipForm>(uiComponent, "UIPassLevelTipForm");
    UIExtension::RegisterUIForm<UIGunBoxForm>(uiComponent, "UIGunBoxForm");
    UIExtension::RegisterUIForm<UIHeroBoxForm>(uiComponent, "UIHeroBoxForm");
    UIExtension::RegisterUIForm<UIGunComBoxForm>(uiComponent, "UIGunComBoxForm");
    UIExtension::RegisterUIForm<UIUnlockGunForm>(uiComponent, "UIUnlockGunForm");
    UIExtension::RegisterUIForm<UIUnlockActorForm>(uiComponent, "UIUnlockActorForm");
    UIExtension::RegisterUIForm<UIUnlockComForm>(uiComponent, "UIUnlockComForm");
    UIExtension::RegisterUIForm<UIMainNewForm>(uiComponent, "UIMainNewForm");
    UIExtension::RegisterUIForm<UISettingForm>(uiComponent, "UISettingForm");
    UIExtension::RegisterUIForm<UICommentFrom>(uiComponent, "UICommentFrom");
    UIExtension::RegisterUIForm<UITryUseForm>(uiComponent, "UITryUseForm");
    auto& setting = fw.Add<fw::SettingComponent>();
    // The progress record in the file is only read at preload; until it has been read whole, a
    // save (the launch's sound switches) must not turn the file into the backup.
    setting.SetConfirmationRequired(true);
    setting.Load(m_Options.DataDir / kSettingsFile);
    // The player hears of progress that cannot be kept; the log alone is not enough.
    if (!setting.ReadFault().empty()) {
        ShowToast(events, "Your progress cannot be read (" + setting.ReadFault() + "); nothing will be saved over it");
    }
    setting.SetSaveFailedHook(
        [&events](const std::string& reason) { ShowToast(events, "Your progress could not be saved: " + reason); });
    AddDataManagers(fw.Add<fw::DataComponent>());
}

void GameApp::AddGameComponents()
{
    // The hub's object survives every scene load; the game's components live on it.
    eng::GameObject& hub = m_Engine->CreateGameObject("Framework");
    m_Engine->DontDestroyOnLoad(hub);
    hub.AddComponent<MainThreadDispatcher>();
    hub.AddComponent<GameManager>();
    auto& splash = hub.AddComponent<SplashComponent>();
    auto& timer = hub.AddComponent<TimerComponent>();
    auto& flyWallet = hub.AddComponent<FlyWalletComponent>();
    auto& gunModel = hub.AddComponent<GunModelComponent>();
    auto& tip = hub.AddComponent<TipComponent>();
    auto& targetAdjunct = hub.AddComponent<TargetAdjunctComponent>();
    auto& builtin = hub.AddComponent<BuiltinDataComponent>(m_Options.AssetRoot);
    builtin.SetUpdateResourceFormTemplate(&UpdateResourceForm::Create(m_UIRoot->RootNode()));

    // The hub's registry is whole before the first frame: the framework's part, the engine
    // settings, then the game's components.
    GameManager::RegisterFrameworkComponents(*m_Framework);
    GameManager::ConfigureEngine(*m_Engine);
    GameManager::SetData(m_Framework->Get<fw::DataComponent>());
    GameManager::SetSplash(&splash);
    GameManager::SetTimer(&timer);
    GameManager::SetFlyWallet(&flyWallet);
    GameManager::SetGunModel(&gunModel);
    GameManager::SetTip(&tip);
    GameManager::SetTargetAdjunct(&targetAdjunct);
    GameManager::SetBuiltinData(&builtin);
    LayerSlots::Fill();
}

void GameApp::AddProcedures() { RegisterProcedures(*m_Framework->Get<fw::ProcedureComponent>()); }

void GameApp::WireFrame()
{
    eng::Engine& engine = *m_Engine;
    // Game speed and the physics step are the base component's; the engine follows them.
    auto& base = *m_Framework->Get<fw::BaseComponent>();
    base.SetTimeScaleSink([&engine](float scale) { engine.SetTimeScale(scale); });
    base.SetFixedDeltaTimeSink([&engine](float step) { engine.SetFixedDeltaTime(step); });
    engine.AddHook(eng::FrameStage::FrameworkUpdate,
                   [this](const eng::Time& t) { m_Framework->Update(t.DeltaTime, t.UnscaledDeltaTime); });
    engine.AddHook(eng::FrameStage::Input, [this](const eng::Time&) { RouteTouches(); });
    // The interface's own per-frame work (widgets, fades) follows the framework's forms.
    engine.AddHook(
        eng::FrameStage::FrameworkUpdate,
        [this](const eng::Time& t) { m_UIRoot->Update(t.DeltaTime, t.UnscaledDeltaTime); }, 10);
    engine.AddHook(eng::FrameStage::Tweens,
                   [this](const eng::Time& t) { m_Tweens->Update(t.DeltaTime, t.UnscaledDeltaTime); });
    // The first procedure starts once every object's first-frame step has run, so the hub's
    // registry is complete before any procedure reads it.
    engine.AddHook(eng::FrameStage::EndOfFrame, [this](const eng::Time& t) {
        if (t.FrameCount != 1) return;
        if (auto* procedures = m_Framework->Get<fw::ProcedureComponent>()) procedures->StartFirstProcedure();
    });
    // The menu's first arrival, then the level the command line asks for.
    ProcedureMenu& menu = *m_Framework->Get<fw::ProcedureComponent>()->GetProcedure<ProcedureMenu>();
    menu.CallWhenEntered([this](ProcedureMenu&) { OnMenuReached(); });
    if (m_Options.StartLevel) menu.CallWhenEntered([this](ProcedureMenu& entered) { StartRequestedLevel(entered); });
}

void GameApp::OnMenuReached()
{
    m_MenuReached = true;
    // The main menu takes the splash away as it opens; a battle started before it opens (a level
    // asked on the command line) must not find the splash over the level, taking its touches.
    SplashComponent* splash = GameManager::Splash();
    splash->HideSplash();
    splash->FinishLoading(0.0f);
}

void GameApp::StartRequestedLevel(ProcedureMenu& menu)
{
    PlayerDataCenter* progress = GetPlayerData();
    if (progress == nullptr) {
        GameLog::LogError("level {} asked on the command line, but the progress is not loaded", *m_Options.StartLevel);
        return;
    }
    int level = *m_Options.StartLevel;
    // A number past the last level plays the last one, and is stored as that: a stored number
    // past the rows would run the level index past its end after a win.
    if (const DataLevel* levels = GetDataManager<DataLevel>();
        levels != nullptr && levels->MaxLevel() > 0 && level > levels->MaxLevel()) {
        GameLog::LogWarning("level {} is past the last level; starting level {}", level, levels->MaxLevel());
        level = levels->MaxLevel();
    }
    GameLog::LogInfo("starting level {} from the command line", level);
    progress->SetCurLevel(level);
    // The level asked for, never a try-gun offer before it.
    menu.MainUI().StartBattleWithoutOffer("command line");
}

// Touches are screen pixels from the lower-left corner, as the interface counts them.
void GameApp::RouteTouches()
{
    const eng::Input& input = m_Engine->GetInput();
    ui::EventSystem& events = m_UIRoot->Events();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const eng::Touch& touch = input.GetTouch(i);
        switch (touch.Phase) {
        case eng::TouchPhase::Began: events.PointerDown(touch.Position, touch.FingerId); break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary: events.PointerMove(touch.Position, touch.FingerId); break;
        case eng::TouchPhase::Ended: events.PointerUp(touch.Position, touch.FingerId); break;
        case eng::TouchPhase::Canceled: events.PointerCancel(touch.FingerId); break;
        }
    }
}

void GameApp::Tick(float realDt) { m_Engine->Tick(realDt); }

std::string GameApp::HeldStartDialog() const { return m_MenuReached ? std::string() : UpdateDialog::HeldText(); }

void GameApp::Pause(bool paused)
{
    if (paused) m_UIRoot->Events().CancelAllPointers();
    m_Engine->NotifyApplicationPause(paused);
}

void GameApp::Focus(bool focused)
{
    if (!focused) m_UIRoot->Events().CancelAllPointers();
    m_UIRoot->SendApplicationFocus(focused);
}

void GameApp::Quit()
{
    if (m_Quit) return;
    m_Quit = true;
    m_Engine->NotifyApplicationQuit();
    // Nothing the Android side answers from now on reaches this run.
    PlatformServices::EndRun();
}

}  // namespace game
