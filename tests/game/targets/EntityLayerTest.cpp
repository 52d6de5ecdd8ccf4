/*
 * Drives the entity layer end to end over a real engine, event component, resource loader and
 * entity table, with prefab files written to a temporary directory. The fixture fills the static
 * GameManager slots; tests then request shows through a ChildEntityTracker and tick the engine,
 * because loads and their answers need frames. The logic classes write hides and detaches to a
 * trace, which is how the tests check order. Usage counts of the reference pools tell whether
 * trackers, subscribers and show data have been given back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EventSubscriber.h"
#include "game/core/GameManager.h"
#include "game/data/tables/DREntity.h"
#include "game/targets/ChildEntityTracker.h"
#include "game/targets/DataEntityLogic.h"
#include "game/targets/EntityExtension.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/EntityTypeId.h"
#include "game/targets/ExtendedEntityLogic.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// Logic instances are built from prefabs and hold no reference to the fixture, so they report
// through this pointer. It is null outside a running fixture, and Note then drops the line.
std::vector<std::string>* g_Trace = nullptr;

void Note(const std::string& line)
{
    if (g_Trace != nullptr) g_Trace->push_back(line);
}

// An effect or bullet: notes its hide and the children it loses.
class PlainLogic : public DataEntityLogic {
public:
    PlainLogic(eng::GameObject& owner, const nlohmann::json&) : DataEntityLogic(owner) {}

protected:
    void OnHide(bool isShutdown, const std::any& userData) override
    {
        // The base runs first, so lines that its work adds to the trace come before this one.
        DataEntityLogic::OnHide(isShutdown, userData);
        Note("hide " + gameObject().Name());
    }
    // Runs on the parent's logic: gameObject() is the parent, child the one leaving.
    void OnDetached(fw::EntityLogic& child, const std::any&) override
    {
        Note("detached " + child.gameObject().Name() + " from " + gameObject().Name());
    }
};

// A target: subscribes and spawns.
class SpawnerLogic : public ExtendedEntityLogic {
public:
    SpawnerLogic(eng::GameObject& owner, const nlohmann::json&) : ExtendedEntityLogic(owner) {}

protected:
    void OnHide(bool isShutdown, const std::any& userData) override
    {
        ExtendedEntityLogic::OnHide(isShutdown, userData);
        Note("hide " + gameObject().Name());
    }
};

// Carries no payload, so Clear has nothing to reset before the pooled object is used again.
class PingEventArgs final : public fw::EventArgs {
public:
    // The id is derived from the type, so subscribing and firing agree without a hand-picked
    // number.
    static int EventId() { return fw::EventIdOf<PingEventArgs>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

// Only x varies: ShowData(5) stands for position (5, 2, 3). The result is a shared_ptr to the base
// type because std::any needs copyable content and gives it back only as the exact type stored.
std::shared_ptr<EntityShowData> ShowData(float x)
{
    return std::shared_ptr<EntityShowData>(EntityShowData::Create(eng::Vec3{x, 2.0f, 3.0f}, eng::Quat{0, 0, 1, 0}));
}

// The game's entity layer over a framework of its own: events, resources with a few entity prefabs,
// the entity table and the entity component, reached through the hub as the game reaches them.
class EntityLayerTest : public ::testing::Test {
protected:
    // Process id and test name keep directories apart, so tests running side by side neither read
    // nor delete each other's prefabs.
    EntityLayerTest()
        : m_Root(fs::temp_directory_path() / ("longshot-entitylayer-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        g_Trace = &trace;
        // These names have to match the asset paths in the table text below, and the logic names
        // have to match those registered for the components.
        Prefab("Targets/Target1", "SpawnerLogic");
        Prefab("Effects/Explosion", "PlainLogic");
        Prefab("Bullets/NormalBullet", "PlainLogic");
        Prefab("Carriers/Helicopter", "PlainLogic");
        m_Registry.Register<PlainLogic>("PlainLogic");
        m_Registry.Register<SpawnerLogic>("SpawnerLogic");
        m_Events = &m_Entry.Add<fw::EventComponent>();
        auto& resources = m_Entry.Add<fw::ResourceComponent>(m_Root);
        // Loading stays on the ticking thread, so the frame counts that the tests wait for don't
        // depend on the machine's speed.
        resources.SetLoadInBackground(false);
        auto& tables = m_Entry.Add<fw::DataTableComponent>(*m_Events, resources);
        std::string error;
        // The helicopter names a group the component lacks.
        EXPECT_TRUE(
            tables.CreateDataTable<DREntity>()->ParseText("\t1001\t\tTarget1\tTargets/Target1\tTarget\n"
                                                          "\t10001\t\tExplosion\tEffects/Explosion\tEffect\n"
                                                          "\t20001\t\tNormalBullet\tBullets/NormalBullet\tBullet\n"
                                                          "\t201\t\tHelicopter\tCarriers/Helicopter\tNowhere\n",
                                                          nullptr, error))
            << error;
        // Comes after the events and resources, which it is handed on construction.
        m_Entities = &m_Entry.Add<fw::EntityComponent>(m_Engine, *m_Events, resources, m_Registry);
        EntityExtension::Configure(*m_Entities);
        // These slots are static and outlive the fixture, so each test fills them with its own
        // components, and the destructor clears them before the pointers go stale.
        GameManager::SetEvent(m_Events);
        GameManager::SetDataTable(&tables);
        GameManager::SetEntity(m_Entities);
        // The framework advances only through this hook: one engine tick is one framework update.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate,
                         [this](const eng::Time& t) { m_Entry.Update(t.DeltaTime, t.UnscaledDeltaTime); });
    }
    ~EntityLayerTest() override
    {
        // Shutdown goes first, while the hub slots, the trace and the prefab files still exist,
        // since logic that runs during it may reach for them.
        m_Entry.Shutdown();
        GameManager::ClearRegistry();
        g_Trace = nullptr;
        fs::remove_all(m_Root);
    }

    void Prefab(const std::string& name, const std::string& logic)
    {
        // A name such as Targets/Target1 contains a folder, which has to be created first because
        // ofstream makes no directories. The stream is a temporary, so the file is closed and
        // complete when the statement ends.
        const fs::path file = m_Root / "prefabs" / "entities" / (name + ".json");
        fs::create_directories(file.parent_path());
        std::ofstream(file) << R"({"objects":[{"name":"Pooled","components":[{"type":")" << logic << R"("}]}]})";
    }
    // Enough frames for a load to complete and its event to be delivered.
    void Frames(int count = 2)
    {
        // After one tick an entity can already exist while the tracker's answer to it is still
        // queued; the second tick delivers that answer.
        for (int i = 0; i < count; ++i) m_Engine.Tick(1.0f / 60);
    }
    // Shows through the tracker and waits for it; the entity is named after its id.
    fw::Entity* Show(ChildEntityTracker& tracker, EntityTypeId type, std::type_index logic = typeid(PlainLogic))
    {
        const int id = tracker.ShowEntity(type, logic, nullptr, std::any(ShowData(0.0f)));
        Frames();
        // Null if the show failed or has not been answered, so callers assert on the result before
        // using it.
        fw::Entity* entity = tracker.GetEntity(id);
        // Every prefab object is called Pooled, so the trace needs a distinct name. Ids are
        // negative and the sign is dropped: id -7 gives the name 7.
        if (entity != nullptr) entity->Handle()->SetName(std::to_string(-id));
        return entity;
    }

    fs::path m_Root;
    // Engine and registry are declared before m_Entry and so are destroyed after it; the entity
    // component inside m_Entry was given both.
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    fw::FrameworkHost m_Entry;
    // Both pointers are borrowed from m_Entry, which owns the components.
    fw::EventComponent* m_Events = nullptr;
    fw::EntityComponent* m_Entities = nullptr;
    // Filled through g_Trace. gtest builds a new fixture for each test, so it starts empty.
    std::vector<std::string> trace;
};

// Only the distances between ids are fixed, not the first value. If a is -1, then b is -2 although
// another tracker asked for it, c is -3 and d is -4.
TEST_F(EntityLayerTest, SerialIdsRunDownAcrossTrackersAndEveryShowGetsAFreshOne)
{
    auto first = ChildEntityTracker::Create(this, "first");
    auto second = ChildEntityTracker::Create(this, "second");
    const int a = first->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    const int b = second->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    const int c = first->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    EXPECT_LT(a, 0);
    EXPECT_EQ(b, a - 1);
    EXPECT_EQ(c, a - 2);
    Frames();
    ASSERT_TRUE(first->HasEntity(a));
    // Taken before the hide, after which the tracker no longer answers for this id.
    eng::GameObject* instance = first->GetEntity(a)->Handle();

    // The pooled instance shown again is known by a new id.
    first->HideEntity(a);
    // The entities of b and c are still shown, so the instance just hidden is the only free one
    // and has to be the one reused.
    const int d = first->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    Frames();
    EXPECT_EQ(d, a - 3);
    ASSERT_TRUE(first->HasEntity(d));
    EXPECT_EQ(first->GetEntity(d)->Handle(), instance);
    EXPECT_EQ(first->GetEntity(d)->Id(), d);
}

// Both trackers work over the same entity component and events, so each has to tell its own ids
// from the other's.
TEST_F(EntityLayerTest, ATrackerAnswersOnlyItsOwnShowsAndDropsAFailedOneWithOneWarning)
{
    auto mine = ChildEntityTracker::Create(this, "mine");
    auto theirs = ChildEntityTracker::Create(this, "theirs");
    std::vector<int> called;
    const int own = mine->ShowEntity(
        EntityTypeId::Explosion, typeid(PlainLogic), [&](fw::Entity& e) { called.push_back(e.Id()); },
        std::any(ShowData(0)));
    const int other =
        theirs->ShowEntity(EntityTypeId::NormalBullet, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    // Capturing starts only here, so whatever the two earlier requests logged is not counted.
    fw::LogCapture logs;
    // The unknown group is reported at once, but the id stays pending until the failure is
    // answered in a later frame.
    const int failed = mine->ShowEntity(
        EntityTypeId::Helicopter, typeid(PlainLogic), [&](fw::Entity& e) { called.push_back(e.Id()); },
        std::any(ShowData(0)));
    EXPECT_EQ(logs.Count(fw::LogLevel::Error, "Nowhere"), 1u);  // the request is made all the same
    EXPECT_TRUE(mine->IsPending(failed));
    Frames();

    // Both callbacks write to this vector, so a single entry also shows that the failed show never
    // called back.
    EXPECT_EQ(called, (std::vector<int>{own}));
    EXPECT_EQ(mine->GetAllEntities().size(), 1u);
    EXPECT_TRUE(mine->HasEntity(own));
    EXPECT_FALSE(mine->HasEntity(other));
    EXPECT_TRUE(theirs->HasEntity(other));
    EXPECT_EQ(theirs->GetAllEntities().size(), 1u);
    EXPECT_FALSE(mine->IsPending(failed));
    // The name given to Create appears in the warning, which tells whose tracker dropped the show.
    // The other tracker stays silent about an id that isn't its own.
    EXPECT_EQ(logs.Count(fw::LogLevel::Warning, "ChildEntityTracker of mine"), 1u);
    EXPECT_EQ(logs.Count(fw::LogLevel::Warning, "ChildEntityTracker of theirs"), 0u);

    // A type without an entity row: logged, never answered, its entry stays.
    logs.Reset();
    const int unknown = mine->ShowEntity(4242, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    Frames();
    EXPECT_EQ(logs.Count(fw::LogLevel::Error, "4242"), 1u);
    EXPECT_TRUE(mine->IsPending(unknown));
    EXPECT_EQ(mine->GetEntity(unknown), nullptr);
}

TEST_F(EntityLayerTest, HidingAParentHidesItsTrackedChildFirstAndLeavesTheOtherShown)
{
    auto tracker = ChildEntityTracker::Create(this, "level");
    auto other = ChildEntityTracker::Create(this, "other");
    fw::Entity* parent = Show(*tracker, EntityTypeId::Explosion);
    fw::Entity* tracked = Show(*tracker, EntityTypeId::Explosion);
    fw::Entity* untracked = Show(*other, EntityTypeId::NormalBullet);
    ASSERT_TRUE(parent && tracked && untracked);
    // The child comes first, the parent second. The component allows the attachment even when
    // different trackers showed the two.
    m_Entities->AttachEntity(tracked->Id(), parent->Id());
    m_Entities->AttachEntity(untracked->Id(), parent->Id());
    // Names and id are copied now because the hide below returns instances to the pool, where the
    // entity pointers no longer describe what was shown.
    const std::string p = parent->Handle()->Name(), t = tracked->Handle()->Name(), u = untracked->Handle()->Name();
    const int untrackedId = untracked->Id();

    tracker->HideEntity(parent->Id());
    // Nothing was hidden earlier, so the trace holds this one hide. With names 5 for the parent, 6
    // for the tracked child and 7 for the other, it reads: detached 6 from 5, hide 6, detached 7
    // from 5, hide 5.
    EXPECT_EQ(trace, (std::vector<std::string>{"detached " + t + " from " + p, "hide " + t,
                                               "detached " + u + " from " + p, "hide " + p}));
    EXPECT_TRUE(tracker->GetAllEntities().empty());
    ASSERT_TRUE(m_Entities->HasEntity(untrackedId));
    // The untracked child is merely cut loose: it stays shown, without a parent, and its own
    // tracker still knows it.
    EXPECT_EQ(m_Entities->GetEntity(untrackedId)->Parent(), nullptr);
    EXPECT_TRUE(other->HasEntity(untrackedId));

    fw::LogCapture logs;
    // The id exists but belongs to the other tracker, so the request ends in one error and the
    // entity stays.
    tracker->HideEntity(untrackedId);
    EXPECT_EQ(logs.Count(fw::LogLevel::Error), 1u);
    EXPECT_TRUE(m_Entities->HasEntity(untrackedId));
}

// Sets up two kinds of child: one under a parent of the same tracker, one under a parent that
// another tracker showed. HideAll has to reach both while leaving the foreign parent alone.
TEST_F(EntityLayerTest, HideAllHidesTrackedChildrenThroughTheirParentAndCancelsPendingShows)
{
    auto tracker = ChildEntityTracker::Create(this, "level");
    auto other = ChildEntityTracker::Create(this, "other");
    fw::Entity* parent = Show(*tracker, EntityTypeId::Explosion);
    fw::Entity* child = Show(*tracker, EntityTypeId::Explosion);
    fw::Entity* foreignParent = Show(*other, EntityTypeId::NormalBullet);
    fw::Entity* adopted = Show(*tracker, EntityTypeId::Explosion);
    ASSERT_TRUE(parent && child && foreignParent && adopted);
    m_Entities->AttachEntity(child->Id(), parent->Id());
    m_Entities->AttachEntity(adopted->Id(), foreignParent->Id());
    // HideAll takes these entities away, so the ids are kept for the checks that follow it.
    const int childId = child->Id(), parentId = parent->Id(), adoptedId = adopted->Id();
    const int foreignId = foreignParent->Id();

    bool lateCallback = false;
    // Shared by all three pending shows, so one late answer from any of them sets the flag.
    const auto late = [&](fw::Entity&) { lateCallback = true; };
    // One still loading, one loaded with its answer still queued.
    const int loading = tracker->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), late, std::any(ShowData(0)));
    const int answering =
        tracker->ShowEntity(EntityTypeId::NormalBullet, typeid(PlainLogic), late, std::any(ShowData(0)));
    Frames(1);
    ASSERT_TRUE(m_Entities->HasEntity(answering));
    // Requested after the last tick before HideAll, so this one is certain to be still loading
    // when it is cancelled.
    const int stillLoading =
        tracker->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), late, std::any(ShowData(0)));
    ASSERT_TRUE(m_Entities->IsLoadingEntity(stillLoading));

    tracker->HideAll();
    // Both questions are needed: a cancelled show must be neither present nor still on its way.
    for (const int id : {childId, parentId, adoptedId, loading, answering, stillLoading})
        EXPECT_FALSE(m_Entities->HasEntity(id) || m_Entities->IsLoadingEntity(id)) << id;
    EXPECT_TRUE(tracker->GetAllEntities().empty());
    ASSERT_TRUE(m_Entities->HasEntity(foreignId));
    EXPECT_TRUE(m_Entities->GetEntity(foreignId)->Children().empty());
    // The child went with its parent, not on its own.
    const auto childHide = std::find(trace.begin(), trace.end(), "hide " + std::to_string(-childId));
    const auto parentHide = std::find(trace.begin(), trace.end(), "hide " + std::to_string(-parentId));
    // If the child's line were missing, find would give the end of the trace, which is not less
    // than anything, so the check would fail as well.
    EXPECT_LT(childHide, parentHide);

    // One frame more than an answer normally needs, so a show that escaped cancelling would have
    // time to turn up.
    Frames(3);
    EXPECT_FALSE(lateCallback);
    for (const int id : {loading, answering, stillLoading}) EXPECT_FALSE(m_Entities->HasEntity(id)) << id;
}

TEST_F(EntityLayerTest, ATrackerGivenBackCancelsItsPendingShowsAndHearsNoMore)
{
    // The pool is shared by the whole process, so the count is compared with its starting value
    // and not with zero.
    const auto before = fw::ReferencePool::GetInfo<ChildEntityTracker>().UsingCount;
    auto tracker = ChildEntityTracker::Create(this, "level");
    const int id = tracker->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    // No HideAll comes before this: giving the tracker back must by itself cancel the load.
    tracker.reset();
    EXPECT_EQ(fw::ReferencePool::GetInfo<ChildEntityTracker>().UsingCount, before);
    EXPECT_FALSE(m_Entities->IsLoadingEntity(id));
    Frames(3);
    EXPECT_FALSE(m_Entities->HasEntity(id));
}

TEST_F(EntityLayerTest, AHiddenExtendedLogicHearsNothingMoreHidesItsChildrenAndStartsCleanNextTime)
{
    const auto subscribers = fw::ReferencePool::GetInfo<EventSubscriber>().UsingCount;
    const auto trackers = fw::ReferencePool::GetInfo<ChildEntityTracker>().UsingCount;
    auto level = ChildEntityTracker::Create(this, "level");
    fw::Entity* target = Show(*level, EntityTypeId::Target1, typeid(SpawnerLogic));
    ASSERT_NE(target, nullptr);
    auto* spawner = target->LogicAs<SpawnerLogic>();
    ASSERT_NE(spawner, nullptr);
    // Subscriber and tracker are created on first use, so a logic that has done neither holds
    // none, and queries about children must cope with that.
    EXPECT_EQ(spawner->EntitySubscriber(), nullptr);
    EXPECT_EQ(spawner->ChildTrackerIfAny(), nullptr);
    EXPECT_FALSE(spawner->HasChildEntity(-1));
    spawner->HideChildEntity(-1);  // without a tracker: nothing

    int pings = 0;
    spawner->Subscribe(PingEventArgs::EventId(), [&](const void*, const fw::EventArgs&) { ++pings; });
    const int shown =
        spawner->ShowChildEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    Frames();
    ASSERT_TRUE(spawner->HasChildEntity(shown));
    // Asked for just before the target goes away and never waited for, so the hide also has to
    // deal with a child whose show is unanswered.
    const int late =
        spawner->ShowChildEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(ShowData(0)));
    m_Events->Fire(this, fw::ReferencePool::Acquire<PingEventArgs>());
    Frames(1);
    EXPECT_EQ(pings, 1);

    level->HideEntity(target->Id());
    // Fired after the hide: the count has to stay at 1, as the subscription ended with it.
    m_Events->Fire(this, fw::ReferencePool::Acquire<PingEventArgs>());
    Frames(3);
    EXPECT_EQ(pings, 1);
    EXPECT_FALSE(m_Entities->HasEntity(shown));
    EXPECT_FALSE(m_Entities->HasEntity(late));
    // The pointer is still good after the hide because the instance went to the pool and was not
    // destroyed.
    EXPECT_EQ(spawner->EntitySubscriber(), nullptr);
    EXPECT_EQ(spawner->ChildTrackerIfAny(), nullptr);
    EXPECT_EQ(fw::ReferencePool::GetInfo<EventSubscriber>().UsingCount, subscribers);
    // The one left over is level, which the test still holds; the spawner's own tracker has been
    // returned.
    EXPECT_EQ(fw::ReferencePool::GetInfo<ChildEntityTracker>().UsingCount, trackers + 1);

    // The pooled instance comes back clean.
    fw::Entity* again = Show(*level, EntityTypeId::Target1, typeid(ExtendedEntityLogic));  // a base asked for
    ASSERT_NE(again, nullptr);
    // The request names the base class, and the instance's SpawnerLogic satisfies it. The same
    // pointer shows that the existing logic was kept.
    EXPECT_EQ(again->LogicAs<SpawnerLogic>(), spawner);
    EXPECT_EQ(spawner->EntitySubscriber(), nullptr);
    EXPECT_EQ(spawner->ChildTrackerIfAny(), nullptr);
}

TEST_F(EntityLayerTest, ShowDataPlacesTheEntityAndIsLetGoOnHide)
{
    auto tracker = ChildEntityTracker::Create(this, "level");
    const auto before = fw::ReferencePool::GetInfo<EntityShowData>().UsingCount;
    // A weak pointer watches the record without keeping it alive, so it can show when the last
    // owner lets go.
    std::weak_ptr<EntityShowData> held;
    int id = 0;
    {
        // The inner scope ends the test's own ownership; from then on the record lives only
        // through the entity layer.
        auto data = ShowData(5.0f);
        held = data;
        id = tracker->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(data));
    }
    Frames();
    fw::Entity* entity = tracker->GetEntity(id);
    ASSERT_NE(entity, nullptr);
    eng::Transform& placed = entity->Handle()->transform();
    EXPECT_EQ(placed.LocalPosition(), (eng::Vec3{5.0f, 2.0f, 3.0f}));
    EXPECT_EQ(placed.LocalRotation(), (eng::Quat{0, 0, 1, 0}));
    EXPECT_EQ(placed.LocalScale(), eng::Vec3{1.0f});
    // Requested directly and not through the fixture's Show, which would have overwritten the name
    // that carries the id.
    EXPECT_NE(entity->Handle()->Name().find(std::to_string(id)), std::string::npos);
    EXPECT_EQ(entity->LogicAs<DataEntityLogic>()->EntityData(), held.lock());

    tracker->HideEntity(id);
    EXPECT_TRUE(held.expired());
    EXPECT_EQ(fw::ReferencePool::GetInfo<EntityShowData>().UsingCount, before);

    // Shown again with user data that is no show data: one error, no placement.
    placed.SetLocalPosition(eng::Vec3{9.0f});
    fw::LogCapture logs;
    // The any holds an int, so it can't be read as show data. The position set above differs from
    // every earlier one, so its survival shows that nothing was placed.
    const int bare = tracker->ShowEntity(EntityTypeId::Explosion, typeid(PlainLogic), nullptr, std::any(42));
    Frames();
    ASSERT_TRUE(tracker->HasEntity(bare));
    EXPECT_EQ(tracker->GetEntity(bare)->Handle(), &placed.gameObject());
    EXPECT_EQ(logs.Count(fw::LogLevel::Error), 1u);
    EXPECT_EQ(placed.LocalPosition(), eng::Vec3{9.0f});
    EXPECT_EQ(tracker->GetEntity(bare)->LogicAs<DataEntityLogic>()->EntityData(), nullptr);
}

}  // namespace
