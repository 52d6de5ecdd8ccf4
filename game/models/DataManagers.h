#pragma once
// Lookups the models share: a data manager by type, and the progress store.
#include "game/data/progress/DataGamePrefs.h"
#include "game/core/GameManager.h"
#include "platform/framework/data/DataComponent.h"

namespace game {

// The manager of that type; none before the data component is registered or without one.
template <class T>
T* GetDataManager()
{
    const fw::DataComponent* data = GameManager::Data();
    return data != nullptr ? data->Get<T>() : nullptr;
}

// The progress store; none before the progress has loaded.
inline PlayerDataCenter* GetPlayerData()
{
    const DataGamePrefs* prefs = GetDataManager<DataGamePrefs>();
    return prefs != nullptr ? prefs->PlayerData() : nullptr;
}

}  // namespace game
