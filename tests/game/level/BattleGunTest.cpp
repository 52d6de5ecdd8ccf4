// The gun the player holds, through the running game: the equipped build assembled from the real
// models, spawned as a copy whose points are its own, and stripped for the level; and what a shot
// acts out on a body: the flash with the gun's sound, the shell cases and the reload rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game/core/GameManager.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/GunAssembly.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/level/NewGunEntity.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::BattleGunEntity;
using game::GunAssembly;
using game::GunComponentEntity;
using game::GunModelComponent;
using game::NewGunEntity;

bool IsBelow(const eng::Transform* t, const eng::Transform& root)
{
    for (; t != nullptr; t = t->Parent())
        if (t == &root) return true;
    return false;
}

class BattleGunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(m_Game));
        m_Models = game::GameManager::GunModel();
        ASSERT_NE(m_Models, nullptr);
        // The menu's own loads are done, so they move no model after this.
        ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->IsMenuGunReady(); }, 30));
        // The main menu opens with the guns ready and puts the equipped gun on show first.
        m_Game.Step(30);
        m_Build =
            std::make_unique<game::GunBuildInfo>(game::GetDataManager<game::DataInstrumen>()->EquippedGunComInfo());
        ASSERT_FALSE(m_Build->PartMap().empty());
    }

    // The build's parts that have a model of their own.
    std::size_t ModelledParts() const
    {
        std::size_t n = 0;
        for (const auto& [kind, id] : m_Build->PartMap())
            if (!game::GetDataManager<game::DataInstrumen>()->GetComponentInfo(id)->IsModelEmpty()) ++n;
        return n;
    }

    std::shared_ptr<GunAssembly> LoadAssembly()
    {
        std::shared_ptr<GunAssembly> got;
        m_Models->LoadGunAssembly(m_Build->BuildKey(), *m_Build, [&got](std::shared_ptr<GunAssembly> a) { got = a; });
        EXPECT_TRUE(m_Game.StepUntil([&got] { return got != nullptr; }));
        return got;
    }

    NewGunEntity* Spawn(GunAssembly& assembly, eng::Transform& parent)
    {
        NewGunEntity* copy = nullptr;
        bool called = false;
        assembly.SpawnModel(parent, [&](NewGunEntity* c) {
            copy = c;
            called = true;
        });
        EXPECT_TRUE(m_Game.StepUntil([&called] { return called; }));
        return copy;
    }

    eng::Engine& Engine() { return m_Models->gameObject().engine(); }

    test::TestGame m_Game;
    GunModelComponent* m_Models = nullptr;
    std::unique_ptr<game::GunBuildInfo> m_Build;
};

