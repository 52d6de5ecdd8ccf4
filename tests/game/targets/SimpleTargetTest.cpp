/*
 * Drives the machine and simple target kinds through a whole show: hits, damage, death, the blast
 * that reaches neighbours, and the hide that readies an instance for its next show. A test builds
 * a small object tree by hand, wires the target's fields, shows it through the fixture, then
 * registers hits or applies damage. Health, kill kinds and object state are read straight from the
 * target, while spawned entities and events are counted after Deliver. Hides go through a test
 * subclass that reaches OnHide, so the same instance can be inspected or shown again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/targets/BombTarget.h"
#include "game/targets/CargoBody.h"
#include "game/targets/CargoTarget.h"
#include "game/targets/CoinBoxTarget.h"
#include "game/targets/DrumTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/MultiHitDrumTarget.h"
#include "game/targets/MultiHitTargetEntity.h"
#include "platform/engine/Layers.h"
#include "tests/game/targets/MachineTargetFixture.h"

namespace game::testing {
namespace {

using eng::Vec3;
using T = TargetType;

// The kinds' hide, which only the entity component calls, for checks of what it puts back.
template <class Kind>
class Hideable : public Kind {
public:
    using Kind::Kind;
    // The this-> is required: OnHide sits in a base that depends on the template parameter, where
    // an unqualified name is not looked up.
    void HideNow() { this->OnHide(false, {}); }
};

// Make has to run before PartOf, which looks a part up by name under one target's own transform.
// Several machines can therefore each have an A and a B without being confused.
class MultiHit : public MachineTargets {
protected:
    // A machine with two parts, A and B, and two loose pieces.
    template <class Kind = Hideable<MultiHitTargetEntity>>
    Kind& Make(int hits, bool sameBody = false, const Vec3& at = Vec3(0.0f))
    {
        eng::GameObject& root = Object("machine");
        root.transform().SetPosition(at);
        eng::GameObject& a = Part("A", root, Vec3(1, 0, 0));
        eng::GameObject& b = Part("B", root, Vec3(-1, 0, 0));
        eng::GameObject& one = Piece("Piece1", root, Vec3(0, 1, 0));
        eng::GameObject& two = Piece("Piece2", root, Vec3(0, 1.5f, 0));
        // The children exist before the component is wired to them, and the caller shows the
        // target only afterwards, so a show starts from a complete machine.
        auto& target = root.AddComponent<Kind>();
        target.SetHitBodyObjects({&a, &b});
        target.Pieces().SetPieces({&one, &two}, {&one, &two}, nullptr);
        // With 2 hits needed, the second hit that counts completes the machine. The same-body flag
        // decides whether a repeat on one part counts as that second hit.
        target.m_HitTimesExplode = hits;
        target.m_isSameHitBody = sameBody;
        return target;
    }
    static TargetHitPart& PartOf(MultiHitTargetEntity& target, const char* name)
    {
        // Both lookups are dereferenced at once, so the name must belong to a child that carries a
        // TargetHitPart, as A and B do.
        return *target.transform().Find(name)->gameObject().GetComponent<TargetHitPart>();
    }
};

TEST_F(MultiHit, OnlyDistinctPartsCountAndDamageCountsOnceWhenNoneOrEnoughAreIn)
{
    struct Case {
        std::string name;
        int hits;
        bool sameBody;
        std::vector<const char*> shots;
        std::vector<bool> answers;
        int sparks;
        bool damageCounts;  // after the shots
    };
    // The first row in numbers: A counts and sparks, the second A adds nothing, and B brings the
    // count to two and completes without a spark. Three shots thus give one true answer and one
    // spark.
    const std::vector<Case> cases{
        {"two parts: A sparks, A again is nothing, B completes",
         2,
         false,
         {"A", "A", "B"},
         {false, false, true},
         1,
         true},
        {"one part: every hit completes at once, never a spark", 1, false, {"A"}, {true}, 0, true},
        {"same-part mode: two hits on A complete", 2, true, {"A", "A"}, {false, true}, 1, true},
        {"one of two parts: damage is lost", 2, false, {"B"}, {false}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of shown entities lasts for the whole test, so it is emptied for each row.
        // Otherwise the first row's spark would be counted again in the row that expects none.
        m_Shown.clear();
        auto& target = Show(Make(c.hits, c.sameBody), T::TargetCar);
        std::vector<bool> answers;
        for (const char* part : c.shots) answers.push_back(target.RegisterHitPart(&PartOf(target, part)));
        Deliver();
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(Count(static_cast<int>(EntityTypeId::HitFire)), c.sparks);
        // A spent part's collider goes; in same-part mode it stays.
        EXPECT_EQ(PartOf(target, c.shots.front()).collider()->Enabled(), c.sameBody || c.sparks == 0);
        target.ApplyDamage(100.0f);
        // Full health is 250 here. One call of 100 leaves 150 even when two different parts were
        // hit, so damage is not multiplied by parts; with one of two parts in, the 250 stays
        // untouched.
        EXPECT_FLOAT_EQ(target.Health(), c.damageCounts ? 150.0f : 250.0f) << "damage applies once per call";
    }
}

// A null part leaves the set of hit parts as it was, so its answer depends only on what is already
// in: false before A and B, true after them.
TEST_F(MultiHit, AHitWithoutAPartNeitherCountsNorSparks)
{
    auto& target = Show(Make(2), T::TargetCar);
    EXPECT_FALSE(target.RegisterHitPart(nullptr));
    EXPECT_TRUE(target.HitParts().empty());
    target.RegisterHitPart(&PartOf(target, "A"));
    target.RegisterHitPart(&PartOf(target, "B"));
    EXPECT_TRUE(target.RegisterHitPart(nullptr)) << "the answer still says the target is complete";
    Deliver();
    // Of the four registrations only A sparks: B completes the machine without one, and the two
    // null hits give none.
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::HitFire)), 1);
}

// One machine dies beside a man and a second machine that has one of its two parts spent. The same
// blast must kill the man and leave the second machine's health alone; afterwards the death is
// repeated and the wreck hidden, to see that nothing fires twice and the parts come back.
TEST_F(MultiHit, ItsDeathExplodesOnceBlastsTheTargetsAroundAndBreaksItApart)
{
    auto& target = Show(Make(2), T::TargetCar);
    auto& nearby = Show(Object("man").AddComponent<TargetableEntity>(), T::Target1, Vec3(3, 0, 0));
    auto& halfSpent = Show(Make(2, false, Vec3(0, 0, 4)), T::TargetCar);
    halfSpent.RegisterHitPart(&PartOf(halfSpent, "A"));
    // Taken before the break, because the piece is free to move once its body stops being
    // kinematic. It is the position the hide has to restore.
    const Vec3 rest = target.transform().Find("Piece1")->LocalPosition();

    // Intact: an explosion's damage counts, the target dies at once.
    target.TakeDamageFrom(1000.0f, Vec3(0.0f));
    ASSERT_TRUE(target.IsDead());
    Deliver();
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::Explosion)), 1);
    EXPECT_TRUE(nearby.IsDead()) << "300 blast damage in range";
    EXPECT_EQ(nearby.KillKinds(), std::vector<KillKind>{KillKind::Bomb});
    EXPECT_FLOAT_EQ(halfSpent.Health(), 250.0f) << "one of two parts in: the blast does nothing";
    for (eng::RigidBody* piece : target.Pieces().Bodies()) EXPECT_FALSE(piece->IsKinematic());
    EXPECT_FALSE(PartOf(target, "A").gameObject().ActiveSelf());

    // A second death of the show (a later blast) repeats nothing.
    target.Die();
    Deliver();
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::Explosion)), 1);
    // The half-spent machine survived and so adds no event, and the repeated Die adds none either.
    EXPECT_EQ(FiredCount<HideTargetEntityEventArgs>(), 2) << "the car and the man, once each";

    // Half a second of simulation lets the freed pieces move away. Without it the position check
    // after the hide would pass even if nothing were restored.
    Run(0.5f);
    target.HideNow();
    EXPECT_LT(glm::distance(target.transform().Find("Piece1")->LocalPosition(), rest), 1e-4f);
    for (eng::RigidBody* piece : target.Pieces().Bodies()) EXPECT_TRUE(piece->IsKinematic());
    EXPECT_TRUE(PartOf(target, "A").gameObject().ActiveSelf());
}

// The explosion entity and the blast are separate effects: with m_IsNeedExplode off no Explosion
// is shown, yet the neighbour still dies.
TEST_F(MultiHit, WithoutItsExplosionTheBlastAndBreakStillHappenAndATwoHitDrumSwapsItsModels)
{
    eng::GameObject& intact = Object("Intact");
    eng::GameObject& broken = Object("Broken");
    auto& drum = Make<Hideable<MultiHitDrumTarget>>(2);
    drum.m_OriginObjectArr = {&intact};
    drum.m_BrokenObjectArr = {&broken};
    drum.m_IsNeedExplode = false;
    // The man is shown once for both passes, so the closing check tells that a blast reached him,
    // not which of the two deaths sent it.
    auto& nearby = Show(Object("man").AddComponent<TargetableEntity>(), T::Target1, Vec3(2, 0, 0));
    // The second pass shows the same instance after its hide. A broken model left over from the
    // first death would fail the two checks at the top of the loop.
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        Show(drum, T::TargetDrum2Kill);
        EXPECT_TRUE(intact.ActiveSelf());
        EXPECT_FALSE(broken.ActiveSelf());
        drum.RegisterHitPart(&PartOf(drum, "A"));
        ASSERT_TRUE(drum.RegisterHitPart(&PartOf(drum, "B")));
        // The damage comes after both parts are in, since a multi-hit target with only some of its
        // parts hit loses it.
        drum.ApplyDamage(10.0f);
        ASSERT_TRUE(drum.IsDead());
        EXPECT_FALSE(intact.ActiveSelf());
        EXPECT_TRUE(broken.ActiveSelf());
        drum.HideNow();
    }
    Deliver();
    // Nothing is cleared between the passes, so the zero covers both deaths.
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::Explosion)), 0);
    EXPECT_TRUE(nearby.IsDead()) << "the blast happened";
}

// A suite name of its own for kinds tested without the two-part machine; each test builds the
// objects it needs.
class Simple : public MachineTargets {};

// The drums stand 5 apart and the third target 100 away. Blast damage depends on range but the
// Bomb mark does not, so the far target stays alive and is marked all the same.
TEST_F(Simple, TwoDrumsInEachOthersRangeGoOffInOneFrameAndEveryTargetIsMarkedBomb)
{
    // The reference return type is spelled out because plain deduction would return the component
    // by value.
    auto drum = [this](const Vec3& at) -> Hideable<DrumTarget>& {
        eng::GameObject& root = Object("drum");
        auto& target = root.AddComponent<Hideable<DrumTarget>>();
        eng::GameObject& intact = Object("Intact", &root);
        eng::GameObject& broken = Object("Broken", &root);
        // The piece hangs under the broken model, so it comes into view only together with the
        // wreck.
        eng::GameObject& piece = Piece("Piece", broken, Vec3(0, 0.5f, 0));
        target.m_OriginObject = &intact;
        target.m_BrokenObject = &broken;
        target.Pieces().SetPieces({&piece}, {&piece}, nullptr);
        return Show(target, T::TargetDrum, at);
    };
    auto& first = drum(Vec3(0, 0, 0));
    auto& second = drum(Vec3(5, 0, 0));
    auto& far = Show(Object("far").AddComponent<TargetableEntity>(), T::Target2, Vec3(100, 0, 0));
    EXPECT_TRUE(first.RegisterHitPart(nullptr)) << "any hit finishes a drum";
    // Registering a hit only gives the answer; the wreck stays hidden until damage kills the drum.
    EXPECT_FALSE(first.m_BrokenObject.Get()->ActiveSelf());

    // No Deliver or Run stands between this call and the checks on the second drum, so its death
    // has to happen inside the first one's.
    first.ApplyDamage(100.0f);
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.IsDead()) << "within the same call";
    EXPECT_FALSE(far.IsDead());
    EXPECT_EQ(far.KillKinds(), std::vector<KillKind>{KillKind::Bomb});
    EXPECT_TRUE(second.m_BrokenObject.Get()->ActiveSelf());
    EXPECT_FALSE(second.Pieces().Bodies().front()->IsKinematic());
    Deliver();
    // Each drum lies in the other's range, so the second blast reaches back to the first. Exactly
    // two explosions show that a dead drum does not go off again.
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::Explosion)), 2);
    EXPECT_TRUE(m_Hidden.empty()) << "a drum's wreck stays";

    // Read after the break but before Run moves the piece; the next show must start within 0.0001
    // of it.
    const Vec3 rest = second.Pieces().Bodies().front()->transform().LocalPosition();
    Run(0.5f);
    second.HideNow();
    Show(second, T::TargetDrum, Vec3(5, 0, 0));
    EXPECT_LT(glm::distance(second.Pieces().Bodies().front()->transform().LocalPosition(), rest), 1e-4f);
    EXPECT_TRUE(second.m_OriginObject.Get()->ActiveSelf());
    EXPECT_FALSE(second.m_BrokenObject.Get()->ActiveSelf());
}

// The target dies from the damage and is then told to die again, yet one hide and one explosion
// are expected. Comparing the id also catches a hide sent for some other entity.
TEST_F(Simple, ABombHidesItselfOnce)
{
    auto& bomb = Show(Object("c4").AddComponent<BombTarget>(), T::TargetC4);
    bomb.ApplyDamage(1.0f);
    bomb.Die();
    Deliver();
    EXPECT_EQ(m_Hidden, std::vector<int>{bomb.EntityId()});
    EXPECT_EQ(Count(static_cast<int>(EntityTypeId::Explosion)), 1);
}

TEST_F(Simple, ACoinBoxPaysItsLevelsHeadKillRewardTimesOneOrTwoOncePerShow)
{
    // The reward is read from the level data, so the expectation follows the tables. It must be
    // above zero, or the single and the double payment would look alike.
    const float headKill = static_cast<float>(Level().GetOneTargetHeadKillReward(Level().GetCurLevelIdAtMost()));
    ASSERT_GT(headKill, 0.0f);
    eng::GameObject& root = Object("coins");
    eng::GameObject& effect = Object("OpenEffect", &root);
    auto& box = root.AddComponent<Hideable<CoinBoxTarget>>();
    box.m_OpenEffect = &effect;
    EXPECT_FALSE(box.RegisterHitPart(nullptr)) << "a shot's damage opens it, not the hit alone";
    for (const float draw : {0.1f, 0.9f}) {
        SCOPED_TRACE(draw);
        m_CoinHits.clear();
        ClearFired();
        // The draw is scripted before Show because the reward can already be read right after it.
        // A draw of 0.1 pays the head-kill reward once, 0.9 pays it twice.
        Targets().GetRandom().Script({draw});
        Show(box, T::TargetCoinBox);
        EXPECT_FALSE(box.IsOpen());
        EXPECT_FALSE(effect.ActiveSelf());
        const float expected = headKill * (draw < 0.5f ? 1.0f : 2.0f);
        EXPECT_FLOAT_EQ(box.CoinReward(), expected);
        const float before = Store().GetCoin();
        box.ApplyDamage(1000.0f);
        // The box is already dead here, so this second death must add neither coins nor an event.
        box.Die();
        Deliver();
        EXPECT_FLOAT_EQ(Store().GetCoin() - before, expected) << "paid once";
        EXPECT_EQ(m_CoinHits, std::vector<double>{expected});
        EXPECT_EQ(FiredCount<CoinChangedEventArgs>(), 1);
        EXPECT_TRUE(box.IsOpen());
        EXPECT_TRUE(effect.ActiveSelf());
        box.HideNow();
        EXPECT_FALSE(effect.ActiveSelf());
    }
}

// The contacts are fed in by calling Strike directly, so their order is fixed and does not depend
// on the physics.
TEST_F(Simple, FallingCargoCrushesEachManItLandsOnOnceAndNothingElse)
{
    eng::GameObject& root = Object("cargo");
    eng::GameObject& self = Object("SelfBox", &root);
    self.AddComponent<eng::BoxCollider>();
    eng::GameObject& load = Object("Load", &root, Vec3(0, 5, 0));
    load.AddComponent<eng::BoxCollider>();
    load.AddComponent<eng::RigidBody>();
    auto& body = load.AddComponent<CargoBody>();
    auto& cargo = root.AddComponent<CargoTarget>();
    body.m_PerentTarget = &root;
    cargo.m_SelfBox = &self;
    // One object serves as rigid body, box and transform, so the checks below read all three from
    // the load.
    cargo.m_RigCargo = &load;
    cargo.m_BoxCargo = &load;
    cargo.m_TransCargo = &load;
    Show(cargo, T::TargetCargo);
    // Until it is shot down the load is held in place with its collider off. The layer must come
    // from the show, as the test sets none on the load.
    EXPECT_EQ(load.Layer(), eng::Layers::kHull);
    EXPECT_TRUE(load.GetComponent<eng::RigidBody>()->IsKinematic());
    EXPECT_FALSE(load.GetComponent<eng::BoxCollider>()->Enabled());

    auto man = [this](const std::string& name) -> HumanTargetEntity& {
        eng::GameObject& root = Object(name);
        // The load strikes a bone, not the man's root, so the crush has to find the man from a
        // child object.
        eng::GameObject& bone = Object("Spine", &root);
        bone.SetLayer(eng::Layers::kBoneAnimated);
        return Show(root.AddComponent<HumanTargetEntity>(), T::Target1);
    };
    HumanTargetEntity& one = man("one");
    HumanTargetEntity& two = man("two");
    eng::GameObject& ground = Object("ground");
    ground.SetLayer(eng::Layers::kScenery);

    cargo.ApplyDamage(1000.0f);
    EXPECT_FALSE(self.GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_TRUE(load.GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_FALSE(load.GetComponent<eng::RigidBody>()->IsKinematic());
    // The ground comes first to show that a contact with no man on it does not use up the crush
    // for the men struck afterwards.
    body.Strike(ground);
    for (HumanTargetEntity* target : {&one, &two}) body.Strike(target->transform().Find("Spine")->gameObject());
    // The load rests on them: the contacts go on, the crush does not.
    body.Strike(one.transform().Find("Spine")->gameObject());
    for (HumanTargetEntity* target : {&one, &two}) {
        EXPECT_TRUE(target->IsDead());
        EXPECT_TRUE(target->IsRagdoll());
        EXPECT_EQ(target->KillKinds(), std::vector<KillKind>{KillKind::InterActiveKill});
    }
    Deliver();
    // Three strikes hit two men, and the repeated one fires nothing: two men and the cargo make
    // three.
    EXPECT_EQ(FiredCount<HideTargetEntityEventArgs>(), 3) << "the cargo and two men";
}

}  // namespace
}  // namespace game::testing
