// The gun model component's caches through the running game: assemblies answer from the cache or
// load anew, a build swapped over another parks exactly the parts that differ, and a release keeps
// the try, refit and equipped gun with exactly their parts, whatever was assembled before.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/GameManager.h"
#include "game/level/GunAssembly.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/level/ShopCameraEntity.h"
#include "platform/engine/Engine.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GunAssembly;
using game::GunComponentEntity;
using game::GunModelComponent;
using game::GunPartKind;
using game::NewGunEntity;
using Parts = GunAssembly::PartMap;

// Every test runs on its own booted game. SetUp fetches the component and the equipped gun's id;
// Load waits for a build to be cached, and Assemble then finds it by key and mounts its parts. A
// test that passes over these helpers has to step the game itself before anything loaded later can
// arrive.
class GunModelCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion here ends SetUp, and gtest then skips the test body, so no test runs
        // with m_Models still null.
        ASSERT_TRUE(test::BootToMenu(m_Game));
        m_Models = game::GameManager::GunModel();
        ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->IsMenuGunReady(); }, 30));
        // The main menu opens with the guns ready and puts the equipped gun on show first.
        m_Game.Step(30);
        m_Equipped = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    }

    // Loads and caches the build; true once its callback ran.
    bool Load(int gunId, const Parts& parts)
    {
        bool done = false;
        m_Models->LoadGunWithParts(
            gunId, [&done] { done = true; }, parts);
        return m_Game.StepUntil([&done] { return done; }, 30);
    }

    // The cache is asked with a key made from the same gun and parts that Load was given. The load
    // check is not fatal and the result may be null, so callers compare it with nullptr before
    // use.
    std::shared_ptr<GunAssembly> Assemble(int gunId, const Parts& parts)
    {
        EXPECT_TRUE(Load(gunId, parts));
        std::shared_ptr<GunAssembly> assembly = m_Models->GetAssembly(GunModelComponent::GetBuildKey(gunId, parts));
        if (assembly) assembly->Assemble(true, {});
        return assembly;
    }

    test::TestGame m_Game;
    // Borrowed from the running game, not owned by the fixture.
    GunModelComponent* m_Models = nullptr;
    int m_Equipped = -1;
};

TEST_F(GunModelCacheTest, ACachedBuildAnswersAtOnceAndAnUncachedOneLoadsAnewWithoutCaching)
{
    const Parts parts{{GunPartKind::GunFrame, 1001}, {GunPartKind::GunBarrel, 3002}, {GunPartKind::GunSight, 5003}};
    ASSERT_TRUE(Load(2, parts));
    // No frame is stepped between this request and the check, so only a callback run within the
    // call itself can set the flag.
    bool again = false;
    m_Models->LoadGunWithParts(
        2, [&again] { again = true; }, parts);
    EXPECT_TRUE(again) << "answered inside the call";

    // Another gun than the build cached above, described by bare component ids instead of a map by
    // part kind.
    const game::GunBuildInfo other(3, {1001, 3001, 5002});
    std::vector<std::shared_ptr<GunAssembly>> got;
    // Both requests go out before a frame is stepped, so the first has no frame in which to finish
    // ahead of the second.
    for (int i = 0; i < 2; ++i)
        m_Models->LoadGunAssembly(other.BuildKey(), other,
                                  [&got](std::shared_ptr<GunAssembly> a) { got.push_back(a); });
    ASSERT_TRUE(m_Game.StepUntil([&got] { return got.size() == 2; }, 30));
    EXPECT_NE(got[0], got[1]) << "each request builds its own";
    EXPECT_EQ(got[0]->BuildKey(), other.BuildKey());
    EXPECT_EQ(m_Models->GetAssembly(other.BuildKey()), nullptr) << "and none is cached";
    // Two assemblies of one gun share its body, so assembling one changes what the other's
    // GunModel shows.
    EXPECT_EQ(got[0]->GunModel(), got[1]->GunModel()) << "the body is the gun's one instance";
}

