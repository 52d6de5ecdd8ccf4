#pragma once
#include "platform/engine/Component.h"

namespace fw {
class FrameworkHost;
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
class DataComponent;
}  // namespace fw

namespace eng {
class Engine;
}

namespace game {

class ProgressSaver;
class SplashComponent;
class TimerComponent;
class FlyWalletComponent;
class GunModelComponent;
class TipComponent;
class TargetAdjunctComponent;
class BuiltinDataComponent;

// The hub on the framework's object: the registry through which all game code reaches the
// framework's and the game's components. The application fills it before the first frame (the
// framework's components first, in the order below, then the game's), so no entry is empty during
// play. The hub saves the progress when the application is paused or quits.
class GameManager : public eng::Behaviour {
public:
    explicit GameManager(eng::GameObject& owner);

#define LONGSHOT_REGISTRY(Type, Name)        \
    static Type* Name() { return s_##Name; } \
    static void Set##Name(Type* value) { s_##Name = value; }

    LONGSHOT_REGISTRY(fw::BaseComponent, Base)
    LONGSHOT_REGISTRY(fw::ConfigComponent, Config)
    LONGSHOT_REGISTRY(fw::DataNodeComponent, DataNode)
    LONGSHOT_REGISTRY(fw::DataTableComponent, DataTable)
    LONGSHOT_REGISTRY(fw::DebuggerComponent, Debugger)
    LONGSHOT_REGISTRY(fw::DownloadComponent, Download)
    LONGSHOT_REGISTRY(fw::EntityComponent, Entity)
    LONGSHOT_REGISTRY(fw::EventComponent, Event)
    LONGSHOT_REGISTRY(fw::FileSystemComponent, FileSystem)
    LONGSHOT_REGISTRY(fw::FsmComponent, Fsm)
    LONGSHOT_REGISTRY(fw::LocalizationComponent, Localization)
    LONGSHOT_REGISTRY(fw::NetworkComponent, Network)
    LONGSHOT_REGISTRY(fw::ObjectPoolComponent, ObjectPool)
    LONGSHOT_REGISTRY(fw::ProcedureComponent, Procedure)
    LONGSHOT_REGISTRY(fw::ResourceComponent, Resource)
    LONGSHOT_REGISTRY(fw::SceneComponent, Scene)
    LONGSHOT_REGISTRY(fw::SettingComponent, Setting)
    LONGSHOT_REGISTRY(fw::SoundComponent, Sound)
    LONGSHOT_REGISTRY(fw::UIComponent, UI)
    LONGSHOT_REGISTRY(fw::WebRequestComponent, WebRequest)
    LONGSHOT_REGISTRY(fw::DataComponent, Data)
    LONGSHOT_REGISTRY(SplashComponent, Splash)
    LONGSHOT_REGISTRY(TimerComponent, Timer)
    LONGSHOT_REGISTRY(FlyWalletComponent, FlyWallet)
    LONGSHOT_REGISTRY(GunModelComponent, GunModel)
    LONGSHOT_REGISTRY(TipComponent, Tip)
    LONGSHOT_REGISTRY(TargetAdjunctComponent, TargetAdjunct)
    LONGSHOT_REGISTRY(BuiltinDataComponent, BuiltinData)
#undef LONGSHOT_REGISTRY

    // The framework's part of the registry, in its fixed order.
    static void RegisterFrameworkComponents(fw::FrameworkHost& framework);
    // The hub's engine settings, applied before the game's part of the registry is filled.
    static void ConfigureEngine(eng::Engine& engine);
    // Empties every property; the next application fills them again.
    static void ClearRegistry();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void SaveProgress();

    static inline fw::BaseComponent* s_Base = nullptr;
    static inline fw::ConfigComponent* s_Config = nullptr;
    static inline fw::DataNodeComponent* s_DataNode = nullptr;
    static inline fw::DataTableComponent* s_DataTable = nullptr;
    static inline fw::DebuggerComponent* s_Debugger = nullptr;
    static inline fw::DownloadComponent* s_Download = nullptr;
    static inline fw::EntityComponent* s_Entity = nullptr;
    static inline fw::EventComponent* s_Event = nullptr;
    static inline fw::FileSystemComponent* s_FileSystem = nullptr;
    static inline fw::FsmComponent* s_Fsm = nullptr;
    static inline fw::LocalizationComponent* s_Localization = nullptr;
    static inline fw::NetworkComponent* s_Network = nullptr;
    static inline fw::ObjectPoolComponent* s_ObjectPool = nullptr;
    static inline fw::ProcedureComponent* s_Procedure = nullptr;
    static inline fw::ResourceComponent* s_Resource = nullptr;
    static inline fw::SceneComponent* s_Scene = nullptr;
    static inline fw::SettingComponent* s_Setting = nullptr;
    static inline fw::SoundComponent* s_Sound = nullptr;
    static inline fw::UIComponent* s_UI = nullptr;
    static inline fw::WebRequestComponent* s_WebRequest = nullptr;
    static inline fw::DataComponent* s_Data = nullptr;
    static inline SplashComponent* s_Splash = nullptr;
    static inline TimerComponent* s_Timer = nullptr;
    static inline FlyWalletComponent* s_FlyWallet = nullptr;
    static inline GunModelComponent* s_GunModel = nullptr;
    static inline TipComponent* s_Tip = nullptr;
    static inline TargetAdjunctComponent* s_TargetAdjunct = nullptr;
    static inline BuiltinDataComponent* s_BuiltinData = nullptr;
};

}  // namespace game
