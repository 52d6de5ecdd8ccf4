/*
 * Fills and empties the registry through which game code reaches the framework components, and
 * saves progress when the application pauses or quits. RegisterFrameworkComponents fetches the
 * components from the host by type, and ClearRegistry sets the entries to null once the behaviour
 * is destroyed. SaveProgress searches the data modules for the one that can save. It reads Data,
 * so that entry must be set before a pause or quit arrives and must not be cleared until the last
 * save is done.
 */
#include "game/core/GameManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/base/Log.h"

#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/base/DebuggerComponent.h"
#include "platform/framework/net/DownloadComponent.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/FileSystemComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/net/NetworkComponent.h"
#include "platform/framework/entity/ObjectPoolComponent.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/framework/net/WebRequestComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "game/core/ProgressSaver.h"

namespace game {

namespace {
constexpr int kTargetFrameRate = 60;
}

GameManager::GameManager(eng::GameObject& owner) : eng::Behaviour(owner) {}

// Joins Set and the name into the setter to call, so the first use below becomes
// SetBase(framework.Get<fw::BaseComponent>()).
#define LONGSHOT_FILL(Name, Type) Set##Name(framework.Get<Type>())

void GameManager::RegisterFrameworkComponents(fw::FrameworkHost& framework)
{
    LONGSHOT_FILL(Base, fw::BaseComponent);
    LONGSHOT_FILL(Config, fw::ConfigComponent);
    LONGSHOT_FILL(DataNode, fw::DataNodeComponent);
    LONGSHOT_FILL(DataTable, fw::DataTableComponent);
    LONGSHOT_FILL(Debugger, fw::DebuggerComponent);
    LONGSHOT_FILL(Download, fw::DownloadComponent);
    LONGSHOT_FILL(Entity, fw::EntityComponent);
    LONGSHOT_FILL(Event, fw::EventComponent);
    LONGSHOT_FILL(FileSystem, fw::FileSystemComponent);
    LONGSHOT_FILL(Fsm, fw::FsmComponent);
    LONGSHOT_FILL(Localization, fw::LocalizationComponent);
    LONGSHOT_FILL(Network, fw::NetworkComponent);
    LONGSHOT_FILL(ObjectPool, fw::ObjectPoolComponent);
    LONGSHOT_FILL(Procedure, fw::ProcedureComponent);
    LONGSHOT_FILL(Resource, fw::ResourceComponent);
    LONGSHOT_FILL(Scene, fw::SceneComponent);
    LONGSHOT_FILL(Setting, fw::SettingComponent);
    LONGSHOT_FILL(Sound, fw::SoundComponent);
    LONGSHOT_FILL(UI, fw::UIComponent);
    LONGSHOT_FILL(WebRequest, fw::WebRequestComponent);
}

#undef LONGSHOT_FILL

void GameManager::ConfigureEngine(eng::Engine& engine)
{
    engine.SetTargetFrameRate(kTargetFrameRate);
    engine.GetInput().SetMultiTouchEnabled(false);
}

// An entry added to the registry needs its line here as well, or its pointer stays behind after
// the object it points to is gone.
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
    // The entries from here on are not filled by RegisterFrameworkComponents but are cleared
    // together with the rest.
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
    // Saves on the way into a pause and not on the way back. Mobile systems may end a paused
    // application without a quit call, so this can be the last chance.
    if (paused) SaveProgress();
}

void GameManager::OnApplicationQuit() { SaveProgress(); }

void GameManager::OnDestroy() { ClearRegistry(); }

void GameManager::SaveProgress()
{
    // SaveDB itself refuses to store anything before the progress has been loaded.
    for (fw::DataModule* module : Data()->Modules()) {
        // The list holds base pointers, so the saver is recognised by its type at run time; other
        // modules give null and are passed over. If none matches, nothing is saved.
        if (auto* saver = dynamic_cast<ProgressSaver*>(module)) {
            saver->SaveDB();
            // The first saver ends the search, so a second one in the list would not be called.
            return;
        }
    }
}

}  // namespace game
