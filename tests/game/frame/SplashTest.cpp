/*
 * Drives the splash cover and its loading bars through real engine frames and checks bar widths,
 * visibility and clean-up. The fixture hooks the tweens and the UI root into the engine, so a bar
 * moves only when Step ticks. A full bar is 616 wide, and ShowLoading fills it to 0.9 of that,
 * 554.4. The last two tests build their own engine to check the backdrop sizes and the start
 * without a Setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TipComponent.h"
#include "game/frame/ui/UIScreenFit.h"
#include "platform/engine/Engine.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::SplashComponent;

// The layout holds pointers to nodes under m_Root, so a test that changes a node through m_Layout
// changes what the splash component sees.
class SplashTest : public ::testing::Test {
protected:
    SplashTest()
    {
        // Both the scaled and the real frame time are passed on. Without the second one the bars
        // could not move while the time scale is 0.
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Engine.AddHook(eng::FrameStage::EndOfFrame,
                         [this](const eng::Time& t) { m_Root.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Layout = SplashComponent::CreateLayout(m_Root);
        // The engine owns the object and its component; m_Splash only points to it. Setup comes
        // before the first tick, because a splash without a layout makes its own when it starts.
        m_Splash = &m_Engine.CreateGameObject("hub").AddComponent<SplashComponent>();
        m_Splash->Setup(m_Layout);
    }

    // With the default of 0.05 s, 11 frames cover a 0.5 s tween with one frame to spare.
    void Step(int frames, float dt = 0.05f)
    {
        for (int i = 0; i < frames; ++i) m_Engine.Tick(dt);
    }
    float Width(std::size_t bar = 0) const { return m_Layout.ProgressBars.at(bar)->Transform().Size().x; }
    bool LoadingShown() const { return m_Layout.LoadingLayer->ActiveSelf(); }

    eng::Engine m_Engine;
    tween::TweenManager m_Tweens;
    ui::UIRoot m_Root;
    SplashComponent::Layout m_Layout;
    SplashComponent* m_Splash = nullptr;
};

TEST_F(SplashTest, ABarGrowsToItsShareOfTheFullWidthUnclamped)
{
    // The width is the share times 616, also above 1: 1.5 gives 924, wider than the full bar.
    for (const auto& [p, width] :
         std::vector<std::pair<float, float>>{{0.9f, 554.4f}, {1.0f, 616.0f}, {1.5f, 924.0f}}) {
        m_Splash->ResetBars();
        m_Splash->SetLoadingProgress(p, 0.5f, nullptr);
        Step(11);
        EXPECT_NEAR(Width(), width, 1e-3f) << p;
    }
}

TEST_F(SplashTest, SetLoadingProgressStopsAtTheFirstBarAlreadyAtOrPastTheTarget)
{
    // Three bars: behind, past and behind the target of 0.9 (554.4).
    ui::Node& parent = *m_Layout.ProgressBars[0]->Parent();
    // The new bars are expected to start at width 0. The null entry put into the layout below must
    // be skipped without ending the walk, since the bar after it still has to be reached.
    std::vector<ui::Node*> bars{m_Layout.ProgressBars[0], &parent.AddChild("Past"), &parent.AddChild("Behind")};
    SplashComponent::Layout layout = m_Layout;
    layout.ProgressBars = {bars[0], nullptr, bars[1], bars[2]};
    m_Splash->Setup(layout);
    bars[1]->Transform().SetSize({600.0f, 10.0f});

    int done = 0;
    m_Splash->SetLoadingProgress(0.9f, 0.5f, [&] { ++done; });
    // The callback runs once for the bar at 600, inside the call, and again when the first bar's
    // tween ends. A callback given here must therefore stand being called more than once.
    EXPECT_EQ(done, 1) << "the bar past the target completes the call at once";
    Step(11);
    EXPECT_NEAR(bars[0]->Transform().Size().x, 554.4f, 1e-3f);
    EXPECT_FLOAT_EQ(bars[1]->Transform().Size().x, 600.0f) << "never moved back";
    EXPECT_FLOAT_EQ(bars[2]->Transform().Size().x, 0.0f) << "left as it was";
    EXPECT_EQ(done, 2) << "and once more for the bar that moved";
}

TEST_F(SplashTest, TheLoadingLayerRunsFromEmptyAndHidesWhenFull)
{
    m_Splash->ShowLoading();
    EXPECT_TRUE(LoadingShown());
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    Step(11);  // 0.5 s of real time, and a frame
    EXPECT_NEAR(Width(), 554.4f, 1e-3f);

    // From 554.4 to 616 in 0.2 s takes four frames. After two the layer must still be up; after
    // five the bar is full and the layer hidden.
    m_Splash->FinishLoading(0.2f);
    Step(2);
    EXPECT_TRUE(LoadingShown());
    Step(3);
    EXPECT_FLOAT_EQ(Width(), 616.0f);
    EXPECT_FALSE(LoadingShown());

    // Shown again over a full bar: back to empty first.
    m_Splash->ShowLoading();
    EXPECT_FLOAT_EQ(Width(), 0.0f);
    // Half of the 0.5 s tween, so the bar must be strictly between its ends.
    Step(5);
    EXPECT_GT(Width(), 0.0f);
    EXPECT_LT(Width(), 554.4f);
}

TEST_F(SplashTest, FinishingAFullBarHidesTheLayerAtOnceWithoutATween)
{
    m_Layout.LoadingLayer->SetActive(true);
    // Already at the target, so the completion that hides the layer runs inside the call and no
    // tween is made.
    m_Layout.ProgressBars[0]->Transform().SetSize({616.0f, 24.0f});
    m_Splash->FinishLoading(0.0f);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(m_Tweens.ActiveCount(), 0u);
}

TEST_F(SplashTest, TheSplashBarsMoveOnRealTimeAndItsFadesOnGameTime)
{
    m_Engine.SetTimeScale(0.0f);
    m_Splash->ShowLoading();
    Step(11);
    EXPECT_NEAR(Width(), 554.4f, 1e-3f) << "bars ignore the game speed";

    m_Splash->HideSplash();
    // That is 1 s of real time, well over the 0.25 s of game time that completes the fade below.
    Step(20);
    EXPECT_NE(m_Splash->SplashRoot(), nullptr) << "the fade out waits for game time";
    m_Engine.SetTimeScale(1.0f);
    m_Splash->HideSplash();  // a second call changes nothing
    Step(5);                 // 0.25 s
    EXPECT_TRUE(m_Splash->HideStarted());
    EXPECT_EQ(m_Splash->SplashRoot(), nullptr) << "faded out and destroyed";
    // Calls after the splash is gone must return without doing anything.
    m_Splash->DestroySplash();  // nothing left to destroy
    m_Splash->HideSplash();
}

// When the splash goes, what nothing uses any more leaves the engine's assets; what is still held
// stays.
TEST_F(SplashTest, TheSplashGoingReleasesTheAssetsNothingUses)
{
    // This test's own pointer is what keeps the first asset in use. The second is held by nothing
    // but the asset store.
    auto held = std::make_shared<int>(1);
    m_Engine.Assets().Put<int>("textures/Held.png", held);
    m_Engine.Assets().Put<int>("textures/SplashArt.png", std::make_shared<int>(2));
    ASSERT_EQ(m_Engine.Assets().LoadedCount(), 2u);
    m_Splash->DestroySplash();
    EXPECT_EQ(m_Engine.Assets().LoadedCount(), 1u);
    EXPECT_EQ(m_Engine.Assets().Get<int>("textures/Held.png"), held);
}

// The backdrop keeps 1080:1920 and grows until it covers the screen. At 1080x2400 the height
// decides, 2400 * 1080 / 1920 = 1350 wide; at 1440x1920 the width decides, 1440 * 1920 / 1080 =
// 2560 high. The scaler matches height (1) only for the screen wider than the reference.
TEST(SplashScreenFitTest, BackdropsCoverTheScreenWithTheReferenceAspect)
{
    struct Case {
        glm::vec2 screen;
        float match;
        glm::vec2 backdrop;
    };
    for (const Case& c :
         {Case{{1080.0f, 2400.0f}, 0.0f, {1350.0f, 2400.0f}}, Case{{1440.0f, 1920.0f}, 1.0f, {1440.0f, 2560.0f}},
          Case{{1080.0f, 1920.0f}, 0.0f, {1080.0f, 1920.0f}}}) {
        eng::Engine engine;
        ui::UIRoot root(c.screen);
        root.Scaler().SetReferenceResolution({1080.0f, 1920.0f});
        SplashComponent::Layout layout = SplashComponent::CreateLayout(root);
        engine.CreateGameObject("hub").AddComponent<SplashComponent>().Setup(layout);
        EXPECT_EQ(root.Scaler().MatchWidthOrHeight(), c.match);
        for (const ui::Node* backdrop : layout.Backdrops) {
            EXPECT_NEAR(backdrop->Transform().Size().x, c.backdrop.x, 1e-2f) << c.screen.x;
            EXPECT_NEAR(backdrop->Transform().Size().y, c.backdrop.y, 1e-2f) << c.screen.x;
        }
        const glm::vec2 size = game::UIScreenFit::BackdropSize({1080.0f, 1920.0f}, c.screen);
        EXPECT_NEAR(size.x, c.backdrop.x, 1e-2f);
        EXPECT_NEAR(size.y, c.backdrop.y, 1e-2f);
    }
}

TEST(SplashStartTest, WithoutASetUpTheCoversAndTheTipLayerAreMadeOnTheUIOfTheUIComponent)
{
    eng::Engine engine;
    tween::TweenManager tweens;
    ui::UIRoot root({1080.0f, 2400.0f});
    fw::UIComponent uiComponent(root.RootNode());
    // Must be set before the first tick, when both components look for a UI to build on.
    game::GameManager::SetUI(&uiComponent);
    eng::GameObject& hub = engine.CreateGameObject("hub");
    auto& splash = hub.AddComponent<SplashComponent>();
    auto& tip = hub.AddComponent<game::TipComponent>();
    engine.Tick(1.0f / 60.0f);
    // Cleared before the assertions, because a failing ASSERT returns at once and would leave the
    // registry pointing at the local uiComponent.
    game::GameManager::ClearRegistry();

    ASSERT_NE(splash.SplashRoot(), nullptr);
    EXPECT_EQ(splash.SplashRoot()->Root(), &root);
    ASSERT_NE(splash.LoadingLayer(), nullptr);
    EXPECT_FALSE(splash.LoadingLayer()->ActiveSelf());
    ASSERT_NE(tip.TipLayer(), nullptr);
    EXPECT_EQ(tip.TipLayer()->Parent(), &root.RootNode());
    EXPECT_EQ(root.Scaler().MatchWidthOrHeight(), 0.0f);
}

}  // namespace
