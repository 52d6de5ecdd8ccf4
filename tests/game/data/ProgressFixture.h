#pragma once
// A progress saver on real framework components over a temporary data folder, registered with
// the hub as the game does it. Restart() ends the run and starts a new one on the same folder.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/PrefsCipher.h"
#include "game/core/GameManager.h"
#include "tests/game/data/HubComponents.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/data/SettingComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/support/TestGame.h"

namespace game::testing {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ProgressFixture : public ::testing::Test, protected HubComponents {
protected:
    // Managers added before the saver's load; the saver itself comes first, as in the game.
    using AddManagers = std::function<void(fw::DataComponent&)>;

    void SetUp() override { Boot(); }
    void TearDown() override
    {
        Shut();
        PrefsCipher::ResetKey();
    }

    // A run: components, the shipped configuration (or `config`), the settings file, the managers.
    void Boot(const std::string* config = nullptr, const AddManagers& add = {})
    {
        StartComponents();
        m_Config->ParseData(config != nullptr
                                ? *config
                                : ReadFile(std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "config/DefaultConfig.txt"));
        m_Settings->Load(SettingsFile());
        m_Data->Add<DataGamePrefs>();
        if (add) add(*m_Data);
        m_Data->InitAll();
        m_Data->LoadAll();
    }

    void Shut() { StopComponents(); }

    void Restart(const std::string* config = nullptr, const AddManagers& add = {})
    {
        Shut();
        Boot(config, add);
    }

    DataGamePrefs& Prefs() { return *m_Data->Get<DataGamePrefs>(); }
    PlayerDataCenter& Store() { return *Prefs().PlayerData(); }
    fw::DataNode* Node(const std::string& path) { return m_Nodes->GetNode(Prefs().ProgressKey() + "." + path); }
    fw::DataNode* AddNode(const std::string& path) { return m_Nodes->GetOrAddNode(Prefs().ProgressKey() + "." + path); }
    std::filesystem::path SettingsFile() const { return m_Dir.Path() / "settings.json"; }

    test::TempDir m_Dir;
};

}  // namespace game::testing
