// The showcase operations the menu forms call, through the running game: the equipped gun in the
// main-menu view, a previewed part cut into the refit gun with the camera turning to it, the
// refit camera's timing, and unlocks that survive a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/level/GunComponentEntity.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/ShopCameraEntity.h"
#include "game/level/ShowcaseView.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/physics/BoxCollider.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GunModelComponent;
using game::GunPartKind;
using game::UIFormId;

// The rows fit half the distance held between 0.5 and 1 second: 0.6 gives 0.3 and is raised to
// 0.5, 1.6 gives 0.8 as it is, and 3.0 gives 1.5 and is cut to 1.0. The easing is chosen from the
// duration, not the distance, so the shortest move stays plain while 0.8 and 1.0 seconds ease
// exponentially.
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

// Gives each test its own game, already in the main menu with the equipped gun on show. Tests that
// need another gun or view start from that state and have to move away from it.
class ShowcaseTest : public ::testing::Test {
protected:
    // The order matters: the managers are asked for only once the game has booted. A fatal
    // assertion here makes gtest skip the test body, so the tests use these pointers without
    // checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(m_Game));
        m_Models = game::GameManager::GunModel();
        ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->IsMenuGunReady(); }, 30));
        // StandsAloneOn, LightAngle and the tests dereference the shop camera directly, so its
        // absence has to stop the run here.
        ASSERT_NE(m_Models->ShopCamera(), nullptr);
        m_Catalogue = game::GetDataManager<game::DataInstrumen>();
        // The main menu opens once the guns are ready and puts the equipped gun on show; the tests
        // take the stage after it has.
        m_Game.Step(30);
    }

    // Made to be polled while a model is still loading: a missing body gives false before anything
    // is dereferenced. Active in hierarchy also covers the parents, so a gun on the right mount
    // still fails while that mount is switched off. It looks only at this gun; a test that cares
    // whether another one is hidden checks that itself.
    bool StandsAloneOn(int gunId, UIFormId form) const
    {
        const game::NewGunEntity* body = m_Models->GetGunModel(gunId);
        return body != nullptr && body->gameObject().ActiveInHierarchy() &&
               body->transform().Parent() == m_Models->ShopCamera()->GetGunParent(form);
    }
    // The pitch of the directional light below the shop camera, in degrees. It shows whether the
    // refit view is in its reset state (10) or turned to a part (25). A missing light gives -1000,
    // which is far from either value, so the comparison fails instead of crashing.
    float LightAngle() const
    {
        const eng::Transform* light = m_Models->ShopCamera()->transform().Find("Light/DirLight");
        return light != nullptr ? light->LocalEulerAngles().x : -1000.0f;
    }

    // Owns the running game. The two pointers below are borrowed from it and are taken in SetUp,
    // after the boot.
    test::TestGame m_Game;
    GunModelComponent* m_Models = nullptr;
    game::DataInstrumen* m_Catalogue = nullptr;
};

TEST_F(ShowcaseTest, TheEquippedGunStandsAloneOnTheMainMenuMount)
{
    m_Models->ShowEquippedGun();
    // The body may not be there yet when the call returns, so the lookup is repeated inside the
    // condition rather than done once before it.
    ASSERT_TRUE(m_Game.StepUntil(
        [this] {
            const game::NewGunEntity* body = m_Models->GetGunModel(m_Catalogue->EquippedGunId());
            return body != nullptr && body->gameObject().ActiveInHierarchy();
        },
        30));
    const game::NewGunEntity* body = m_Models->GetGunModel(m_Catalogue->EquippedGunId());
    EXPECT_EQ(body->transform().Parent(), m_Models->ShopCamera()->GetGunParent(UIFormId::UIMainNewForm));
    EXPECT_TRUE(m_Models->ShopCamera()->GetFormCamera(UIFormId::UIMainNewForm)->gameObject().ActiveInHierarchy());
    // Hiding the shop camera has to take the gun with it at once, with no frame stepped in
    // between. The body is only switched off, so the pointer is still good for the check.
    m_Models->HideShopCamera();
    EXPECT_FALSE(body->gameObject().ActiveInHierarchy());
}

