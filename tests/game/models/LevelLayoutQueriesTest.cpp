#include <gtest/gtest.h>

#include <vector>

#include "game/models/SceneSerializationData.h"
#include "platform/engine/Engine.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

using T = TargetType;

class LevelLayoutQueries : public ModelsFixture {};

TEST_F(LevelLayoutQueries, CountsListsAndWavesOfALayout)
{
    // Areas 0, 2, 3: two fought areas, the ids not in play order.
    DataScene::LevelDataByKind layouts;
    layouts["Desert"] = {
        Entry(MakeLayout(1, {{0, {T::TargetCoinBox}},
                             {2, {T::Target1, T::TargetHostage, T::Target1, T::TargetDrum}},
                             {3, {T::TargetHostage, T::Target2}}})),
    };
    Boot({}, &layouts);
    const int desert = 1;

    EXPECT_EQ(Scene().GetLevelTargetCount(desert, 1), 3);
    EXPECT_EQ(Scene().GetLevelTargetType(desert, 1), (std::vector<T>{T::Target1, T::Target1, T::Target2}));
    EXPECT_EQ(Scene().GetLevelWaveCount(desert, 1), 2);

    // Every hostage goes from the icon list, not only the first; it holds only counted kinds anyway,
    // so the hostages of a layout whose hostages count would go too.
    const std::vector<T> icons = Scene().GetLevelWaveTargetTypeExceptDontShoot(desert, 1);
    EXPECT_EQ(std::count(icons.begin(), icons.end(), T::TargetHostage), 0);
    EXPECT_EQ(icons.size(), 3u);

    struct Case {
        int wave;
        std::vector<T> types;
        bool refused;
    };
    const Case cases[] = {
        {2, {T::Target1, T::TargetHostage, T::Target1, T::TargetDrum}, false},  // every point, counted or not
        {1, {T::TargetCoinBox}, false},                                         // no area 1: the first area
        {5, {}, true},
        {3, {}, true},  // not below the number of areas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        m_Log.Reset();
        const std::vector<T> types = Scene().GetLevelWaveTargetType(desert, 1, c.wave);
        EXPECT_EQ(m_Log.Count(fw::LogLevel::Error) > 0, c.refused);
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(LevelLayoutQueries, TheHostageFreeListDropsEveryHostageEvenWhenHostagesCount)
{
    // A target table where the hostage counts.
    std::string targets = ReadAsset(AssetPaths::GetDataTableAsset("Target", false));
    const std::string hostage = "\t10\tTargetHostage\tTargetHostage\t1010\t100\t0\t0\t0\t0\tTrue\tFalse\t";
    const auto at = targets.find(hostage);
    ASSERT_NE(at, std::string::npos);
    targets.replace(at, hostage.size(), "\t10\tTargetHostage\tTargetHostage\t1010\t100\t0\t0\t0\t0\tTrue\tTrue\t");
    DataScene::LevelDataByKind layouts;
    layouts["Desert"] = {Entry(MakeLayout(1, {{0, {}}, {1, {T::TargetHostage, T::Target1, T::TargetHostage}}}))};
    Boot({{"Target", targets}}, &layouts);
    EXPECT_EQ(Scene().GetLevelTargetType(1, 1), (std::vector<T>{T::TargetHostage, T::Target1, T::TargetHostage}));
    EXPECT_EQ(Scene().GetLevelWaveTargetTypeExceptDontShoot(1, 1), (std::vector<T>{T::Target1}));
}

TEST_F(LevelLayoutQueries, AMissingLevelFallsBackInTheScenesHolderButNotInTheTexts)
{
    DataScene::LevelDataByKind layouts;
    layouts["Desert"] = {Entry(MakeLayout(1, {{0, {}}, {1, {T::Target1}}})),
                         Entry(MakeLayout(2, {{0, {}}, {1, {T::Target2}}}))};
    Boot({}, &layouts);

    eng::Engine engine;
    SceneSerializationData& holder = engine.CreateGameObject("LevelLayout").AddComponent<SceneSerializationData>();
    holder.SetLevelSerializationDatas({layouts["Desert"][0].LevelData.value(), layouts["Desert"][1].LevelData.value()});
    const LevelSerializationData* fallback = holder.GetLevelSerializationData(3);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->m_LevelId, 2) << "the holder's last layout";

    m_Log.Reset();
    EXPECT_EQ(Scene().GetLevelData(1, 3), nullptr);
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "level 3"));
    EXPECT_EQ(Scene().GetLevelTargetCount(1, 3), 0);

    m_Log.Reset();
    EXPECT_EQ(Scene().GetLevelData(77, 1), nullptr);
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "scene 77"));
}

// A fought area with no target point would never report its targets shown: it is named when the
// layouts are read. Every shipped layout has a target point in each fought area.
TEST_F(LevelLayoutQueries, AFoughtAreaWithoutTargetPointsIsNamedWhenTheLayoutsAreRead)
{
    DataScene::LevelDataByKind layouts;
    layouts["Desert"] = {Entry(MakeLayout(4, {{0, {}}, {1, {T::Target1}}, {2, {}}}))};
    Boot({}, &layouts);
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "area 2 of level 4 has no target point"));
    EXPECT_FALSE(m_Log.Contains(fw::LogLevel::Error, "area 1 of level 4"));

    for (const auto& [kind, entries] : ShippedLayouts()) {
        for (const LevelSerializationEntry& entry : entries) {
            if (!entry.LevelData) continue;
            EXPECT_TRUE(entry.LevelData->EmptyFoughtAreas().empty()) << kind << " level " << entry.LevelId;
        }
    }
}

}  // namespace
}  // namespace game::testing
