// The hero shop's heroes through the running game: a hero shown in its own skin with a copy of the
// equipped gun (once, however often it was asked for before its loads came in), a gun copy that
// arrives after its hero was shown, the drag spin of the hero mount, and the shop's close letting
// go of every hero.
#include <gtest/gtest.h>

#include <glm/gtx/quaternion.hpp>

#include "game/core/GameManager.h"
#include "game/frame/widgets/AutoDragSpin.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/targets/IKController.h"
#include "game/level/ShopCameraEntity.h"
#include "game/level/ShopHeroEntity.h"
#include "platform/engine/Material.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GunModelComponent;
using game::ShopHeroEntity;
using game::UIFormId;

class ShopHeroesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(m_Game));
        m_Models = game::GameManager::GunModel();
        ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->IsMenuGunReady(); }, 30));
        // The main menu opens with the guns ready and puts the equipped gun on show first.
        m_Game.Step(30);
        ASSERT_NE(m_Models->ShopCamera(), nullptr);
        m_Catalogue = game::GetDataManager<game::DataInstrumen>();
        m_Models->CloseGunShopView();
    }

    // Every gun copy the heroes hold, shown or not.
    std::size_t HeroGunCopies() const
    {
        return m_Models->ShopCamera()->HeroRoot()->GetComponentsInChildren<game::NewGunEntity>(true).size();
    }

    bool Shown(int heroId) const
    {
        const ShopHeroEntity* hero = m_Models->GetHeroModel(heroId);
        return hero != nullptr && hero->gameObject().ActiveInHierarchy();
    }

    static std::string Skin(const ShopHeroEntity& hero, const char* property)
    {
        const auto renderers = hero.SkinnedRenderers();
        return renderers.empty() ? std::string() : renderers.front()->GetMaterial()->GetTexture(property).asset;
    }

    test::TestGame m_Game;
    GunModelComponent* m_Models = nullptr;
    game::DataInstrumen* m_Catalogue = nullptr;
};

TEST_F(ShopHeroesTest, AHeroAskedForTwiceShowsOnceInItsOwnSkinHoldingTheEquippedGun)
{
    int first = 0, second = 0;
    m_Models->ShowHero(2, [&first] { ++first; });
    m_Models->ShowHero(2, [&second] { ++second; });
    ASSERT_TRUE(m_Game.StepUntil([&] { return first + second > 0; }, 30));
    m_Game.Step(10);
    EXPECT_EQ(first, 1) << "the request whose loads completed the show";
    EXPECT_EQ(second, 0);
    EXPECT_EQ(m_Models->HeroModelCount(), 1u);
    ASSERT_TRUE(Shown(2));
    const ShopHeroEntity& two = *m_Models->GetHeroModel(2);
    EXPECT_EQ(two.transform().Parent(), m_Models->ShopCamera()->GetGunParent(UIFormId::UIGunShopForm));
    EXPECT_EQ(two.transform().LocalPosition(), eng::Vec3(0.0f));
    ASSERT_NE(m_Models->GetHeroSkin(2), nullptr);
    EXPECT_EQ(Skin(two, ShopHeroEntity::MAIN_TEXTURE), *m_Models->GetHeroSkin(2));
    EXPECT_EQ(Skin(two, ShopHeroEntity::SKIN_TEXTURE), *m_Models->GetHeroSkin(2));
    const game::NewGunEntity* gun = m_Models->HeroGun();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->gameObject().ActiveInHierarchy());
    EXPECT_EQ(gun->transform().Parent(), &two.GunMount());
    EXPECT_EQ(gun->GunId(), m_Catalogue->EquippedGunId());
    EXPECT_EQ(HeroGunCopies(), 1u);

    // The next hero takes the same copy over; the first one goes, its hand IK off, and keeps its
    // own skin (the figures share one material).
    two.HandIK()->SetIKActive(true);
    bool three = false;
    m_Models->ShowHero(3, [&three] { three = true; });
    EXPECT_FALSE(Shown(2)) << "hidden at once";
    EXPECT_FALSE(two.HandIK()->ikActive);
    ASSERT_TRUE(m_Game.StepUntil([&three] { return three; }, 30));
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(m_Models->ShownHero(), 3);
    EXPECT_EQ(m_Models->HeroGun(), gun);
    EXPECT_EQ(gun->transform().Parent(), &m_Models->GetHeroModel(3)->GunMount());
    EXPECT_EQ(HeroGunCopies(), 1u);
    EXPECT_EQ(Skin(*m_Models->GetHeroModel(3), ShopHeroEntity::MAIN_TEXTURE), *m_Models->GetHeroSkin(3));
    EXPECT_EQ(Skin(two, ShopHeroEntity::MAIN_TEXTURE), *m_Models->GetHeroSkin(2));
}

