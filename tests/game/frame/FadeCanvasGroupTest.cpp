/*
 * Checks the fade and slider routines by running them on a node through UIRoutineRunner, frame by
 * frame. A test starts a routine inside a frame, which already performs its first step, then
 * advances further frames and reads the alpha or the routine's state. The cases cover game speed,
 * the exact end, a zero duration, hiding the node and losing the faded component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIRoutine.h"
#include "game/frame/ui/UIRoutineRunner.h"
#include "tests/game/frame/UGuiFormFixture.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"
#include "platform/ui/Slider.h"

namespace {

using game::UIExtension;
using game::UIRoutineRunner;

class FadeCanvasGroupTest : public uiframe::UGuiFormFixture {
protected:
    FadeCanvasGroupTest() : m_Node(m_Root.RootNode().AddChild("Panel")), m_Group(m_Node.AddComponent<ui::CanvasGroup>())
    {
        m_Group.SetAlpha(0.0f);
    }

    // Starts a fade of the panel inside a frame of real dt 0.1, as a form does.
    UIRoutineRunner::RoutineId StartFade(float target, float duration)
    {
        UIRoutineRunner::RoutineId id = 0;
        // The id is 0 when nothing is left running after the first step, or when the start was
        // refused.
        InFrame([&] { id = UIRoutineRunner::Start(m_Node, UIExtension::FadeCanvasGroup(m_Group, target, duration)); },
                0.1f);
        return id;
    }
    bool Running(UIRoutineRunner::RoutineId id) const
    {
        // The node may have no runner, which counts as not running.
        const auto* runner = m_Node.GetComponent<UIRoutineRunner>();
        return runner != nullptr && runner->IsRunning(id);
    }

    // Must stay declared before m_Group, whose initialiser adds the component to this node.
    ui::Node& m_Node;
    ui::CanvasGroup& m_Group;
};

TEST_F(FadeCanvasGroupTest, TheAlphaFollowsGameTimeInAStraightLine)
{
    // Frames of 0.1 s real time; the first step runs in the frame the fade starts.
    struct Case {
        float speed;
        int laterFrames;
        float alpha;
    };
    // Steps are laterFrames + 1, each worth 0.1 s times the speed. At speed 0.1 with 2 later
    // frames that is 3 * 0.01 = 0.03 s of 0.3 s, so alpha 0.1; at 0.5 with 3 it is 4 * 0.05 = 0.2
    // s, so 2/3.
    for (const Case& c : {Case{1.0f, 0, 1.0f / 3}, Case{1.0f, 1, 2.0f / 3}, Case{0.0f, 20, 0.0f}, Case{0.1f, 2, 0.1f},
                          Case{0.5f, 3, 2.0f / 3}}) {
        m_Group.SetAlpha(0.0f);
        SetGameSpeed(c.speed);
        StartFade(1.0f, 0.3f);
        Step(c.laterFrames, 0.1f);
        EXPECT_NEAR(m_Group.Alpha(), c.alpha, 1e-5f) << "speed " << c.speed << ", frames " << c.laterFrames;
        // Unfinished fades would otherwise keep writing the same alpha during the next case.
        UIRoutineRunner::StopAll(m_Node);
    }
}

TEST_F(FadeCanvasGroupTest, ReachesTheTargetExactlyAndEndsAtTheStepAfter)
{
    const auto id = StartFade(1.0f, 0.3f);
    ASSERT_NE(id, 0u);
    Step(2, 0.1f);
    EXPECT_EQ(m_Group.Alpha(), 1.0f);
    // The third step reaches the target, yet the routine stays alive until it is stepped once
    // more.
    EXPECT_TRUE(Running(id));
    Step(1, 0.1f);
    EXPECT_EQ(m_Group.Alpha(), 1.0f);
    EXPECT_FALSE(Running(id));
}

TEST_F(FadeCanvasGroupTest, ADurationOfZeroSetsTheTargetInItsFirstStep)
{
    m_Group.SetAlpha(0.8f);
    EXPECT_EQ(StartFade(0.25f, 0.0f), 0u) << "ended at once, nothing left running";
    EXPECT_EQ(m_Group.Alpha(), 0.25f);
}

TEST_F(FadeCanvasGroupTest, ASliderRunsTheSameSteps)
{
    ui::Slider& slider = m_Root.RootNode().AddChild("Slider").AddComponent<ui::Slider>();
    slider.SetMaxValue(10.0f);
    InFrame([&] { UIRoutineRunner::Start(slider.GetNode(), UIExtension::TweenSliderValue(slider, 10.0f, 0.2f)); },
            0.1f);
    // One step of 0.1 s out of 0.2 s covers half the way from 0 to 10.
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

TEST_F(FadeCanvasGroupTest, HidingTheNodeEndsItsRoutinesAndAHiddenNodeStartsNone)
{
    const auto id = StartFade(1.0f, 0.3f);
    m_Node.SetActive(false);
    EXPECT_FALSE(Running(id));
    m_Node.SetActive(true);
    // Five frames would be ample for the remaining 0.2 s, so an unchanged alpha proves that
    // showing the node again doesn't resume the fade.
    Step(5, 0.1f);
    EXPECT_NEAR(m_Group.Alpha(), 1.0f / 3, 1e-5f) << "the fade stayed where the hiding left it";

    m_Node.SetActive(false);
    fw::LogCapture log;
    EXPECT_EQ(UIRoutineRunner::Start(m_Node, UIExtension::FadeCanvasGroup(m_Group, 0.0f, 0.3f)), 0u);
    EXPECT_TRUE(log.Contains(fw::LogLevel::Warning, "Panel"));
    EXPECT_NEAR(m_Group.Alpha(), 1.0f / 3, 1e-5f);
}

TEST_F(FadeCanvasGroupTest, AFadeWhoseGroupIsDestroyedEnds)
{
    const auto id = StartFade(1.0f, 0.3f);
    // The node and its runner stay; just the faded component goes. m_Group dangles once the frame
    // has ended, so the test asks about the routine alone from here on.
    m_Group.Destroy();
    Step(2, 0.1f);  // the group goes at the end of the first frame; the second step finds it gone
    EXPECT_FALSE(Running(id));
}

}  // namespace
