/*
 * Drives the toast form through the fixture's event component and watches what a player would see.
 * A test fires a tip or clear event, steps whole frames, then reads the panel's active flag, the
 * fader's alpha, the text and the form's queue. A fired event reaches the form in the next frame,
 * so a check made straight after Tip would still see the old state. The last test leaves the form
 * aside and checks how the tip component sets up the main scaler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/ClearTipsEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/frame/ui/TipComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UITipForm.h"
#include "tests/game/frame/UGuiFormFixture.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace {

using game::UIExtension;
using game::UIFormId;

// Run rounds its quotient to the nearest integer, so 0.45 s gives 9 frames even if the float
// division lands just under 9.
constexpr float kFrame = 0.05f;  // real seconds

class ToastTest : public uiframe::UGuiFormFixture {
protected:
    ToastTest()
    {
        // The table and the registry are ready by now, because the fixture's constructor has
        // already run.
        m_Serial = UIExtension::OpenUIForm(&m_UI, UIFormId::UITipForm);
        m_Form = dynamic_cast<game::UITipForm*>(UIExtension::GetUGuiForm(&m_UI, UIFormId::UITipForm));
        Step(30);  // the form's own fade-in is over
    }

    // The tests below show the two numbers at work: a whole toast cycle takes 2 s, and the panel
    // rests at a local y of 185.
    void Tip(const std::string& text) { m_Events.Fire(this, game::ShowTipEventArgs::Create(text, 2.0f, 185.0f)); }
    ui::Node& Panel() const { return *m_Form->ToastPanel(); }
    float Alpha() const { return m_Form->ToastFader()->Alpha(); }
    bool Shown() const { return Panel().ActiveSelf(); }
    // Runs whole frames of kFrame until `seconds` of real time have passed.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

    std::optional<int> m_Serial;
    game::UITipForm* m_Form = nullptr;
};

TEST_F(ToastTest, OneToastFadesInHoldsAndFadesOutOnRealTimeEvenInSlowMotion)
{
    ASSERT_NE(m_Form, nullptr);
    EXPECT_EQ(m_Form->CachedTransform().Parent(), m_Tip->TipLayer()) << "the form sits on the tip layer";
    // At a tenth of the speed a 0.05 s frame carries 0.005 s of game time. A toast timed on game
    // time would take 20 real seconds and fail the checks below.
    SetGameSpeed(0.1f);
    Tip("hello");
    Run(kFrame);  // the frame that delivers the event: 0 s
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m_Form->ToastText()->GetText(), "hello");
    EXPECT_FLOAT_EQ(Panel().Transform().LocalPosition().y, 185.0f);
    EXPECT_LT(Alpha(), 0.5f);

    Run(0.45f);  // 0.5 s
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Run(1.0f);  // 1.5 s: held the whole time
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Run(0.25f);  // 1.75 s
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    // The end at 2.0 s is checked from both sides, at 1.95 s and 2.05 s, so rounding in the frame
    // sum cannot tip the result.
    Run(0.2f);  // 1.95 s
    EXPECT_TRUE(Shown());
    Run(0.1f);  // 2.05 s
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Panel().Transform().LocalPosition().y, 185.0f);
    EXPECT_TRUE(m_Form->TipQueue().empty());
}

TEST_F(ToastTest, AQueueOfThreeShowsEachForAWholeCycleInOrder)
{
    Tip("one");
    Tip("two");
    Tip("three");
    std::vector<std::string> seen;
    float shownFor = 0.0f;
    // 8 s leaves about 2 s of slack after three toasts of 2 s, enough to notice a panel that stays
    // up.
    for (int frame = 0; frame < static_cast<int>(8.0f / kFrame); ++frame) {
        Step(1, kFrame);
        if (!Shown()) continue;
        shownFor += kFrame;
        const std::string& text = m_Form->ToastText()->GetText();
        // A text is recorded when it differs from the last one, so two equal tips in a row would
        // count as one here. The three texts must stay different.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_NEAR(shownFor, 6.0f, 0.2f) << "three toasts of 2 s one after another";
    EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, AClearHidesThePanelAtOnceAndDropsTheQueue)
{
    Tip("one");
    Tip("two");
    Run(1.0f);
    ASSERT_TRUE(Shown());
    m_Events.Fire(this, game::ClearTipsEventArgs::Create());
    Step(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(m_Form->TipQueue().empty());
    // Longer than the 2 s cycle of "two", so a text that survived the clear would have had time to
    // appear.
    Run(5.0f);
    EXPECT_FALSE(Shown()) << "no queued text comes back";
}

TEST_F(ToastTest, EmptyTextsAreDroppedAndAClosedFormHearsNothing)
{
    Tip("");
    Step(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(m_Form->TipQueue().empty());

    m_UI.CloseUIForm(*m_Serial);
    Tip("lost");
    Run(1.0f);
    EXPECT_TRUE(m_Form->TipQueue().empty());

    UIExtension::OpenUIForm(&m_UI, UIFormId::UITipForm);
    // m_Form is not fetched again. The checks below need the second opening to hand back the same
    // instance.
    Tip("back");
    Step(1, kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m_Form->ToastText()->GetText(), "back");
}

TEST(TipComponentTest, TheMainScalerMatchesTheWidthUnlessTheScreenIsWiderForItsHeight)
{
    struct Case {
        glm::vec2 screen;
        float match;
    };
    // The reference ratio is 1080 / 1920 = 0.5625. The first screen is narrower (0.45) and the
    // second equal, so both match the width (0). The third has 1600 / 1920 = 0.83 and matches the
    // height (1).
    for (const Case& c :
         {Case{{1080.0f, 2400.0f}, 0.0f}, Case{{1080.0f, 1920.0f}, 0.0f}, Case{{1600.0f, 1920.0f}, 1.0f}}) {
        eng::Engine engine;
        ui::UIRoot root(c.screen);
        root.Scaler().SetReferenceResolution({1080.0f, 1920.0f});
        // Starts at neither expected value, so a Setup that left the scaler alone would fail in
        // all three cases.
        root.Scaler().SetMatchWidthOrHeight(0.5f);
        auto& tip = engine.CreateGameObject("hub").AddComponent<game::TipComponent>();
        tip.Setup(&game::TipComponent::CreateTipLayer(root), &root.Scaler());
        EXPECT_EQ(root.Scaler().MatchWidthOrHeight(), c.match) << c.screen.x << " x " << c.screen.y;
        EXPECT_NE(tip.TipLayer(), nullptr);
    }
}

}  // namespace
