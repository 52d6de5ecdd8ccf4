// The test-fire range over the booted game: opened as the refit form's fire button opens it,
// driven by the pointer relay's gestures and a scripted gyroscope.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/frame/ui/BannerBgForm.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/models/GunData.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIFireBulletItem.h"
#include "game/ui/menu/UIFireForm.h"
#include "game/ui/menu/UIRefitGunForm.h"
#include "platform/android/Bridge.h"
#include "platform/android/SimulatedBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::GameManager;
using game::UIFireForm;
using game::UIFormId;

// Drives the test-fire form in a booted game and reads its counters and icons to see what each
// gesture did. The fixture puts a simulated Android backend in place, boots to the menu and lays
// the phone flat; Open shows a gun and opens the form, and Tap, Swipe and the gyroscope setters
// then stand in for the player. A tap fires, a swipe down works the bolt, and a swipe left or a
// tilt reloads. Wait lets the timed parts finish between gestures. The last test builds its own
// game and checks only where the buttons stand.
constexpr int kBoltGun = 1;      // 6 rounds, bolt action, no magazine
constexpr int kMagazineGun = 4;  // 5 rounds, bolt action, magazine
constexpr int kSemiGun = 5;      // 6 rounds, semi-automatic

class FireRange : public ::testing::Test {
protected:
    FireRange()
    {
        auto backend = std::make_shared<android::SimulatedBackend>();
        // Kept as a plain pointer because ownership moves to the bridge on the next line. It may
        // be used only while this backend is installed.
        m_Android = backend.get();
        m_Previous = android::Bridge::Install(std::move(backend));
    }
    // Puts back the backend that Install returned in the constructor, so later tests do not run on
    // this one.
    ~FireRange() override { android::Bridge::Install(m_Previous); }
    void SetUp() override
    {
        ASSERT_TRUE(test::BootToMenu(game));
        // The menu's own gun has to be ready before a test swaps in a range gun; the wait gives up
        // after 120 frames.
        ASSERT_TRUE(game.StepUntil([] { return GameManager::GunModel()->IsMenuGunReady(); }, 120));
        // A phone lying flat: neither tilted nor turned.
        Input().SetGyroAvailable(true);
        Input().SetGyroGravity({0.0f, 0.0f, -1.0f});
    }
    eng::Input& Input() { return eng::Engine::Current()->GetInput(); }
    game::MainUIController& Navigator() { return test::Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI(); }
    // Gives null when the form is not open, which the tests use to see that a close went through.
    UIFireForm* Form() const
    {
        return dynamic_cast<UIFireForm*>(game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIFireForm));
    }
    UIFireForm* Open(int gunId)
    {
        GameManager::GunModel()->ShowFireRangeGun(gunId, {});
        game.Step(10);
        game::GunData* gun = game::GetDataManager<game::DataInstrumen>()->GetGunData(gunId);
        // The form takes its data by position: the navigator first, then the gun.
        Navigator().OpenForm(UIFormId::UIFireForm, std::vector<std::any>{&Navigator(), gun});
        game.Step(2);
        return Form();
    }
    void Tap(UIFireForm& form)
    {
        form.OnPointerDown({540.0f, 960.0f});
        // Let go one pixel away with no drag begun, so it counts as a tap. No frame is stepped, so
        // taps in a row land in the same frame.
        form.OnPointerUp({541.0f, 960.0f});
    }
    // A swipe of that many reference pixels from the middle, released at its end.
    void Swipe(UIFireForm& form, glm::vec2 by)
    {
        // The whole gesture runs within one frame. Y grows upwards, so {0, -200} is a pull down
        // and {-300, 0} a swipe to the left.
        const glm::vec2 from{540.0f, 960.0f};
        form.OnPointerDown(from);
        form.OnBeginDrag();
        form.OnDrag(from + by);
        form.OnEndDrag();
        form.OnPointerUp(from + by);
    }
    // The cast drops any part of a frame and the one added makes up for it: 1.5 s gives 90 + 1 =
    // 91 frames.
    void Wait(float seconds) { game.Step(static_cast<int>(seconds * 60.0f) + 1); }
    std::vector<std::string> SwitchCalls() const
    {
        std::vector<std::string> out;
        // Keeps the order of the calls, so front is the first switch sent and back the last.
        for (const auto& c : m_Android->Log().Calls("testFireSwitch")) out.push_back(c.Args.at(0));
        return out;
    }

    test::TestGame game;