TEST_F(ShopHeroesTest, AGunUnlockedSinceReachesTheShownHeroWhenItsCopyArrivesAndNotAfterTheShopCloses)
{
    // Guns nobody has loaded yet: the hero shows first, their gun copies come later.
    std::vector<int> unloaded;
    for (const game::GunData* data : m_Catalogue->GetAllGunData())
        if (m_Models->GetGunModel(data->GetGunId()) == nullptr) unloaded.push_back(data->GetGunId());
    ASSERT_GE(unloaded.size(), 2u);
    const int gunId = unloaded[0];
    m_Models->UnlockGun(1, gunId);
    ASSERT_EQ(m_Catalogue->EquippedGunId(), gunId);
    m_Models->ShowHero(1, {});
    ASSERT_TRUE(m_Game.StepUntil([this] { return Shown(1); }, 30));
    EXPECT_EQ(m_Models->HeroGun(), nullptr) << "the build is still loading";
    ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->HeroGun() != nullptr; }, 60));
    const game::NewGunEntity* gun = m_Models->HeroGun();
    EXPECT_EQ(gun->GunId(), gunId);
    EXPECT_TRUE(gun->gameObject().ActiveInHierarchy());
    EXPECT_EQ(gun->transform().Parent(), &m_Models->GetHeroModel(1)->GunMount());

    // A copy still on its way when a shop panel drops the hero's gun is not kept.
    m_Models->UnlockGun(1, unloaded[1]);
    m_Models->CloseGunShopView();
    m_Game.Step();
    EXPECT_EQ(HeroGunCopies(), 0u);
    m_Models->ShowHero(1, {});
    ASSERT_TRUE(m_Game.StepUntil([this] { return Shown(1); }, 30));
    ASSERT_EQ(m_Models->HeroGun(), nullptr);
    m_Models->CloseGunShopView();
    m_Game.Step(60);
    EXPECT_EQ(m_Models->HeroGun(), nullptr);
    EXPECT_EQ(HeroGunCopies(), 0u);
}

TEST_F(ShopHeroesTest, TheShopSpinTurnsTheHeroMountByItselfStopsForADragAndResumesHalfASecondAfter)
{
    game::AutoDragSpin* spin = m_Models->ShopSpin();
    ASSERT_NE(spin, nullptr);
    const eng::Transform& mount = *m_Models->ShopCamera()->GetGunParent(UIFormId::UIGunShopForm);
    EXPECT_EQ(&spin->transform(), &mount);
    const auto turnedOver = [&](int frames) {
        const eng::Quat before = mount.LocalRotation();
        m_Game.Step(frames);
        return glm::degrees(glm::angle(mount.LocalRotation() * glm::inverse(before)));
    };
    EXPECT_NEAR(turnedOver(10), 10.0f, 0.01f) << "a degree a frame";
    spin->DragRotate();
    EXPECT_NEAR(turnedOver(10), 0.0f, 0.01f) << "held by the drag";
    spin->ScheduleAutoSpin();
    EXPECT_NEAR(turnedOver(27), 0.0f, 0.01f) << "0.45 s after the release";
    m_Game.Step(6);
    EXPECT_NEAR(turnedOver(10), 10.0f, 0.01f) << "on its own again";
}

TEST_F(ShopHeroesTest, ClosingTheHeroShopLetsGoOfEveryHeroAndPutsTheEquippedGunBackOnTheMainMenu)
{
    // The attribute bars span the heroes' armour from the weakest to the strongest.
    ASSERT_EQ(m_Models->HeroAttrMaxValues().size(), 3u);
    EXPECT_FLOAT_EQ(m_Models->HeroAttrMaxValues()[0], 60.0f);
    EXPECT_FLOAT_EQ(m_Models->HeroAttrMinValues()[0], 10.0f);

    bool shown = false;
    m_Models->ShowHero(4, [&shown] { shown = true; });
    ASSERT_TRUE(m_Game.StepUntil([&shown] { return shown; }, 30));
    eng::WeakRef<ShopHeroEntity> hero(m_Models->GetHeroModel(4));
    m_Models->LoadHeroIconTexture(4, {});
    m_Game.Step(2);
    ASSERT_NE(m_Models->GetHeroIconTexture(4), nullptr);

    m_Models->CloseHeroShop();
    m_Game.Step();
    EXPECT_EQ(m_Models->HeroModelCount(), 0u);
    EXPECT_EQ(m_Models->ShownHero(), -1);
    EXPECT_EQ(m_Models->HeroGun(), nullptr);
    EXPECT_EQ(m_Models->GetHeroSkin(4), nullptr);
    EXPECT_EQ(m_Models->GetHeroIconTexture(4), nullptr);
    const int gunId = m_Catalogue->EquippedGunId();
    ASSERT_TRUE(m_Game.StepUntil(
        [&] {
            const game::NewGunEntity* body = m_Models->GetGunModel(gunId);
            return body != nullptr && body->gameObject().ActiveInHierarchy();
        },
        30));
    EXPECT_FALSE(hero) << "destroyed";
    EXPECT_EQ(m_Models->GetGunModel(gunId)->transform().Parent(),
              m_Models->ShopCamera()->GetGunParent(UIFormId::UIMainNewForm));
    EXPECT_EQ(HeroGunCopies(), 0u);
}

}  // namespace
