/*
 * Tests the registry of shown targets and what the model does through it: blasts, chains, tower
 * kills, hostage calls, and markers and outlines. Targets are components on engine objects; they
 * are shown with an id, added to the registry, and the model then works on the registry's entries.
 * Taking a target out of the registry counts as hiding it, though the object itself lives on and
 * can still be inspected. Chains and hostage calls run on timers, so those tests tick the engine
 * to let time pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/frame/ui/TimerComponent.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/HostageTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {
namespace {

using T = TargetType;

// A target that notes when and from where it took damage, in real seconds.
template <class Base>
class Noting : public Base {
public:
    using Base::Base;
    // Notes the hit before passing it on, so it is recorded whatever the base class makes of it.
    // Real time is used because the chain test slows the game clock.
    void TakeDamageFrom(float damage, const eng::Vec3& from) override
    {
        hits.push_back({eng::GetTime().RealtimeSinceStartup, from});
        Base::TakeDamageFrom(damage, from);
    }
    void TakeBlastDamage(float damage) override
    {
        ++blasts;
        Base::TakeBlastDamage(damage);
    }
    struct Hit {
        double at;
        eng::Vec3 from;
    };
    std::vector<Hit> hits;
    int blasts = 0;
};

class Registry : public ModelsFixture {
protected:
    // Timers are given to the manager after the boot, and `m_Timers` sits on the fixture's own
    // engine.
    void SetUp() override
    {
        Boot();
        GameManager::SetTimer(&m_Timers);
    }
    // Timers go first, so none can fire on a registry being emptied. The pointers are dropped
    // before the base class shuts down; the objects belong to the engine and go with it.
    void TearDown() override
    {
        Targets().CancelLevelTimers();
        Targets().DicEntityTarget().Clear();
        m_Targets.clear();
        ModelsFixture::TearDown();
    }

    // A target shown with the next serial id at a point, registered as the level controller does.
    template <class Kind = Noting<TargetableEntity>>
    Kind& Show(T kind, const eng::Vec3& at)
    {
        return Register<Kind>(m_Engine.CreateGameObject("target").AddComponent<Kind>(), kind, at);
    }
    // A target with a hit-tip point "Tip" and an outlined skin "Skin", as a prefab lists them.
    TargetableEntity& ShowMarked(T kind)
    {
        eng::GameObject& root = m_Engine.CreateGameObject("marked");
        for (const char* name : {"Tip", "Skin"})
            m_Engine.CreateGameObject(name).transform().SetParent(&root.transform());
        // The outline has to be on the skin before the target is built, because the target's
        // fields refer to that object by its path.
        root.transform().Find("Skin")->gameObject().AddComponent<OutlineHighlight>();
        // The paths in the fields, such as "marked/Skin", are resolved from the root given here.
        const eng::SceneBuildContext context("level", "marked.json", {&root});
        const auto fields =
            nlohmann::json::parse(R"({"m_Outline_SkinRenderer":["marked/Skin"],"m_HitTip":["marked/Tip"]})");
        return Register<TargetableEntity>(root.AddComponent<TargetableEntity>(fields, context), kind, {});
    }
    template <class Kind>
    Kind& Register(Kind& shown, T kind, const eng::Vec3& at)
    {
        // Ids count down from -1. Show comes before Add, since the registry key is read back from
        // the shown target.
        shown.Show(m_NextId--, *Targets().GetTargetInfo(kind), at);
        Targets().DicEntityTarget().Add(shown.EntityId(), shown);
        m_Targets.push_back(&shown);
        return shown;
    }
    // Ticks whole frames until the sum reaches `seconds`, so the time passed can be up to about a
    // frame more. Checks on timing need that much slack.
    void Run(float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt) m_Engine.Tick(dt);
    }

    eng::Engine m_Engine;
    // Built from `m_Engine`, so it has to be declared after it: members are initialised in the
    // order of declaration.
    TimerComponent& m_Timers = m_Engine.CreateGameObject("hub").AddComponent<TimerComponent>();
    // Pointers without ownership, in the order of showing; they outlast a Clear of the registry.
    std::vector<TargetableEntity*> m_Targets;
    int m_NextId = -1;
};

TEST_F(Registry, TheRegistryKeepsShowOrderThoughSerialIdsCountDown)
{
    TargetRegistry& registry = Targets().DicEntityTarget();
    Show(T::Target1, {});
    Show(T::Target2, {});
    Show(T::Target3, {});
    Show(T::TargetDrum, {});
    ASSERT_TRUE(registry.Remove(-2));
    EXPECT_FALSE(registry.Remove(-2));
    std::vector<int> ids;
    for (const auto& [id, target] : registry) ids.push_back(id);
    // Sorted by id this would be -4, -3, -1; the order of showing is kept instead, and a removal
    // closes the gap.
    EXPECT_EQ(ids, (std::vector<int>{-1, -3, -4}));
    EXPECT_EQ(registry.Find(-4)->GetTargetType(), T::TargetDrum);
    EXPECT_EQ(registry.Find(-2), nullptr);
    EXPECT_EQ(registry.FindLive(-2), nullptr);

    // An id shown again keeps its place and takes the new target; the model's face of every entry
    // is that entry's target, whatever was removed or replaced before it.
    TargetableEntity& again = m_Engine.CreateGameObject("again").AddComponent<TargetableEntity>();
    again.Show(-3, *Targets().GetTargetInfo(T::Target1), {});
    // Adding under an id already present replaces the target without a second entry.
    registry.Add(-3, again);
    ids.clear();
    for (const auto& [id, target] : registry) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{-1, -3, -4}));
    EXPECT_EQ(registry.Find(-3), &again);
    // The live list runs parallel to the entries, index by index, so both need the same length and
    // order after a removal and a replacement.
    ASSERT_EQ(registry.LiveTargets().size(), registry.size());
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const auto& [id, target] = registry.Entries()[i];
        EXPECT_EQ(registry.LiveTargets()[i], static_cast<LiveTarget*>(target)) << id;
        EXPECT_EQ(registry.FindLive(id), static_cast<LiveTarget*>(target)) << id;
    }
}

TEST_F(Registry, ABlastHitsWithinItsRangeAndCreditsEveryLiveTargetWithBomb)
{
    struct Case {
        float range;
        std::vector<bool> hit;  // at 0 (the blaster), 5, 10, 10.01, 500
    };
    // The range includes its edge: 10 is hit and 10.01 is not. A negative range means no limit.
    // The blaster at 0 is spared in both cases.
    const Case cases[] = {{10.0f, {false, true, true, false, false}}, {-1.0f, {false, true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        Targets().DicEntityTarget().Clear();
        m_Targets.clear();
        std::vector<Noting<TargetableEntity>*> shown;
        for (const float x : {0.0f, 5.0f, 10.0f, 10.01f, 500.0f}) shown.push_back(&Show(T::Target3, {x, 0.0f, 0.0f}));
        Targets().BlastDamageApply(*shown[0], c.range, 50.0f);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(!shown[i]->hits.empty(), c.hit[i]);
            EXPECT_EQ(shown[i]->Health(), c.hit[i] ? 150.0f : 200.0f);
            // The credit ignores the range: even the blaster and the targets out of reach get
            // Bomb, while only those hit drop from 200 to 150.
            EXPECT_EQ(shown[i]->KillKinds(), std::vector<KillKind>{KillKind::Bomb});
        }
        // A second blast adds no second Bomb.
        Targets().BlastDamageApply(*shown[0], c.range, 1.0f);
        EXPECT_EQ(shown[4]->KillKinds(), std::vector<KillKind>{KillKind::Bomb});
    }
    Targets().DicEntityTarget().Clear();
    // The blaster is no longer registered but its object still exists, so it can be passed in.
    Targets().BlastDamageApply(*m_Targets.front(), -1.0f, 10.0f);  // an empty registry: nothing
}

TEST_F(Registry, AChainHitsItsTargetsOneByOneInRealTimeFromWhereTheBlasterWas)
{
    // At a tenth of the game speed the hits must come at the same real times, which shows that the
    // chain does not run on game time.
    for (const float gameSpeed : {1.0f, 0.1f}) {
        SCOPED_TRACE(gameSpeed);
        m_Engine.SetTimeScale(gameSpeed);
        Targets().DicEntityTarget().Clear();
        m_Targets.clear();
        auto& blaster = Show(T::TargetUAV, {1.0f, 0.0f, 0.0f});
        auto& a = Show(T::Target1, {2.0f, 0.0f, 0.0f});
        auto& far = Show(T::Target1, {90.0f, 0.0f, 0.0f});
        auto& b = Show(T::Target2, {3.0f, 0.0f, 0.0f});
        auto& c = Show(T::Target3, {4.0f, 0.0f, 0.0f});
        // From x = 1 with a range of 8 the targets at 2, 3 and 4 are in reach and the one at 90 is
        // not. They come in the order of showing.
        const auto chain = Targets().CollectChainTargets(blaster, 8.0f);
        ASSERT_EQ(chain.size(), 3u);
        EXPECT_EQ(chain[0].second, &a);
        EXPECT_EQ(chain[2].second, &c);
        // Collecting alone already gives Bomb to a target out of reach, before any damage is done.
        EXPECT_EQ(far.KillKinds(), std::vector<KillKind>{KillKind::Bomb});

        const double start = eng::GetTime().RealtimeSinceStartup;
        Targets().InterlinkBomb(blaster, 8.0f, 30.0f);
        // Moved before the first hit falls due; the hits must still name the old place, (1, 0, 0).
        blaster.SetPosition({50.0f, 0.0f, 0.0f});
        Run(1.0f);
        const double frame = 1.0 / 60.0;
        const std::vector<Noting<TargetableEntity>*> order{&a, &b, &c};
        for (std::size_t i = 0; i < order.size(); ++i) {
            ASSERT_EQ(order[i]->hits.size(), 1u) << i;
            // Hits are due 0.17 s apart: 0.17, 0.34 and 0.51. The slack of 2.5 frames is about
            // 0.04 s, well below one gap, so a hit out of turn would fail.
            EXPECT_NEAR(order[i]->hits[0].at - start, 0.17 * static_cast<double>(i + 1), 2.5 * frame) << i;
            EXPECT_EQ(order[i]->hits[0].from, eng::Vec3(1.0f, 0.0f, 0.0f));
        }
        EXPECT_TRUE(far.hits.empty());
        EXPECT_TRUE(blaster.hits.empty());
    }
    m_Engine.SetTimeScale(1.0f);

    // A link whose target was hidden before its turn passes it over; the chain goes on.
    Targets().DicEntityTarget().Clear();
    m_Targets.clear();
    auto& blaster = Show(T::TargetUAV, {});
    auto& a = Show(T::Target1, {1.0f, 0.0f, 0.0f});
    auto& b = Show(T::Target1, {2.0f, 0.0f, 0.0f});
    auto& c = Show(T::Target1, {3.0f, 0.0f, 0.0f});
    Targets().InterlinkBomb(blaster, -1.0f, 30.0f);
    // 0.2 s lies between the first hit at 0.17 and the second at 0.34, so `b` is removed just
    // before its turn.
    Run(0.2f);
    Targets().DicEntityTarget().Remove(b.EntityId());
    // Brings the total to 0.7 s, past the third turn at 0.51.
    Run(0.5f);
    EXPECT_EQ(a.hits.size(), 1u);
    EXPECT_TRUE(b.hits.empty());
    EXPECT_EQ(c.hits.size(), 1u);

    // Leaving the level cuts a chain short.
    c.hits.clear();
    Targets().InterlinkBomb(blaster, -1.0f, 30.0f);
    // Cancelled in the same frame, before the first link is due, so not one target of the new
    // chain is hit.
    Targets().CancelLevelTimers();
    Run(1.0f);
    EXPECT_TRUE(c.hits.empty());
}

TEST_F(Registry, AFallingTowerCrushesEveryLiveTargetButTheHostagesAndFellsThePeopleFirst)
{
    auto& man = Show<Noting<HumanTargetEntity>>(T::Target1, {0.0f, 0.0f, 0.0f});
    auto& hostage = Show<Noting<HostageTarget>>(T::TargetHostage, {0.0f, 0.0f, 0.0f});
    auto& car = Show(T::TargetCar, {900.0f, 0.0f, 0.0f});
    // No tower object is passed, and the car at 900 shows that distance plays no part.
    Targets().TowerKill(nullptr, 0.0f, 100.0f);
    // Only the man is expected to fall as a ragdoll, and the blast reaches him just once.
    EXPECT_TRUE(man.IsRagdoll());
    EXPECT_EQ(man.blasts, 1);
    EXPECT_TRUE(man.IsDead());
    EXPECT_EQ(man.KillKinds(), std::vector<KillKind>{KillKind::InterActiveKill});
    EXPECT_EQ(car.blasts, 1) << "far from the tower and still hit";
    EXPECT_EQ(hostage.blasts, 0);
    EXPECT_FALSE(hostage.IsRagdoll());
    EXPECT_TRUE(hostage.KillKinds().empty());

    // Sparing hostages is a rule of the tower: the same kill aimed at one hostage directly does
    // hit.
    Targets().InterActiveKill(hostage, 10.0f);
    EXPECT_EQ(hostage.blasts, 1);
    EXPECT_EQ(hostage.KillKinds(), std::vector<KillKind>{KillKind::InterActiveKill});
}

TEST_F(Registry, EachPoolOfWaitingTimesIsUsedUpBeforeAValueRepeats)
{
    struct Case {
        // A pointer to the member function that draws, so one loop can test both pools.
        float (DataTarget::*draw)();
        std::vector<float> full;
    };
    const Case cases[] = {{&DataTarget::GetTargetStandTime, {0.0f, 1.0f, 2.0f, 3.0f}},
                          {&DataTarget::GetTargetPatrolTime, {0.0f, 3.0f, 4.0f, 5.0f, 6.0f}}};
    for (const Case& c : cases) {
        for (int round = 0; round < 3; ++round) {
            // Needed in each round, because the extra draw at the end of the previous round has
            // already taken one value from the refilled pool.
            Targets().ResetStateTime();
            std::vector<float> drawn;
            for (std::size_t i = 0; i < c.full.size(); ++i) drawn.push_back((Targets().*c.draw)());
            // Draws come in no fixed order, so only the sorted set is compared: no value missing,
            // none twice.
            std::sort(drawn.begin(), drawn.end());
            EXPECT_EQ(drawn, c.full);
            // One draw more than the pool holds must refill it and again give one of its values.
            const float refilled = (Targets().*c.draw)();
            EXPECT_NE(std::find(c.full.begin(), c.full.end(), refilled), c.full.end());
        }
    }
}

TEST_F(Registry, HostagesCallForHelpInTurnWhileTheyAreShown)
{
    Show(T::Target1, {});
    Targets().StartHostageHelp();
    EXPECT_FALSE(Targets().IsHostageHelpRunning()) << "no hostage, no timer";

    auto& first = Show<HostageTarget>(T::TargetHostage, {});
    auto& second = Show<HostageTarget>(T::TargetHostage, {});
    Targets().StartHostageHelp();
    EXPECT_EQ(Targets().HostageTargetList().size(), 2u);
    // The first call falls between 0.9 and 1.1 s after the start, so nobody is calling yet.
    Run(0.9f);
    EXPECT_EQ(Targets().CurHelpHostage(), nullptr);
    Run(0.2f);
    auto* called = dynamic_cast<HostageTarget*>(Targets().CurHelpHostage());
    ASSERT_NE(called, nullptr);
    EXPECT_TRUE(called->IsHelpBubbleShown());
    // Either hostage may have been the one to call, so both bubbles are checked.
    Targets().ResetAllHostageHelp();
    EXPECT_FALSE(first.IsHelpBubbleShown());
    EXPECT_FALSE(second.IsHelpBubbleShown());

    // The one left is the one that calls; with none left the calls end.
    Targets().DicEntityTarget().Remove(first.EntityId());
    for (int call = 0; call < 3; ++call) {
        // Six seconds a round leave time for another call; the removed hostage must not come up in
        // any of them.
        Run(6.0f);
        EXPECT_EQ(Targets().CurHelpHostage(), &second);
        EXPECT_FALSE(first.IsHelpBubbleShown());
    }
    Targets().DicEntityTarget().Remove(second.EntityId());
    // With the registry empty of hostages, the timer ends itself and clears the current caller.
    Run(6.1f);
    EXPECT_EQ(Targets().CurHelpHostage(), nullptr);
    EXPECT_FALSE(Targets().IsHostageHelpRunning());
}

TEST_F(Registry, MarksReachTheLiveTargetsAndTheTagClearingOnlyThoseStillShown)
{
    TargetAdjunctComponent& adjunct = m_Engine.CreateGameObject("adjunct").AddComponent<TargetAdjunctComponent>();
    // The manager keeps a plain pointer to a component of this test's engine, so it is set back to
    // null at the end.
    GameManager::SetTargetAdjunct(&adjunct);
    auto& man = ShowMarked(T::Target1);
    auto& drum = ShowMarked(T::TargetDrum);
    const eng::Transform& manTip = *man.HitTips().at(0);
    const eng::Transform& drumTip = *drum.HitTips().at(0);
    OutlineHighlight& manSkin = *man.Outlines().at(0);
    OutlineHighlight& drumSkin = *drum.Outlines().at(0);
    Targets().SetAreaEntityTargetList();
    Targets().ShowTargetIndicateUI();
    EXPECT_TRUE(adjunct.IsHumanIndicator(manTip));
    EXPECT_TRUE(adjunct.HasIndicator(drumTip));
    EXPECT_FALSE(adjunct.IsHumanIndicator(drumTip)) << "a drum has the non-human marker";
    // Sets the aim mark directly on the target; the model's HideTargetOutline must reach it
    // through the registry.
    man.SetAimHighlight(true);
    EXPECT_TRUE(manSkin.IsAim);
    Targets().HideTargetOutline();
    EXPECT_FALSE(manSkin.IsAim);

    man.SetScopeOpen(true);
    drum.SetScopeOpen(true);
    Run(0.05f);  // the highlights show at the next timer step
    // Removed while its highlight and marker are on, so the clearing that follows must pass it by
    // and leave both as they are.
    Targets().DicEntityTarget().Remove(drum.EntityId());
    Targets().ClearTargetTag();
    EXPECT_FALSE(adjunct.HasIndicator(manTip));
    EXPECT_FALSE(manSkin.IsHighlighted());
    EXPECT_TRUE(drumSkin.IsHighlighted()) << "a hidden target is not touched";
    EXPECT_TRUE(adjunct.HasIndicator(drumTip));
    // Two targets were listed for the area; only the man, still registered, is left.
    EXPECT_EQ(Targets().AreaEntityTargetList().size(), 1u);
    GameManager::SetTargetAdjunct(nullptr);
}

}  // namespace
}  // namespace game::testing
