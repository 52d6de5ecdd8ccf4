#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/ui/UpdateResourceDialogParams.h"
#include "game/frame/ui/UpdateResourceForm.h"
#include "platform/engine/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::UpdateResourceDialogParams;
using game::UpdateResourceForm;

class UpdateResourceFormTest : public ::testing::Test {
protected:
    UpdateResourceFormTest() : m_Form(UpdateResourceForm::Create(m_Root.RootNode()))
    {
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Form.InitForm();
        m_Form.SetVisible(false);
    }

    void Step(int frames = 1, float dt = 0.05f)
    {
        for (int i = 0; i < frames; ++i) m_Engine.Tick(dt);
    }
    float Width() const { return m_Form.ProgressSlider()->Transform().Size().x; }
    static bool Shown(const ui::Node* node) { return node != nullptr && node->ActiveInHierarchy(); }
    bool Tap(const char* path) { return m_Root.Events().Tap(std::string("UpdateResourceForm/Dialog/") + path); }

    eng::Engine m_Engine;
    tween::TweenManager m_Tweens;
    ui::UIRoot m_Root;
    UpdateResourceForm& m_Form;
};

TEST_F(UpdateResourceFormTest, TheBarIsItsProgressOfTheFullWidthAndNeverShrinks)
{
    m_Form.SetVisible(true);
    struct Case {
        float progress;
        float width;
    };
    for (const Case& c : {Case{0.5f, 308.0f}, Case{0.25f, 308.0f}, Case{1.0f, 616.0f}, Case{1.25f, 770.0f}}) {
        m_Form.SetProgress(c.progress, "downloading");
        Step();
        EXPECT_FLOAT_EQ(Width(), c.width) << c.progress;
    }
    EXPECT_TRUE(Shown(m_Form.ProgressObj()));
}

TEST_F(UpdateResourceFormTest, TweenProgressRunsOnRealTimeAndCallsBackOnArrivalOrAtOnce)
{
    m_Engine.SetTimeScale(0.0f);
    int arrived = 0;
    m_Form.TweenProgress(1.0f, 0.5f, [&] { ++arrived; });
    Step(5);
    EXPECT_GT(Width(), 0.0f);
    EXPECT_EQ(arrived, 0);
    Step(6);
    EXPECT_FLOAT_EQ(Width(), 616.0f);
    EXPECT_EQ(arrived, 1);
    m_Form.TweenProgress(0.5f, 0.5f, [&] { ++arrived; });
    EXPECT_EQ(arrived, 2) << "already wider: at once";
    m_Form.ResetProgress();
    EXPECT_FLOAT_EQ(Width(), 0.0f);
}

TEST_F(UpdateResourceFormTest, TheModePicksTheButtonsAndEveryLabelIsSet)
{
    struct Case {
        int mode;
        bool ok;
        bool cancel;
    };
    for (const Case& c : {Case{1, true, true}, Case{2, true, false}, Case{3, false, true}, Case{0, false, false}}) {
        UpdateResourceDialogParams params;
        params.Mode = c.mode;
        params.Title = "Update";
        params.Message = "A new version is out";
        params.OKText = "OK";
        params.CancelText = "Later";
        m_Form.ShowDialog(params);
        EXPECT_TRUE(Shown(m_Form.DialogObj()));
        EXPECT_EQ(Shown(m_Form.OKButtonObj()), c.ok) << c.mode;
        EXPECT_EQ(Shown(m_Form.CancelButtonObj()), c.cancel) << c.mode;
        EXPECT_EQ(m_Form.CancelButtonObj()->FindChild("Label")->GetComponent<ui::Text>()->GetText(), "Later")
            << "a hidden button's label is set too";
    }
}

TEST_F(UpdateResourceFormTest, ButtonsRunTheDialogsActionsAndAMissingActionDoesNothing)
{
    std::vector<std::string> ran;
    UpdateResourceDialogParams retry;
    retry.Mode = 1;
    retry.OKAction = [&] { ran.push_back("retry"); };
    UpdateResourceDialogParams first;
    first.Mode = 1;
    // The OK action shows the next dialog while it runs.
    first.OKAction = [&] {
        ran.push_back("ok");
        m_Form.ShowDialog(retry);
    };
    m_Form.ShowDialog(first);
    EXPECT_TRUE(Tap("CancelButton"));
    EXPECT_TRUE(ran.empty()) << "no cancel action";
    EXPECT_TRUE(Tap("OKButton"));
    EXPECT_TRUE(Tap("OKButton"));
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "retry"}));
    EXPECT_TRUE(Shown(m_Form.DialogObj())) << "the buttons leave the dialog up";
}

TEST_F(UpdateResourceFormTest, ADialogHidesTheBarAndTheNextProgressBringsItBackUnderTheDialog)
{
    m_Form.SetProgress(0.3f, "checking");
    UpdateResourceDialogParams params;
    params.Mode = 3;
    m_Form.ShowDialog(params);
    EXPECT_TRUE(Shown(&m_Form.GetNode()));
    EXPECT_FALSE(Shown(m_Form.ProgressObj()));
    m_Form.SetProgress(0.6f, "downloading");
    EXPECT_TRUE(Shown(m_Form.ProgressObj()));
    EXPECT_TRUE(Shown(m_Form.DialogObj()));
}

}  // namespace

// A fault's message can quote a whole damaged line: it is wrapped inside the dialog, smaller when
// it must be and cut last, while the dialog's text keeps it whole.
TEST_F(UpdateResourceFormTest, ALongMessageIsWrappedAndShrunkToFitTheDialog)
{
    const std::string word = "\t1\tRanger\t10002\tfifty\t1.5\t1\t5\t21\t0.52\t1.6";
    struct Case {
        const char* what;
        std::string message;
        bool shrinks;
    };
    const Case cases[] = {
        {"short", "A new version is out", false},
        {"one long line", "'tables/Gun.txt' could not be loaded: can not parse row" + word, false},
        {"many lines", std::string(40, 'x') + " " + word + word + word + word + word, true},
        {"far too long",
         [&] {
             std::string s;
             for (int i = 0; i < 60; ++i) s += word;
             return s;
         }(),
         true},
        {"short again, at its own size", "A new version is out", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UpdateResourceDialogParams params;
        params.Mode = 2;
        params.Title = "The game cannot start";
        params.Message = c.message;
        m_Form.ShowDialog(params);
        const ui::Node* info = m_Form.DialogObj()->FindChild("Info");
        const ui::Text* text = info->GetComponent<ui::Text>();
        EXPECT_LE(text->PreferredWidth(), info->Transform().Size().x);
        EXPECT_LE(text->PreferredHeight(), info->Transform().Size().y);
        EXPECT_EQ(text->FontSize() < 36, c.shrinks) << text->FontSize();
        EXPECT_EQ(text->GetText().find('\t'), std::string::npos);
        EXPECT_EQ(m_Form.DialogText(), "The game cannot start: " + c.message);
    }
}
