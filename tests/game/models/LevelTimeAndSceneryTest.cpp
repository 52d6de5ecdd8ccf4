/*
 * Checks in the level model how a timed level is lost and which effect a hit on scenery shows.
 * Start() boots the fixture with a one-row Level table, records the results and loads level 1,
 * after which the tests pass in elapsed time and hits themselves. State changes can be read at
 * once, but events only after Deliver().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/events/GameResultEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

class LevelTimeAndScenery : public ModelsFixture {
protected:
    void Start(const char* levelTime)
    {
        // Only the Level table is replaced, all others are the shipped ones; the time limit is the
        // one column that varies.
        Boot({{"Level", std::string("#\tId\tNote\tSceneId\tSceneAreaId\tNameId\tDefaultBulletCount\tReliveBulletCount\t"
                                    "LevelTime\tIsNight\tIsNeedKillTime\tHitTip\n\t1\t\t1\t1\t78\t7\t3\t") +
                            levelTime + "\t0\tTrue\tFalse\n"}});
        Record<GameResultEventArgs>([this](const GameResultEventArgs& e) { m_Results.push_back(e.Result()); });
        Store().SetCurLevel(1);
        Level().LoadLevel();
    }
    std::vector<LevelResult> m_Results;
};

TEST_F(LevelTimeAndScenery, ATimedLevelIsLostWhenItsTimeIsUpInNormalPlayOnly)
{
    Start("10");
    ASSERT_TRUE(Level().IsTimeLevel());
    Level().ChangeLevelState(LevelState::Pause);
    // SetLevelTime adds the seconds it is given. The 20 s passed during the pause would exceed the
    // limit of 10 but are not counted.
    Level().SetLevelTime(20.0f);
    EXPECT_EQ(Level().CurLevelTime(), 0.0f) << "the clock runs in Normal only";
    Level().ChangeLevelState(LevelState::Normal);
    Level().SetLevelTime(9.5f);
    EXPECT_EQ(Level().GetLevelState(), LevelState::Normal);
    // 9.5 + 0.5 reaches exactly 10, and reaching the limit is enough to lose.
    Level().SetLevelTime(0.5f);
    Deliver();
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
    EXPECT_EQ(m_Results, std::vector<LevelResult>{LevelResult::Fail});

    // A limit of 0 ends on the first timed frame.
    Shut();
    // Drops the first run's Fail; Start() subscribes again, since Shut() took the old event
    // component down.
    m_Results.clear();
    Start("0");
    Level().ChangeLevelState(LevelState::Normal);
    Level().SetLevelTime(0.001f);
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
}

TEST_F(LevelTimeAndScenery, AHitOnSceneryShowsItsMaterialsEffectAtThePoint)
{
    Start("100");
    struct Shown {
        int entity;
        std::optional<std::type_index> logic;
        eng::Vec3 at;
    };
    std::vector<Shown> shown;
    Record<ShowEntityInLevelEventArgs>([&](const ShowEntityInLevelEventArgs& e) {
        // Missing show data is recorded as -1 on each axis, which cannot match the hit point
        // expected below.
        shown.push_back({e.EntityTypeId(), e.LogicType(), e.ShowData() ? e.ShowData()->Position() : eng::Vec3(-1.0f)});
    });
    struct Case {
        ObstacleKind kind;
        int effect;
    };
    for (const Case c :
         {Case{ObstacleKind::Wood, 10005}, Case{ObstacleKind::Iron, 10007}, Case{ObstacleKind::Water, 10010}}) {
        shown.clear();
        Level().HitObsCallback(c.kind, {1.0f, 2.0f, 3.0f});
        Deliver();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].entity, c.effect);
        EXPECT_EQ(shown[0].logic, std::type_index(typeid(AutoHideParticleEntity)));
        EXPECT_EQ(shown[0].at, eng::Vec3(1.0f, 2.0f, 3.0f));
    }
    shown.clear();
    m_Log.Reset();
    // A kind without an effect must be logged and must not fire an event.
    Level().HitObsCallback(ObstacleKind::None, {});
    Deliver();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "has no hit effect"));
}

}  // namespace
}  // namespace game::testing
