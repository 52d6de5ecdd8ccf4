/*
 * Passes the data module's life cycle on to the manager's own hooks and owns the subscriber its
 * events go through. That subscriber is made by the first Subscribe and released by Unload, so a
 * later Subscribe takes a new one. Reports of loaded tables are checked against the user data
 * before they enter m_LoadedFlags, which AreAllDataTablesLoaded reads.
 */
#include "game/core/GameDataBase.h"

#include <algorithm>

#include "game/core/GameLog.h"

namespace game {

void GameDataBase::Init() { OnInit(); }
void GameDataBase::Preload() { OnPreload(); }
void GameDataBase::Load() { OnLoad(); }

void GameDataBase::Unload()
{
    if (m_Subscriber) {
        // Comes before OnUnload, so these handlers are already withdrawn when the manager lets go
        // of its data.
        m_Subscriber->UnsubscribeAll();
        m_Subscriber.reset();
    }
    OnUnload();
}

void GameDataBase::Shutdown() { OnShutdown(); }

void GameDataBase::Subscribe(int eventId, fw::EventHandler handler)
{
    if (!m_Subscriber) m_Subscriber = EventSubscriber::Create(this);
    m_Subscriber->Subscribe(eventId, std::move(handler));
}

void GameDataBase::OnLoadDataTableSuccess(const void* /*sender*/, const fw::LoadDataTableSuccessEventArgs& e)
{
    OnLoadDataTableSuccess(e.DataTableAssetName(), e.UserData());
}

void GameDataBase::OnLoadDataTableSuccess(std::string_view dataTableAssetName, const void* userData)
{
    if (userData != this) return;
    m_LoadedFlags.insert_or_assign(std::string(dataTableAssetName), true);
    GameLog::LogInfo("{}: data table '{}' loaded", Name(), dataTableAssetName);
}

bool GameDataBase::AreAllDataTablesLoaded() const
{
    return std::all_of(m_LoadedFlags.begin(), m_LoadedFlags.end(), [](const auto& flag) { return flag.second; });
}

}  // namespace game
