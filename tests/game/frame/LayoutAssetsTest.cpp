#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/tables/DRLevel.h"
#include "game/data/tables/DRScene.h"
#include "game/data/tables/DRTarget.h"
#include "game/core/AssetPaths.h"
#include "game/models/LevelLayoutText.h"
#include "game/models/SceneSerializationData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/framework/data/DataTable.h"

// The shipped level layouts against the tables and the level scenes. The layout texts carry the
// layouts of the scenes' holders; after a scene's layouts change, run this suite once with
// LONGSHOT_WRITE_LAYOUTS=1 to write the texts again from the scenes.

namespace {

using namespace game;
namespace fs = std::filesystem;

const fs::path kAssets = LONGSHOT_SOURCE_ASSETS;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class TRow>
std::unique_ptr<fw::DataTable<TRow>> LoadTable(const std::string& name)
{
    auto table = std::make_unique<fw::DataTable<TRow>>();
    std::string error;
    EXPECT_TRUE(table->ParseText(ReadFile(kAssets / AssetPaths::GetDataTableAsset(name, false)), nullptr, error))
        << name << ": " << error;
    return table;
}

LevelLayoutText::ReadResult ReadLayoutAsset(const std::string& sceneKind)
{
    return LevelLayoutText::Read(ReadFile(kAssets / AssetPaths::GetLevelDataAsset(sceneKind)));
}

// The layouts of a level scene's holder, read the way the game builds the scene.
std::vector<LevelSerializationData> SceneLayouts(const std::string& scenePath)
{
    const std::string asset = AssetPaths::GetSceneAsset(scenePath);
    std::string error;
    const auto doc = eng::SceneLoader::ReadAsset(kAssets, asset, error);
    EXPECT_TRUE(doc) << asset << ": " << error;
    if (!doc) return {};
    eng::Engine engine;
    eng::ComponentRegistry registry;
    std::vector<std::string> warnings;
    registry.SetWarningSink([&](std::string_view w) {
        if (w.find(SceneSerializationData::TypeName) != std::string_view::npos) warnings.emplace_back(w);
    });
    registry.Register<SceneSerializationData>(SceneSerializationData::TypeName);
    const std::vector<eng::GameObject*> roots = eng::SceneLoader::Build(*doc, engine, registry, asset);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    for (eng::GameObject* root : roots) {
        if (const auto* holder = root->GetComponentInChildren<SceneSerializationData>())
            return holder->LevelSerializationDatas();
    }
    ADD_FAILURE() << asset << " has no layout holder";
    return {};
}

// Every level row finds its layout where the game looks for it: in its scene kind's text by its
// number within the chapter, and in the scene's holder by its SceneAreaId. The layout starts at
// area 0, every later area has a target that counts, and every target kind has a target row.
TEST(LayoutAssets, EveryLevelOfTheTablesHasAPlayableLayout)
{
    const auto levels = LoadTable<DRLevel>("Level");
    const auto scenes = LoadTable<DRScene>("Scene");
    const auto targets = LoadTable<DRTarget>("Target");
    ASSERT_GT(levels->Count(), 0);
    std::map<std::string, std::vector<LevelSerializationData>> sceneLayouts;

    for (const DRLevel* level : levels->GetAllDataRows()) {
        SCOPED_TRACE("level " + std::to_string(level->Id()));
        const DRScene* scene = scenes->GetDataRow(level->SceneId());
        ASSERT_NE(scene, nullptr);
        const auto text = ReadLayoutAsset(scene->EnumName());
        ASSERT_TRUE(text.Ok()) << text.Errors.front().Message;

        const int chapterIndex = (level->Id() - 1) % 10 + 1;
        const LevelSerializationData* layout = nullptr;
        for (const LevelSerializationEntry& entry : text.Entries) {
            if (entry.LevelId == chapterIndex && entry.LevelData) layout = &*entry.LevelData;
        }
        ASSERT_NE(layout, nullptr) << "no layout " << chapterIndex << " in " << scene->EnumName();

        if (!sceneLayouts.contains(scene->ScenePath()))
            sceneLayouts[scene->ScenePath()] = SceneLayouts(scene->ScenePath());
        bool inScene = false;
        for (const LevelSerializationData& l : sceneLayouts[scene->ScenePath()])
            inScene = inScene || l.m_LevelId == level->SceneAreaId();
        EXPECT_TRUE(inScene) << "scene " << scene->ScenePath() << " has no layout " << level->SceneAreaId();

        ASSERT_GE(layout->m_ScenesAreaDatas.size(), 2u);
        EXPECT_EQ(layout->m_ScenesAreaDatas.front().m_AreaId, 0);
        for (std::size_t a = 1; a < layout->m_ScenesAreaDatas.size(); ++a) {
            int counted = 0;
            for (const TargetSerializableData& point : layout->m_ScenesAreaDatas[a].m_TargetPointDatas) {
                const DRTarget* row = targets->GetDataRow(static_cast<int>(point.m_EnumTargetType));
                ASSERT_NE(row, nullptr) << "target kind " << static_cast<int>(point.m_EnumTargetType);
                counted += row->IsPassTarget() ? 1 : 0;
            }
            EXPECT_GT(counted, 0) << "area " << a << " has nothing to shoot that ends it";
        }
    }
}

// Every scene kind of the scene table has its text (the scene model logs an error for one
// without), and it holds exactly the layouts of the kind's scene.
TEST(LayoutAssets, EverySceneKindHasTheLayoutsOfItsScene)
{
    const bool write = std::getenv("LONGSHOT_WRITE_LAYOUTS") != nullptr;
    const auto scenes = LoadTable<DRScene>("Scene");
    ASSERT_GT(scenes->Count(), 0);
    for (const DRScene* scene : scenes->GetAllDataRows()) {
        SCOPED_TRACE(scene->EnumName());
        const std::vector<LevelSerializationData> fromScene = SceneLayouts(scene->ScenePath());
        ASSERT_FALSE(fromScene.empty());
        const fs::path file = kAssets / AssetPaths::GetLevelDataAsset(scene->EnumName());
        if (write) {
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << LevelLayoutText::Write(fromScene) << '\n';
        }
        ASSERT_TRUE(fs::exists(file)) << file;
        const auto text = ReadLayoutAsset(scene->EnumName());
        ASSERT_TRUE(text.Ok()) << "line " << text.Errors.front().Line << ": " << text.Errors.front().Message;
        ASSERT_EQ(text.Entries.size(), fromScene.size());
        for (std::size_t i = 0; i < fromScene.size(); ++i) {
            EXPECT_EQ(text.Entries[i].LevelId, fromScene[i].m_LevelId);
            EXPECT_TRUE(text.Entries[i].LevelData == fromScene[i])
                << "line " << i << " differs from the scene; write the texts again";
        }
    }
}

}  // namespace