TEST_F(GunModelCacheTest, BuildBOverAParksExactlyTheDifferingPartsUnderTheParkingPlace)
{
    // The two builds share frame 1001 and magazine 4001. Going from A to B exchanges barrel 3001
    // for 3002 and sight 5002 for 5003, so exactly two parts must be parked.
    const Parts a{{GunPartKind::GunFrame, 1001},
                  {GunPartKind::GunBarrel, 3001},
                  {GunPartKind::GunSight, 5002},
                  {GunPartKind::Magazine, 4001}};
    const Parts b{{GunPartKind::GunFrame, 1001},
                  {GunPartKind::GunBarrel, 3002},
                  {GunPartKind::GunSight, 5003},
                  {GunPartKind::Magazine, 4001}};
    std::shared_ptr<GunAssembly> first = Assemble(4, a);
    ASSERT_NE(first, nullptr);
    NewGunEntity* body = first->GunModel();
    ASSERT_NE(body, nullptr);
    // Fetched while A is mounted, so the checks after the swap look at the very objects A used.
    GunComponentEntity* frame = m_Models->GetComponentModel(1001);
    GunComponentEntity* mag = m_Models->GetComponentModel(4001);
    GunComponentEntity* oldBarrel = m_Models->GetComponentModel(3001);
    GunComponentEntity* oldSight = m_Models->GetComponentModel(5002);
    ASSERT_TRUE(frame && mag && oldBarrel && oldSight);
    // Read before B is assembled; afterwards there would be nothing to compare the frame's place
    // with.
    eng::Transform* frameParent = frame->transform().Parent();

    std::shared_ptr<GunAssembly> second = Assemble(4, b);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GunModel(), body);
    eng::Transform* parking = m_Models->ShopCamera()->TempParent();
    for (GunComponentEntity* parked : {oldBarrel, oldSight}) {
        EXPECT_FALSE(parked->gameObject().ActiveSelf()) << parked->gameObject().Name();
        EXPECT_EQ(parked->transform().Parent(), parking) << parked->gameObject().Name();
    }
    for (GunComponentEntity* kept : {frame, mag}) EXPECT_TRUE(kept->gameObject().ActiveSelf());
    EXPECT_EQ(frame->transform().Parent(), frameParent) << "a part both builds share stays where it is";
    EXPECT_EQ(body->GetMount(GunPartKind::GunBarrel)->CurCom.Get(), m_Models->GetComponentModel(3002));
    EXPECT_EQ(body->GetMount(GunPartKind::GunSight)->CurCom.Get(), m_Models->GetComponentModel(5003));

    // Assembling A again repairs the body.
    first->Assemble(true, {});
    // A is assembled through the pointer still held, without another load: the same 3001 object
    // returns from parking and 3002 leaves in its place.
    EXPECT_EQ(body->GetMount(GunPartKind::GunBarrel)->CurCom.Get(), oldBarrel);
    EXPECT_TRUE(oldBarrel->gameObject().ActiveSelf());
    EXPECT_FALSE(m_Models->GetComponentModel(3002)->gameObject().ActiveSelf());

    // A build without a sight (nor the fixed frame) empties the sight slot; the frame stays.
    std::shared_ptr<GunAssembly> bare = Assemble(4, {{GunPartKind::GunBarrel, 3001}, {GunPartKind::Magazine, 4001}});
    ASSERT_NE(bare, nullptr);
    // Sight 5002 is the one to go here, because A was put back just before; 5003 had already left
    // with B.
    EXPECT_EQ(body->GetMount(GunPartKind::GunSight)->CurCom.Get(), nullptr);
    EXPECT_FALSE(oldSight->gameObject().ActiveSelf());
    EXPECT_EQ(oldSight->transform().Parent(), parking);
    EXPECT_EQ(body->GetMount(GunPartKind::GunFrame)->CurCom.Get(), frame);
    EXPECT_TRUE(frame->gameObject().ActiveSelf());
}

