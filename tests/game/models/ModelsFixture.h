#pragma once
// The game's models on real framework components, without the rest of the game: the shipped
// tables (or a test's own text for any of them), the progress store in a temporary folder, the
// layouts of the shipped texts (or a test's own), and the events the models fire, kept in order.
// Nothing is delivered until Deliver() runs a frame of the event bus.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/progress/DataGamePrefs.h"
#include "game/procedures/LayerSlots.h"
#include "game/data/tables/DREntity.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/DRHero.h"
#include "game/data/tables/DRHitObs.h"
#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRLevelReward.h"
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRTarget.h"
#include "game/core/AssetPaths.h"
#include "game/core/GameManager.h"
#include "game/models/DataBattleCoin.h"
#include "game/models/DataCare.h"
#include "game/models/DataEntity.h"
#include "game/models/DataGM.h"
#include "game/models/DataLevel.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataScene.h"
#include "game/models/DataTarget.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUITask.h"
#include "game/models/LevelLayoutText.h"
#include "game/data/progress/PrefsCipher.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/data/SettingComponent.h"
#include "tests/game/data/HubComponents.h"
#include "tests/support/TestGame.h"

namespace game::testing {

inline const std::filesystem::path kAssets = LONGSHOT_SOURCE_ASSETS;

inline std::string ReadAsset(const std::filesystem::path& relative)
{
    std::ifstream in(kAssets / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The layouts of every shipped scene kind's text, by kind name.
inline DataScene::LevelDataByKind ShippedLayouts()
{
    DataScene::LevelDataByKind layouts;
    for (const char* kind :
         {"Desert", "Island", "Snow", "Valley", "Desert_Night", "Island_Night", "Snow_Night", "Valley_Night"}) {
        layouts[kind] = LevelLayoutText::Read(ReadAsset(AssetPaths::GetLevelDataAsset(kind))).Entries;
    }
    return layouts;
}

// One layout: areas given by their ids, each with target points of the given kinds.
inline LevelSerializationData MakeLayout(int levelId, const std::vector<std::pair<int, std::vector<TargetType>>>& areas)
{
    LevelSerializationData layout;
    layout.m_LevelId = levelId;
    for (const auto& [areaId, kinds] : areas) {
        SceneSerializationAreaData& area = layout.m_ScenesAreaDatas.emplace_back();
        area.m_AreaId = areaId;
        int point = 1;
        for (const TargetType kind : kinds) {
            TargetSerializableData& target = area.m_TargetPointDatas.emplace_back();
            target.m_PointId = point++;
            target.m_EnumTargetType = kind;
        }
    }
    return layout;
}

inline LevelSerializationEntry Entry(LevelSerializationData layout)
{
    LevelSerializationEntry entry;
    entry.LevelId = layout.m_LevelId;
    entry.LevelData = std::move(layout);
    return entry;
}

class ModelsFixture : public ::testing::Test, protected HubComponents {
protected:
    // Table name -> the text that replaces the shipped table.
    using TableTexts = std::map<std::string, std::string>;

    void TearDown() override { Shut(); }

    // Components, tables, progress and managers; the shipped layouts unless given.
    void Boot(const TableTexts& tables = {}, const DataScene::LevelDataByKind* layouts = nullptr)
    {
        StartComponents();
        m_Config->ParseData(ReadAsset("config/DefaultConfig.txt"));
        m_Settings->Load(m_Dir.Path() / "settings.json");
        Fill<DRLevel>("Level", tables);
        Fill<DRLevelReward>("LevelReward", tables);
        Fill<DRScene>("Scene", tables);
        Fill<DRTarget>("Target", tables);
        Fill<DRHero>("Hero", tables);
        Fill<DRGun>("Gun", tables);
        Fill<DREntity>("Entity", tables);
        Fill<DRHitObs>("HitObs", tables);
        m_Data->Add<DataGamePrefs>();
        m_Data->Add<DataScene>();
        m_Data->Add<DataLevel>();
        m_Data->Add<DataPlayer>();
        m_Data->Add<DataTarget>();
        m_Data->Add<DataEntity>();
        m_Data->Add<DataCare>();
        m_Data->Add<DataBattleCoin>();
        m_Data->Add<DataTryGun>();
        m_Data->Add<DataUITask>();
        m_Data->Add<DataGM>();
        m_Data->InitAll();
        m_Data->LoadAll();
        // The slots the start-up fills for the models' calls into the scenery.
        LayerSlots::Fill();
        Scene().SetLevelData(layouts != nullptr ? *layouts : ShippedLayouts());
    }

    void Shut()
    {
        LayerSlots::Empty();
        StopComponents();
        PrefsCipher::ResetKey();
    }

    // Keeps every event of that type from the next delivery on; the handler sees it first.
    template <class T>
    void Record(std::function<void(const T&)> seen = {})
    {
        m_Events->Subscribe<T>([this, seen](const void*, const T& e) {
            m_Fired.push_back(T::EventId());
            if (seen) seen(e);
        });
    }
    // Runs the event bus once: everything fired so far is delivered.
    void Deliver() { m_Events->Update(0.0f, 0.0f); }
    template <class T>
    int FiredCount() const
    {
        int n = 0;
        for (const int id : m_Fired) n += id == T::EventId() ? 1 : 0;
        return n;
    }
    void ClearFired() { m_Fired.clear(); }

    DataLevel& Level() { return *m_Data->Get<DataLevel>(); }
    DataScene& Scene() { return *m_Data->Get<DataScene>(); }
    DataPlayer& Player() { return *m_Data->Get<DataPlayer>(); }
    DataTarget& Targets() { return *m_Data->Get<DataTarget>(); }
    DataCare& Care() { return *m_Data->Get<DataCare>(); }
    DataEntity& Entities() { return *m_Data->Get<DataEntity>(); }
    DataBattleCoin& BattleCoin() { return *m_Data->Get<DataBattleCoin>(); }
    PlayerDataCenter& Store() { return *m_Data->Get<DataGamePrefs>()->PlayerData(); }

    test::TempDir m_Dir;
    fw::LogCapture m_Log;
    std::vector<int> m_Fired;

private:
    template <class TRow>
    void Fill(const std::string& name, const TableTexts& tables)
    {
        const auto it = tables.find(name);
        const std::string text =
            it != tables.end() ? it->second : ReadAsset(AssetPaths::GetDataTableAsset(name, false));
        std::string error;
        ASSERT_TRUE(m_Tables->CreateDataTable<TRow>()->ParseText(text, nullptr, error)) << name << ": " << error;
    }
};

}  // namespace game::testing
