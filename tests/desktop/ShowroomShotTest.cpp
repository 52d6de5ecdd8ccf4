// The menus' stage drawn in a real window: the equipped gun in the main-menu view, the refit gun
// with the 8x scope previewed, and a hero of the hero shop holding the equipped gun before the
// background picture; the gun in every other gun view. LONGSHOT_SHOWROOM_SHOT=DIR keeps the frames
// there.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/level/ShopCameraEntity.h"
#include "game/level/ShopHeroEntity.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::UIFormId;

// Drives the menu's gun, part and hero views in a hidden-or-shown game window and checks by pixels
// that each object really draws. The fixture boots through GameWindowTest, waits for the menu gun,
// then hands the tests the model component and the gun catalogue. A test asks for a view, steps
// frames until the object is active, and under the right parent where several views share it, then
// measures it with Drawn. Loading takes a varying number of frames, so nothing is read before such
// a wait succeeds. Drawn leaves its object active again, so checks can follow one another.
class ShowroomShot : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so without this check the lines
        // below would run with no game started.
        if (HasFatalFailure()) return;
        models = game::GameManager::GunModel();
        ASSERT_TRUE(FramesUntil([this] { return models->IsMenuGunReady(); }));
        ASSERT_NE(models->ShopCamera(), nullptr);
        catalogue = game::GetDataManager<game::DataInstrumen>();
        Frames(40);  // the loading cover and the splash fade out
    }
    // Pixels that change when the object is hidden for one frame: what it draws.
    int Drawn(eng::GameObject& object)
    {
        // A fresh frame comes before each read, since a change of the active flag shows only once
        // a frame is drawn. The last Frames(1) puts the object back on screen for whatever reads
        // next.
        Frames(1);
        const test::Frame with = Read();
        object.SetActive(false);
        Frames(1);
        const test::Frame without = Read();
        object.SetActive(true);
        Frames(1);
        int changed = 0;
        for (int y = 0; y < with.size.y; ++y)
            for (int x = 0; x < with.size.x; ++x) {
                const glm::ivec4 a = with.At(x, y), b = without.At(x, y);
                // A pixel counts when red, green or blue moved by more than 12: a change of 13 in
                // one channel is enough, 12 in all three is not. Alpha is left out.
                changed += glm::any(glm::greaterThan(glm::abs(glm::ivec3(a) - glm::ivec3(b)), glm::ivec3(12))) ? 1 : 0;
            }
        return changed;
    }
    void Keep(const std::string& name) const
    {
        // With the variable unset nothing is read back or written, so an ordinary run leaves no
        // pictures behind.
        if (const char* dir = std::getenv("LONGSHOT_SHOWROOM_SHOT")) Read().Save(std::filesystem::path(dir) / name);
    }

    game::GunModelComponent* models = nullptr;
    game::DataInstrumen* catalogue = nullptr;
};

TEST_F(ShowroomShot, TheEquippedGunTheScopedRefitGunAndAHeroWithItsGunDraw)
{
    const int gunId = catalogue->EquippedGunId();
    models->ShowEquippedGun();
    ASSERT_TRUE(FramesUntil([&] {
        // The model may be null at first and then exist while still inactive; both have to pass
        // before its pixels mean anything.
        const game::NewGunEntity* body = models->GetGunModel(gunId);
        return body != nullptr && body->gameObject().ActiveInHierarchy();
    }));
    Frames(2);
    Keep("showroom-main.png");
    game::NewGunEntity& body = *models->GetGunModel(gunId);
    // 540 * 960 / 100 is 5184 pixels, one hundredth of the frame: enough to rule out stray flicker
    // without fixing the gun's exact outline.
    EXPECT_GT(Drawn(body.gameObject()), 540 * 960 / 100) << "the gun in the main-menu view";

    catalogue->SetRefitGunInfo(&catalogue->GetGunData(gunId)->GetRefitGunInfo());
    models->OpenGunView(UIFormId::UIRefitGunForm);
    bool placed = false;
    // The callback sets the flag that the wait below polls, so the preview is asked for only after
    // the gun has been placed.
    models->PlaceGunAt(gunId, *models->ShopCamera()->GetGunParent(UIFormId::UIRefitGunForm),
                       [&placed] { placed = true; });
    ASSERT_TRUE(FramesUntil([&placed] { return placed; }));
    models->PreviewComponent(5003);  // the 8x scope
    ASSERT_TRUE(FramesUntil([&] {
        const game::GunComponentEntity* scope = models->GetComponentModel(5003);
        return scope != nullptr && scope->gameObject().ActiveInHierarchy();
    }));
    Frames(70);  // the refit camera reaches the scope
    Keep("showroom-scope.png");
    // Framed whole in an open corner of the view, the gun round it, rather than filling it.
    EXPECT_GT(Drawn(models->GetComponentModel(5003)->gameObject()), 540 * 960 / 200) << "the scope, framed";

    // The gun view is closed before the hero is shown, so the refit gun and its scope do not take
    // part in the hero's pixel counts.
    models->CloseGunShopView();
    bool shown = false;
    models->ShowHero(1, [&shown] { shown = true; });
    ASSERT_TRUE(FramesUntil([&shown] { return shown; }));
    // Stops the test here if he holds no gun, because HeroGun() is dereferenced further down.
    ASSERT_NE(models->HeroGun(), nullptr);
    Frames(2);
    Keep("showroom-hero.png");
    EXPECT_GT(Drawn(models->GetHeroModel(1)->gameObject()), 540 * 960 / 50) << "the hero";
    // The gun needs only 200 changed pixels against the hero's 10368, as it is small at this
    // distance and partly covered by his hands.
    EXPECT_GT(Drawn(models->HeroGun()->gameObject()), 200) << "the gun in his hands";
    // Behind him the background picture, from its light top to its dark bottom.
    const test::Frame hero = Read();
    const auto rgb = [&hero](int x, int y) {
        const glm::ivec4 c = hero.At(x, y);
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
    };
    // Rows count from the bottom, so y 950 is near the top edge. Red is 0x3A = 58 here and 0x10 =
    // 16 at the bottom, 42 apart; with a tolerance of 16 no single flat colour can pass both
    // checks.
    EXPECT_TRUE(hero.Near(10, 950, {0x3A, 0x4A, 0x66}, 16)) << rgb(10, 950);
    EXPECT_TRUE(hero.Near(10, 10, {0x10, 0x14, 0x1C}, 16)) << rgb(10, 10);
}