private:
    android::SimulatedBackend* m_Android = nullptr;
    std::shared_ptr<android::Backend> m_Previous;
};

TEST_F(FireRange, FiveRoundsStandInAColumnWithTheCountBelowAndTheModeReadsBoltAction)
{
    UIFireForm* form = Open(kMagazineGun);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->IconCount(), 5);
    // Icon 0 is the top one and each next icon stands 30 lower: 105, 75 and so on down to -15.
    const std::vector<float> ys{105.0f, 75.0f, 45.0f, 15.0f, -15.0f};
    for (std::size_t j = 0; j < ys.size(); ++j) {
        EXPECT_FLOAT_EQ(form->Icons()[j]->GetNode().Transform().LocalPosition().y, ys[j]) << j;
        EXPECT_TRUE(form->Icons()[j]->ShowsBullet());
    }
    EXPECT_FLOAT_EQ(form->CountLabelParent()->Transform().LocalPosition().y, -171.0f);
    EXPECT_EQ(form->Loaded(), 5);
    EXPECT_EQ(form->FireModeText()->GetText(),
              game::LocalizationExtension::GetString(*GameManager::Localization(), game::TextId::BoltAction));
}

TEST_F(FireRange, ABoltGunFiresOnceTheThirdBlockedTapShowsTheGuideAndASwipeDownEjectsTheCase)
{
    UIFireForm* form = Open(kBoltGun);
    ASSERT_NE(form, nullptr);
    Tap(*form);
    EXPECT_EQ(form->Shots(), 1);
    EXPECT_EQ(form->Loaded(), 5);
    // Until this case is ejected the bolt gun refuses to fire, which is what blocks the next three
    // taps.
    EXPECT_TRUE(form->IsCasePending());
    EXPECT_TRUE(form->Icons()[0]->ShowsShell()) << "the spent case waits at the top";
    Wait(0.3f);
    Tap(*form);
    Tap(*form);
    // Two taps have been blocked so far; the guide waits for the third.
    EXPECT_FALSE(form->IsGuideShown());
    Tap(*form);
    EXPECT_EQ(form->Shots(), 1) << "blocked taps fire nothing";
    EXPECT_TRUE(form->IsGuideShown());

    Swipe(*form, {0.0f, -200.0f});
    EXPECT_TRUE(form->IsBoltCycling());
    // The guide goes as soon as the pull starts, not when the case is out.
    EXPECT_FALSE(form->IsGuideShown());
    Wait(1.5f);
    EXPECT_FALSE(form->IsCasePending());
    EXPECT_FALSE(form->Icons()[0]->ShowsShell());
    EXPECT_FALSE(form->IsBoltCycling());
    EXPECT_EQ(form->Pulls(), 1);
    Tap(*form);
    EXPECT_EQ(form->Shots(), 2);

    // A pull with no case throws a live round out.
    Wait(0.3f);
    Swipe(*form, {0.0f, -200.0f});
    Wait(1.5f);
    Swipe(*form, {0.0f, -200.0f});
    Wait(1.5f);
    // Five rounds were left after the first shot and four after the second. The first pull here
    // throws out only the spent case, the next finds none and costs a live round: 4 - 1 = 3.
    EXPECT_EQ(form->Loaded(), 3);
}

TEST_F(FireRange, ASemiAutomaticGunFiresEveryTapAndAfterAReloadItsFirstPullOnlyCocks)
{
    UIFireForm* form = Open(kSemiGun);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FireModeText()->GetText(),
              game::LocalizationExtension::GetString(*GameManager::Localization(), game::TextId::SemiAutomatic));
    Tap(*form);
    Wait(0.3f);
    Tap(*form);
    EXPECT_EQ(form->Shots(), 2);
    // No pull is needed between the shots: 6 - 2 = 4, with no case left to block the second tap.
    EXPECT_EQ(form->Loaded(), 4);
    Wait(0.3f);
    Swipe(*form, {-300.0f, 0.0f});  // to the left: reload
    EXPECT_TRUE(form->IsReloading());
    Wait(3.0f);
    EXPECT_FALSE(form->IsReloading());
    EXPECT_EQ(form->Loaded(), 6);
    // The column is full again, but a reload leaves the gun uncocked, so this tap must not fire.
    Tap(*form);
    EXPECT_EQ(form->Shots(), 2) << "not cocked yet";
    Swipe(*form, {0.0f, -200.0f});
    Wait(1.5f);
    EXPECT_EQ(form->Pulls(), 0) << "the first pull only chambers a round";
    // A pull that only cocks throws no live round out, unlike a pull with no case on a gun already
    // cocked.
    EXPECT_EQ(form->Loaded(), 6);
    Tap(*form);
    EXPECT_EQ(form->Shots(), 3);
}

