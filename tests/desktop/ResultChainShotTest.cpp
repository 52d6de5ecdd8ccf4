// The level's result and the unlock chain's forms drawn in a real window: the result won and lost,
// each unlock box, each unlock pop-up with its item, and the pass-level tip. Each picture is written
// to $LONGSHOT_RESULT_SHOT when that is set, to be looked at.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTryGun.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunPartKind.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/procedure/ProcedureComponent.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

class ResultChainShot : public test::GameWindowTest {
protected:
    void Shoot(const std::string& name)
    {
        const test::Frame frame = Read();
        if (const char* dir = std::getenv("LONGSHOT_RESULT_SHOT")) frame.Save(std::filesystem::path(dir) / name);
        // The form covers the window with its shade and panels: most pixels are not the clear colour.
        EXPECT_GT(frame.CountOther({0, 0, frame.size.x, frame.size.y}, {0, 0, 0}, 10), frame.size.x * frame.size.y / 4)
            << name;
    }
    bool Open(game::UIFormId id, std::any userData)
    {
        if (!game::UIExtension::OpenUIForm(game::GameManager::UI(), id, std::move(userData))) return false;
        Frames(30);  // the fade in
        return game::UIExtension::HasUIForm(game::GameManager::UI(), id);
    }
    void Close(game::UIFormId id)
    {
        game::UIExtension::CloseUIForm(game::GameManager::UI(), id);
        Frames(2);
    }
    bool EndLevel(bool win, int levelId = 1, const std::function<void()>& beforeEnd = {})
    {
        test::StartBattle(*game, levelId);
        if (!FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); })) return false;
        if (!FramesUntil([] {
                return test::Level().CurrentLevel() != nullptr && test::Level().CurrentLevel()->AreaTargetCount > 0;
            }))
            return false;
        Frames(40);
        test::Level().ChangeLevelState(game::LevelState::Normal);
        Frames(1);
        if (beforeEnd) beforeEnd();
        if (win) {
            test::Level().GameSuccess();
        } else {
            test::Level().GameFail();
        }
        return FramesUntil(
            [] { return game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIResultForm); }, 600);
    }
};

TEST_F(ResultChainShot, TheResultWon)
{
    ASSERT_TRUE(EndLevel(true));
    Frames(40);  // the bar runs towards level 2's box
    Shoot("result_won.png");
    ASSERT_TRUE(FramesUntil(
        [] { return game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIGunComBoxForm); }));
    Frames(30);
    Shoot("result_won_box.png");
    // The box's claim: its pop-up over the result.
    Close(game::UIFormId::UIGunComBoxForm);
    ASSERT_TRUE(Open(game::UIFormId::UIUnlockComForm,
                     std::vector<std::any>{std::any(5002), std::any(false), std::any(game::GunPartKind::GunSight)}));
    Frames(30);
    Shoot("result_won_popup.png");
}

TEST_F(ResultChainShot, TheResultLost)
{
    ASSERT_TRUE(EndLevel(false));
    Frames(60);
    Shoot("result_lost.png");
}

// A try gun due after the loss: the offer, the gun in the showcase and its attributes.
TEST_F(ResultChainShot, TheResultLostWithAnOffer)
{
    auto* tryGun = game::GetDataManager<game::DataTryGun>();
    ASSERT_TRUE(EndLevel(false, 3, [&] { tryGun->Random().Script({0.0f, 0.0f, 0.0f, 0.0f}); }));
    tryGun->Random().ClearScript();
    Frames(90);  // the gun's model loads
    Shoot("result_lost_offer.png");
}

TEST_F(ResultChainShot, TheBoxesPopUpsAndTip)
{
    struct Shot {
        const char* name;
        game::UIFormId form;
        std::any userData;
    };
    auto* menu = test::Procedures(*game).GetProcedure<game::ProcedureMenu>();
    const std::vector<Shot> shots{
        {"box_gun.png", game::UIFormId::UIGunBoxForm, std::any(2)},
        {"box_hero.png", game::UIFormId::UIHeroBoxForm, std::any(2)},
        {"box_part.png", game::UIFormId::UIGunComBoxForm, std::any(5002)},
        {"popup_gun.png", game::UIFormId::UIUnlockGunForm, std::vector<std::any>{std::any(2), std::any(false)}},
        {"popup_hero.png", game::UIFormId::UIUnlockActorForm, std::vector<std::any>{std::any(2), std::any(false)}},
        {"popup_part.png", game::UIFormId::UIUnlockComForm,
         std::vector<std::any>{std::any(5002), std::any(false), std::any(game::GunPartKind::GunSight)}},
        {"tip.png", game::UIFormId::UIPassLevelTipForm, std::vector<std::any>{std::any(3), std::any(&menu->MainUI())}},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(Open(s.form, s.userData));
        Frames(30);
        Shoot(s.name);
        Close(s.form);
    }
}

}  // namespace
