/*
 * Fills a registry of framework and game components at Start, so that other code can fetch them
 * through static getters, and empties it when the object is destroyed. Framework components come
 * from the framework entry, game components from the object tree at and below the owner. Which
 * entries can be filled is settled at compile time, by the component headers that are found. The
 * same class saves the progress on pause and on quit; it reaches the preferences through the
 * registry, so a save has an effect only between Start and OnDestroy.
 */
#include "game/frame/procedures/GameManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/GameFrameworkEntry.h"
#include "platform/framework/Log.h"

// Components that have not been written yet stay empty in the registry, as an unfound one would.
#define LONGSHOT_HAS(header) __has_include(header)

#if LONGSHOT_HAS("platform/framework/BaseComponent.h")
#include "platform/framework/BaseComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/ConfigComponent.h")
#include "platform/framework/ConfigComponent.h"
#endif
#include "platform/framework/DataNodeComponent.h"
#if LONGSHOT_HAS("platform/framework/DataTableComponent.h")
#include "platform/framework/DataTableComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/DebuggerComponent.h")
#include "platform/framework/DebuggerComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/DownloadComponent.h")
#include "platform/framework/DownloadComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/EntityComponent.h")
#include "platform/framework/EntityComponent.h"
#endif
#include "platform/framework/EventComponent.h"
#if LONGSHOT_HAS("platform/framework/FileSystemComponent.h")
#include "platform/framework/FileSystemComponent.h"
#endif
#include "platform/framework/FsmComponent.h"
#if LONGSHOT_HAS("platform/framework/LocalizationComponent.h")
#include "platform/framework/LocalizationComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/NetworkComponent.h")
#include "platform/framework/NetworkComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/ObjectPoolComponent.h")
#include "platform/framework/ObjectPoolComponent.h"
#endif
#include "platform/framework/ProcedureComponent.h"
#if LONGSHOT_HAS("platform/framework/ResourceComponent.h")
#include "platform/framework/ResourceComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/SceneComponent.h")
#include "platform/framework/SceneComponent.h"
#endif
#include "platform/framework/SettingComponent.h"
#if LONGSHOT_HAS("platform/framework/SoundComponent.h")
#include "platform/framework/SoundComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/UIComponent.h")
#include "platform/framework/UIComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/WebRequestComponent.h")
#include "platform/framework/WebRequestComponent.h"
#endif
#if LONGSHOT_HAS("platform/framework/DataComponent.h")
#include "platform/framework/DataComponent.h"
#endif
#if LONGSHOT_HAS("game/data/progress/DataGamePrefs.h")
#include "game/data/progress/DataGamePrefs.h"
#endif
#if LONGSHOT_HAS("game/frame/procedures/BuiltinDataComponent.h")
#include "game/frame/procedures/BuiltinDataComponent.h"
#endif
#if LONGSHOT_HAS("game/frame/ui/TimerComponent.h")
#include "game/frame/ui/TimerComponent.h"
#endif
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TipComponent.h"
#include "game/level/GunModelComponent.h"
#include "game/level/TargetAdjunctComponent.h"
#include "game/ui/battle/FlyWalletComponent.h"

