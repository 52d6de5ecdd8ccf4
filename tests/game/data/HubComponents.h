#pragma once
// The framework components a test registers with the hub, as the game's start-up does: events,
// data nodes, settings, configuration, resources, tables and the data modules. Start makes and
// registers a fresh set; Stop shuts the data modules down, clears the registry and drops the set,
// the last made first.
#include <memory>

#include "game/core/GameManager.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace game::testing {

class HubComponents {
protected:
    void StartComponents()
    {
        m_Events = std::make_unique<fw::EventComponent>();
        m_Nodes = std::make_unique<fw::DataNodeComponent>();
        m_Settings = std::make_unique<fw::SettingComponent>();
        m_Config = std::make_unique<fw::ConfigComponent>();
        m_Resources = std::make_unique<fw::ResourceComponent>();
        m_Tables = std::make_unique<fw::DataTableComponent>(*m_Events, *m_Resources);
        m_Data = std::make_unique<fw::DataComponent>();
        GameManager::SetEvent(m_Events.get());
        GameManager::SetDataNode(m_Nodes.get());
        GameManager::SetSetting(m_Settings.get());
        GameManager::SetConfig(m_Config.get());
        GameManager::SetDataTable(m_Tables.get());
        GameManager::SetData(m_Data.get());
    }

    void StopComponents()
    {
        if (m_Data) m_Data->ShutdownAll();
        GameManager::ClearRegistry();
        m_Data.reset();
        m_Tables.reset();
        m_Resources.reset();
        m_Config.reset();
        m_Settings.reset();
        m_Nodes.reset();
        m_Events.reset();
    }

    std::unique_ptr<fw::EventComponent> m_Events;
    std::unique_ptr<fw::DataNodeComponent> m_Nodes;
    std::unique_ptr<fw::SettingComponent> m_Settings;
    std::unique_ptr<fw::ConfigComponent> m_Config;
    std::unique_ptr<fw::ResourceComponent> m_Resources;
    std::unique_ptr<fw::DataTableComponent> m_Tables;
    std::unique_ptr<fw::DataComponent> m_Data;
};

}  // namespace game::testing
