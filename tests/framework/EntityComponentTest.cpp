#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/EntityGroup.h"
#include "platform/framework/entity/EntityLogic.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/entity/ShowEntitySuccessEventArgs.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string>* g_Trace = nullptr;

int UserInt(const std::any& userData)
{
    const int* value = std::any_cast<int>(&userData);
    return value != nullptr ? *value : 0;
}

// Writes every hook down as "<hook> <id> [<other id>] [<user data>]".
class TracedLogic : public fw::EntityLogic {
public:
    TracedLogic(eng::GameObject& owner, const nlohmann::json&) : fw::EntityLogic(owner) {}

protected:
    void Note(const std::string& line)
    {
        if (g_Trace != nullptr) g_Trace->push_back(line);
    }
    void OnInit(const std::any& userData) override
    {
        fw::EntityLogic::OnInit(userData);
        Note("init " + std::to_string(UserInt(userData)));
    }
    void OnShow(const std::any& userData) override
    {
        fw::EntityLogic::OnShow(userData);
        Note("show " + std::to_string(Id()) + " " + std::to_string(UserInt(userData)));
    }
    void OnHide(bool isShutdown, const std::any& userData) override
    {
        fw::EntityLogic::OnHide(isShutdown, userData);
        Note("hide " + std::to_string(Id()) + (isShutdown ? " shutdown" : ""));
    }
    void OnAttached(fw::EntityLogic& child, eng::Transform& parentTransform, const std::any& userData) override
    {
        Note("attached " + std::to_string(Id()) + " " + std::to_string(child.Id()) + " " +
             parentTransform.gameObject().Name() + " " + std::to_string(UserInt(userData)));
    }
    void OnDetached(fw::EntityLogic& child, const std::any&) override
    {
        Note("detached " + std::to_string(Id()) + " " + std::to_string(child.Id()));
    }
    void OnAttachTo(fw::EntityLogic& parent, eng::Transform&, const std::any&) override
    {
        Note("attach-to " + std::to_string(Id()) + " " + std::to_string(parent.Id()));
    }
    void OnDetachFrom(fw::EntityLogic& parent, const std::any&) override
    {
        Note("detach-from " + std::to_string(Id()) + " " + std::to_string(parent.Id()));
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override
    {
        Note("update " + std::to_string(Id()) + " " + std::to_string(elapseSeconds).substr(0, 4) + " " +
             std::to_string(realElapseSeconds).substr(0, 4));
    }
};

class SpecialLogic : public TracedLogic {
public:
    using TracedLogic::TracedLogic;
};

class OtherLogic : public fw::EntityLogic {
public:
    OtherLogic(eng::GameObject& owner, const nlohmann::json&) : fw::EntityLogic(owner) {}
};

// The framework run by the engine's frame, with prefabs of its own and the groups of the game.
// Success and failure events are written down as "success <id>" and "failure <id> <message>".
class EntityComponentTest : public ::testing::Test {
protected:
    EntityComponentTest()
        : m_Root(fs::temp_directory_path() / ("longshot-entitycomp-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        g_Trace = &trace;
        fs::create_directories(m_Root / "prefabs");
        Prefab("Soldier", "TracedLogic");
        Prefab("Sniper", "SpecialLogic");
        Prefab("Crate", "OtherLogic");
        std::ofstream(m_Root / "prefabs" / "Broken.json") << "{ not a prefab";
        m_Registry.Register<TracedLogic>("TracedLogic");
        m_Registry.Register<SpecialLogic>("SpecialLogic");
        m_Registry.Register<OtherLogic>("OtherLogic");
        m_Events = &m_Entry.Add<fw::EventComponent>();
        auto& resources = m_Entry.Add<fw::ResourceComponent>(m_Root);
        resources.SetLoadInBackground(false);
        m_Entities = &m_Entry.Add<fw::EntityComponent>(m_Engine, *m_Events, resources, m_Registry);
        m_Entities->RegisterLogicType<TracedLogic>();
        for (const char* group : {"Target", "Effect"}) EXPECT_TRUE(m_Entities->AddEntityGroup(group));
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate,
                         [this](const eng::Time& t) { m_Entry.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Events->Subscribe<fw::ShowEntitySuccessEventArgs>([this](const void* sender, const auto& e) {
            EXPECT_EQ(sender, m_Entities);
            events.push_back("success " + std::to_string(e.GetEntity()->Id()) + " " +
                             std::to_string(UserInt(e.UserData())));
            successTypes.push_back(e.EntityLogicType());
            EXPECT_GE(e.Duration(), 0.0f);
        });
        m_Events->Subscribe<fw::ShowEntityFailureEventArgs>([this](const void*, const auto& e) {
            events.push_back("failure " + std::to_string(e.EntityId()) + " " + e.EntityAssetName() + " " +
                             e.EntityGroupName() + " " + std::to_string(UserInt(e.UserData())));
            messages.push_back(e.ErrorMessage());
            failureTypes.push_back(e.EntityLogicType());
        });
    }
    ~EntityComponentTest() override
    {
        m_Entry.Shutdown();
        g_Trace = nullptr;
        fs::remove_all(m_Root);
    }

    void Prefab(const std::string& name, const std::string& logic)
    {
        std::ofstream(m_Root / "prefabs" / (name + ".json"))
            << R"({"objects":[{"name":")" << name << R"(","components":[{"type":")" << logic
            << R"("}],"children":[{"name":"Mount"}]}]})";
    }
    static std::string Asset(const std::string& name) { return "prefabs/" + name + ".json"; }
    // Enough frames for the load to complete and its event to be delivered.
    void Frames(int count = 2)
    {
        for (int i = 0; i < count; ++i) m_Engine.Tick(1.0f / 60);
    }
    fw::Entity& Shown(int id, const std::string& asset = "Soldier", const std::string& group = "Target")
    {
        m_Entities->ShowEntity<TracedLogic>(id, Asset(asset), group, 0, id * 10);
        Frames();
        fw::Entity* entity = m_Entities->GetEntity(id);
        EXPECT_NE(entity, nullptr) << "entity " << id;
        return *entity;
    }

    fs::path m_Root;
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    fw::FrameworkHost m_Entry;
    fw::EventComponent* m_Events = nullptr;
    fw::EntityComponent* m_Entities = nullptr;
    std::vector<std::string> trace;
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<std::type_index> successTypes;
    std::vector<std::type_index> failureTypes;
};