TEST_F(FireRange, TiltingAMagazineGunReloadsOnceUntilItIsRaisedAndTurningThePhoneMirrors)
{
    UIFireForm* form = Open(kMagazineGun);
    ASSERT_NE(form, nullptr);
    Tap(*form);
    Wait(0.3f);
    // Gravity along negative y is the tilt that reloads; two frames are enough for the form to
    // notice it.
    Input().SetGyroGravity({0.0f, -0.95f, 0.0f});
    game.Step(2);
    EXPECT_TRUE(form->IsReloading());
    Wait(2.0f);
    ASSERT_FALSE(form->IsReloading());
    Tap(*form);  // bolt needed after a magazine: cocks first
    Swipe(*form, {0.0f, -200.0f});
    Wait(1.5f);
    // Takes a round out, so a full magazine cannot be the reason why no reload starts below.
    Tap(*form);
    Wait(0.3f);
    const int loaded = form->Loaded();
    game.Step(5);
    EXPECT_FALSE(form->IsReloading()) << "still tilted: no second reload";
    // Raising the gun arms the tilt again. Without this step the next tilt would count as the same
    // one.
    Input().SetGyroGravity({0.0f, -0.2f, 0.0f});
    game.Step(2);
    Input().SetGyroGravity({0.0f, -0.95f, 0.0f});
    game.Step(2);
    EXPECT_TRUE(form->IsReloading()) << loaded;

    Input().SetGyroGravity({1.0f, 0.0f, 0.0f});
    Input().SetDeviceOrientation(eng::Input::kLandscapeRight);
    game.Step(2);
    EXPECT_TRUE(form->IsMirrored());
    // Each change of side counts as a turn, so turning back below makes two.
    EXPECT_EQ(form->Turns(), 1);
    Input().SetDeviceOrientation(eng::Input::kLandscapeLeft);
    game.Step(2);
    EXPECT_FALSE(form->IsMirrored());
    EXPECT_EQ(form->Turns(), 2);
}

TEST_F(FireRange, EmptyShowsTheReloadHintAndTheSwitchHoldsOnForEachShotAndGoesOffAtTheClose)
{
    UIFireForm* form = Open(kSemiGun);
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < 6; ++i) {
        Tap(*form);
        // This is 15 + 1 = 16 frames, about 0.27 s, so the next shot comes before the 0.3 s
        // switch-off.
        Wait(0.25f);
    }
    EXPECT_TRUE(form->IsEmpty());
    EXPECT_FALSE(form->TapHint()->ActiveSelf());
    EXPECT_TRUE(form->ReloadHint()->ActiveSelf());
    // Longer than the 0.3 s hold, so the off call is already in the log when it is read.
    Wait(0.5f);
    const std::vector<std::string> calls = SwitchCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "true");
    EXPECT_EQ(calls.back(), "false") << "off 0.3 s after the last shot";

    // Closed mid-refill: nothing of the range runs afterwards, the gyroscope is off.
    form->ReloadButton()->OnClick().Invoke();
    Wait(0.5f);
    ASSERT_TRUE(form->IsReloading());
    Tap(*form);
    form->CloseButton()->OnClick().Invoke();
    game.Step(2);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FALSE(Input().GyroEnabled());
    // The form can no longer be fetched, yet the test goes on reading the closed object. The count
    // is taken now so that a refill still running would show as a difference after the wait.
    const int loaded = form->Loaded();
    Wait(2.0f);
    EXPECT_EQ(form->Loaded(), loaded) << "the refill stopped at the close";
    EXPECT_FALSE(form->IsReloading());
}

