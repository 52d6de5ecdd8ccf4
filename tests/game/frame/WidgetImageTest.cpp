/*
 * Exercises four image widgets inside a small UI tree built for each test, with no screen needed.
 * The first tests ask for a mesh, a touch or a stencil material and check the values returned, so
 * they need no frames. The animation tests are driven by time: a shared fixture moves the engine
 * clock, hands the scaled and the real step to the UI, and reads back which sprite the image
 * shows. Parents, masks and images have to be in place before the widget is asked for a result,
 * because that result depends on what stands around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/ReverseMaskImage.h"
#include "game/frame/widgets/SpriteAnimation.h"
#include "game/frame/widgets/SpriteClipMask.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace {

using game::StencilMaterial;

// The widget has no vertices, yet a tap on it must land, so hit testing cannot rest on the mesh.
// The rectangle is 300 wide and reaches 150 from its centre; the point 200 to the right is
// therefore 50 outside and must not count as UI.
TEST(EmptyImage, DrawsNothingButTakesTouchesOverItsRectangle)
{
    ui::UIRoot root;
    ui::Node& area = root.RootNode().AddChild("area");
    area.Transform().SetSizeDelta({300.0f, 300.0f});
    auto& empty = area.AddComponent<game::EmptyImage>();
    EXPECT_EQ(empty.GetMesh().VertexCount(), 0);
    EXPECT_TRUE(root.Events().Tap("area"));
    const glm::vec2 centre = *root.Events().ScreenPointOf("area");
    EXPECT_FALSE(root.Events().IsPointerOverUI(centre + glm::vec2(200.0f, 0.0f)));
}

// The reference value has one bit for each mask above the image: one mask gives 1, two nested
// masks give binary 11, which is 3. Without a mask above, or with a mask on the image's own node,
// the base material comes back unchanged.
TEST(ReverseMaskImage, ComparesNotEqualAgainstTheMasksAboveIt)
{
    ui::UIRoot root;
    ui::Node& outer = root.RootNode().AddChild("outer");
    outer.AddComponent<ui::Image>();
    outer.AddComponent<ui::Mask>();
    ui::Node& inner = outer.AddChild("inner");
    inner.AddComponent<ui::Image>();
    inner.AddComponent<game::SpriteClipMask>();  // behaves as the plain mask

    const StencilMaterial base{"UI/Default"};
    struct Case {
        const char* what;
        ui::Node* parent;
        bool ownMask;
        bool stencil;
        int reference;
    };
    const Case cases[] = {
        {"outside any mask", &root.RootNode(), false, false, 0},
        {"under one mask", &outer, false, true, 1},
        {"under two nested masks", &inner, false, true, 3},
        {"with a mask of its own", &inner, true, false, 0},
    };
    // The masks stay the same through the loop, and each pass adds a fresh child, so no depth
    // counted in an earlier pass can leak into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui::Node& node = c.parent->AddChild("dim");
        auto& dim = node.AddComponent<game::ReverseMaskImage>();
        if (c.ownMask) node.AddComponent<ui::Mask>();
        const StencilMaterial m = dim.GetModifiedMaterial(base);
        EXPECT_EQ(m.stencil, c.stencil);
        EXPECT_EQ(m.baseMaterial, "UI/Default");
        // With the stencil off, the material must equal the base in full, and the remaining
        // stencil fields have nothing further to prove.
        if (!c.stencil) {
            EXPECT_EQ(m, base);
            EXPECT_TRUE(m.Passes(c.reference));
            continue;
        }
        // Reference and read mask are the same bits. Under two masks a pixel holding 3 gives 3 & 3
        // = 3, which equals the reference and fails NotEqual, while a pixel holding 0 differs and
        // is drawn. A write mask of 0 together with Keep leaves the stencil as the masks set it,
        // so later images under them still compare correctly.
        EXPECT_EQ(m.reference, c.reference);
        EXPECT_EQ(m.readMask, c.reference);
        EXPECT_EQ(m.writeMask, 0);
        EXPECT_EQ(m.compare, StencilMaterial::Compare::NotEqual);
        EXPECT_EQ(m.operation, StencilMaterial::Operation::Keep);
        EXPECT_EQ(m.colorWriteMask, StencilMaterial::kColorWriteAll);
        EXPECT_EQ(dim.MaskMaterial(), m);
        // Inside the masks' shape the stencil holds the reference: the image is not drawn there.
        EXPECT_FALSE(m.Passes(c.reference));
        EXPECT_TRUE(m.Passes(0));
    }

    // The depth is kept until asked to count again.
    ui::Node& moving = outer.AddChild("moving");
    auto& dim = moving.AddComponent<game::ReverseMaskImage>();
    EXPECT_EQ(dim.GetModifiedMaterial(base).reference, 1);
    // Moving from one mask to two changes the right answer from 1 to 3, but the stored depth still
    // yields 1. Code that moves such an image must call RecalculateMasking afterwards.
    moving.SetParent(inner);
    EXPECT_EQ(dim.GetModifiedMaterial(base).reference, 1);
    dim.RecalculateMasking();
    EXPECT_EQ(dim.GetModifiedMaterial(base).reference, 3);
    dim.SetMaskable(false);
    EXPECT_FALSE(dim.GetModifiedMaterial(base).stencil);
}

// A coin with four frames on the image of its node, stepped by the engine's clocks.
class Frames : public ::testing::Test {
protected:
    // Runs after the member initializers, so the image and the animation already sit on the coin
    // when the frames are given. No test calls Play for the first run: the animation starts
    // without it.
    Frames()
    {
        anim.SetFrames({{"coin0"}, {"coin1"}, {"coin2"}, {"coin3"}});
        anim.SetFrameRate(10);
    }
    // The engine ticks first, so that DeltaTime already belongs to this step when the UI reads it.
    // The second argument stays unscaled, which lets a test stop game time while real time goes
    // on.
    void Step(float dt)
    {
        engine.Tick(dt);
        root.Update(engine.GetTime().DeltaTime, dt);
    }
    std::string Shown() const { return image.SpriteName(); }

    // The order of these members matters: each initializer below the root uses a member declared
    // above it.
    eng::Engine engine;
    ui::UIRoot root;
    ui::Node& coin = root.RootNode().AddChild("coin");
    ui::Image& image = coin.AddComponent<ui::Image>();
    game::SpriteAnimation& anim = coin.AddComponent<game::SpriteAnimation>();
};

TEST_F(Frames, PlaysByItselfAndStepsAtItsRateWrappingWhenLooping)
{
    // Four frames at 10 per second last 4 / 10 = 0.4 s.
    EXPECT_FLOAT_EQ(anim.Length(), 0.4f);
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        // A step of 0.11 s is slightly longer than the 0.1 s of a frame, so rounding cannot hold a
        // turn back. The first step still shows coin0, and the fifth wraps from coin3 to coin0.
        Step(0.11f);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"coin0", "coin1", "coin2", "coin3", "coin0", "coin1"}));
    anim.Stop();
    Step(0.11f);
    EXPECT_EQ(Shown(), "coin1");
    EXPECT_FALSE(anim.IsPlaying());
}

// Runs the same check forwards and backwards. A negative rate starts at frame 3 and ends at frame
// 0, so the first and last frame swap roles.
TEST_F(Frames, AOneShotEndsOnItsLastFrameAndStartsOverWhenPlayedAgain)
{
    for (const int rate : {10, -10}) {
        SCOPED_TRACE(rate);
        anim.SetLoop(false);
        anim.SetFrameRate(rate);
        anim.SetFrameIndex(rate > 0 ? 0 : 3);
        anim.Play();
        // Eight steps make 0.88 s, over twice the 0.4 s length, so a run that failed to stop would
        // be caught still playing.
        for (int i = 0; i < 8; ++i) Step(0.11f);
        EXPECT_FALSE(anim.IsPlaying());
        EXPECT_EQ(anim.FrameIndex(), rate > 0 ? 3 : 0);
        anim.Play();
        EXPECT_TRUE(anim.IsPlaying());
        EXPECT_EQ(anim.FrameIndex(), rate > 0 ? 0 : 3);
        // No step comes between Play and this check: starting over must put the first sprite on
        // the image at once.
        EXPECT_EQ(Shown(), rate > 0 ? "coin0" : "coin3");
    }
}

// If the frame time were taken from the signed rate it would be negative, each step would exceed
// it, and the backward run would turn 10 times instead of 3 or 4.
TEST_F(Frames, ABackwardRunKeepsItsRateToo)
{
    // Steps of 0.04 s for 0.4 s: a rate of 10 either way turns a frame about every 0.1 s, not
    // every step.
    std::vector<int> turns;
    for (const int rate : {10, -10}) {
        anim.SetFrameRate(rate);
        anim.Play();
        int turned = 0;
        for (int i = 0; i < 10; ++i) {
            const int before = anim.FrameIndex();
            Step(0.04f);
            if (anim.FrameIndex() != before) ++turned;
        }
        turns.push_back(turned);
    }
    EXPECT_GE(turns[0], 3);
    EXPECT_LE(turns[0], 4);
    EXPECT_EQ(turns[1], turns[0]);
}

TEST_F(Frames, UnscaledFramesKeepTheirPaceWhileTheGameStands)
{
    engine.SetTimeScale(0.0f);
    // The time scale is 0, so the frames advance on the real step alone: three steps reach index
    // 2, the first one showing frame 0.
    for (int i = 0; i < 3; ++i) Step(0.11f);
    EXPECT_EQ(anim.FrameIndex(), 2);
    anim.SetIgnoreTimeScale(false);
    for (int i = 0; i < 3; ++i) Step(0.11f);
    EXPECT_EQ(anim.FrameIndex(), 2);
    // A rate of 0 must hold the frame even once game time runs again, and the length is then
    // reported as 0 instead of dividing by the rate.
    anim.SetFrameRate(0);  // holds the frame
    engine.SetTimeScale(1.0f);
    for (int i = 0; i < 3; ++i) Step(0.11f);
    EXPECT_EQ(anim.FrameIndex(), 2);
    EXPECT_FLOAT_EQ(anim.Length(), 0.0f);
}

// Play without an image must leave the animation stopped, although it has frames. Without frames,
// both Stop and Play must be harmless and leave the image's sprite name empty.
TEST(SpriteAnimation, WithoutFramesOrImageItDoesNothingOrStops)
{
    eng::Engine engine;
    ui::UIRoot root;
    ui::Node& bare = root.RootNode().AddChild("bare");
    auto& noImage = bare.AddComponent<game::SpriteAnimation>();
    noImage.SetFrames({{"a"}, {"b"}});
    noImage.Play();
    EXPECT_FALSE(noImage.IsPlaying());

    ui::Node& node = root.RootNode().AddChild("empty");
    auto& image = node.AddComponent<ui::Image>();
    auto& noFrames = node.AddComponent<game::SpriteAnimation>();
    noFrames.Stop();
    noFrames.Play();
    EXPECT_FALSE(noFrames.IsPlaying());
    EXPECT_TRUE(image.SpriteName().empty());
}

}  // namespace
