/*
 * Covers the behaviour that forms share through UGuiForm: sorting orders, opening, resuming and
 * closing fades, open and close reports, and the inset to the safe area. Small forms are
 * registered under test asset names and opened directly on the UI component, which returns a
 * serial id for later lookups. Fades advance in the tween stage, which follows the framework
 * update within a frame. An action passed to InFrame therefore gets its first fade step in the
 * same frame, whereas one made between frames waits for the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UGuiGroupHelper.h"
#include "tests/game/frame/UGuiFormFixture.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace {

using uiframe::FormReport;

// A form authored with its canvas at order 5 and a nested canvas at 7.
class LayeredForm : public game::UGuiForm {
public:
    ui::Canvas* inner = nullptr;

protected:
    void OnBuild(ui::Node& root) override
    {
        // The authored 5 and 7 survive as the last digits of the final order, which is group depth
        // * 10000 + depth in the group * 100 + authored order.
        root.AddComponent<ui::Canvas>().SetSortingOrder(5);
        inner = &root.AddChild("Inner").AddComponent<ui::Canvas>();
        inner->SetSortingOrder(7);
    }
};

// A form whose top bars are inset to the safe area, with an empty entry between them.
class AnchoredForm : public game::UGuiForm {
public:
    ui::Node* top = nullptr;
    ui::Node* side = nullptr;

protected:
    void OnBuild(ui::Node& root) override
    {
        top = &root.AddChild("TopBar");
        side = &root.AddChild("SideBar");
        // A non-zero authored offset shows whether the inset is added to the layout or replaces
        // it.
        top->Transform().SetOffsetMax({0.0f, -10.0f});
        ui::Node& gone = root.AddChild("Gone");
        SetRect_Anchor({top, ui::WeakRef<ui::Node>(), side, &gone});
        // Destroyed after it has joined the list, so the list ends up with a null entry and one
        // whose node is gone. Both must be skipped without losing the entries around them.
        gone.Destroy();
    }
};

class UGuiFormTest : public uiframe::UGuiFormFixture {
protected:
    UGuiFormTest()
    {
        m_UI.RegisterUIForm("test/Layered", [] { return std::make_unique<LayeredForm>(); });
        m_UI.RegisterUIForm("test/Still", [] {
            auto form = std::make_unique<LayeredForm>();
            // The same class with its opening fade switched off, for tests that need full alpha
            // from the start.
            form->SetIsNeedAnim(false);
            return form;
        });
        m_UI.RegisterUIForm("test/Anchored", [] { return std::make_unique<AnchoredForm>(); });
    }

    std::optional<int> Open(const char* asset, const char* group = "Default", bool pauseCovered = false)
    {
        return m_UI.OpenUIForm(asset, group, 50, pauseCovered);
    }
    template <class T = game::UGuiForm>
    T& Form(std::optional<int> serialId) const
    {
        // Nothing is checked here: the id must hold a value and name a loaded form. After a close,
        // tests keep using a reference they took earlier instead of calling this again.
        return *m_UI.GetUIForm(*serialId)->LogicAs<T>();
    }
    float Alpha(std::optional<int> serialId) const { return Form(serialId).FormCanvasGroup()->Alpha(); }
};

TEST_F(UGuiFormTest, NestedCanvasesSortByGroupDepthDepthInGroupAndAuthoredOrder)
{
    // The "Top" group sits at depth 2; the third form opened there is at depth 3 in it.
    Open("test/Layered", "Top");
    Open("test/Layered", "Top");
    const auto third = Open("test/Layered", "Top");
    auto& form = Form<LayeredForm>(third);
    EXPECT_EQ(form.BaseSortingOrder(), 5);
    // 2 * 10000 + 3 * 100 + 5 = 20305, and the nested canvas ends in 7 instead.
    EXPECT_EQ(form.GetSortingOrder(), 20305);
    EXPECT_EQ(form.inner->SortingOrder(), 20307);
    EXPECT_TRUE(form.FormCanvas()->OverrideSorting());

    // A canvas added after the last change keeps its authored order until the next one.
    ui::Canvas& late = form.CachedTransform().AddChild("Late").AddComponent<ui::Canvas>();
    late.SetSortingOrder(9);

    // The new form goes on top at depth 4. The third keeps depth 3, so nothing triggers a new sort
    // of its canvases.
    const auto fourth = Open("test/Layered", "Top");
    EXPECT_EQ(form.GetSortingOrder(), 20305) << "still third from the bottom";
    EXPECT_EQ(late.SortingOrder(), 9);
    // Refocusing lifts the third form from depth 3 to 4 and drops the fourth to 3, so the two
    // trade their hundreds.
    m_UI.RefocusUIForm(*m_UI.GetUIForm(*third));
    EXPECT_EQ(form.GetSortingOrder(), 20405);
    EXPECT_EQ(form.inner->SortingOrder(), 20407);
    // A depth change is applied as a difference, here one step of 100, to whatever order a canvas
    // has. The late canvas never received the 20300 base, so it lands on 109 and not on 20409.
    EXPECT_EQ(late.SortingOrder(), 9 + 100);
    EXPECT_EQ(Form(fourth).GetSortingOrder(), 20305);
}

TEST_F(UGuiFormTest, AGroupDrawsItsCanvasAtItsDepthAndItsFormsSortFromThere)
{
    fw::UIGroup& guide = *m_UI.GetUIGroup("Guide");
    ASSERT_EQ(guide.Depth(), 3);
    auto* helper = dynamic_cast<game::UGuiGroupHelper*>(guide.Helper());
    ASSERT_NE(helper, nullptr);
    Step();
    EXPECT_EQ(helper->CachedCanvas()->SortingOrder(), 30000);
    EXPECT_TRUE(helper->CachedCanvas()->OverrideSorting());
    EXPECT_EQ(helper->GetNode().Transform().AnchorMax(), glm::vec2(1.0f, 1.0f));

    const auto serialId = Open("test/Still", "Guide");
    EXPECT_EQ(Form(serialId).GetSortingOrder(), 30000 + 100 + 5);
}

TEST_F(UGuiFormTest, TheOpeningFadeStandsStillAtGameSpeedZeroAndTakesPoint3SecondsOfGameTime)
{
    SetGameSpeed(0.0f);
    std::optional<int> serialId;
    InFrame([&] { serialId = Open("test/Layered"); }, 0.1f);
    EXPECT_FLOAT_EQ(Alpha(serialId), 0.0f);
    Step(30, 0.1f);
    EXPECT_FLOAT_EQ(Alpha(serialId), 0.0f) << "no game time, no fade";

    SetGameSpeed(1.0f);
    // 0.1 s of a 0.3 s fade is one third. The frames at speed 0 have left no progress behind.
    Step(1, 0.1f);
    EXPECT_NEAR(Alpha(serialId), 1.0f / 3.0f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_NEAR(Alpha(serialId), 2.0f / 3.0f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_EQ(Alpha(serialId), 1.0f) << "exactly 1 once 0.3 s of game time have passed";
    Step(3, 0.1f);
    EXPECT_EQ(Alpha(serialId), 1.0f);
}

TEST_F(UGuiFormTest, ResumingFadesInAgainFromZeroAndAStillFormShowsAtOnce)
{
    const auto below = Open("test/Layered");
    const auto still = Open("test/Still", "Popup");
    EXPECT_EQ(Alpha(still), 1.0f) << "IsNeedAnim off: fully visible at once";
    // 30 frames of 1/60 s are 0.5 s, enough to finish the 0.3 s fade.
    Step(30);
    ASSERT_EQ(Alpha(below), 1.0f);

    const auto cover = Open("test/Still", "Default", true);
    EXPECT_FALSE(Form(below).CachedTransform().ActiveSelf()) << "paused below a pausing form";
    // Closing inside the framework update resumes the covered form before that frame's tweens run,
    // so its alpha is already at 0.1 / 0.3.
    InFrame([&] { m_UI.CloseUIForm(*cover); }, 0.1f);
    EXPECT_TRUE(Form(below).CachedTransform().ActiveSelf());
    EXPECT_NEAR(Alpha(below), 1.0f / 3.0f, 1e-5f) << "the resume fade started from 0 in the closing frame";
    Step(2, 0.1f);
    EXPECT_EQ(Alpha(below), 1.0f);

    // The still form, paused and resumed, is at 1 again at once.
    m_UI.GetUIGroup("Popup")->SetPause(true);
    // Without this the alpha would still be 1 from the opening, and the check after the resume
    // would prove nothing.
    Form(still).FormCanvasGroup()->SetAlpha(0.5f);
    m_UI.GetUIGroup("Popup")->SetPause(false);
    EXPECT_EQ(Alpha(still), 1.0f);
}

TEST_F(UGuiFormTest, EveryOpeningAndEveryCloseButAShutdownIsReportedByTheRootName)
{
    const auto first = Open("test/Layered");
    m_UI.CloseUIForm(*first);
    Open("test/Layered");
    // The second form is still open here. Its missing "0" at the end of the list shows that a
    // shutdown sends no close report.
    m_UI.Shutdown();
    EXPECT_EQ(m_Reports, (std::vector<FormReport>{{"Layered", "1"}, {"Layered", "0"}, {"Layered", "1"}}));
}

TEST_F(UGuiFormTest, ACloseAfterTheFadeWaitsForAlphaZeroAndASecondCloseCutsItShort)
{
    const auto serialId = Open("test/Still");
    game::UGuiForm& form = Form(serialId);
    // The closing fade runs although this form has no opening fade. It starts at 1, and the first
    // 0.1 s of 0.3 s leaves two thirds.
    InFrame([&] { form.Close(false); }, 0.1f);
    EXPECT_NEAR(form.FormCanvasGroup()->Alpha(), 2.0f / 3.0f, 1e-5f);
    Step(2, 0.1f);
    EXPECT_EQ(form.FormCanvasGroup()->Alpha(), 0.0f);
    EXPECT_TRUE(m_UI.HasUIForm(*serialId)) << "the fade ends at the step after it reaches 0";
    Step(1, 0.1f);
    EXPECT_FALSE(m_UI.HasUIForm(*serialId));

    const auto again = Open("test/Still");
    InFrame([&] { form.Close(false); }, 0.1f);
    // The default argument closes without a fade. The reference stays usable because the closed
    // instance is kept for reuse.
    form.Close();
    EXPECT_FALSE(m_UI.HasUIForm(*again)) << "closed at once, at the alpha it had";
    EXPECT_NEAR(form.FormCanvasGroup()->Alpha(), 2.0f / 3.0f, 1e-5f);
    // 0.5 s is well past the point where the interrupted fade would have ended, so a fade still
    // running would show itself by now.
    Step(5, 0.1f);
    EXPECT_FALSE(m_UI.HasUIForm(*again));
    EXPECT_EQ(m_UI.GetAllLoadedUIForms().size(), 0u) << "the stopped fade closed nothing more";
}

TEST_F(UGuiFormTest, EachPresentRectangleOfTheAnchorListIsInsetOncePerInstance)
{
    m_Root.SetScreenSize({1080.0f, 2400.0f});
    // The safe area ends 100 below the top of the 2400 high screen. It is set before the first
    // opening, because an instance is inset just once.
    m_Root.SetSafeArea({0.0f, 0.0f, 1080.0f, 2300.0f});
    const auto first = Open("test/Anchored");
    auto& form = Form<AnchoredForm>(first);
    // The authored -10 and the 100 of the inset add up to -110.
    EXPECT_FLOAT_EQ(form.top->Transform().OffsetMax().y, -110.0f);
    const float sideTop = form.side->Transform().OffsetMax().y;
    EXPECT_FLOAT_EQ(sideTop, 50.0f - 100.0f);

    m_UI.CloseUIForm(*first);
    // A second inset on the reused instance would move the top bar on to -210.
    const auto second = Open("test/Anchored");
    ASSERT_EQ(&Form<AnchoredForm>(second), &form) << "the instance is reused";
    EXPECT_FLOAT_EQ(form.top->Transform().OffsetMax().y, -110.0f) << "not inset a second time";
    EXPECT_FLOAT_EQ(form.side->Transform().OffsetMax().y, sideTop);

    // A form without anchors keeps its layout.
    const auto plain = Open("test/Still");
    EXPECT_TRUE(Form(plain).Rect_Anchor().empty());
}

}  // namespace
