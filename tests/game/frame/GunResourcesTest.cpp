// On-demand gun resources from the menu against a loopback server: nothing missing goes straight
// back, a download runs behind the cancellable dialog, the form goes once the first resource is
// in, a cancel answers only its own request, and a failed download can be cancelled or retried.
#include <gtest/gtest.h>

#include <string>

#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/procedures/ProcedureUpdateGunResources.h"
#include "game/level/GunModelComponent.h"
#include "tests/game/frame/UpdateResourcesFixture.h"

namespace {

using namespace std::chrono_literals;
using game::ProcedureCheckGunResources;
using game::ProcedureFlags;
using game::ProcedureMenu;
using game::ProcedureUpdateGunResources;

class GunResourcesTest : public test::UpdatableGameFixture {
protected:
    const std::string kAwm = "prefabs/guns/AWM.json";
    const std::string kScope = "prefabs/parts/Scope.json";

    GunResourcesTest()
    {
        Publish(1, {{kAwm, "awm model"}, {kScope, std::string(3000, 's')}, {"config/Extra.txt", "extra"}},
                {kAwm, kScope});
        // The gun parts wait for the menu to ask for them.
        Start([](game::GameApp& app) {
            app.Framework().Get<fw::ResourceComponent>()->SetResourceMode(fw::ResourceMode::UpdatableWhilePlaying);
        });
        EXPECT_TRUE(StepUntil([this] { return InMenu(); }));
    }

    bool InMenu() const
    {
        return IsIn<ProcedureMenu>() && game::GameManager::GunModel() != nullptr &&
               game::GameManager::GunModel()->IsMenuGunReady();
    }
    bool Cancelled() const { return ProcedureFlags::Get(ProcedureFlags::GUN_RES_CANCELLED_FLAG); }
    void Ask(const std::string& name)
    {
        game::GameManager::Resource()->AddExtendUpdateList(name);
        Procedure<ProcedureMenu>()->ChangeProcedureCheckGunRes();
    }
};

TEST_F(GunResourcesTest, NothingMissingGoesBackToTheMenuWithoutADialog)
{
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(std::filesystem::exists(ReadWritePath() / kAwm));  // not fetched at start
    EXPECT_TRUE(std::filesystem::exists(ReadWritePath() / "config" / "Extra.txt"));

    Ask("tables/Gun.txt");  // packaged and not on the list: nothing to fetch
    EXPECT_TRUE(IsIn<ProcedureCheckGunResources>());
    ASSERT_TRUE(StepUntilIn<ProcedureMenu>());
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(Cancelled());
}

TEST_F(GunResourcesTest, CancelReturnsToTheMenuAndAnswersOnlyThatRequest)
{
    m_Server.NeverAnswer(ResourcePath(kAwm, "awm model"));
    Ask(kAwm);
    ASSERT_TRUE(StepUntilIn<ProcedureUpdateGunResources>());
    ASSERT_TRUE(DialogShown());
    EXPECT_FALSE(OKShown());
    EXPECT_TRUE(CancelShown());

    EXPECT_TRUE(Tap("CancelButton"));
    EXPECT_FALSE(FormShown());
    ASSERT_TRUE(StepUntilIn<ProcedureMenu>());
    EXPECT_TRUE(Cancelled());  // the menu took the cancelled path
    EXPECT_EQ(game::GameManager::Download()->TotalCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(ReadWritePath() / kAwm));

    // The next request starts clean: it downloads and returns as ready, not as cancelled.
    m_Server.Put(ResourcePath(kAwm, "awm model"), m_Server.Body(ResourcePath(kAwm, "awm model")));
    Ask(kAwm);
    ASSERT_TRUE(StepUntilIn<ProcedureUpdateGunResources>());
    EXPECT_FALSE(Cancelled());
    ASSERT_TRUE(StepUntilIn<ProcedureMenu>());
    EXPECT_FALSE(Cancelled());
    EXPECT_EQ(ReadFile(ReadWritePath() / kAwm), "awm model");
    EXPECT_FALSE(FormShown());
}

TEST_F(GunResourcesTest, FormGoesAfterTheFirstResourceAndTheMenuWaitsForAll)
{
    const std::string scopePath = ResourcePath(kScope, std::string(3000, 's'));
    m_Server.NeverAnswer(scopePath);
    game::GameManager::Resource()->AddExtendUpdateList(kScope);
    Ask(kAwm);
    ASSERT_TRUE(StepUntilIn<ProcedureUpdateGunResources>());
    ASSERT_TRUE(StepUntil([this] { return std::filesystem::exists(ReadWritePath() / kAwm) && !FormShown(); }));
    EXPECT_TRUE(IsIn<ProcedureUpdateGunResources>());
    EXPECT_NE(ProgressText().find("Downloading 1/2"), std::string::npos) << ProgressText();

    m_Server.Restore(scopePath);  // the hung attempt times out; the next one is answered
    ASSERT_TRUE(StepUntilIn<ProcedureMenu>());
    EXPECT_FALSE(Cancelled());
    EXPECT_EQ(ReadFile(ReadWritePath() / kScope), std::string(3000, 's'));
}

TEST_F(GunResourcesTest, FailedDownloadCanBeCancelledOrRetried)
{
    const std::string awmPath = ResourcePath(kAwm, "awm model");
    const std::string body = m_Server.Body(awmPath);
    m_Server.Put(awmPath, "damaged");
    Ask(kAwm);
    ASSERT_TRUE(StepUntil([this] { return OKShown() && CancelShown(); }));
    EXPECT_TRUE(IsIn<ProcedureUpdateGunResources>());
    EXPECT_FALSE(std::filesystem::exists(ReadWritePath() / kAwm));

    EXPECT_TRUE(Tap("CancelButton"));
    ASSERT_TRUE(StepUntilIn<ProcedureMenu>());
    EXPECT_TRUE(Cancelled());

    Ask(kAwm);
    ASSERT_TRUE(StepUntil([this] { return OKShown() && CancelShown(); }));
    m_Server.Put(awmPath, body);
    EXPECT_TRUE(Tap("OKButton"));
    ASSERT_TRUE(StepUntil([this] { return InMenu() && std::filesystem::exists(ReadWritePath() / kAwm); }));
    EXPECT_FALSE(Cancelled());
}

}  // namespace