TEST_F(BattleGunTest, TheSpawnedCopyIsItsOwnAndTakeModelStripsItForTheLevel)
{
    std::shared_ptr<GunAssembly> assembly = LoadAssembly();
    ASSERT_NE(assembly, nullptr);
    NewGunEntity* body = assembly->GunModel();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(assembly->BuildKey(), m_Build->BuildKey());
    EXPECT_EQ(assembly, m_Models->GetAssembly(m_Build->BuildKey())) << "the menu cached the equipped build";

    eng::GameObject& hand = Engine().CreateGameObject("GunPoint");
    hand.transform().SetPosition(eng::Vec3(5.0f, 1.0f, 2.0f));
    NewGunEntity* copy = Spawn(*assembly, hand.transform());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, body);
    EXPECT_FALSE(copy->gameObject().ActiveSelf()) << "handed over inactive, like the hidden body";
    EXPECT_FALSE(body->gameObject().ActiveSelf());
    EXPECT_EQ(copy->transform().Parent(), &hand.transform());
    EXPECT_EQ(copy->GunId(), -1) << "the copy is unbound";

    // Every point of the copy is inside the copy, and so is every mounted part.
    const eng::Transform& root = copy->transform();
    for (const eng::Transform* point :
         {copy->TransformFireBullet(), copy->TransformWeaponIK(), copy->TransGun(), copy->TransBattle()}) {
        ASSERT_NE(point, nullptr);
        EXPECT_TRUE(IsBelow(point, root));
    }
    std::size_t mounted = 0;
    for (const game::GunPartMount& slot : copy->Slots())
        if (GunComponentEntity* part = slot.CurCom.Get()) {
            ++mounted;
            EXPECT_TRUE(IsBelow(&part->transform(), root));
            EXPECT_TRUE(IsBelow(slot.ParentTransform(), root));
        }
    EXPECT_EQ(mounted, ModelledParts());
    EXPECT_GT(mounted, 2u);
    // The muzzle sits where the body's does, relative to each root.
    // (The body may stand on a turned mount of the showcase, so both are read in their gun's space.)
    const auto inGun = [](const NewGunEntity& gun) {
        const eng::Mat4 toGun = glm::inverse(gun.TransGun()->LocalToWorld());
        return eng::Vec3(toGun * eng::Vec4(gun.TransformFireBullet()->Position(), 1.0f));
    };
    const eng::Vec3 bodyMuzzle = inGun(*body);
    const eng::Vec3 copyMuzzle = inGun(*copy);
    EXPECT_NEAR(glm::length(bodyMuzzle - copyMuzzle), 0.0f, 1e-4f);

    copy->BindGun(m_Build->GunId());
    BattleGunEntity& battle = copy->gameObject().AddComponent<BattleGunEntity>();
    eng::Transform* muzzle = copy->TransformFireBullet();
    eng::Transform* hold = copy->TransformWeaponIK();
    battle.TakeModel(*copy);
    copy->gameObject().SetActive(true);
    m_Game.Step();

    EXPECT_EQ(battle.gameObject().GetComponent<NewGunEntity>(), nullptr);
    EXPECT_TRUE(battle.gameObject().GetComponentsInChildren<eng::Collider>(true).empty());
    EXPECT_EQ(battle.TransformFireBullet(), muzzle);
    EXPECT_EQ(battle.TransformWeaponIK(), hold);
    EXPECT_EQ(battle.GunId(), m_Build->GunId());
    ASSERT_NE(battle.GetMuzzleFlashes(), nullptr);
    EXPECT_TRUE(IsBelow(&battle.GetMuzzleFlashes()->transform(), battle.transform()));
    const auto parts = battle.gameObject().GetComponentsInChildren<GunComponentEntity>(true);
    ASSERT_EQ(parts.size(), ModelledParts());
    const auto isCopyOf = [](const GunComponentEntity& part, const std::shared_ptr<eng::Material>& material) {
        for (const auto& list : part.MaterialCopies(true))
            if (std::find(list.begin(), list.end(), material) != list.end()) return true;
        return false;
    };
    for (GunComponentEntity* part : parts) {
        const auto renderers = part->MeshRenderers();
        ASSERT_EQ(part->MaterialCopies(true).size(), renderers.size());
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            // One copy per colour of the model, in the model's order, ahead of anything else.
            const auto& copies = part->MaterialCopies(true)[i];
            ASSERT_FALSE(copies.empty());
            ASSERT_GE(renderers[i]->Materials().size(), copies.size());
            for (std::size_t m = 0; m < copies.size(); ++m)
                EXPECT_EQ(renderers[i]->Materials()[m], copies[m]) << "the battle look, through the part's own copies";
            EXPECT_NE(copies.front()->GetColor(), eng::Vec4(1.0f)) << part->gameObject().Name() << " keeps its paint";
        }
    }
    // The body the menus show keeps its own parts and look, in the colours of their models.
    for (const game::GunPartMount& slot : body->Slots()) {
        GunComponentEntity* part = slot.CurCom.Get();
        if (part == nullptr) continue;
        for (eng::Renderer* r : part->MeshRenderers()) {
            ASSERT_FALSE(r->Materials().empty());
            for (GunComponentEntity* copied : parts) EXPECT_FALSE(isCopyOf(*copied, r->GetMaterial()));
            EXPECT_NE(r->GetMaterial()->GetColor(), eng::Vec4(1.0f)) << part->gameObject().Name() << " is painted";
        }
    }
}

