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
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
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
    // What the form beneath an unlock pop-up still draws through it, above and below the pop-up's
    // celebration (whose stars pulse): its pixels there that change when it is hidden, and how
    // bright they are. The celebration is 1080 points square, 200 above the middle.
    Drawn Through(game::UIFormId beneath)
    {
        game::UGuiForm* form = game::UIExtension::GetUGuiForm(game::GameManager::UI(), beneath);
        EXPECT_NE(form, nullptr) << "nothing beneath the pop-up";
        if (form == nullptr) return {};
        const Drawn below = DrawnBy(form->CachedTransform(), {0, 0, 540, 310});
        const Drawn above = DrawnBy(form->CachedTransform(), {0, 850, 540, 960});
        const int pixels = below.pixels + above.pixels;
        return {pixels, pixels > 0 ? (below.pixels * below.brightness + above.pixels * above.brightness) / pixels : 0};
    }
    // A model item of a pop-up: seen whole and lit, not a dark shape.
    void ExpectLit(eng::GameObject& item)
    {
        const Drawn drawn = DrawnBy(item);
        EXPECT_GT(drawn.pixels, 540 * 960 / 200) << "the item is not seen";
        EXPECT_GT(drawn.brightness, 60) << "the item is drawn dark";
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
    // Over the level: the HUD is hidden and the part is lit by the showroom, not by the level's sun.
    EXPECT_EQ(Through(game::UIFormId::UIBattleForm).pixels, 0) << "the HUD shows through";
    game::GunComponentEntity* part = game::GameManager::GunModel()->GetComponentModel(5002);
    ASSERT_NE(part, nullptr);
    ExpectLit(part->gameObject());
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

// Over the main menu: where the item is a model the menu is hidden whole, as the model's view is
// drawn over the shade; where it is a picture the menu is only a dim trace. The models are lit.
TEST_F(ResultChainShot, TheUnlockPopUpsCoverTheMenuAndShowTheirItemLit)
{
    struct PopUp {
        const char* name;
        game::UIFormId form;
        std::vector<std::any> userData;
        std::function<eng::GameObject*()> model;  // none for a picture
    };
    ASSERT_TRUE(FramesUntil(
        [] { return game::UIExtension::HasUIForm(game::GameManager::UI(), game::UIFormId::UIMainNewForm); }));
    Frames(40);  // the splash fades out
    game::GunModelComponent& models = *game::GameManager::GunModel();
    const std::vector<PopUp> popUps{
        {"gun",
         game::UIFormId::UIUnlockGunForm,
         {std::any(2), std::any(false)},
         [&models]() -> eng::GameObject* {
             game::NewGunEntity* gun = models.GetGunModel(2);
             return gun != nullptr ? &gun->gameObject() : nullptr;
         }},
        {"part",
         game::UIFormId::UIUnlockComForm,
         {std::any(5003), std::any(false), std::any(game::GunPartKind::GunSight)},
         [&models]() -> eng::GameObject* {
             game::GunComponentEntity* part = models.GetComponentModel(5003);
             return part != nullptr ? &part->gameObject() : nullptr;
         }},
        {"hero", game::UIFormId::UIUnlockActorForm, {std::any(2), std::any(false)}, {}},
    };
    for (const PopUp& p : popUps) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(Open(p.form, p.userData));
        Frames(60);  // the model loads
        const Drawn through = Through(game::UIFormId::UIMainNewForm);
        if (p.model) {
            EXPECT_EQ(through.pixels, 0) << "the menu shows through";
            eng::GameObject* model = p.model();
            ASSERT_NE(model, nullptr);
            ExpectLit(*model);
        } else {
            EXPECT_LT(through.brightness, 60) << "the menu shows through bright";
        }
        Close(p.form);
    }
}

}  // namespace