TEST_F(FireRange, LeftMidBoltCycleItReturnsToTheRefitFormOnceAndAReopenStartsWithAFullColumn)
{
    std::vector<std::string> sent;
    // The sender returned here is the one to put back at the end.
    auto previous = game::AnalyticsEvents::Instance().SetEventSender(
        [&](const std::string& name, const std::vector<std::string>&, const std::vector<std::string>&) {
            sent.push_back(name);
        });
    UIFireForm* form = Open(kBoltGun);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(game::UIExtension::HasUIForm(GameManager::UI(), UIFormId::UITopCoinForm)) << "no coin bar here";
    Tap(*form);
    Wait(0.3f);
    Swipe(*form, {0.0f, -200.0f});
    // The close has to come while the bolt is moving and the case is still in, otherwise the
    // checks below would prove nothing about a cut-off cycle.
    ASSERT_TRUE(form->IsBoltCycling());
    ASSERT_TRUE(form->IsCasePending());
    form->CloseButton()->OnClick().Invoke();
    game.Step(2);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FALSE(Input().GyroEnabled());
    EXPECT_FALSE(form->IsBoltCycling());
    Wait(2.0f);
    EXPECT_EQ(form->Pulls(), 0) << "the eject never ran after the close";
    // One shot out of six; the stopped cycle took nothing more.
    EXPECT_EQ(form->Loaded(), 5);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), game::AnalyticsEvents::Name::CloseFireForm), 1);
    // The test's sender writes into the local list, so it must be replaced before that list goes
    // away.
    game::AnalyticsEvents::Instance().SetEventSender(std::move(previous));

    // Open went straight to the range, so it is the close that brings the refit form up, with the
    // same gun.
    auto* refit = dynamic_cast<game::UIRefitGunForm*>(
        game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIRefitGunForm));
    ASSERT_NE(refit, nullptr);
    EXPECT_EQ(refit->GunId(), kBoltGun);
    EXPECT_TRUE(game::UIExtension::HasUIForm(GameManager::UI(), UIFormId::UITopCoinForm)) << "the coin bar is back";

    // Put away so that the second opening starts from the menu, as the first did.
    Navigator().CloseForm(UIFormId::UIRefitGunForm);
    game.Step(2);
    form = Open(kBoltGun);
    ASSERT_NE(form, nullptr);
    // The earlier visit ended with five rounds and a case in the gun; none of that may carry over.
    EXPECT_EQ(form->Loaded(), 6);
    EXPECT_FALSE(form->IsCasePending());
    EXPECT_FALSE(form->IsBoltNeeded());
    for (const game::UIFireBulletItem* icon : form->Icons()) {
        EXPECT_TRUE(icon->ShowsBullet());
        EXPECT_FALSE(icon->ShowsShell());
    }
}

}  // namespace

namespace {

// Searches depth first, the node itself before its children, and returns the first match, or null
// when the name is nowhere below.
const ui::Node* Named(const ui::Node& node, std::string_view name)
{
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (const ui::Node* found = Named(*node.Child(i), name)) return found;
    return nullptr;
}

// The banner's backing covers the bottom of the screen while a banner shows: every button of the
// range stands above it.
TEST(FireRangeLayout, EveryButtonStandsAboveTheBannersBacking)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    game::MainUIController& navigator = test::Procedures(game).GetProcedure<game::ProcedureMenu>()->MainUI();
    game::GunData* gun = game::GetDataManager<game::DataInstrumen>()->GetGunData(kBoltGun);
    // Unlike the fixture's Open, this shows no range gun first; the layout is all that is looked
    // at.
    navigator.OpenForm(UIFormId::UIFireForm, std::vector<std::any>{&navigator, gun});
    game.Step(2);
    game::UGuiForm* form = game::UIExtension::GetUGuiForm(GameManager::UI(), UIFormId::UIFireForm);
    ASSERT_NE(form, nullptr);
    // Turns a height given for a 1920-high layout into screen pixels: a screen 2400 high scales it
    // by 1.25.
    const float backing = game::BannerBgForm::BACKING_HEIGHT * game.App().UIRoot().ScreenSize().y / 1920.0f;
    for (const char* name : {"btn_Close", "btn_Setting", "btn_Reload", "btn_Flicker"}) {
        const ui::Node* button = Named(form->CachedTransform(), name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_GE(button->Transform().ScreenBounds().y, backing) << name;
    }
}

}  // namespace
