// The level's result and the unlock chain's forms drawn in a real window: the result won and lost,
// each unlock box, each unlock pop-up with its item, and the pass-level tip. Each picture is written
// to $LONGSHOT_RESULT_SHOT when that is set, to be looked at.
#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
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
    bool EndLevel(bool win)
    {
        test::StartBattle(*game, 1);
        if (!FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); })) return false;
        if (!FramesUntil([] {
                return test::Level().CurrentLevel() != nullptr && test::Level().CurrentLevel()->AreaTargetCount > 0;
            }))
            return false;
        Frames(40);
        test::Level().ChangeLevelState(game::LevelState::Normal);
        Frames(1);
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
}

TEST_F(ResultChainShot, TheResultLost)
{
    ASSERT_TRUE(EndLevel(false));
    Frames(60);
    Shoot("result_lost.png");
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