TEST_F(EntityComponentTest, AShowArrivesLaterAndAHiddenInstanceIsReusedWithoutASecondInit)
{
    m_Entities->ShowEntity<TracedLogic>(7, Asset("Soldier"), "Target", 0, 70);
    EXPECT_TRUE(m_Entities->IsLoadingEntity(7));
    EXPECT_FALSE(m_Entities->HasEntity(7));
    Frames();
    std::erase_if(trace, [](const std::string& line) { return line.rfind("update", 0) == 0; });
    ASSERT_TRUE(m_Entities->HasEntity(7));
    EXPECT_FALSE(m_Entities->IsLoadingEntity(7));
    EXPECT_EQ(trace, (std::vector<std::string>{"init 70", "show 7 70"}));
    EXPECT_EQ(events, (std::vector<std::string>{"success 7 70"}));
    EXPECT_EQ(successTypes, (std::vector<std::type_index>{typeid(TracedLogic)}));

    fw::Entity* entity = m_Entities->GetEntity(7);
    eng::GameObject* instance = entity->Handle();
    EXPECT_TRUE(instance->ActiveSelf());
    EXPECT_EQ(&entity->GetEntityGroup(), m_Entities->GetEntityGroup("Target"));
    EXPECT_EQ(m_Entities->GetEntityGroup("Target")->EntityCount(), 1);
    EXPECT_EQ(m_Entities->GetEntity(Asset("Soldier")), entity);

    trace.clear();
    m_Entities->HideEntity(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"hide 7"}));
    EXPECT_FALSE(m_Entities->HasEntity(7));
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(m_Entities->GetEntityGroup("Target")->InstanceCount(), 1);

    trace.clear();
    m_Entities->ShowEntity<TracedLogic>(8, Asset("Soldier"), "Target", 0, 80);
    Frames();
    std::erase_if(trace, [](const std::string& line) { return line.rfind("update", 0) == 0; });
    ASSERT_TRUE(m_Entities->HasEntity(8));
    EXPECT_EQ(m_Entities->GetEntity(8)->Handle(), instance);
    EXPECT_EQ(trace, (std::vector<std::string>{"show 8 80"}));
    EXPECT_EQ(m_Entities->GetEntityGroup("Target")->InstanceCount(), 0);
}

