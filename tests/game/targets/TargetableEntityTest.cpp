/*
 * Checks the life of a base target: damage down to death, the kill kinds it gathers, the events
 * and analytics report its death sends, and the clean state a pooled instance needs for its next
 * show. The fixture sets up a framework over a temporary prefab file, enters it in the static
 * GameManager and records hides, kills and reports in lists. Engine ticks drive the framework, so
 * tests run frames before reading those lists, while health and the death flag are read directly.
 * Some targets are shown by hand, others through the entity component and its pool.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/DREntity.h"
#include "game/data/tables/DRTarget.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/services/AnalyticsEvents.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/EntityExtension.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/TargetComponents.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// A kind as the kinds are: full health right after the base show.
class ProbeTarget : public TargetableEntity {
public:
    // The registry builds the kind from a prefab's fields through this signature, so it has to
    // match what the base takes.
    ProbeTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
        : TargetableEntity(owner, fields, context)
    {}

protected:
    void OnShow(const std::any& userData) override
    {
        TargetableEntity::OnShow(userData);
        // Health is set after the base show, which would otherwise have the last word. Without
        // target info it stays as the base left it.
        if (const TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    }
};

// Builds the row from a line of tab-separated text, so it goes through the table's own parser.
// Only the icon and the pass flag vary; the fixed columns give a target of 100 health.
DRTarget Row(const std::string& icon, bool isPass = true)
{
    DRTarget row;
    // Going through the base type makes the lookup of ParseDataRow start at fw::TableRow instead
    // of DRTarget.
    static_cast<fw::TableRow&>(row).ParseDataRow("\t1\t\tTarget1\t1001\t100\t0\t0\t0\t0\tTrue\t" +
                                                     std::string(isPass ? "True" : "False") + "\tFalse\t" + icon +
                                                     "\t1\t1",
                                                 nullptr);
    return row;
}

// Targets over a framework of their own: events, the entity table and the entity component with a
// target prefab whose logic is a kind, and the analytics events caught.
class TargetableEntityTest : public ::testing::Test {
protected:
    // The directory name carries the process id and the test's name, so tests running in parallel
    // processes do not write into each other's files.
    TargetableEntityTest()
        : m_Root(fs::temp_directory_path() / ("longshot-targetable-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        // The asset name Targets/Target1 in the entity row below leads to this file, so the two
        // have to change together.
        const fs::path file = m_Root / "prefabs" / "entities" / "Targets" / "Target1.json";
        fs::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the prefab is
        // complete before anything can load it. The Head names no parent object on purpose: a
        // later test checks what that defaults to.
        std::ofstream(file) << R"({"objects":[{"name":"Target1","components":[{"type":"ProbeTarget"}],
            "children":[{"name":"Head","components":[{"type":"BodyColliderScript","bodyPart":"Head","index":2}]}]}]})";
        RegisterTargetComponents(m_Registry);
        // The name must equal the component type written in the prefab above, or the file's root
        // would not get this kind.
        m_Registry.Register<ProbeTarget>("ProbeTarget");
        m_Events = &m_Entry.Add<fw::EventComponent>();
        auto& resources = m_Entry.Add<fw::ResourceComponent>(m_Root);
        // With background loading off, a show does not wait on another thread and fits into the
        // few frames the tests run.
        resources.SetLoadInBackground(false);
        auto& tables = m_Entry.Add<fw::DataTableComponent>(*m_Events, resources);
        std::string error;
        EXPECT_TRUE(tables.CreateDataTable<DREntity>()->ParseText("\t1001\t\tTarget1\tTargets/Target1\tTarget\n",
                                                                  nullptr, error))
            << error;
        m_Entities = &m_Entry.Add<fw::EntityComponent>(m_Engine, *m_Events, resources, m_Registry);
        EntityExtension::Configure(*m_Entities);
        // These pointers lead into components that m_Entry owns, while GameManager is static, so
        // the destructor has to clear them.
        GameManager::SetEvent(m_Events);
        GameManager::SetDataTable(&tables);
        GameManager::SetEntity(m_Entities);
        // The framework advances only through this hook, so nothing queued in it moves until a
        // test ticks the engine.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate,
                         [this](const eng::Time& t) { m_Entry.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Events->Subscribe<HideTargetEntityEventArgs>(
            [this](const void*, const HideTargetEntityEventArgs& e) { hidden.push_back(e.EntityId()); });
        m_Events->Subscribe<TargetKilledEventArgs>(
            [this](const void*, const TargetKilledEventArgs& e) { killed.push_back(e.KillKinds()); });
        // The setter hands back the sender it replaces. It is kept because the new one captures
        // this fixture and must not stay installed after it.
        m_Sender = AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>& values) {
                // The kill kinds are the last value of the report, so an added value would have to
                // go before them.
                if (name == "clear_target") reports.push_back(values.back());
            });
    }
    // The sender goes back first, since the installed one points at this fixture. The framework
    // then shuts down while GameManager still knows its components, and the files go last.
    ~TargetableEntityTest() override
    {
        AnalyticsEvents::Instance().SetEventSender(m_Sender);
        m_Entry.Shutdown();
        GameManager::ClearRegistry();
        fs::remove_all(m_Root);
    }

    // A row's view, kept with the row for the whole test: a view holds its row by reference.
    const TargetInfo& Info(const DRTarget& row)
    {
        // Both lists hold pointers, so earlier rows and views keep their addresses when the lists
        // grow. The row is copied, which lets a caller pass a temporary.
        m_Rows.push_back(std::make_unique<DRTarget>(row));
        m_Infos.push_back(std::make_unique<TargetInfo>(*m_Rows.back()));
        return *m_Infos.back();
    }
    // A target outside the entity component, at full health of the row.
    TargetableEntity& Plain(const DRTarget& row, int id = -7)
    {
        const TargetInfo& info = Info(row);
        auto& target = m_Engine.CreateGameObject("plain").AddComponent<TargetableEntity>();
        // The id is negative and chosen by hand instead of coming from GenerateSerialId; tests
        // look for it in the hidden list.
        target.Show(id, info, {});
        return target;
    }
    void Frames(int count = 2)
    {
        // Each tick is a sixtieth of a second and runs the framework update once through the hook.
        for (int i = 0; i < count; ++i) m_Engine.Tick(1.0f / 60);
    }

    fs::path m_Root;
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    // Members are destroyed in reverse order, so the host and its components go before the
    // registry and the engine they were built with. Moving this above them would break that.
    fw::FrameworkHost m_Entry;
    fw::EventComponent* m_Events = nullptr;
    fw::EntityComponent* m_Entities = nullptr;
    AnalyticsEvents::EventSender m_Sender;
    std::vector<std::unique_ptr<DRTarget>> m_Rows;
    std::vector<std::unique_ptr<TargetInfo>> m_Infos;
    std::vector<int> hidden;
    // These are shared pointers to the events' own lists, not copies, so a later show that changed
    // a list would be noticed here.
    std::vector<std::shared_ptr<const std::vector<KillKind>>> killed;
    std::vector<std::string> reports;  // the kill kinds of each analytics report
};

TEST_F(TargetableEntityTest, DamageKillsOnceAndTheDeathHandlersRunAtEveryDie)
{
    const DRTarget row = Row("icon");
    struct Case {
        const char* name;
        std::vector<float> hits;
        float health;
        bool dead;
    };
    // In numbers: 100 - 99 leaves 1, an overkill of 250 stops at 0 and not at -150, and -50 lifts
    // 100 to 150. The same -50 after death changes nothing.
    const std::vector<Case> cases{
        {"equal to health", {100.0f}, 0.0f, true},
        {"one less", {99.0f}, 1.0f, false},
        {"second lethal hit", {100.0f, 100.0f}, 0.0f, true},
        {"overkill", {250.0f}, 0.0f, true},
        {"negative heals without cap", {-50.0f}, 150.0f, false},
        {"negative after death", {100.0f, -50.0f}, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hidden.clear();
        killed.clear();
        reports.clear();
        TargetableEntity& target = Plain(row);
        int handled = 0;
        target.AddDeathHandler([&](TargetableEntity&) { ++handled; });
        // Asked before any hit lands, so the limit is the full 100: 99 would not kill, 100 would.
        // The question itself must not cost health, or the sums below would be off.
        EXPECT_EQ(target.WouldKill(c.hits.front()), c.hits.front() >= 100.0f);
        for (const float hit : c.hits) target.ApplyDamage(hit);
        Frames();
        EXPECT_EQ(target.Health(), c.health);
        EXPECT_EQ(target.IsDead(), c.dead);
        // In the row with two lethal hits the count is still one: damage to a dead target does not
        // run its handlers again.
        EXPECT_EQ(handled, c.dead ? 1 : 0);
        EXPECT_EQ(hidden, c.dead ? std::vector<int>{-7} : std::vector<int>{});
        EXPECT_EQ(killed.size(), c.dead ? 1u : 0u);
        EXPECT_EQ(reports.size(), c.dead ? 1u : 0u);
        if (c.dead) {
            // A kind dying again runs its handlers and fires nothing.
            target.Die();
            Frames();
            EXPECT_EQ(handled, 2);
            EXPECT_EQ(hidden.size(), 1u);
            EXPECT_EQ(reports.size(), 1u);
        }
    }
}

// A death reports on two channels. Analytics gets each of these kills, while the HUD event also
// needs a pass target and an icon that is not blank.
TEST_F(TargetableEntityTest, AKillIsReportedWithItsKindsAndReachesTheHudOnlyWithAnIcon)
{
    struct Case {
        const char* name;
        std::string icon;
        bool isPass;
        // What is marked before the death and what must come out of it differ: a kind added twice
        // is reported once, and an empty list becomes Normal.
        std::vector<KillKind> added;
        std::vector<KillKind> reported;
        bool toHud;
    };
    using K = KillKind;
    const std::vector<Case> cases{
        {"head", "icon", true, {K::HeadKill}, {K::HeadKill}, true},
        {"no kind", "icon", true, {}, {K::Normal}, true},
        {"two blasts", "icon", true, {K::Bomb, K::Bomb}, {K::Bomb}, true},
        {"blank icon", " \t", true, {K::HeadKill}, {K::HeadKill}, false},
        {"empty icon", "", true, {}, {K::Normal}, false},
        {"not a pass target", "icon", false, {}, {K::Normal}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        killed.clear();
        reports.clear();
        TargetableEntity& target = Plain(Row(c.icon, c.isPass));
        for (const KillKind kind : c.added) target.AddKillKind(kind);
        // The blast adds no kind of its own: rows with nothing marked expect Normal, not Bomb.
        target.TakeBlastDamage(100.0f);
        Frames();
        EXPECT_EQ(target.KillKinds(), c.reported);
        ASSERT_EQ(reports.size(), 1u) << "analytics hears of every kill";
        // The kinds by their member names.
        const auto name = [](KillKind kind) {
            // Anything but HeadKill and Bomb falls through to Normal, so a row with another kind
            // needs its name added here.
            return kind == K::HeadKill ? "HeadKill" : kind == K::Bomb ? "Bomb" : "Normal";
        };
        std::string kinds;
        // A bar goes before each name but the first. Every row reports a single kind, so the
        // expected text is a bare name.
        for (const KillKind kind : c.reported) kinds += (kinds.empty() ? "" : "|") + std::string(name(kind));
        EXPECT_EQ(reports[0], kinds);
        ASSERT_EQ(killed.size(), c.toHud ? 1u : 0u);
        if (c.toHud) {
            EXPECT_EQ(*killed[0], c.reported);
        }
    }
}

// One pooled instance goes through three shows: killed by a head shot, hidden while alive, then
// killed again. Nothing from an earlier show may leak into the next.
TEST_F(TargetableEntityTest, ALevelShowTakesTheKindAndAPooledShowStartsClean)
{
    const TargetInfo& info = Info(Row("icon"));
    auto show = [&] {
        // Each show takes a new serial id, so reuse of the instance is seen by comparing pointers,
        // not ids.
        const int id = EntityExtension::GenerateSerialId();
        // The data travels in a std::any, which accepts only copyable values; a shared pointer
        // meets that and keeps the data alive.
        std::shared_ptr<EntityShowData> data(TargetEntityData::Create(&info, {1.0f, 0.0f, 0.0f}, eng::Quat(1, 0, 0, 0),
                                                                      nullptr, TargetType::Target1, false, nullptr,
                                                                      Posture::Stand, nullptr, nullptr, nullptr));
        EntityExtension::ShowEntityOfType<TargetableEntity>(*m_Entities, id, EntityTypeId::Target1, std::any(data));
        Frames();
        fw::Entity* entity = m_Entities->GetEntity(id);
        return entity != nullptr ? entity->LogicAs<ProbeTarget>() : nullptr;
    };
    ProbeTarget* target = show();
    ASSERT_NE(target, nullptr) << "the level asks for the base; the prefab's kind answers";
    EXPECT_EQ(target->Health(), 100.0f);
    EXPECT_EQ(target->TargetData()->GetTargetInfo(), &info);
    auto* head = target->gameObject().transform().Find("Head")->gameObject().GetComponent<BodyColliderScript>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->bodyPart, BodyPart::Head);
    EXPECT_EQ(head->ParentObject(), &target->gameObject()) << "an empty ParentObject names the file's root";

    target->AddKillKind(KillKind::HeadKill);
    target->TakeBulletDamage(100.0f, eng::RaycastHit{});
    Frames();
    ASSERT_EQ(killed.size(), 1u);
    // Copied now, because the same instance carries another id once it is shown again.
    const int firstId = target->EntityId();
    EXPECT_EQ(hidden, std::vector<int>{firstId});

    // A living target's handlers go unrun with its hide.
    m_Entities->HideEntity(firstId);
    ProbeTarget* again = show();
    ASSERT_EQ(again, target) << "the pooled instance";
    int handled = 0;
    // This handler belongs to a show that ends without a death. It should be dropped with the
    // hide, so its counter has to stay at zero for good.
    again->AddDeathHandler([&](TargetableEntity&) { ++handled; });
    m_Entities->HideEntity(again->EntityId());
    again = show();
    ASSERT_EQ(again, target);
    // The first show left the target dead with a head kill; neither may survive into this one.
    EXPECT_FALSE(again->DeathHandled());
    EXPECT_TRUE(again->KillKinds().empty());
    EXPECT_EQ(*killed[0], std::vector<KillKind>{KillKind::HeadKill}) << "the event keeps the list of its show";
    again->ApplyDamage(100.0f);
    // The target has just died in its third show, and the handler from the second must not have
    // run.
    EXPECT_EQ(handled, 0);
    Frames();
    // Two deaths in three shows: hiding the living target sent no kill event.
    EXPECT_EQ(killed.size(), 2u);
    EXPECT_NE(hidden.back(), firstId);
}

}  // namespace
