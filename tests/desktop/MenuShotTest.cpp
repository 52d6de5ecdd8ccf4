// The menu forms drawn in a real window over the showcase: the main menu over the equipped gun,
// the two gun offers over their guns, the settings and the rating pop-ups. LONGSHOT_MENU_SHOT=DIR
// keeps the frames there.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/OwnershipState.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/models/DataTryGun.h"
#include "game/models/GunBuildInfo.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/data/progress/DataManagers.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/events/OnlineBoxCloseEventArgs.h"
#include "game/models/DataUIOnlineBox.h"
#include "game/models/OnlineBoxRecord.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "tests/desktop/GameWindowFixture.h"

namespace {

using game::UIFormId;

class MenuShot : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(FramesUntil([] {
            return game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UIMainNewForm) != nullptr;
        }));
        Frames(60);  // the splash and the form's fade run out
    }
    void Keep(const char* name)
    {
        if (const char* dir = std::getenv("LONGSHOT_MENU_SHOT")) Read().Save(std::filesystem::path(dir) / name);
    }
};

TEST_F(MenuShot, TheMainMenuStandsOverTheEquippedGunAtItsMount)
{
    Keep("main_menu.png");
    const int equipped = game::GetDataManager<game::DataInstrumen>()->EquippedGunId();
    game::NewGunEntity* gun = game::GameManager::GunModel()->GetGunModel(equipped);
    ASSERT_NE(gun, nullptr);
    // The middle band of the window, between the level label and the carousel, is the gun's.
    const int drawn = DrawnIn(gun->gameObject(), {0, 960 * 40 / 100, 540, 960 * 70 / 100});
    EXPECT_GT(drawn, 540 * 10) << "the gun shows through the menu in the middle of the screen";
}

TEST_F(MenuShot, TheSettingsAndTheRatingPopUps)
{
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UISettingForm);
    Frames(40);
    ASSERT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UISettingForm), nullptr);
    Keep("settings.png");
    game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UISettingForm);
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UICommentFrom);
    Frames(40);
    ASSERT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UICommentFrom), nullptr);
    Keep("rating.png");
}

// The offers open as the navigator opens them; their guns stand where the views put them.
TEST_F(MenuShot, TheTryGunAndTheNewGunOffersOverTheirGuns)
{
    game::MainUIController* navigator = nullptr;
    const game::DataTryGun::Build offer = game::GetDataManager<game::DataTryGun>()->GetNextBattleTryGunInfo();
    ASSERT_NE(offer, nullptr);
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UITryUseForm,
                                  std::vector<std::any>{offer, navigator});
    ASSERT_TRUE(FramesUntil([&] {
        const game::NewGunEntity* gun = game::GameManager::GunModel()->GetGunModel(offer->GunId());
        return gun != nullptr && gun->gameObject().ActiveInHierarchy();
    }));
    Frames(40);
    ASSERT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UITryUseForm), nullptr);
    Keep("try_gun.png");
    game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UITryUseForm);
    Frames(2);

    // The first gun the player has reached but not bought, at a level that reaches one.
    game::GetPlayerData()->SetCurLevel(6);
    int reached = -1;
    for (const game::GunData* gun : game::GetDataManager<game::DataInstrumen>()->GetAllGunData()) {
        if (gun->GetRefitGunInfo().GetGunState() == game::OwnershipState::ActiveNotUnlock) {
            reached = gun->GetGunId();
            break;
        }
    }
    ASSERT_NE(reached, -1);
    game::UIExtension::OpenUIForm(game::GameManager::UI(), UIFormId::UINewBuyGunForm,
                                  std::vector<std::any>{reached, navigator});
    ASSERT_TRUE(FramesUntil([&] {
        const game::NewGunEntity* gun = game::GameManager::GunModel()->GetGunModel(reached);
        return gun != nullptr && gun->gameObject().ActiveInHierarchy();
    }));
    Frames(40);
    ASSERT_NE(game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UINewBuyGunForm), nullptr);
    Keep("new_gun.png");
}

// A ready box tapped, its reward form closed without the claim: the entry is back on the menu.
TEST_F(MenuShot, TheBoxEntryComesBackWhenItsRewardFormClosesUnclaimed)
{
    game::OnlineBoxRecord coins;
    coins.BoxId = 4;
    coins.BoxType = 2;
    coins.TimeReward = "2|200";
    coins.AdReward = "2|300~500";
    game::GetDataManager<game::DataUIOnlineBox>()->LineBoxInfoList().assign(1, coins);
    game::GameManager::Event()->Fire(nullptr, game::OnlineBoxCloseEventArgs::Create());
    Frames(40);
    auto* main = dynamic_cast<game::UIMainNewForm*>(
        game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UIMainNewForm));
    ASSERT_NE(main, nullptr);
    ui::Node* box = main->CachedTransform().Find("m_Transform_Box");
    ui::Node* button = main->CachedTransform().Find("m_Transform_Box/m_BtnOnlineBox");
    ASSERT_NE(button, nullptr);
    button->GetComponent<ui::Button>()->OnClick().Invoke();
    Frames(40);
    ASSERT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::UIGetBoxRewardForm));
    Keep("box_reward.png");
    EXPECT_FALSE(box->ActiveInHierarchy());
    game::UIExtension::CloseUIForm(game::GameManager::UI(), UIFormId::UIGetBoxRewardForm);
    Frames(40);
    Keep("box_entry_back.png");
    EXPECT_TRUE(box->ActiveInHierarchy());
}

}  // namespace