TEST_F(BattleGunTest, AShotFlashesForItsTimeFromTheLastCallAndACaseFliesOnce)
{
    std::shared_ptr<GunAssembly> assembly = LoadAssembly();
    ASSERT_NE(assembly, nullptr);
    bool shown = false;
    assembly->Assemble(true, [&shown] { shown = true; });
    ASSERT_TRUE(shown) << "everything cached: the assembly completes inside the call";
    NewGunEntity* body = assembly->GunModel();
    ASSERT_NE(body, nullptr);
    // On a stand of its own: the showroom it waits in is hidden.
    assembly->PlaceAt(Engine().CreateGameObject("Stand").transform());
    ASSERT_TRUE(body->gameObject().ActiveInHierarchy());
    game::MuzzleFlashes* flashes = body->GetMuzzleFlashes();
    ASSERT_NE(flashes, nullptr);
    ASSERT_NE(flashes->FlashObject(), nullptr);

    constexpr float kDt = 0.02f;
    body->PlayFire();
    m_Game.Step(10, kDt);  // 0.2 s
    EXPECT_TRUE(flashes->FlashObject()->ActiveSelf());
    body->PlayFire();
    m_Game.Step(18, kDt);  // 0.36 s after the second
    EXPECT_TRUE(flashes->FlashObject()->ActiveSelf()) << "the second shot restarted the flash";
    m_Game.Step(4, kDt);  // 0.44 s
    EXPECT_FALSE(flashes->FlashObject()->ActiveSelf());

    // Hidden, a flash does not start.
    body->gameObject().SetActive(false);
    flashes->Play();
    EXPECT_LE(flashes->Remaining(), 0.0f);
    body->gameObject().SetActive(true);

    body->PlayActionTween(1.0f);
    m_Game.Step(15, kDt);  // 0.3 s: still flying
    body->PlayActionTween(1.0f);
    EXPECT_EQ(body->ShellCases().size(), 1u) << "the flying case is thrown again";
    m_Game.Step(40, kDt);
    ASSERT_EQ(body->ShellCases().size(), 1u);
    EXPECT_FALSE(body->ShellCases().front()->ActiveSelf()) << "landed";
    body->PlayActionTween(-1.0f);
    EXPECT_EQ(body->ShellCases().size(), 2u) << "a landed case stays where it is; a new one flies";
    body->ClearShellCases();
    EXPECT_TRUE(body->ShellCases().empty());
}

TEST_F(BattleGunTest, ReloadRoundsShowOneAfterAnotherAndTheListOnlyGrows)
{
    std::shared_ptr<GunAssembly> assembly = LoadAssembly();
    ASSERT_NE(assembly, nullptr);
    assembly->Assemble(true, {});
    NewGunEntity* body = assembly->GunModel();
    ASSERT_NE(body, nullptr);

    constexpr float kDt = 0.01f;
    int called = 0;
    float calledAt = -1.0f;
    float now = 0.0f;
    body->PlayReload(5, 0.2f, [&] {
        ++called;
        calledAt = now;
    });
    ASSERT_EQ(body->ReloadRounds().size(), 5u);
    // Per round: the first and last moment it was seen.
    std::vector<float> first(5, -1.0f), last(5, -1.0f);
    for (int frame = 0; frame < 130; ++frame) {
        m_Game.Step(1, kDt);
        now += kDt;
        for (std::size_t i = 0; i < 5; ++i)
            if (body->ReloadRounds()[i]->ActiveSelf()) {
                if (first[i] < 0.0f) first[i] = now;
                last[i] = now;
            }
    }
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(first[i], 0.2f * static_cast<float>(i), 0.025f) << "round " << i;
        EXPECT_NEAR(last[i] - first[i], 0.24f, 0.025f) << "round " << i;
    }
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(calledAt, 1.04f, 0.025f);

    body->PlayReload(3, 0.2f, {});
    EXPECT_EQ(body->ReloadRounds().size(), 5u) << "the rounds are reused";
    m_Game.Step(2, kDt);
    EXPECT_FALSE(body->ReloadRounds()[3]->ActiveSelf());
    EXPECT_FALSE(body->ReloadRounds()[4]->ActiveSelf());
}

}  // namespace
