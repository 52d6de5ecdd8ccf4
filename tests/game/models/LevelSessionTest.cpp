/*
 * Drives LevelSession by hand over a small three-area layout and checks what it fires, counts and
 * resets. The fixture boots the real models, subscribes recorders that copy event payloads into
 * vectors, then creates a session for level 1 and gives it the layout. Events wait on the bus
 * until Deliver(), so a test calls the session, delivers, and only then reads the vectors. The
 * session belongs to the test and not to the level model, and it has to go back to its pool before
 * the components stop.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/events/AreaStartEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/PlayerAreaChangeEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/core/GameUtility.h"
#include "game/models/SceneSerializationData.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/LevelScenery.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTower.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/Engine.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

using T = TargetType;

class Session : public ModelsFixture {
protected:
    void SetUp() override
    {
        // Areas 0, 1, 2; area 1 with a hostage of attention 1 and targets of two attentions.
        m_Layout =
            MakeLayout(1, {{0, {}}, {1, {T::Target1, T::TargetHostage, T::TargetUAV}}, {2, {T::Target2, T::Target3}}});
        Boot();
        // The recorders are subscribed before the session exists, so an event it fires from its
        // creation on would be kept as well.
        Record<SpawnTargetEventArgs>([this](const SpawnTargetEventArgs& e) { m_Spawned.push_back(e.TargetId()); });
        Record<HideShootCameraEventArgs>(
            [this](const HideShootCameraEventArgs& e) { m_Closes.emplace_back(e.Animated(), e.ThenStartArea()); });
        Record<AreaStartEventArgs>();
        Record<PlayerAreaChangeEventArgs>(
            [this](const PlayerAreaChangeEventArgs& e) { m_Areas.push_back(e.AreaIndex()); });
        m_Session = LevelSession::Create(*Level().GetLevelData(1));
        // The session is given the address, not a copy: a test may still edit m_Layout afterwards,
        // and the layout has to outlive the session's use of it.
        m_Session->SetLayout(&m_Layout);
    }
    void TearDown() override
    {
        // Released first, while the components are still up; the base TearDown stops them.
        m_Session.reset();
        ModelsFixture::TearDown();
    }

    LevelSerializationData m_Layout;
    fw::PoolPtr<LevelSession> m_Session;
    std::vector<int> m_Spawned;
    // Animated and ThenStartArea of each delivered close event, in order of delivery.
    std::vector<std::pair<bool, bool>> m_Closes;
    std::vector<int> m_Areas;
};

TEST_F(Session, TheNextAreasTargetsShowAtOnceAndTheMoveStartsOneRealSecondLaterAlsoInSlowMotion)
{
    m_Session->StartArea(false, false);
    Deliver();
    EXPECT_EQ(FiredCount<AreaStartEventArgs>(), 1) << "at the level's start the session starts the area itself";
    EXPECT_EQ(m_Closes, (std::vector<std::pair<bool, bool>>{{false, false}}));
    // Moves on to area 1, so that the next area is area 2 with Target2 and Target3, the ids 2 and
    // 3 expected below.
    m_Session->AdvanceArea();
    m_Closes.clear();
    ClearFired();

    // PrepareNextArea does not move the area index, so both rounds prepare area 2 again. At speed
    // 0.1 sixty frames are only 0.1 s of game time but still 1 s of real time, which shows that
    // the delay counts Tick's second argument.
    for (const float gameSpeed : {1.0f, 0.1f}) {
        SCOPED_TRACE(gameSpeed);
        m_Spawned.clear();
        m_Closes.clear();
        ClearFired();
        m_Session->PrepareNextArea();
        Deliver();
        EXPECT_EQ(m_Spawned, (std::vector<int>{2, 3}));
        EXPECT_EQ(m_Session->AreaPassTargetCount, 2);
        const float dt = 1.0f / 60.0f;
        // 59 frames of 1/60 s make about 0.983 s, just short of the one-second delay.
        for (int frame = 0; frame < 59; ++frame) m_Session->Tick(dt * gameSpeed, dt);
        Deliver();
        EXPECT_TRUE(m_Closes.empty());
        m_Session->Tick(dt * gameSpeed, dt);
        m_Session->Tick(dt * gameSpeed, dt);  // float sums may need the 61st frame
        Deliver();
        // Exactly one entry although two ticks were run: the delay disarms itself when it fires.
        // The second true asks the receiver to start the area, which is why the session fires no
        // start event of its own here.
        EXPECT_EQ(m_Closes, (std::vector<std::pair<bool, bool>>{{true, true}}));
        EXPECT_EQ(FiredCount<AreaStartEventArgs>(), 0)
            << "after an area the controller starts it once the scope closed";
        EXPECT_FALSE(m_Session->IsAreaDelayArmed());
    }
}

TEST_F(Session, AfterTwoMovesOfThreeAreasNothingMoreSpawnsAndTheDelayStaysOff)
{
    m_Session->SpawnNextAreaTargets();
    // Area 1 holds three targets, but the hostage does not count towards passing: 2 against 3.
    EXPECT_EQ(m_Session->AreaPassTargetCount, 2);
    EXPECT_EQ(m_Session->AreaTargetCount, 3);
    // Three targets give two entries, since each attention value is listed once.
    EXPECT_EQ(m_Session->AttentionList(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(m_Session->CanShowHitTips()) << "the drone asks for more attention";
    m_Session->AdvanceArea();
    EXPECT_FALSE(m_Session->IsFinalArea());
    m_Session->AdvanceArea();
    Deliver();
    // The event carries the index moved to, so area 0, where the session begins, does not appear.
    EXPECT_EQ(m_Areas, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_Session->AreaIndex(), 2);
    EXPECT_TRUE(m_Session->IsLastArea());
    EXPECT_TRUE(m_Session->IsFinalArea());
    EXPECT_EQ(m_Session->GetNextArea(), nullptr);
    m_Spawned.clear();
    // In the last area there is no next one to read. The call must then do nothing: no spawn, no
    // delay, and an empty attention list where 1 and 2 stood after the first spawn.
    m_Session->SpawnNextAreaTargets();
    Deliver();
    EXPECT_TRUE(m_Spawned.empty());
    EXPECT_FALSE(m_Session->IsAreaDelayArmed());
    EXPECT_TRUE(m_Session->AttentionList().empty());
}

TEST_F(Session, APointOfAKindWithoutARowIsNeitherCountedNorSpawned)
{
    // Replaces Target1 by a kind the target table does not know. The hostage (10) and the drone
    // (15) remain, so the area counts 2 targets, of which only the drone is needed to pass.
    m_Layout.m_ScenesAreaDatas[1].m_TargetPointDatas[0].m_EnumTargetType = static_cast<TargetType>(16);
    m_Session->SpawnNextAreaTargets();
    Deliver();
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "kind 16, which has no target row"));
    EXPECT_EQ(m_Spawned, (std::vector<int>{10, 15}));
    EXPECT_EQ(m_Session->AreaPassTargetCount, 1);
    EXPECT_EQ(m_Session->AreaTargetCount, 2);
}

TEST_F(Session, AReusedSessionStartsLikeAFreshOne)
{
    // Kept only to compare addresses after the reset; it is not used to reach the session once
    // that is back in the pool.
    LevelSession* used = m_Session.get();
    used->PrepareNextArea();
    // Uses up 0.6 s of the one-second delay and leaves it armed, so a leftover would show in the
    // new session.
    used->Tick(0.0f, 0.6f);
    used->IsFinishingShot = true;
    used->AreaPassKillCount = 1;
    used->HeadKillCount = 2;
    // Leaves an aim record behind, which the next user of the instance must not see.
    used->BeginAim();
    used->EndAim();
    used->AdvanceArea();
    used->AdvanceArea();
    m_Session.reset();

    m_Session = LevelSession::Create(*Level().GetLevelData(2));
    ASSERT_EQ(m_Session.get(), used) << "the pool hands the same instance back";
    EXPECT_EQ(m_Session->AreaDelayElapsed(), 0.0f);
    EXPECT_FALSE(m_Session->IsAreaDelayArmed());
    EXPECT_FALSE(m_Session->IsFinishingShot);
    EXPECT_FALSE(m_Session->IsFinalArea());
    EXPECT_EQ(m_Session->AreaIndex(), 0);
    EXPECT_EQ(m_Session->AreaPassKillCount, 0);
    EXPECT_EQ(m_Session->AreaPassTargetCount, 0);
    EXPECT_EQ(m_Session->HeadKillCount, 0);
    EXPECT_EQ(m_Session->LastAimTime(), 0.0);
    EXPECT_TRUE(m_Session->AimRecords().empty());
    EXPECT_TRUE(m_Session->AttentionList().empty());
    EXPECT_EQ(m_Session->Layout(), nullptr);

    // The whole delay is waited again.
    m_Session->SetLayout(&m_Layout);
    // With the old 0.6 s carried over, the first tick would already reach 1.2 s and fire. Started
    // from zero, 0.6 + 0.3 = 0.9 s is still armed and the last 0.1 s ends it.
    m_Session->PrepareNextArea();
    m_Session->Tick(0.0f, 0.6f);
    m_Session->Tick(0.0f, 0.3f);
    EXPECT_TRUE(m_Session->IsAreaDelayArmed());
    m_Session->Tick(0.0f, 0.1f);
    EXPECT_FALSE(m_Session->IsAreaDelayArmed());
}

TEST_F(Session, KillRatioAndAims)
{
    // The layout of level 1 of the shipped desert counts its targets.
    const int counted = m_Session->LevelPassTargetCount();
    ASSERT_GT(counted, 0);
    struct Case {
        int passTargets;
        int kills;
        float ratio;
    };
    // 6 of 10 gives 0.6; with no target needed to pass, the ratio is 0 instead of a division by
    // zero.
    for (const Case c : {Case{10, 6, 0.6f}, Case{10, 5, 0.5f}, Case{0, 0, 0.0f}}) {
        DataScene::LevelDataByKind layouts;
        std::vector<T> kinds(static_cast<std::size_t>(c.passTargets), T::Target1);
        // The case of zero uses a single hostage, so the area is not empty and yet nothing counts.
        // These layouts go into DataScene through Boot: the sessions below get no SetLayout, and
        // their pass count comes from there.
        layouts["Desert"] = {
            Entry(MakeLayout(1, {{0, {}}, {1, kinds.empty() ? std::vector<T>{T::TargetHostage} : kinds}}))};
        // The session goes back before Shut() takes the components down, and the level data is
        // fetched anew after Boot, which rebuilds the tables.
        m_Session.reset();
        Shut();
        Boot({}, &layouts);
        m_Session = LevelSession::Create(*Level().GetLevelData(1));
        for (int i = 0; i < c.kills; ++i) m_Session->CountKill();
        EXPECT_FLOAT_EQ(m_Session->GetKillRatio(), c.ratio) << c.passTargets;
    }

    double now = 5000.0;
    // The clock reads the local variable by reference, in milliseconds, so moving now moves the
    // game's time.
    GameUtility::SetClock([&now] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(static_cast<long long>(now)));
    });
    m_Session->EndAim();
    EXPECT_TRUE(m_Session->AimRecords().empty()) << "no aim begun: nothing to end";
    m_Session->BeginAim();
    now += 400.0;
    // A second begin restarts the aim: it runs from 5400 to 5650 and lasts 0.25 s, not 0.65 s. The
    // aim times are in seconds.
    m_Session->BeginAim();
    now += 250.0;
    m_Session->EndAim();
    now += 1000.0;
    m_Session->BeginAim();
    now += 2000.0;
    m_Session->EndAim();
    EXPECT_EQ(m_Session->AimRecords().size(), 2u);
    EXPECT_EQ(m_Session->GetAimTimes(), (std::vector<double>{0.25, 2.0}));
    EXPECT_DOUBLE_EQ(m_Session->LastAimTime(), 2.0);
    // Must happen before the test returns, as the installed clock refers to a local variable.
    GameUtility::SetClock({});
}

TEST_F(Session, LayoutPathsAreFoundInTheHoldersSceneAndTowersWithOutlinesAreCollected)
{
    eng::Engine engine;
    // Every object is put in the holder's scene, because that is where the session looks up the
    // layout's paths.
    const std::string scene = "scenes/Levels/Test.json";
    eng::GameObject& holderObject = engine.CreateGameObject("LevelLayout", scene);
    const SceneSerializationData& holder = holderObject.AddComponent<SceneSerializationData>();
    eng::GameObject& points = engine.CreateGameObject("Points", scene);
    eng::GameObject& hide = engine.CreateGameObject("Hide1", scene);
    hide.transform().SetParent(&points.transform());
    eng::GameObject& pieces = engine.CreateGameObject("SetPieces", scene);
    auto& manager = pieces.AddComponent<SceneSetPieceManager>();
    auto& tower = engine.CreateGameObject("Tower", scene).AddComponent<SceneTower>();
    auto& trigger = engine.CreateGameObject("TowerTrigger", scene).AddComponent<SceneTowerTrigger>();
    // Only this tower gets a trigger with an outline. The bare one is a set piece too, but
    // CollectTowers must pass it over.
    trigger.OutlineCustom = &trigger.gameObject().AddComponent<OutlineHighlight>();
    tower.TowerTrigger = &trigger;
    auto& bare = engine.CreateGameObject("BareTower", scene).AddComponent<SceneTower>();
    manager.AddSetPiece(tower);
    manager.AddSetPiece(bare);

    m_Layout.m_ScenesAreaDatas[1].m_PlayerPointData.m_PlayerHidePointTransform = "Points/Hide1";
    m_Layout.m_ScenesAreaDatas[1].m_PlayerPointData.VehiclePath = "Points/NoSuchPath";
    m_Layout.m_SceneOriginMgr = "SetPieces";
    m_Session->SetLayout(&m_Layout, &holder);
    // The paths were written into area 1, so the session has to leave area 0 before it can answer
    // with them.
    m_Session->AdvanceArea();
    EXPECT_EQ(m_Session->GetPlayerHidePoint(), &hide.transform());
    m_Log.Reset();
    // A path that leads nowhere gives null and an error, while a path left blank gives null
    // without one; the log is reset in between to tell the two apart.
    EXPECT_EQ(m_Session->GetVehiclePath(), nullptr);
    EXPECT_TRUE(m_Log.Contains(fw::LogLevel::Error, "'Points/NoSuchPath' names no object"));
    m_Log.Reset();
    EXPECT_EQ(m_Session->GetStartCameraPath(), nullptr) << "no path is none, quietly";
    EXPECT_EQ(m_Log.Count(fw::LogLevel::Error), 0u);

    game::LevelScenery::CollectTowers(*m_Session);
    EXPECT_EQ(m_Session->Towers(), std::vector<SceneTower*>{&tower});
    EXPECT_TRUE(trigger.OutlineCustom->IsInitialised());
    game::LevelScenery::SetTowerOutlines(*m_Session, true);
    EXPECT_TRUE(trigger.OutlineCustom->IsHighlighted());
    trigger.OutlineCustom->IsAim = true;
    game::LevelScenery::ClearTowerAim(*m_Session);
    EXPECT_FALSE(trigger.OutlineCustom->IsAim);
    game::LevelScenery::ShowTowerMarks(*m_Session);
    EXPECT_TRUE(tower.IsIndicatorShown());
    // Goes through the target model, which knows only the level's own session, so the marks of
    // this separate one stay until ClearTowerMarks is called with it.
    Targets().ClearTargetTag();  // the tag clearing also takes the tower marks
    EXPECT_TRUE(tower.IsIndicatorShown()) << "this session is not the level's";

    // With towers in the scene the hit tips stay off.
    m_Session->SpawnNextAreaTargets();
    EXPECT_FALSE(m_Session->CanShowHitTips());
    game::LevelScenery::ClearTowerMarks(*m_Session);
    EXPECT_FALSE(tower.IsIndicatorShown());

    // Read-outs without a current area.
    m_Session->SetLayout(nullptr);
    // Without a layout the limits fall back to -1 to 1 on both axes and the stance to None.
    EXPECT_EQ(m_Session->GetXLimit(), eng::Vec2(-1.0f, 1.0f));
    EXPECT_EQ(m_Session->GetYLimit(), eng::Vec2(-1.0f, 1.0f));
    EXPECT_EQ(m_Session->GetBlindageType(), Stance::None);
}

}  // namespace
}  // namespace game::testing