TEST_F(GunModelCacheTest, AReleaseAfterManyBuildsKeepsTheEquippedGunWithExactlyItsParts)
{
    // The counts are compared as one vector, so their order is fixed; the index of a mismatch
    // tells which cache differs.
    const auto keptState = [this] {
        return std::vector<std::size_t>{m_Models->GunModelCount(), m_Models->ComponentModelCount(),
                                        m_Models->AssemblyCount(), m_Models->LoadedModelAssetCount(),
                                        m_Models->TextureCount()};
    };
    // The baseline is taken after a release and a step, the same state in which each round is
    // measured.
    m_Models->ReleaseUnusedModels();
    m_Game.Step();
    const std::vector<std::size_t> kept = keptState();
    // Counted over the whole engine, so an object dropped from the caches but still alive shows up
    // too.
    const std::size_t objects = m_Models->gameObject().engine().ObjectCount();
    EXPECT_EQ(m_Models->GunModelCount(), 1u) << "only the equipped gun";
    ASSERT_NE(m_Models->GetGunModel(m_Equipped), nullptr);
    EXPECT_FALSE(m_Models->GetGunModel(m_Equipped)->gameObject().ActiveSelf());

    // The second round starts from what the first release left, so anything that piles up across
    // releases breaks the comparison.
    for (int round = 0; round < 2; ++round) {
        int builds = 0;
        for (int gun = 1; gun <= 14 && builds < 100; ++gun)
            for (int barrel : {3001, 3002})
                for (int mag : {4001, 4002})
                    for (int sight : {5002, 5003})
                        for (int stock : {2001, gun <= 7 ? 2002 : 2003}) {
                            // Leaves only the innermost loop; the outer ones run out because each
                            // entry breaks at once and the gun loop tests the count itself. One
                            // gun gives 2 x 2 x 2 x 2 = 16 builds, so six guns make 96 and the
                            // fourth build of gun 7 is the hundredth.
                            if (builds == 100) break;
                            const Parts parts{{GunPartKind::GunFrame, 1001},
                                              {GunPartKind::GunBarrel, barrel},
                                              {GunPartKind::Magazine, mag},
                                              {GunPartKind::GunSight, sight},
                                              {GunPartKind::GunStock, stock}};
                            ASSERT_NE(Assemble(gun, parts), nullptr);
                            ++builds;
                        }
        ASSERT_EQ(builds, 100);
        // Puts a picture in the texture cache, so that the release has one to drop.
        bool pictured = false;
        m_Models->LoadComponentTexture(3002, [&pictured] { pictured = true; });
        ASSERT_TRUE(m_Game.StepUntil([&pictured] { return pictured; }, 30));
        EXPECT_NE(m_Models->GetComponentTexture(3002), nullptr);
        // Shows that the round did fill the cache; otherwise the equal counts below would prove
        // nothing.
        EXPECT_GT(m_Models->GunModelCount(), 1u);

        m_Models->ReleaseUnusedModels();
        m_Game.Step();  // destroyed objects leave at the end of the frame
        EXPECT_EQ(keptState(), kept) << "round " << round;
        EXPECT_EQ(m_Models->gameObject().engine().ObjectCount(), objects) << "round " << round;
        EXPECT_EQ(m_Models->GetComponentTexture(3002), nullptr);
        EXPECT_FALSE(game::GameManager::Resource()->IsAssetLoaded("prefabs/entities/Gun14.json"));
    }
    // The equipped gun's build is still whole.
    const std::shared_ptr<GunAssembly> equipped =
        m_Models->GetAssembly(game::GetDataManager<game::DataInstrumen>()->EquippedGunComInfo().BuildKey());
    // Looked up by the build in the player's data, not by a pointer kept from before the releases.
    ASSERT_NE(equipped, nullptr);
    bool done = false;
    equipped->Assemble(true, [&done] { done = true; });
    // Checked without stepping a frame, so the callback must have run inside Assemble, with no
    // part left to wait for.
    EXPECT_TRUE(done) << "its parts are all cached";
}

}  // namespace