TEST_F(ShowroomShot, EveryOtherGunViewDrawsItsGun)
{
    // A const int with a constant initialiser can be named inside the table's lambdas without
    // being captured; a value read at run time would need a capture.
    const int gunId = 2;
    std::vector<int> tryIds;
    // Copies the gun's own parts and swaps only the sight for the 8x scope. The swap happens where
    // a GunSight entry exists; a gun without one would get no scope from this loop.
    for (const auto& [kind, id] : catalogue->GetGunData(gunId)->GetRefitGunInfo().EquippedComponents())
        tryIds.push_back(kind == game::GunPartKind::GunSight ? 5003 : id);
    const game::GunBuildInfo tryBuild(gunId, tryIds);
    using Show = std::function<void(game::GunModelComponent&, std::function<void()>)>;
    // Each row pairs a way of showing the gun with the form whose parent it must end up under. The
    // last two calls take no completion callback, so their lambdas ignore it.
    const struct {
        const char* name;
        UIFormId form;
        Show show;
    } views[] = {
        {"refit", UIFormId::UIRefitGunForm, [](auto& m, auto done) { m.ShowRefitGunView(gunId, done); }},
        {"fire", UIFormId::UIFireForm, [](auto& m, auto done) { m.ShowFireRangeGun(gunId, done); }},
        {"try", UIFormId::UITryUseForm, [&tryBuild](auto& m, auto done) { m.LoadGunBuild(tryBuild, false, done); }},
        {"result", UIFormId::UIResultForm, [&tryBuild](auto& m, auto done) { m.LoadGunBuild(tryBuild, true, done); }},
        {"unlock", UIFormId::UIUnlockGunForm, [](auto& m, auto) { m.ShowUnlockGunModel(gunId); }},
        {"buy", UIFormId::UINewBuyGunForm, [](auto& m, auto) { m.ShowBuyGunModel(gunId); }},
    };
    // The views run one after another on the same component with no close between them, so each
    // has to take the gun over from the one before.
    for (const auto& v : views) {
        SCOPED_TRACE(v.name);
        v.show(*models, [] {});
        // The same gun may still be active from the previous view, so being active proves nothing
        // alone. The parent check tells that this view has received it.
        ASSERT_TRUE(FramesUntil([&] {
            const game::NewGunEntity* body = models->GetGunModel(gunId);
            return body != nullptr && body->gameObject().ActiveInHierarchy() &&
                   body->transform().Parent() == models->ShopCamera()->GetGunParent(v.form);
        }));
        Frames(3);
        Keep(std::string("showroom-") + v.name + ".png");
        EXPECT_GT(Drawn(models->GetGunModel(gunId)->gameObject()), 540 * 960 / 100);
    }
}

TEST_F(ShowroomShot, ThePartViewsDrawThePartAlone)
{
    const int componentId = 5003;  // the 8x scope
    struct View {
        const char* name;
        UIFormId form;
        std::function<void(game::GunModelComponent&, int)> show;
    };
    const View views[] = {
        {"unlock-part", UIFormId::UIUnlockComForm,
         [](game::GunModelComponent& m, int id) { m.ShowUnlockComponentModel(id); }},
        {"buy-part", UIFormId::UIBuyComForm, [](game::GunModelComponent& m, int id) { m.ShowBuyComponentModel(id); }},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        // Both views show the same part id, so the second one starts with the part possibly still
        // standing under the first one's parent; the wait below checks the parent for that reason.
        v.show(*models, componentId);
        ASSERT_TRUE(FramesUntil([&] {
            const game::GunComponentEntity* part = models->GetComponentModel(componentId);
            return part != nullptr && part->gameObject().ActiveInHierarchy() &&
                   part->transform().Parent() == models->ShopCamera()->GetGunParent(v.form);
        }));
        Frames(3);
        Keep(std::string("showroom-") + v.name + ".png");
        // At least 10368 pixels, twice what the gun views ask for: here the part is the subject of
        // the view and not a detail on a gun.
        EXPECT_GT(Drawn(models->GetComponentModel(componentId)->gameObject()), 540 * 960 / 50);
    }
}

}  // namespace