TEST_F(ShowcaseTest, APreviewedSightIsCutInOutlinedAloneAndTheRefitCameraTurnsToIt)
{
    const int gunId = m_Catalogue->EquippedGunId();
    game::GunData* gun = m_Catalogue->GetGunData(gunId);
    ASSERT_NE(gun, nullptr);
    // PreviewComponent is given a part id and no gun, so the gun's own refit info is set as the
    // current one first. It is passed by address, which is why the previewed id can be read back
    // from the same gun further down.
    m_Catalogue->SetRefitGunInfo(&gun->GetRefitGunInfo());
    bool placed = false;
    m_Models->OpenGunView(UIFormId::UIRefitGunForm);
    m_Models->PlaceGunAt(gunId, *m_Models->ShopCamera()->GetGunParent(UIFormId::UIRefitGunForm),
                         [&placed] { placed = true; });
    ASSERT_TRUE(m_Game.StepUntil([&placed] { return placed; }, 30));

    bool cut = false;
    m_Models->CutComponent(gunId, GunPartKind::GunSight, -1, [&cut] { cut = true; });
    // A few frames are given so that a callback coming late would be caught as well, not just one
    // made inside the call.
    m_Game.Step(3);
    EXPECT_FALSE(cut) << "an id below 0 does nothing";

    m_Models->PreviewComponent(5003);  // the 8x scope
    ASSERT_TRUE(m_Game.StepUntil([this] { return m_Models->GetComponentModel(5003) != nullptr; }, 30));
    // The model existing does not yet mean it is mounted; one more frame passes before the slot
    // and the outline are read.
    m_Game.Step();
    game::NewGunEntity* body = m_Models->GetGunModel(gunId);
    game::GunComponentEntity* sight = m_Models->GetComponentModel(5003);
    // The slot has to hold the very entity that the lookup by id returns, not another copy of the
    // same part.
    ASSERT_EQ(body->GetMount(GunPartKind::GunSight)->CurCom.Get(), sight);
    EXPECT_EQ(gun->GetRefitGunInfo().GetPreviewComponentId(GunPartKind::GunSight), 5003);
    // Comparing the two conditions checks both directions at once: the sight must be outlined and
    // each other mounted part must not be. Empty slots are passed over.
    for (const game::GunPartMount& slot : body->Slots()) {
        const game::GunComponentEntity* part = slot.CurCom.Get();
        if (part == nullptr) continue;
        EXPECT_EQ(part->IsHighlighted(), part == sight) << part->gameObject().Name();
    }
    // Checked before the long step, since the move has to be seen under way. The 70 frames after
    // it are about 1.17 seconds at 60 frames a second, more than the 1 second that the longest
    // focus move in the first test takes.
    EXPECT_TRUE(m_Models->RefitCameraMove().IsActive());
    m_Game.Step(70);
    const eng::Camera* camera = m_Models->ShopCamera()->GetFormCamera(UIFormId::UIRefitGunForm);
    EXPECT_NEAR(glm::length(camera->transform().Position() - sight->StarePoint()->Position()), 0.0f, 1e-3f)
        << "the camera stands at the sight's stare point";
    // Compared exactly, not within a tolerance: the follower has to carry the same rotation as the
    // camera once the move is over.
    EXPECT_EQ(m_Models->ShopCamera()->FollowCameraRot()->Rotation(), camera->transform().Rotation());
}

