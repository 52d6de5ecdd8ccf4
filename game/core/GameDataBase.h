#pragma once
// Base of every data manager of the game. Turns the data module's operations into hooks a manager
// overrides, and keeps the manager's event subscriptions in one pooled subscriber so they can all
// be withdrawn when it unloads. Managers live for the whole run and are found by type.
#include <map>
#include <string>
#include <string_view>

#include "game/core/EventSubscriber.h"
#include "platform/framework/data/DataModule.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/data/LoadDataTableSuccessEventArgs.h"

namespace game {

// Where a feature manager's part of a progress save runs: every save writes the features in this
// order before the progress record itself is stored.
enum class SaveSlot : int {
    None = -1,  // the manager writes nothing at save time
    TryGun,
    OnlineBox,
    Task,
    Airdrop,
    AddCoin,
    ClockUpdateTask,
    Remark,
    Level,
    Guidance,
};

class GameDataBase : public fw::DataModule {
public:
    GameDataBase() = default;

    // The manager's part of a progress save and its place among the others.
    virtual SaveSlot SaveOrder() const { return SaveSlot::None; }
    virtual void OnSave() {}

    void Init() final;
    void Preload() final;
    void Load() final;
    // Withdraws and releases the manager's subscriptions, then OnUnload.
    void Unload() final;
    void Shutdown() final;

    // Subscribes through the manager's subscriber, made on first use.
    void Subscribe(int eventId, fw::EventHandler handler);

    // A data table has loaded; it counts only when the request's user data is this manager.
    void OnLoadDataTableSuccess(const void* sender, const fw::LoadDataTableSuccessEventArgs& e);
    void OnLoadDataTableSuccess(std::string_view dataTableAssetName, const void* userData);
    // True when every data table this manager waited for has loaded; true when it waits for none.
    bool AreAllDataTablesLoaded() const;

protected:
    virtual void OnShutdown() {}
    virtual void OnPreload() {}
    virtual void OnLoad() {}
    virtual void OnUnload() {}
    virtual void OnInit() {}

    // The subscriber, when the manager has subscribed anything since its last unload.
    const EventSubscriber* Subscriber() const { return m_Subscriber.get(); }

private:
    std::map<std::string, bool, std::less<>> m_LoadedFlags;
    fw::PoolPtr<EventSubscriber> m_Subscriber;
};

}  // namespace game