namespace game {

namespace {
// Frames per second asked of the engine; 60 leaves about 16.7 ms for one frame.
constexpr int kTargetFrameRate = 60;
}

// Looks nothing up yet: the registry is filled in Start, so code that runs between construction
// and Start must not count on the entries.
GameManager::GameManager(eng::GameObject& owner, fw::GameFrameworkEntry& framework)
    : eng::Behaviour(owner), m_Framework(framework)
{
}

void GameManager::Start()
{
    RegisterFrameworkComponents();
    RegisterGameComponents();
}

// Joins the name to the setter and looks the component up by type: LONGSHOT_FILL(Base,
// fw::BaseComponent) becomes SetBase(m_Framework.Get<fw::BaseComponent>()). It uses m_Framework,
// so it works only inside members of this class, and it is undefined again after the one method
// that needs it.
#define LONGSHOT_FILL(Name, Type) Set##Name(m_Framework.Get<Type>())

// Each guard here must name the same header path as the guard around its include above. A misspelt
// path does not break the build; it silently leaves the entry out. The lines without a guard
// belong to headers that are included unconditionally, so a build without those headers fails.
void GameManager::RegisterFrameworkComponents()
{
#if LONGSHOT_HAS("platform/framework/BaseComponent.h")
    LONGSHOT_FILL(Base, fw::BaseComponent);
#endif
#if LONGSHOT_HAS("platform/framework/ConfigComponent.h")
    LONGSHOT_FILL(Config, fw::ConfigComponent);
#endif
    LONGSHOT_FILL(DataNode, fw::DataNodeComponent);
#if LONGSHOT_HAS("platform/framework/DataTableComponent.h")
    LONGSHOT_FILL(DataTable, fw::DataTableComponent);
#endif
#if LONGSHOT_HAS("platform/framework/DebuggerComponent.h")
    LONGSHOT_FILL(Debugger, fw::DebuggerComponent);
#endif
#if LONGSHOT_HAS("platform/framework/DownloadComponent.h")
    LONGSHOT_FILL(Download, fw::DownloadComponent);
#endif
#if LONGSHOT_HAS("platform/framework/EntityComponent.h")
    LONGSHOT_FILL(Entity, fw::EntityComponent);
#endif
    LONGSHOT_FILL(Event, fw::EventComponent);
#if LONGSHOT_HAS("platform/framework/FileSystemComponent.h")
    LONGSHOT_FILL(FileSystem, fw::FileSystemComponent);
#endif
    LONGSHOT_FILL(Fsm, fw::FsmComponent);
#if LONGSHOT_HAS("platform/framework/LocalizationComponent.h")
    LONGSHOT_FILL(Localization, fw::LocalizationComponent);
#endif
#if LONGSHOT_HAS("platform/framework/NetworkComponent.h")
    LONGSHOT_FILL(Network, fw::NetworkComponent);
#endif
#if LONGSHOT_HAS("platform/framework/ObjectPoolComponent.h")
    LONGSHOT_FILL(ObjectPool, fw::ObjectPoolComponent);
#endif
    LONGSHOT_FILL(Procedure, fw::ProcedureComponent);
#if LONGSHOT_HAS("platform/framework/ResourceComponent.h")
    LONGSHOT_FILL(Resource, fw::ResourceComponent);
#endif
#if LONGSHOT_HAS("platform/framework/SceneComponent.h")
    LONGSHOT_FILL(Scene, fw::SceneComponent);
#endif
    LONGSHOT_FILL(Setting, fw::SettingComponent);
#if LONGSHOT_HAS("platform/framework/SoundComponent.h")
    LONGSHOT_FILL(Sound, fw::SoundComponent);
#endif
#if LONGSHOT_HAS("platform/framework/UIComponent.h")
    LONGSHOT_FILL(UI, fw::UIComponent);
#endif
#if LONGSHOT_HAS("platform/framework/WebRequestComponent.h")
    LONGSHOT_FILL(WebRequest, fw::WebRequestComponent);
#endif
}

#undef LONGSHOT_FILL

// Applies the engine settings first, then looks up the components. The lookup happens once, so a
// component that is added below the object later is not picked up by itself.
void GameManager::RegisterGameComponents()
{
    eng::Engine& engine = gameObject().engine();
    engine.SetTargetFrameRate(kTargetFrameRate);
    // Holds for the whole engine, not for one screen: code that needs two fingers at once would
    // have to switch this on for itself.
    engine.GetInput().SetMultiTouchEnabled(false);

#if LONGSHOT_HAS("platform/framework/DataComponent.h")
    // The data component comes from the framework entry like those in RegisterFrameworkComponents,
    // but is registered here. SaveProgress depends on this entry and does nothing while it is
    // null.
    SetData(m_Framework.Get<fw::DataComponent>());
#endif
    // Game components live on the hub's object or below it.
    const eng::GameObject& root = gameObject();
    // The search is by type and gives one component, so two of the same type below the object
    // would leave one of them unregistered.
    SetSplash(root.GetComponentInChildren<SplashComponent>());
#if LONGSHOT_HAS("game/frame/ui/TimerComponent.h")
    SetTimer(root.GetComponentInChildren<TimerComponent>());
#endif
    SetFlyWallet(root.GetComponentInChildren<FlyWalletComponent>());
    SetGunModel(root.GetComponentInChildren<GunModelComponent>());
    SetTip(root.GetComponentInChildren<TipComponent>());
    SetTargetAdjunct(root.GetComponentInChildren<TargetAdjunctComponent>());
#if LONGSHOT_HAS("game/frame/procedures/BuiltinDataComponent.h")
    SetBuiltinData(root.GetComponentInChildren<BuiltinDataComponent>());
#endif
}

// Resets the entries of both register methods, also those whose header was not found and which
// were never filled. The getters are static and can be called after this object is gone, so a
// pointer left behind would outlive its owner. A newly registered component needs its line here
// too.
void GameManager::ClearRegistry()
{
    SetBase(nullptr);
    SetConfig(nullptr);
    SetDataNode(nullptr);
    SetDataTable(nullptr);
    SetDebugger(nullptr);
    SetDownload(nullptr);
    SetEntity(nullptr);
    SetEvent(nullptr);
    SetFileSystem(nullptr);
    SetFsm(nullptr);
    SetLocalization(nullptr);
    SetNetwork(nullptr);
    SetObjectPool(nullptr);
    SetProcedure(nullptr);
    SetResource(nullptr);
    SetScene(nullptr);
    SetSetting(nullptr);
    SetSound(nullptr);
    SetUI(nullptr);
    SetWebRequest(nullptr);
    SetData(nullptr);
    SetSplash(nullptr);
    SetTimer(nullptr);
    SetFlyWallet(nullptr);
    SetGunModel(nullptr);
    SetTip(nullptr);
    SetTargetAdjunct(nullptr);
    SetBuiltinData(nullptr);
}

void GameManager::OnApplicationPause(bool paused)
{
    // Only the step into the pause saves; the call with false on resume does nothing. Mobile
    // systems can end a paused application without a quit callback, so waiting for the quit alone
    // could lose progress.
    if (paused) SaveProgress();
}

void GameManager::OnApplicationQuit() { SaveProgress(); }

// Saves nothing itself: once the registry is empty Data() is null, and a later SaveProgress
// returns early.
void GameManager::OnDestroy() { ClearRegistry(); }

// Has an empty body unless both the preferences header and the data component header are found;
// the pause and quit callbacks can still call it then.
void GameManager::SaveProgress()
{
#if LONGSHOT_HAS("game/data/progress/DataGamePrefs.h") && LONGSHOT_HAS("platform/framework/DataComponent.h")
    // SaveDB itself refuses to store anything before the progress has been loaded.
    if (Data() == nullptr) return;
    // The preferences may be absent even though the data component is there; in that case the save
    // is skipped without a message.
    if (auto* prefs = Data()->Get<DataGamePrefs>()) prefs->SaveDB();
#endif
}

}  // namespace game