TEST_F(EntityComponentTest, TheLogicIsOfTheAskedTypeOrDerivedFromIt)
{
    struct Case {
        const char* asset;
        std::type_index asked;
        bool shown;
    };
    m_Entities->RegisterLogicType<SpecialLogic>();
    const Case cases[] = {
        {"Soldier", typeid(TracedLogic), true},
        {"Sniper", typeid(TracedLogic), true},  // derived
        {"Sniper", typeid(SpecialLogic), true},
        {"Soldier", typeid(SpecialLogic), false},  // a base is not enough
        {"Crate", typeid(TracedLogic), false},
        {"Crate", typeid(OtherLogic), true},  // never registered: the exact type
        {"Sniper", typeid(OtherLogic), false},
    };
    int id = 100;
    for (const Case& c : cases) {
        events.clear();
        m_Entities->ShowEntity(++id, c.asked, Asset(c.asset), "Target");
        Frames();
        EXPECT_EQ(m_Entities->HasEntity(id), c.shown) << c.asset << " as " << c.asked.name();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].rfind(c.shown ? "success" : "failure", 0), 0u) << events[0];
        if (c.shown) {
            EXPECT_EQ(m_Entities->GetEntity(id)->LogicType(), c.asked);
        }
    }
}

TEST_F(EntityComponentTest, ARequestThatCannotBeMetFiresTheFailureWithItsRequest)
{
    Shown(1);
    m_Entities->ShowEntity<TracedLogic>(2, Asset("Soldier"), "Target");  // still loading below
    events.clear();
    struct Case {
        int id;
        const char* asset;
        const char* group;
        const char* message;
    };
    const Case cases[] = {
        {11, "Soldier", "Nowhere", "does not exist"}, {12, "Missing", "Target", ""},
        {13, "Broken", "Target", "no prefab"},        {14, "Crate", "Target", "no logic"},
        {1, "Soldier", "Target", "already"},          {2, "Soldier", "Effect", "already"},
    };
    fw::LogCapture logs;
    for (const Case& c : cases) m_Entities->ShowEntity<TracedLogic>(c.id, Asset(c.asset), c.group, 0, 5);
    Frames();
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back("failure " + std::to_string(c.id) + " " + Asset(c.asset) + " " + c.group + " 5");
    expected.push_back("success 2 0");
    std::vector<std::string> sorted = events;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const std::string& message = messages[i];
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(failureTypes[i], std::type_index(typeid(TracedLogic)));
    }
    for (const Case& c : cases) {
        const bool found = std::any_of(messages.begin(), messages.end(),
                                       [&](const std::string& m) { return m.find(c.message) != std::string::npos; });
        EXPECT_TRUE(found) << c.message;
    }
    EXPECT_EQ(logs.Count(fw::LogLevel::Warning, "not shown"), std::size(cases));
    // The shown entity with the reused id is untouched, and nothing else was shown.
    EXPECT_EQ(m_Entities->GetAllLoadedEntities().size(), 2u);
}

TEST_F(EntityComponentTest, HidingAnIdStillLoadingCancelsItsShow)
{
    m_Entities->ShowEntity<TracedLogic>(3, Asset("Soldier"), "Target");
    m_Entities->HideEntity(3);
    EXPECT_FALSE(m_Entities->IsLoadingEntity(3));
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(m_Entities->HasEntity(3));

    // The id is free again, and the cancelled load's late answer does not complete the new show.
    m_Entities->ShowEntity<TracedLogic>(3, Asset("Soldier"), "Target", 0, 30);
    Frames();
    EXPECT_EQ(events, (std::vector<std::string>{"success 3 30"}));

    fw::LogCapture logs;
    m_Entities->HideEntity(99);
    EXPECT_EQ(logs.Count(fw::LogLevel::Warning, "99"), 1u);
}

