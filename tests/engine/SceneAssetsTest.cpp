/*
 * Checks the scene files in the assets folder against the tables that refer to them. Each level
 * scene is read and then built into an engine of its own, with a registry whose factories inspect
 * the JSON fields and resolve object names through the build context instead of making components.
 * Their findings go into two locals, the set of holders seen and the list of problems, which are
 * asserted once the build returns. A second test only reads files, so it covers the format and not
 * the references.
 */
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = LONGSHOT_SOURCE_ASSETS;

// Column `column` of every row of a table master (rows start with an empty column 0).
std::vector<std::string> TableColumn(const std::string& table, int column)
{
    // A file that cannot be opened gives an empty list, not an error, so callers have to check for
    // that.
    std::ifstream in(kAssets / "tables" / (table + ".txt"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream cells(line);
        std::string cell;
        // For column 1 of a row "<tab>7<tab>Name", the first pass reads the empty cell 0 and the
        // second leaves "7" in cell.
        for (int i = 0; i <= column && std::getline(cells, cell, '\t'); ++i) {
        }
        out.push_back(cell);
    }
    return out;
}

// Every level scene the scene table names exists, reads cleanly, and holds what the level looks up:
// the layout holder with its lighting, the camera rig, and layouts whose points name real objects.
TEST(SceneAssets, EveryLevelSceneIsCompleteAndItsReferencesResolve)
{
    std::set<int> targetIds;
    for (const std::string& id : TableColumn("Target", 1)) targetIds.insert(std::stoi(id));
    const std::vector<std::string> paths = TableColumn("Scene", 4);
    // Without this check a missing or empty table would let the loop below pass without testing a
    // single scene.
    ASSERT_FALSE(paths.empty());

    for (const std::string& path : paths) {
        // Adds the scene's path to each failure reported in this pass, since the assertions below
        // do not name it.
        SCOPED_TRACE(path);
        const std::string asset = "scenes/" + path + ".json";
        std::string error;
        const auto doc = eng::SceneLoader::ReadAsset(kAssets, asset, error);
        ASSERT_TRUE(doc) << error;

        // New for each scene, so an object left from one scene cannot satisfy a lookup made by the
        // next.
        eng::Engine engine;
        eng::ComponentRegistry registry;
        std::vector<std::string> problems;
        std::set<std::string> seen;
        registry.SetWarningSink([](std::string_view) {});  // the game's own types are not registered here
        registry.Register(
            "SceneSerializationData",
            [&](eng::GameObject& go, const json& f, const eng::SceneBuildContext& ctx) -> eng::Component* {
                seen.insert("layout on " + go.Name());
                std::set<int> levels;
                for (const json& level : f.at("m_LevelSerializationDatas")) {
                    levels.insert(level.at("m_LevelId").get<int>());
                    // The lookup also finds objects written later in the file, because the whole
                    // tree exists before the first factory runs.
                    if (!ctx.FindObject(level.at("m_StartCameraMovePath").get<std::string>()))
                        problems.push_back("camera path of level " + level.at("m_LevelId").dump());
                    const json& areas = level.at("m_ScenesAreaDatas");
                    // The empty test has to come first, as front() on an empty array is undefined.
                    if (areas.empty() || areas.front().at("m_AreaId") != 0) problems.push_back("no start area");
                    for (const json& area : areas) {
                        const auto hide = area.at("m_PlayerPointData").at("m_PlayerHidePointTransform");
                        if (!ctx.FindObject(hide.get<std::string>())) problems.push_back(hide.dump());
                        for (const json& t : area.at("m_TargetPointDatas")) {
                            const auto at = t.at("m_TargetPointTransform").get<std::string>();
                            if (!ctx.FindObject(at)) problems.push_back(at);
                            if (!targetIds.contains(t.at("m_EnumTargetType").get<int>()))
                                problems.push_back("target type " + t.at("m_EnumTargetType").dump());
                        }
                    }
                }
                // Comparing whole sets reports a missing level as well as one outside the range,
                // in whatever order the file lists them.
                if (levels != std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                    problems.push_back("levels are not 1 to 10");
                // No component is wanted; the factory has done its work through the captured
                // locals.
                return nullptr;
            });
        registry.Register(
            "SceneLighting",
            [&](eng::GameObject& go, const json& f, const eng::SceneBuildContext& ctx) -> eng::Component* {
                seen.insert("lighting on " + go.Name());
                if (!ctx.FindObject(f.at("sun").get<std::string>())) problems.push_back("sun");
                return nullptr;
            });
        registry.Register("CameraRig",
                          [&](eng::GameObject& go, const json&, const eng::SceneBuildContext&) -> eng::Component* {
                              seen.insert("rig on " + go.Name());
                              return nullptr;
                          });
        eng::SceneLoader::Build(*doc, engine, registry, asset);
        // Equality also rejects extras: a second rig on an object "Spare" would add "rig on Spare"
        // and fail.
        EXPECT_EQ(seen,
                  (std::set<std::string>{"layout on LevelLayout", "lighting on LevelLayout", "rig on CameraRig"}));
        // The message is evaluated only when the check fails, so front() is not reached on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

TEST(SceneAssets, EverySceneFileReads)
{
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        // Asset names are relative to the root and use forward slashes on every platform, hence
        // generic_string().
        const std::string asset = fs::relative(entry.path(), kAssets).generic_string();
        std::string error;
        EXPECT_TRUE(eng::SceneLoader::ReadAsset(kAssets, asset, error)) << error;
    }
    // A lower bound lets scenes be added freely while still catching a folder that has lost its
    // files.
    EXPECT_GE(files, 8);
}

}  // namespace