TEST_F(ShowcaseTest, EachGunViewShowsItsGunAloneOnItsOwnMountFilmedByItsOwnCamera)
{
    // Gun 2 with its equipped parts and the 8x scope: a try build no other view shows (gun 2 has
    // no sight of its own, so the views after it must take the scope off).
    const int gunId = 2;
    // If gun 2 were the equipped gun, the same body would have to be both shown in the view and
    // hidden as the main-menu gun, and the checks below would contradict each other.
    ASSERT_NE(m_Catalogue->EquippedGunId(), gunId);
    std::vector<int> tryIds;
    // A sight among the equipped parts is left out so that the scope added next is the only sight
    // in the build.
    for (const auto& [kind, id] : m_Catalogue->GetGunData(gunId)->GetRefitGunInfo().EquippedComponents())
        if (kind != GunPartKind::GunSight) tryIds.push_back(id);
    tryIds.push_back(5003);
    const game::GunBuildInfo tryBuild(gunId, tryIds);
    using Show = std::function<void(GunModelComponent&, std::function<void()>)>;
    // One row for each view, with the call that opens it. The lambdas use gunId without capturing
    // it, which works because it is a const int with a constant initialiser; making it a runtime
    // value would need a capture. The try build is captured by reference and outlives the table.
    const struct {
        const char* name;
        UIFormId form;
        Show show;
        bool calls;  // the operation takes a callback
    } cases[] = {
        {"try", UIFormId::UITryUseForm,
         [&tryBuild](GunModelComponent& m, auto done) { m.LoadGunBuild(tryBuild, false, done); }, true},
        {"result", UIFormId::UIResultForm,
         [&tryBuild](GunModelComponent& m, auto done) { m.LoadGunBuild(tryBuild, true, done); }, true},
        {"buy", UIFormId::UINewBuyGunForm, [](GunModelComponent& m, auto) { m.ShowBuyGunModel(gunId); }, false},
        {"unlock", UIFormId::UIUnlockGunForm, [](GunModelComponent& m, auto) { m.ShowUnlockGunModel(gunId); }, false},
        {"refit", UIFormId::UIRefitGunForm,
         [](GunModelComponent& m, auto done) {
             // This row opens its view in a separate call before asking for the gun; the other
             // rows make one call only.
             m.OpenGunView(UIFormId::UIRefitGunForm);
             m.ShowRefitGunModel(gunId, done);
         },
         true},
        {"fire range", UIFormId::UIFireForm, [](GunModelComponent& m, auto done) { m.ShowFireRangeGun(gunId, done); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from the main menu. That makes the equipped gun visible first, so
        // finding it hidden afterwards is down to the operation under test, and gun 2 has to be
        // moved to its mount anew.
        m_Models->ShowEquippedGun();
        ASSERT_TRUE(
            m_Game.StepUntil([&] { return StandsAloneOn(m_Catalogue->EquippedGunId(), UIFormId::UIMainNewForm); }, 60));
        int calls = 0;
        c.show(*m_Models, [&calls] { ++calls; });
        // Waits for the gun and the callback together, since either may come first. For the rows
        // without a callback the expected count is 0, so only the gun is waited for.
        ASSERT_TRUE(m_Game.StepUntil([&] { return StandsAloneOn(gunId, c.form) && calls == (c.calls ? 1 : 0); }, 60));
        // Two more frames give a repeated callback the chance to show up in the count.
        m_Game.Step(2);
        EXPECT_EQ(calls, c.calls ? 1 : 0);
        const eng::Camera* camera = m_Models->ShopCamera()->GetFormCamera(c.form);
        ASSERT_NE(camera, nullptr);
        EXPECT_TRUE(camera->gameObject().ActiveInHierarchy());
        const game::NewGunEntity* equipped = m_Models->GetGunModel(m_Catalogue->EquippedGunId());
        EXPECT_FALSE(equipped->gameObject().ActiveInHierarchy()) << "the main-menu gun is out of sight";
        game::NewGunEntity* body = m_Models->GetGunModel(gunId);
        const game::GunComponentEntity* sight = body->GetMount(GunPartKind::GunSight)->CurCom.Get();
        const bool tried = c.form == UIFormId::UITryUseForm || c.form == UIFormId::UIResultForm;
        // The null test is needed because an empty slot and an unloaded scope would otherwise
        // compare equal and count as a fitted one. The buy, unlock, refit and fire range rows come
        // after the try build has been shown, so they fail if its scope is left on the gun.
        EXPECT_EQ(sight != nullptr && sight == m_Models->GetComponentModel(5003), tried)
            << "the scope of the try build";
        for (const game::GunPartMount& slot : body->Slots()) {
            const game::GunComponentEntity* part = slot.CurCom.Get();
            EXPECT_TRUE(part == nullptr || !part->IsHighlighted());
        }
    }
}

TEST_F(ShowcaseTest, TheMainMenuGunChangesWithoutAViewSwitch)
{
    m_Models->OpenGunView(UIFormId::UIRefitGunForm);
    bool shown = false;
    // Puts gun 2 on the main-menu mount while the refit view stays open. The callback still has to
    // come although the gun is not visible, so callers may wait for it without switching the view
    // first.
    m_Models->ShowMainMenuGun(2, [&shown] { shown = true; });
    ASSERT_TRUE(m_Game.StepUntil([&shown] { return shown; }, 60));
    EXPECT_EQ(m_Models->GetGunModel(2)->transform().Parent(),
              m_Models->ShopCamera()->GetGunParent(UIFormId::UIMainNewForm));
    // The open view keeps its camera, which shows that the call moved a gun and did not change
    // views.
    EXPECT_TRUE(m_Models->ShopCamera()->GetFormCamera(UIFormId::UIRefitGunForm)->gameObject().ActiveInHierarchy());
    EXPECT_FALSE(m_Models->GetGunModel(2)->gameObject().ActiveInHierarchy()) << "its mount waits for its view";
}

TEST_F(ShowcaseTest, TheRefitViewIsReadyOnceTheGunStandsAndEveryPartIconIsIn)
{
    const int gunId = m_Catalogue->EquippedGunId();
    const game::GunData* gun = m_Catalogue->GetGunData(gunId);
    std::vector<int> iconed;
    for (const int id : gun->GetRefitGunInfo().GetAllPartComponentIds()) {
        const game::ComponentInfo* info = m_Catalogue->GetComponentInfo(id);
        // Parts without catalogue data or with an empty model are left out, so the list holds just
        // the parts whose icons the test waits for.
        if (info != nullptr && !info->IsModelEmpty()) iconed.push_back(id);
    }
    // Guards against an empty or very short list, with which the loops over it would pass without
    // proving anything.
    ASSERT_GT(iconed.size(), 3U);
    // With the icons not loaded beforehand, finding them when the callback comes means the view
    // waited for them.
    for (const int id : iconed) ASSERT_EQ(m_Models->GetComponentTexture(id), nullptr) << id;

    int calls = 0;
    m_Models->ShowRefitGunView(gunId, [&calls] { ++calls; });
    ASSERT_TRUE(m_Game.StepUntil([&calls] { return calls > 0; }, 120));
    for (const int id : iconed) EXPECT_NE(m_Models->GetComponentTexture(id), nullptr) << id;
    EXPECT_TRUE(StandsAloneOn(gunId, UIFormId::UIRefitGunForm));
    // The callback must come once only, however many icons arrive; the extra frames would reveal a
    // second call.
    m_Game.Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(LightAngle(), 10.0f, 1e-3f) << "the refit camera was reset";

    // Again with every icon cached: once, when the gun stands.
    calls = 0;
    m_Models->ShowRefitGunView(gunId, [&calls] { ++calls; });
    ASSERT_TRUE(m_Game.StepUntil([&calls] { return calls > 0; }, 60));
    m_Game.Step(5);
    EXPECT_EQ(calls, 1);

    // A second request before the first is ready replaces it.
    m_Models->ReleaseUnusedModels();
    // Confirms that the release really dropped the icons. With them still cached there would be
    // nothing to wait for, and the second request might not overlap the first.
    ASSERT_EQ(m_Models->GetComponentTexture(iconed.front()), nullptr);
    int first = 0, second = 0;
    m_Models->ShowRefitGunView(gunId, [&first] { ++first; });
    m_Models->ShowRefitGunView(gunId, [&second] { ++second; });
    ASSERT_TRUE(m_Game.StepUntil([&second] { return second > 0; }, 120));
    m_Game.Step(5);
    // The replaced request is dropped without its callback, so a caller must not rely on being
    // told that its view was overtaken.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // The light moves from 10 to 25 degrees as soon as a part is shown; no frame is stepped before
    // the check.
    m_Models->ShowComponentPart(iconed.front());
    EXPECT_NEAR(LightAngle(), 25.0f, 1e-3f);
}

TEST_F(ShowcaseTest, ThePointerPicksThePartInFrontAndAFiringPartOnlyWhenNothingElseIsThere)
{
    const int gunId = m_Catalogue->EquippedGunId();
    bool placed = false;
    m_Models->ShowRefitGunView(gunId, [&placed] { placed = true; });
    ASSERT_TRUE(m_Game.StepUntil([&placed] { return placed; }, 120));
    m_Game.Step();
    game::NewGunEntity* body = m_Models->GetGunModel(gunId);
    game::GunComponentEntity* frame = body->GetMount(GunPartKind::GunFrame)->CurCom.Get();
    game::GunComponentEntity* barrel = body->GetMount(GunPartKind::GunBarrel)->CurCom.Get();
    game::GunComponentEntity* magazine = body->GetMount(GunPartKind::Magazine)->CurCom.Get();
    // These three are dereferenced below and used as expected results, where a null would be
    // mistaken for nothing picked.
    ASSERT_TRUE(frame != nullptr && barrel != nullptr && magazine != nullptr);
    // The table depends on these kinds: the barrel is the firing part that gives way, and the
    // magazine is one that does not.
    ASSERT_EQ(barrel->GetInteractionKind(), game::ComponentInteraction::OpenFire);
    ASSERT_EQ(magazine->GetInteractionKind(), game::ComponentInteraction::Remagazine);

    // The hits are listed in the order the query would return them. The first part that is not a
    // firing one wins, wherever it stands: barrel, frame, magazine gives the frame. With firing
    // parts only, the first of them is taken, and an empty list gives null.
    const struct {
        const char* name;
        std::vector<game::GunComponentEntity*> hits;
        game::GunComponentEntity* picked;
    } cases[] = {
        {"nothing", {}, nullptr},
        {"the barrel alone", {barrel}, barrel},
        {"the barrel's hit first", {barrel, magazine}, magazine},
        {"the magazine's hit first", {magazine, barrel}, magazine},
        {"in query order", {barrel, frame, magazine}, frame},
        {"only firing parts", {barrel, barrel}, barrel},
    };
    for (const auto& c : cases) EXPECT_EQ(GunModelComponent::FirstShownOf(c.hits), c.picked) << c.name;

    // Through the refit camera, at points on the parts (in their own space): the fore-end over
    // the barrel's middle is picked though the barrel is met too; the barrel's free end picks it.
    const eng::Camera* camera = m_Models->ShopCamera()->GetFormCamera(UIFormId::UIRefitGunForm);
    // Goes from the part's space to the world and then to the screen, and drops the depth. Points
    // given in part space stay on the part wherever the gun is mounted.
    const auto screenPointOf = [camera](const game::GunComponentEntity& part, const eng::Vec3& local) {
        const eng::Vec3 screen =
            camera->WorldToScreen(eng::Vec3(part.transform().LocalToWorld() * eng::Vec4(local, 1.0f)));
        return eng::Vec2(screen.x, screen.y);
    };
    const auto boxCentre = [](const game::GunComponentEntity& part) {
        return part.gameObject().GetComponent<eng::BoxCollider>()->Center();
    };
    const struct {
        const char* name;
        game::GunComponentEntity* over;
        eng::Vec3 local;
        game::GunComponentEntity* picked;
    } points[] = {
        {"the magazine", magazine, boxCentre(*magazine), magazine},
        {"the barrel under the fore-end", barrel, boxCentre(*barrel), frame},
        {"the barrel's free end", barrel, {0.0f, 0.0f, 0.36f}, barrel},
    };
    for (const auto& p : points) {
        const eng::Vec2 at = screenPointOf(*p.over, p.local);
        const auto under = m_Models->GetPartsUnderPointer(at);
        // The part aimed at must be among the hits even when another one is picked. For the barrel
        // under the fore-end this shows that the frame won by the rule and not because the barrel
        // was missed.
        EXPECT_NE(std::find(under.begin(), under.end(), p.over), under.end()) << p.name;
        EXPECT_EQ(m_Models->GetFirstShownComponent(at), p.picked) << p.name;
    }
    // A point near the corner of the screen, away from the gun, gives null rather than the nearest
    // part.
    EXPECT_EQ(m_Models->GetFirstShownComponent(eng::Vec2(1.0f, 1.0f)), nullptr);
}

TEST_F(ShowcaseTest, TheFireRangeBackgroundTurnsAboutItsAxisInAFifthOfASecond)
{
    bool shown = false;
    m_Models->ShowFireRangeGun(m_Catalogue->EquippedGunId(), [&shown] { shown = true; });
    ASSERT_TRUE(m_Game.StepUntil([&shown] { return shown; }, 60));
    const game::ShowcaseView* view = m_Models->ShopCamera()->GetShowcaseView(UIFormId::UIFireForm);
    ASSERT_NE(view, nullptr);
    eng::GameObject* background = view->obj_BgMesh.Get();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->ActiveInHierarchy());
    // The w of a unit quaternion is the cosine of half the angle, so w = 0 gives 2 x 90 = 180
    // degrees and w = 1 gives 0. The absolute value is taken because a quaternion and its negative
    // are the same rotation, and the clamp keeps a rounding error above 1 from turning acos into
    // NaN.
    const auto turnedBy = [background] {
        const eng::Quat r = background->transform().LocalRotation();
        return glm::degrees(2.0f * std::acos(std::clamp(std::abs(r.w), 0.0f, 1.0f)));
    };

    m_Models->RotateFireBackground(false, 3.0f);
    m_Game.Step(6);  // 0.1 s
    // Halfway through the time the angle has to lie between the ends, which rules out both a jump
    // straight to the half turn and a late start.
    EXPECT_GT(turnedBy(), 20.0f);
    EXPECT_LT(turnedBy(), 179.0f);
    // Makes 13 frames in all, about 0.217 seconds, just past the fifth of a second that the turn
    // takes.
    m_Game.Step(7);
    EXPECT_NEAR(turnedBy(), 180.0f, 0.1f);
    // Read at the half turn, where the axis is well defined; near 0 degrees it would mean nothing.
    // Its sign depends on the direction of the turn, so only the size of z is compared.
    const eng::Vec3 axis = glm::axis(background->transform().LocalRotation());
    EXPECT_NEAR(std::abs(axis.z), 1.0f, 1e-3f) << "about z";

    m_Models->RotateFireBackground(true);
    m_Game.Step(13);
    EXPECT_NEAR(turnedBy(), 0.0f, 0.1f);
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
    // The mount is scaled by the inverse of the part's size, held between 0.25 and 0.9. A size of
    // 0.5 gives a scale of 2, a tiny 0.1 counts as 0.25 and gives 4, and 1.2 counts as 0.9 and
    // gives about 1.11.
    const float size = std::clamp(part->DisplaySize(), 0.25f, 0.9f);
    EXPECT_NEAR(mount->LocalScale().x, 1.0f / size, 1e-4f);
    // A size of 0 would be raised to 0.25 and pass the check above, so a part that was not
    // measured is caught only here.
    EXPECT_GT(part->DisplaySize(), 0.0f) << "measured from its renderer";
}

// A part shown alone stands with the middle of its mesh on the view's mount, wherever it sits on
// a gun: a sight sits on top of the gun, a stock behind it, and a part of a gun is out of sight
// when its place on the gun is kept.
TEST_F(ShowcaseTest, APartShownAloneHasTheMiddleOfItsMeshOnTheMount)
{
    struct Case {
        const char* what;
        int component;
        UIFormId view;
        std::function<void()> show;
    };
    // The order of the rows is part of the test: the stock follows the sight on the same mount,
    // and then the same stock moves to another mount.
    const std::vector<Case> cases = {
        {"the unlocked sight", 5003, UIFormId::UIUnlockComForm, [this] { m_Models->ShowUnlockComponentModel(5003); }},
        {"the unlocked stock", 2002, UIFormId::UIUnlockComForm, [this] { m_Models->ShowUnlockComponentModel(2002); }},
        {"the stock on offer", 2002, UIFormId::UIBuyComForm, [this] { m_Models->ShowBuyComponentModel(2002); }},
    };
    for (const Case& c : cases) {
        c.show();
        // The parent has to be part of the condition. In the last row the stock is still active
        // from the row before, and without it the wait could end before the part has moved.
        ASSERT_TRUE(m_Game.StepUntil(
            [&] {
                const game::GunComponentEntity* part = m_Models->GetComponentModel(c.component);
                return part != nullptr && part->gameObject().ActiveInHierarchy() &&
                       part->transform().Parent() == m_Models->ShopCamera()->GetGunParent(c.view);
            },
            30))
            << c.what;
        m_Game.Step();
        const game::GunComponentEntity* part = m_Models->GetComponentModel(c.component);
        const eng::Renderer* drawn = part->MeshRenderers().front();
        // The centre of the mesh bounds is in mesh space. The fourth component of 1 makes the
        // matrix apply its translation too, so the result is a world point that can be compared
        // with the mount.
        const eng::Vec3 middle(drawn->transform().LocalToWorld() *
                               eng::Vec4(drawn->DrawnMesh()->GetBounds().Center, 1.0f));
        const eng::Vec3 mount = m_Models->ShopCamera()->GetGunParent(c.view)->Position();
        EXPECT_LT(glm::length(middle - mount), 1e-3f) << c.what;
    }
}

TEST_F(ShowcaseTest, AnUnlockedGunOrHeroIsEquippedAnUnlockedComponentIsNotAndAllSurviveARestart)
{
    const int gunId = 3, componentId = 3002;
    const int equippedBefore = m_Catalogue->EquippedGunId();
    // Gun 3 must not be the equipped one already, or the later check that unlocking equips it
    // would pass by itself.
    ASSERT_NE(equippedBefore, gunId);
    std::vector<std::string> report;
    // SetEventSender returns the sender it replaces. The new one writes to a local of this test
    // through a reference, so the old one is put back right after the single call being watched.
    const auto previous = game::AnalyticsEvents::Instance().SetEventSender(
        [&report](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>& values) {
            // The first ten values are skipped, which leaves the text passed to UnlockComponent
            // and the component id. Other events are ignored. The event has to carry at least ten
            // values for this range to be valid.
            if (name == "component_unlock") report = std::vector<std::string>(values.begin() + 10, values.end());
        });
    m_Models->UnlockComponent(componentId, "refit");
    game::AnalyticsEvents::Instance().SetEventSender(previous);
    EXPECT_EQ(report, (std::vector<std::string>{"refit", "3002"}));
    // Component 3002 is looked for in the barrel slot of the gun that was equipped before gun 3 is
    // unlocked.
    const int barrelBefore =
        m_Catalogue->GetGunData(equippedBefore)->GetRefitGunInfo().GetEquippedComponentId(GunPartKind::GunBarrel);
    EXPECT_NE(barrelBefore, componentId) << "unlocking does not equip";
    m_Models->UnlockGun(1, gunId);
    EXPECT_EQ(m_Catalogue->EquippedGunId(), gunId);
    const int heroId = 3;
    // As with the gun, the hero must be a different one beforehand for the change to prove
    // anything.
    ASSERT_NE(game::GetPlayerData()->GetEquippedHero(), heroId);
    m_Models->UnlockHero(heroId);
    EXPECT_EQ(game::GetPlayerData()->GetEquippedHero(), heroId);

    m_Game.Restart();
    ASSERT_TRUE(test::BootToMenu(m_Game));
    // The managers are looked up again after the restart; the fixture's pointers were taken during
    // the earlier run and are not used from here on.
    auto* unlocks = game::GetDataManager<game::DataUnlock>();
    EXPECT_TRUE(unlocks->IsGunUnlocked(gunId));
    EXPECT_TRUE(unlocks->IsComponentUnlocked(componentId));
    EXPECT_EQ(game::GetDataManager<game::DataInstrumen>()->EquippedGunId(), gunId);
    EXPECT_TRUE(unlocks->IsHeroUnlocked(heroId));
    EXPECT_EQ(game::GetPlayerData()->GetEquippedHero(), heroId);
}

TEST_F(ShowcaseTest, AGunToActivateIsOfferedFromTheGunShowLevelOnWhileOneIsStillLocked)
{
    game::PlayerDataCenter* player = game::GetPlayerData();
    player->SetCurLevel(1);
    EXPECT_FALSE(m_Models->FindActivatableGun()) << "below the gun-show level";
    // Together with level 1 above, this brackets the gun-show level without fixing its exact
    // value.
    player->SetCurLevel(60);
    EXPECT_TRUE(m_Models->FindActivatableGun());
    auto* unlocks = game::GetDataManager<game::DataUnlock>();
    // Walks the ids from 1 up to the first one without data, so it relies on the gun ids following
    // each other without a gap.
    for (int gunId = 1; m_Catalogue->GetGunData(gunId) != nullptr; ++gunId) unlocks->SetGunUnlock(gunId);
    EXPECT_FALSE(m_Models->FindActivatableGun()) << "every gun unlocked";
}

}  // namespace