TEST_F(EntityComponentTest, AttachAndDetachRunTheHooksOfBothSides)
{
    fw::Entity& parent = Shown(1);
    fw::Entity& first = Shown(2);
    fw::Entity& second = Shown(3, "Sniper", "Effect");
    trace.clear();
    eng::Transform* mount = parent.Handle()->transform().Find("Mount");
    ASSERT_NE(mount, nullptr);
    m_Entities->AttachEntity(2, 1, mount, 9);
    m_Entities->AttachEntity(3, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"attach-to 2 1", "attached 1 2 Mount 9", "attach-to 3 1",
                                               "attached 1 3 Soldier 0"}));
    EXPECT_EQ(m_Entities->GetParentEntity(2), &parent);
    EXPECT_EQ(m_Entities->GetChildEntities(1), (std::vector<fw::Entity*>{&first, &second}));
    EXPECT_EQ(first.Handle()->transform().Parent(), mount);

    // A transform of another instance, or a parent below its child, is refused.
    {
        fw::LogCapture logs;
        m_Entities->AttachEntity(2, 3, mount);
        m_Entities->AttachEntity(1, 2);
        EXPECT_EQ(logs.Count(fw::LogLevel::Error), 2u);
        EXPECT_EQ(m_Entities->GetParentEntity(2), &parent);
        EXPECT_EQ(m_Entities->GetParentEntity(1), nullptr);
    }

    trace.clear();
    m_Entities->DetachEntity(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"detach-from 2 1", "detached 1 2"}));
    EXPECT_EQ(first.Handle()->transform().Parent(), &m_Entities->GetEntityGroup("Target")->Root()->transform());

    // Moving a child to another parent leaves the first one.
    m_Entities->AttachEntity(2, 1);
    trace.clear();
    m_Entities->AttachEntity(2, 3);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"detach-from 2 1", "detached 1 2", "attach-to 2 3", "attached 3 2 Sniper 0"}));

    m_Entities->AttachEntity(2, 1);
    trace.clear();
    m_Entities->DetachChildEntities(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"detach-from 3 1", "detached 1 3", "detach-from 2 1", "detached 1 2"}));
    EXPECT_TRUE(m_Entities->GetChildEntities(1).empty());
}

TEST_F(EntityComponentTest, AParentHiddenWithChildrenDetachesThemAndTheyStayShown)
{
    Shown(1);
    fw::Entity& child = Shown(2);
    fw::Entity& grandChild = Shown(3);
    m_Entities->AttachEntity(2, 1);
    m_Entities->AttachEntity(3, 2);
    trace.clear();
    m_Entities->HideEntity(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"detach-from 2 1", "detached 1 2", "hide 1"}));
    ASSERT_TRUE(m_Entities->IsValidEntity(&child));
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_TRUE(child.Handle()->ActiveInHierarchy());
    EXPECT_EQ(grandChild.Parent(), &child);

    // A hidden child leaves its parent first.
    trace.clear();
    m_Entities->HideEntity(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"detach-from 3 2", "detached 2 3", "hide 3"}));
    EXPECT_TRUE(child.Children().empty());
}

TEST_F(EntityComponentTest, EveryShownLogicIsUpdatedWithBothTimes)
{
    Shown(1);
    Shown(2, "Sniper");
    Shown(3);
    m_Entities->HideEntity(2);
    trace.clear();
    m_Entry.Update(0.25f, 0.5f);
    EXPECT_EQ(trace, (std::vector<std::string>{"update 1 0.25 0.50", "update 3 0.25 0.50"}));
}

TEST_F(EntityComponentTest, ShutdownHidesEverythingAsShutdown)
{
    Shown(1);
    Shown(2);
    m_Entities->AttachEntity(2, 1);
    m_Entities->ShowEntity<TracedLogic>(3, Asset("Soldier"), "Target");
    trace.clear();
    m_Entities->Shutdown();
    EXPECT_TRUE(m_Entities->IsShutdown());
    EXPECT_EQ(trace,
              (std::vector<std::string>{"detach-from 2 1", "detached 1 2", "hide 1 shutdown", "hide 2 shutdown"}));
    EXPECT_TRUE(m_Entities->GetAllLoadedEntities().empty());
    EXPECT_TRUE(m_Entities->GetAllLoadingEntityIds().empty());
    EXPECT_EQ(m_Entities->GetEntityGroup("Target")->InstanceCount(), 0);
    events.clear();
    m_Entities->ShowEntity<TracedLogic>(4, Asset("Soldier"), "Target");
    Frames();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("shut down"), std::string::npos);
}

}  // namespace
