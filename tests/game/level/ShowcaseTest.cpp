// The showcase operations the menu forms call, through the running game: the equipped gun in the
// main-menu view, a previewed part cut into the refit gun with the camera turning to it, the
// refit camera's timing, and unlocks that survive a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataManagers.h"
#include "game/models/GunData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/ShopCameraEntity.h"
#include "platform/engine/Camera.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GunModelComponent;
using game::GunPartKind;
using game::UIFormId;

TEST(Showcase, TheRefitCameraTakesLongerAndEasesHarderForFartherParts)
{
    const struct {
        float distance, seconds;
        bool exponential;
    } cases[] = {{0.4f, 0.5f, false}, {0.6f, 0.5f, false}, {1.6f, 0.8f, true}, {3.0f, 1.0f, true}, {5.0f, 1.0f, true}};
    for (const auto& c : cases) {
        const float seconds = GunModelComponent::FocusDuration(c.distance);
        EXPECT_FLOAT_EQ(seconds, c.seconds) << c.distance;
        EXPECT_EQ(GunModelComponent::FocusEasesExponentially(seconds), c.exponential) << c.distance;
    }
}

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(m_Game));
        m_Models = game::GameManager::GunModel();
        ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->IsMenuGunReady(); }, 30));
        ASSERT_NE(m_Models->ShopCamera(), nullptr);
        m_Catalogue = game::GetDataManager<game::DataInstrumen>();
    }

    test::TestGame m_Game;
    GunModelComponent* m_Models = nullptr;
    game::DataInstrumen* m_Catalogue = nullptr;
};

TEST_F(ShowcaseTest, TheEquippedGunStandsAloneOnTheMainMenuMount)
{
    m_Models->ShowEquippedGun();
    ASSERT_TRUE(m_Game.StepUntil(
        [this] {
            const game::NewGunEntity* body = m_Models->GetGunModel(m_Catalogue->EquippedGunId());
            return body != nullptr && body->gameObject().ActiveInHierarchy();
        },
        30));
    const game::NewGunEntity* body = m_Models->GetGunModel(m_Catalogue->EquippedGunId());
    EXPECT_EQ(body->transform().Parent(), m_Models->ShopCamera()->GetGunParent(UIFormId::UIMainNewForm));
    EXPECT_TRUE(m_Models->ShopCamera()->GetFormCamera(UIFormId::UIMainNewForm)->gameObject().ActiveInHierarchy());
    m_Models->HideShopCamera();
    EXPECT_FALSE(body->gameObject().ActiveInHierarchy());
}

TEST_F(ShowcaseTest, APreviewedSightIsCutInOutlinedAloneAndTheRefitCameraTurnsToIt)
{
    const int gunId = m_Catalogue->EquippedGunId();
    game::GunData* gun = m_Catalogue->GetGunData(gunId);
    ASSERT_NE(gun, nullptr);
    m_Catalogue->SetRefitGunInfo(&gun->GetRefitGunInfo());
    bool placed = false;
    m_Models->OpenGunView(UIFormId::UIRefitGunForm);
    m_Models->PlaceGunAt(gunId, *m_Models->ShopCamera()->GetGunParent(UIFormId::UIRefitGunForm),
                         [&placed] { placed = true; });
    ASSERT_TRUE(m_Game.StepUntil([&placed] { return placed; }, 30));

    bool cut = false;
    m_Models->CutComponent(gunId, GunPartKind::GunSight, -1, [&cut] { cut = true; });
    m_Game.Step(3);
    EXPECT_FALSE(cut) << "an id below 0 does nothing";

    m_Models->PreviewComponent(5003);  // the 8x scope
    ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->GetComponentModel(5003) != nullptr; }, 30));
    m_Game.Step();
    game::NewGunEntity* body = m_Models->GetGunModel(gunId);
    game::GunComponentEntity* sight = m_Models->GetComponentModel(5003);
    ASSERT_EQ(body->GetMount(GunPartKind::GunSight)->CurCom.Get(), sight);
    EXPECT_EQ(gun->GetRefitGunInfo().GetPreviewComponentId(GunPartKind::GunSight), 5003);
    for (const game::GunPartMount& slot : body->Slots()) {
        const game::GunComponentEntity* part = slot.CurCom.Get();
        if (part == nullptr) continue;
        EXPECT_EQ(part->IsHighlighted(), part == sight) << part->gameObject().Name();
    }
    EXPECT_TRUE(m_Models->RefitCameraMove().IsActive());
    m_Game.Step(70);
    const eng::Camera* camera = m_Models->ShopCamera()->GetFormCamera(UIFormId::UIRefitGunForm);
    EXPECT_NEAR(glm::length(camera->transform().Position() - sight->StarePoint()->Position()), 0.0f, 1e-3f)
        << "the camera stands at the sight's stare point";
    EXPECT_EQ(m_Models->ShopCamera()->FollowCameraRot()->Rotation(), camera->transform().Rotation());
}

TEST_F(ShowcaseTest, AnUnlockedPartStandsAloneOnItsMountScaledToOneSize)
{
    m_Models->ShowUnlockComponentModel(5003);
    ASSERT_TRUE(m_Game.StepUntil(
        [this] {
            const game::GunComponentEntity* part = m_Models->GetComponentModel(5003);
            return part != nullptr && part->gameObject().ActiveInHierarchy();
        },
        30));
    m_Game.Step();
    const game::GunComponentEntity* part = m_Models->GetComponentModel(5003);
    const eng::Transform* mount = m_Models->ShopCamera()->GetGunParent(UIFormId::UIUnlockComForm);
    EXPECT_EQ(part->transform().Parent(), mount);
    const float size = std::clamp(part->DisplaySize(), 0.25f, 0.9f);
    EXPECT_NEAR(mount->LocalScale().x, 1.0f / size, 1e-4f);
    EXPECT_GT(part->DisplaySize(), 0.0f) << "measured from its renderer";
}

TEST_F(ShowcaseTest, AnUnlockedGunIsEquippedAnUnlockedComponentIsNotAndBothSurviveARestart)
{
    const int gunId = 3, componentId = 3002;
    const int equippedBefore = m_Catalogue->EquippedGunId();
    ASSERT_NE(equippedBefore, gunId);
    std::vector<std::string> report;
    const auto previous = game::AnalyticsEvents::Instance().SetEventSender(
        [&report](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>& values) {
            if (name == "component_unlock") report = values;
        });
    m_Models->UnlockComponent(componentId, "refit");
    game::AnalyticsEvents::Instance().SetEventSender(previous);
    EXPECT_EQ(report, (std::vector<std::string>{"3002", "refit"}));
    const int barrelBefore =
        m_Catalogue->GetGunData(equippedBefore)->GetRefitGunInfo().GetEquippedComponentId(GunPartKind::GunBarrel);
    EXPECT_NE(barrelBefore, componentId) << "unlocking does not equip";
    m_Models->UnlockGun(1, gunId);
    EXPECT_EQ(m_Catalogue->EquippedGunId(), gunId);

    m_Game.Restart();
    ASSERT_TRUE(test::BootToMenu(m_Game));
    auto* unlocks = game::GetDataManager<game::DataUnlock>();
    EXPECT_TRUE(unlocks->IsGunUnlocked(gunId));
    EXPECT_TRUE(unlocks->IsComponentUnlocked(componentId));
    EXPECT_EQ(game::GetDataManager<game::DataInstrumen>()->EquippedGunId(), gunId);
}

}  // namespace
