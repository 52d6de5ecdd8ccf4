/*
 * Drives a button through pointer events and hand-stepped frames and checks how it scales, what it
 * holds still during a press and when it lets go. A press starts the scaling, UIRoot's updates
 * advance it, and a release puts the scale back to one. With pausing switched on, the press also
 * stops the node's tweens and the animator until the release. Regaining the application's focus
 * counts as a release too, once for each press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/widgets/ButtonCustom.h"
#include "game/frame/widgets/WidgetAnimator.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::ButtonCustom;

// Records what the button asks of its animator. The speed starts at 1.5 rather than 1, so
// restoring the saved speed can be told apart from resetting it.
class FakeAnimator : public game::WidgetAnimator {
public:
    std::vector<std::string> ClipNames() const override { return {"Idle", "Pulse"}; }
    void Play(std::string_view state, int layer, float normalizedTime) override
    {
        played.push_back(std::string(state) + "@" + std::to_string(layer) + ":" + std::to_string(normalizedTime));
    }
    void Update(float seconds) override { updates.push_back(seconds); }
    float Speed() const override { return speed; }
    void SetSpeed(float s) override { speed = s; }

    std::vector<std::string> played;
    std::vector<float> updates;
    float speed = 1.5f;
};

class PressScale : public ::testing::Test {
protected:
    // At a speed of 1 the scale changes by 1.0 a second, so a 0.02 s frame takes off 0.02 and the
    // way from 1 to 0.9 lasts five frames.
    PressScale()
    {
        node.Transform().SetSizeDelta({200.0f, 80.0f});
        button.SetIsDownScale(true);
        button.SetDownScale(0.9f);
        button.SetScaleSpeed(1.0f);
    }
    float Scale() const { return node.Transform().LocalScale().x; }
    glm::vec2 Centre() const { return *root.Events().ScreenPointOf("button"); }
    void Frames(int n, float dt)
    {
        // Game time and real time advance together here; a test that needs them apart calls Update
        // itself.
        for (int i = 0; i < n; ++i) root.Update(dt, dt);
    }

    // Members are built in the order declared, and each of the following needs the one before it.
    ui::UIRoot root;
    ui::Node& node = root.RootNode().AddChild("button");
    // The graphic comes first, as on a form: the button takes its node when it is made.
    ui::Image& image = node.AddComponent<ui::Image>();
    ButtonCustom& button = node.AddComponent<ButtonCustom>();
};

TEST_F(PressScale, ShrinksAtItsSpeedToThePressedScaleAndJumpsBackOnRelease)
{
    ASSERT_EQ(button.TransScale(), &node);  // the target graphic's node
    root.Events().PointerDown(Centre());
    EXPECT_TRUE(button.IsPressing());
    Frames(2, 0.02f);
    EXPECT_NEAR(Scale(), 0.96f, 1e-5f);
    Frames(3, 0.02f);  // 0.1 s of game time
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
    Frames(1, 0.02f);  // float steps may leave a hair above 0.9 for one more frame
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // The pointer is still down: IsPressing tells that the scaling is running, not that the button
    // is held.
    EXPECT_FALSE(button.IsPressing());
    Frames(5, 0.02f);
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
    root.Events().PointerUp(Centre());
    EXPECT_EQ(node.Transform().LocalScale(), glm::vec3(1.0f));
}

// A step of 0.02 would only reach 1.02 in this frame, so 1.1 shows that the scale jumps.
TEST_F(PressScale, AScaleAboveOneIsTakenInTheFirstFrame)
{
    button.SetDownScale(1.1f);
    button.SetIsScaleBig(true);
    root.Events().PointerDown(Centre());
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    EXPECT_FALSE(button.IsPressing());
}

TEST_F(PressScale, AnEarlyReleaseStopsTheScalingAtOne)
{
    root.Events().PointerDown(Centre());
    Frames(2, 0.02f);
    root.Events().PointerUp(Centre());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(button.IsPressing());
    // Further frames show that the stopped scaling does not start again after the release.
    Frames(5, 0.02f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(PressScale, ScalesOnGameTime)
{
    root.Events().PointerDown(Centre());
    // The first argument is game time and the second real time.
    for (int i = 0; i < 10; ++i) root.Update(0.0f, 0.02f);  // game stands still
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(button.IsPressing());
}

TEST_F(PressScale, ThePressHoldsTweensAndAnimatorStillAndFocusRegainReleases)
{
    tween::TweenManager tweens;
    float pulse = 0.0f;
    // The endless loop keeps the tween alive throughout, and its target is what ties it to the
    // pressed node.
    tweens.Value(0.0f, 1.0f, 1.0f, [&](float v) { pulse = v; }).SetTarget(&node).SetLoops(-1);
    FakeAnimator animator;
    button.SetIsPauseAnim(true);
    button.SetAnim(&animator);

    tweens.Update(0.1f, 0.1f);
    const float before = pulse;
    root.Events().PointerDown(Centre());
    // Both clips are rewound to their start, and the update by zero seconds applies that pose
    // without moving on.
    EXPECT_EQ(animator.played, (std::vector<std::string>{"Idle@0:0.000000", "Pulse@0:0.000000"}));
    EXPECT_EQ(animator.updates, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(animator.speed, 0.0f);
    EXPECT_FLOAT_EQ(button.SavedAnimSpeed(), 1.5f);
    tweens.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(pulse, before);  // held
    Frames(3, 0.02f);
    ASSERT_LT(Scale(), 1.0f);

    // The app loses focus while the finger is down, and comes back: the press is released.
    root.SendApplicationFocus(false);
    // Losing focus alone releases nothing.
    EXPECT_LT(Scale(), 1.0f);
    root.SendApplicationFocus(true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(button.IsPressing());
    EXPECT_FLOAT_EQ(animator.speed, 1.5f);
    tweens.Update(0.1f, 0.1f);
    EXPECT_GT(pulse, before);
    EXPECT_FALSE(button.HoldsPress());
    // Only the first regain after a press replays a release.
    node.Transform().SetLocalScale(0.95f);
    root.SendApplicationFocus(true);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
}

TEST_F(PressScale, ClicksLikeAButton)
{
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    EXPECT_TRUE(root.Events().Tap("button"));
    EXPECT_EQ(clicks, 1);
    // A tap includes the release, so this flag outlasts the finger.
    EXPECT_TRUE(button.HoldsPress());  // kept until the app regains focus
}

}  // namespace
