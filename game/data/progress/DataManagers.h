#pragma once
// Lookups the game shares: a data manager by type, the progress store and its current level.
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

// The stored current level; 1 before the progress has loaded.
inline int GetStoredCurLevel()
{
    PlayerDataCenter* store = GetPlayerData();
    return store != nullptr ? store->GetCurLevel() : 1;
}

}  // namespace game
