#include <gtest/gtest.h>

#include "game/frame/widgets/StateAnimator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::StateAnimator;

class StateAnimatorTest : public ::testing::Test {
protected:
    StateAnimatorTest()
    {
        animator.AddState({"pop",
                           1.0f,
                           false,
                           StateAnimator::Scale | StateAnimator::Alpha,
                           {{0.0f, glm::vec3(0.5f), 0.0f}, {1.0f, glm::vec3(1.5f), 1.0f}}});
        animator.AddState({"drift",
                           2.0f,
                           true,
                           StateAnimator::Position,
                           {{0.0f, {}, 1.0f, {0.0f, 0.0f}}, {2.0f, {}, 1.0f, {100.0f, 0.0f}}}});
    }
    float Scale() const { return node.Transform().LocalScale().x; }

    ui::UIRoot root;
    ui::Node& node = root.RootNode().AddChild("widget");
    StateAnimator& animator = node.AddComponent<StateAnimator>();
};

// Play picks the pose of a normalised time; Update(0) shows it at once, later steps run on real
// time and hold the last key, or wrap a looping state.
TEST_F(StateAnimatorTest, PlayFromANormalisedTimeAndUpdateZeroShowsThePose)
{
    animator.Play("pop", 0, 0.25f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "nothing moves before a step";
    animator.Update(0.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
    EXPECT_FLOAT_EQ(node.GetComponent<ui::CanvasGroup>()->Alpha(), 0.25f);
    root.Update(0.0f, 0.5f);  // game time stands still; real time runs
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    root.Update(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);

    animator.Play("pop", 0, 1.0f);
    animator.Update(0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f) << "the end of the state";

    animator.Play("drift", 0, 0.0f);
    animator.Update(3.0f);
    EXPECT_FLOAT_EQ(node.Transform().AnchoredPosition().x, 50.0f) << "a loop wraps";
    EXPECT_FLOAT_EQ(Scale(), 1.5f) << "a state leaves the channels it does not drive";
}

// Disabled or at speed 0 it holds its pose; an unknown state changes nothing.
TEST_F(StateAnimatorTest, DisabledStillAndUnknownStates)
{
    animator.Play("pop", 0, 0.0f);
    animator.Update(0.0f);
    animator.SetEnabled(false);
    root.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    animator.SetEnabled(true);
    animator.Play("missing", 0, 0.5f);
    EXPECT_EQ(animator.CurrentState()->name, "pop");
    EXPECT_EQ(animator.ClipNames(), (std::vector<std::string>{"pop", "drift"}));
    animator.SetSpeed(0.0f);
    root.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f) << "speed 0 stands still";
}

}  // namespace
