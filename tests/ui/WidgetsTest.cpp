/*
 * Drives the widgets through a real UIRoot, either by calling their setters or by sending pointer
 * events through its event system, then checks values, listener calls, layout and generated
 * meshes. Interactive widgets sit on boxes placed from the centre of the 1080 x 1920 screen, so a
 * pointer at (540, 960) hits a centred box. Listeners append to local logs, which lets the tests
 * check the order and absence of notifications as well as the final state. Scroll motion is played
 * out by stepping the root frame by frame. Steps inside a test are cumulative, so reordering them
 * changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIRoot.h"

namespace {

using uitest::AddBox;

// --- text

struct WidthCase {
    const char* text;
    int fontSize;
    float width;
    float height;
};

// Width is the sum of the advances on the widest line, times font size / 2048; height is the
// number of lines times 1.2 times the font size. For "ab\nabcd" at size 10, the second line gives
// 4981 x 10 / 2048, about 24.3, and two lines of 12 give 24. Empty text has no lines and so no
// height.
TEST(Text, PreferredSizeFollowsTheStatedRule)
{
    const WidthCase cases[] = {
        // The font's advances in units of 1/2048 em: 1 5 1303, H 1540, i 569, , and space 651,
        // y 1212, o 1253, u 1298, ! 821, a 1255, b 1300, c 1126, d 1300, \xFF (as U+00FF) 1212.
        {"15", 30, 2 * 1303 * 30 / 2048.0f, 36.0f},  // one line of 1.2 x 30
        {"Hi, you!", 20, (1540 + 569 + 651 + 651 + 1212 + 1253 + 1298 + 821) * 20 / 2048.0f, 24.0f},
        {"ab\nabcd", 10, (1255 + 1300 + 1126 + 1300) * 10 / 2048.0f, 24.0f},  // the widest line; two lines
        {"\xE9\x87\x91\xE5\xB8\x81", 10, 20.0f, 12.0f},                       // no glyphs: the box, 1 em each
        {"\xFF"
         "a",
         10, (1212 + 1255) * 10 / 2048.0f, 12.0f},  // a stray byte counts as one character
        {"", 30, 0.0f, 0.0f},
    };
    ui::UIRoot root;
    auto& text = root.RootNode().AddChild("t").AddComponent<ui::Text>();
    // One component serves every row, so a measurement left over from the previous text or size
    // would fail the next row.
    for (const auto& c : cases) {
        text.SetText(c.text);
        text.SetFontSize(c.fontSize);
        EXPECT_FLOAT_EQ(text.PreferredWidth(), c.width) << c.text;
        EXPECT_FLOAT_EQ(text.PreferredHeight(), c.height) << c.text;
        // The static measure needs no node and must agree with the component, including on line
        // breaks and stray bytes.
        EXPECT_FLOAT_EQ(ui::Text::MeasureWidth(c.text, c.fontSize), c.width);
    }
    text.SetText("12");
    text.SetLineSpacing(2.0f);
    text.SetFontSize(0);  // taken as 1
    // Line spacing scales even a single line: 1 x 1.2 x 2 = 2.4.
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2.4f);
}

// --- slider

TEST(Slider, ClampsRoundsAndTellsOnlyRealChanges)
{
    ui::UIRoot root;
    ui::Node& node = AddBox(root.RootNode(), "slider", {0, 0}, {400, 40});
    auto& slider = node.AddComponent<ui::Slider>();
    ui::Node& fillArea = node.AddChild("fillArea");
    fillArea.Transform().StretchToParent();
    ui::Node& fill = fillArea.AddChild("fill");
    // The slider shows its value by moving the fill's right anchor, so the fill needs a parent
    // that covers the track.
    slider.SetFillRect(&fill);
    std::vector<float> told;
    slider.OnValueChanged().AddListener([&](float v) { told.push_back(v); });

    // Raising the maximum leaves the value at 0, so the log stays empty until the next call.
    slider.SetMaxValue(10.0f);
    slider.SetValue(15.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax().x, 1.0f);
    // Clamping comes before the comparison with the old value: -3 becomes 0, which differs from 10
    // and is told, while the 0 that follows is not.
    slider.SetValue(-3.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    slider.SetValue(0.0f);                                     // no change, nothing told
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());  // ignored
    // Skipping the notification still updates the value and the fill: 2.5 of 10 puts the anchor at
    // 0.25.
    slider.SetValueWithoutNotify(2.5f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill.Transform().AnchorMax().x, 0.25f);
    EXPECT_EQ(told, (std::vector<float>{10.0f, 0.0f}));

    // Whole numbers: turning it on re-rounds the value, halves to even.
    slider.SetWholeNumbers(true);
    // 2.5 goes down to 2 and 3.5 goes up to 4; rounding halves upwards would give 3 for the first.
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    slider.SetValue(3.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    slider.SetValue(6.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 6.0f);

    // Narrowing the range re-clamps and tells.
    told.clear();
    slider.SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    EXPECT_EQ(told, (std::vector<float>{5.0f}));

    // Reversed ends still clamp into the range between them.
    slider.SetWholeNumbers(false);
    // With the minimum at 8 and the maximum at 2, values are held between 2 and 8, so 9 becomes 8
    // and 0 becomes 2.
    slider.SetMinValue(8.0f);
    slider.SetMaxValue(2.0f);
    slider.SetValue(9.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    slider.SetValue(0.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
}

TEST(Slider, FollowsTheFingerWithoutADragThreshold)
{
    ui::UIRoot root;
    ui::Node& node = AddBox(root.RootNode(), "slider", {0, 0}, {400, 40});  // x 340 .. 740
    auto& slider = node.AddComponent<ui::Slider>();
    ui::Node& handleArea = node.AddChild("handleArea");
    handleArea.Transform().StretchToParent();
    ui::Node& handle = AddBox(handleArea, "handle", {0, 0}, {20, 20});
    slider.SetHandleRect(&handle);

    // The press alone sets the value from its place along the track: (440 - 340) / 400 = 0.25. Two
    // pixels more give 102 / 400 = 0.255.
    root.Events().PointerDown({440, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    root.Events().PointerMove({442, 960});  // two pixels: already a drag
    EXPECT_NEAR(slider.Value(), 0.255f, 1e-5f);
    root.Events().PointerMove({900, 960});  // past the end
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_FLOAT_EQ(handle.Transform().AnchorMin().x, 1.0f);
    root.Events().PointerUp({900, 960});

    // A tap at the left end would give 0 on a working slider, so a value still at 1 shows that the
    // input was ignored.
    slider.SetInteractable(false);
    root.Events().Tap(glm::vec2{340, 960});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

// --- toggles

TEST(Toggle, AGroupKeepsExactlyOneOn)
{
    ui::UIRoot root;
    auto& group = root.RootNode().AddChild("tabs").AddComponent<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    std::vector<std::string> told;
    for (int i = 0; i < 3; ++i) {
        // Centres 300 apart with a width of 200 leave gaps between the tabs, so a tap on one
        // cannot land on its neighbour.
        ui::Node& n = AddBox(root.RootNode(), "tab" + std::to_string(i), {-300.0f + 300.0f * i, 0}, {200, 100});
        auto& t = n.AddComponent<ui::Toggle>();
        t.SetGroup(&group);
        // The index is captured by value because the listener outlives the loop variable; the log
        // is captured by reference because it is shared.
        t.OnValueChanged().AddListener([&told, i](bool on) { told.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }

    root.Events().Tap("tab0");
    root.Events().Tap("tab2");
    // The toggle being replaced reports off before the new one reports on.
    EXPECT_EQ(told, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<ui::Toggle*>{toggles[2]}));

    // The one that is on cannot be switched off...
    root.Events().Tap("tab2");
    EXPECT_TRUE(toggles[2]->IsOn());
    // ...unless the group allows it.
    group.SetAllowSwitchOff(true);
    root.Events().Tap("tab2");
    EXPECT_FALSE(group.AnyTogglesOn());

    // Code turning one on also clears the others; without notify nothing is told.
    told.clear();
    toggles[0]->SetIsOn(true);
    // The silent call also silences its side effect: toggle 0 is switched off by the group, yet no
    // "0-" reaches the log.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(told, (std::vector<std::string>{"0+"}));
    EXPECT_FALSE(toggles[0]->IsOn());

    // A toggle that leaves the group no longer affects it; a disabled group is left alone.
    toggles[1]->SetGroup(nullptr);
    // Toggle 1 is on but outside the group, so turning on toggle 2 leaves it on.
    toggles[2]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_EQ(group.Toggles().size(), 2u);
    toggles[0]->GetNode().SetActive(false);
    // Toggles 0 and 2 are still members, but one on an inactive node is not listed.
    EXPECT_EQ(group.Toggles().size(), 1u);
}

TEST(Toggle, CheckmarkShowsTheState)
{
    ui::UIRoot root;
    ui::Node& n = AddBox(root.RootNode(), "toggle", {0, 0}, {100, 100});
    auto& toggle = n.AddComponent<ui::Toggle>();
    auto& mark = n.AddChild("mark").AddComponent<ui::Image>();
    toggle.SetCheckmark(&mark);
    // Attaching the mark applies the current state at once. A toggle starts off, so the mark
    // becomes transparent before any change happens.
    EXPECT_FLOAT_EQ(mark.Tint().a, 0.0f);
    root.Events().Tap("toggle");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FLOAT_EQ(mark.Tint().a, 1.0f);
}

// --- buttons

TEST(Button, ListenersAreRemovedExactlyAndStatesTintTheTarget)
{
    ui::UIRoot root;
    ui::Node& n = AddBox(root.RootNode(), "button", {0, 0}, {200, 100});
    auto& button = n.AddComponent<ui::Button>();
    // This image comes from AddBox and is never handed to the button, yet the button tints it: a
    // button uses the image on its own node when no target is set.
    auto& image = *n.GetComponent<ui::Image>();
    int a = 0;
    int b = 0;
    const auto idA = button.OnClick().AddListener([&] { ++a; });
    button.OnClick().AddListener([&] { ++b; });
    root.Events().Tap("button");
    // The id returned by AddListener picks out a single listener, so the second tap reaches the
    // other one alone, leaving a at 1 and b at 2.
    EXPECT_TRUE(button.OnClick().RemoveListener(idA));
    root.Events().Tap("button");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    root.Events().PointerDown({540, 960});
    EXPECT_EQ(button.CurrentState(), ui::Selectable::State::Pressed);
    EXPECT_EQ(image.Tint(), button.Colors().Pressed);
    root.Events().PointerUp({540, 960});
    EXPECT_EQ(image.Tint(), button.Colors().Normal);
    button.SetInteractable(false);
    EXPECT_EQ(image.Tint(), button.Colors().Disabled);

    button.SetInteractable(true);
    button.SetTransition(ui::Selectable::Transition::SpriteSwap);
    ui::SpriteState sprites;
    sprites.Pressed = {"btn_down", {10, 10}};
    button.SetSprites(sprites);
    root.Events().PointerDown({540, 960});
    // The pressed sprite is laid over the image's own as an override, so releasing just clears the
    // override.
    EXPECT_EQ(image.ActiveSprite().Name, "btn_down");
    root.Events().PointerUp({540, 960});
    EXPECT_TRUE(image.OverrideSprite().Empty());
}

// --- scroll views

struct ScrollFixture : ::testing::Test {
    ui::UIRoot root;
    ui::Node* view = nullptr;
    ui::Node* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
    std::vector<glm::vec2> told;

    void SetUp() override
    {
        // A 400 x 400 view in the middle of the screen (x 340 .. 740) over a 1000 px wide strip.
        view = &AddBox(root.RootNode(), "view", {0, 0}, {400, 400});
        // Anchored and pivoted at the view's top-left corner, the content has x = 0 at the left
        // end and 400 - 1000 = -600 at the right end.
        content = &view->AddChild("content");
        content->Transform().SetAnchors({0, 1}, {0, 1});
        content->Transform().SetPivot({0, 1});
        content->Transform().SetSizeDelta({1000, 400});
        scroll = &view->AddComponent<ui::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->OnValueChanged().AddListener([this](glm::vec2 p) { told.push_back(p); });
        root.Update(0.0f, 1.0f / 60.0f);
    }

    // Springs and glides need time to pass, so tests step the root here in sixtieths of a second;
    // 60 frames make one second.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            root.Update(1.0f / 60.0f, 1.0f / 60.0f);
        }
    }
    float X() const { return content->Transform().AnchoredPosition().x; }
};

TEST_F(ScrollFixture, ContentFollowsTheDragFromThePressPoint)
{
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    // The whole 300 px of finger travel reaches the content, with nothing lost to the drag
    // threshold. Half of the 600 px range gives a normalized position of 0.5.
    EXPECT_TRUE(root.Events().Drag(glm::vec2{540, 960}, glm::vec2{240, 1000}, 6));
    EXPECT_FLOAT_EQ(X(), -300.0f);
    EXPECT_FLOAT_EQ(content->Transform().AnchoredPosition().y, 0.0f);  // vertical is off
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
    ASSERT_FALSE(told.empty());
    EXPECT_FLOAT_EQ(told.back().x, 0.5f);

    // Setting the position from code tells the listeners too.
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(X(), -600.0f);
    EXPECT_FLOAT_EQ(told.back().x, 1.0f);
}

TEST_F(ScrollFixture, ClampedContentStopsAtTheEnds)
{
    scroll->SetMovementType(ui::ScrollRect::MovementType::Clamped);
    // The travel would put the content at -900, but it stops at -600.
    root.Events().Drag(glm::vec2{700, 960}, glm::vec2{-200, 960}, 10);  // 900 px left
    EXPECT_FLOAT_EQ(X(), -600.0f);
    root.Events().Drag(glm::vec2{100, 960}, glm::vec2{1000, 960}, 10);  // the press is outside the view
    EXPECT_FLOAT_EQ(X(), -600.0f);
    // From -600, a drag of 600 px to the right lands exactly on the left end.
    root.Events().Drag(glm::vec2{400, 960}, glm::vec2{1000, 960}, 10);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Speed left over from the drag must not carry clamped content past the end.
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(ScrollFixture, ElasticContentStretchesAndSpringsBack)
{
    root.Events().PointerDown({540, 960});
    root.Events().PointerMove({740, 960});  // 200 px past the left end
    // Rubber pull: (1 - 1 / (200 x 0.55 / 400 + 1)) x 400.
    EXPECT_NEAR(X(), (1.0f - 1.0f / 1.275f) * 400.0f, 1e-3f);
    root.Events().PointerUp({740, 960});
    Frames(60);
    EXPECT_NEAR(X(), 0.0f, 0.5f);
    // The spring finishes by setting the speed to exactly zero, so the content does not creep for
    // ever.
    EXPECT_FLOAT_EQ(scroll->Velocity().x, 0.0f);
}

TEST_F(ScrollFixture, InertiaCarriesTheContentOnAfterRelease)
{
    // A quick flick to the left with frames running between the moves.
    root.Events().Drag(glm::vec2{700, 960}, glm::vec2{500, 960}, 10, [this](float) { Frames(1); });
    const float released = X();
    EXPECT_LT(scroll->Velocity().x, -100.0f);
    Frames(5);
    EXPECT_LT(X(), released - 10.0f);
    // Ten seconds of frames is ample for the glide to die out; the exact zero afterwards shows
    // that it ends and does not merely become slow.
    Frames(600);  // it slows, stops, and nothing moves it further
    EXPECT_FLOAT_EQ(scroll->Velocity().x, 0.0f);
    const float rest = X();
    Frames(10);
    EXPECT_FLOAT_EQ(X(), rest);

    // A new press stops a glide at once.
    scroll->SetVelocity({-500, 0});
    root.Events().PointerDown({540, 960});
    EXPECT_FLOAT_EQ(scroll->Velocity().x, 0.0f);
    root.Events().PointerUp({540, 960});
}

// --- images and meshes

TEST(Image, FillsAndNativeSize)
{
    ui::UIRoot root;
    ui::Node& n = AddBox(root.RootNode(), "bar", {0, 0}, {100, 100});
    auto& image = *n.GetComponent<ui::Image>();
    image.SetType(ui::Image::Type::Filled);

    image.SetFillMethod(ui::Image::FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    const auto& h = image.GetMesh();
    ASSERT_EQ(h.VertexCount(), 4);
    // The mesh is in local units around the centred pivot, so x runs from -50 to 50 and a quarter
    // fill ends at -50 + 25 = -25. The texture is cut at the same fraction, not squeezed.
    EXPECT_FLOAT_EQ(h.Vertices()[2].Position.x, -25.0f);
    EXPECT_FLOAT_EQ(h.Vertices()[2].Uv.x, 0.25f);
    image.SetFillOrigin(1);
    // Origin 1 fills from the right, so the left edge stands at 50 - 25 = 25.
    EXPECT_FLOAT_EQ(image.GetMesh().Vertices()[0].Position.x, 25.0f);

    // A quarter turn clockwise from the bottom ends at the left edge, through the lower-left corner.
    image.SetFillMethod(ui::Image::FillMethod::Radial360);
    // The origin must be reset because the horizontal case left it at 1; the fill amount of 0.25
    // is carried over. Vertex 0 is the centre of the fan, followed by the start, the corner passed
    // and the end.
    image.SetFillOrigin(0);
    const auto& r = image.GetMesh();
    ASSERT_EQ(r.VertexCount(), 4);
    ASSERT_EQ(r.TriangleCount(), 2);
    EXPECT_NEAR(r.Vertices()[1].Position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(r.Vertices()[1].Position.y, -50.0f, 1e-3f);
    EXPECT_NEAR(r.Vertices()[2].Position.x, -50.0f, 1e-3f);
    EXPECT_NEAR(r.Vertices()[2].Position.y, -50.0f, 1e-3f);
    EXPECT_NEAR(r.Vertices()[3].Position.x, -50.0f, 1e-3f);
    EXPECT_NEAR(r.Vertices()[3].Position.y, 0.0f, 1e-3f);
    image.SetFillAmount(1.0f);
    EXPECT_EQ(image.GetMesh().VertexCount(), 7);  // centre, start, four corners, end

    image.SetFillAmount(2.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    // NaN counts as an empty fill, and an empty fill yields no vertices at all.
    image.SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
    EXPECT_EQ(image.GetMesh().VertexCount(), 0);

    image.SetSprite({"coin", {64, 32}});
    n.Transform().SetAnchors({0, 0}, {1, 1});
    image.SetNativeSize();
    EXPECT_EQ(n.Transform().Size(), glm::vec2(64, 32));
    // The native size also collapses the stretched anchors to a point; otherwise the parent's size
    // would be added to it.
    EXPECT_EQ(n.Transform().AnchorMax(), n.Transform().AnchorMin());

    // Preserve aspect fits the sprite inside the rectangle.
    n.Transform().SetSizeDelta({100, 100});
    image.SetType(ui::Image::Type::Simple);
    image.SetPreserveAspect(true);
    const auto& q = image.GetMesh();
    // The 64 x 32 sprite is scaled to the full width of 100, which makes it 50 high, from -25 to
    // 25.
    EXPECT_FLOAT_EQ(q.Vertices()[0].Position.y, -25.0f);
    EXPECT_FLOAT_EQ(q.Vertices()[1].Position.y, 25.0f);

    auto& raw = root.RootNode().AddChild("raw").AddComponent<ui::RawImage>();
    raw.SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    // The UV rectangle is x, y, width and height, so u runs from 0.5 to 0.5 + 0.5 = 1.
    EXPECT_FLOAT_EQ(raw.GetMesh().Vertices()[2].Uv.x, 1.0f);
    EXPECT_FLOAT_EQ(raw.GetMesh().Vertices()[0].Uv.x, 0.5f);
}

// A custom shape whose mesh reads a setting that does not mark it dirty.
class Triangles : public ui::MeshGraphic {
public:
    // A plain field with no setter, so changing it does not ask for a rebuild.
    int count = 1;

protected:
    void OnPopulateMesh(ui::MeshBuilder& mesh) override
    {
        const ui::Rect r = GetPixelAdjustedRect();
        for (int i = 0; i < count; ++i) {
            // Indices are counted from the vertices already present, so each triangle refers to
            // its own three. The builder arrives empty on a rebuild: going from one triangle to
            // two gives two, not three.
            const int base = mesh.VertexCount();
            mesh.AddVert({r.x, r.y, 0}, Color(), {0, 0});
            mesh.AddVert({r.x, r.y + r.height, 0}, Color(), {0, 1});
            mesh.AddVert({r.x + r.width, r.y, 0}, Color(), {1, 0});
            mesh.AddTriangle(base, base + 1, base + 2);
        }
    }
};

TEST(MeshGraphic, RebuildsWhenDirtiedReenabledOrResized)
{
    ui::UIRoot root;
    ui::Node& n = root.RootNode().AddChild("shape");
    auto& shape = n.AddComponent<Triangles>();
    shape.SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(shape.GetMesh().TriangleCount(), 1);
    EXPECT_EQ(shape.GetMesh().Vertices()[0].Color, glm::vec4(1, 0, 0, 0.5f));

    shape.count = 2;
    EXPECT_EQ(shape.GetMesh().TriangleCount(), 1);  // not told
    // Switching the component off and on again forces the rebuild that the plain field could not
    // request.
    shape.SetEnabled(false);
    shape.SetEnabled(true);
    EXPECT_EQ(shape.GetMesh().TriangleCount(), 2);
    shape.count = 3;
    // The resize is what dirties the mesh, and the new count is picked up along with it. A width
    // of 10 around a centred pivot starts at -5.
    n.Transform().SetSizeDelta({10, 10});
    EXPECT_EQ(shape.GetMesh().TriangleCount(), 3);
    EXPECT_FLOAT_EQ(shape.GetMesh().Vertices()[0].Position.x, -5.0f);
}

TEST(Mask, StencilDepthCountsMasksAboveUpToTheSortingCanvas)
{
    ui::UIRoot root;
    ui::Node& outer = root.RootNode().AddChild("outer");
    outer.AddComponent<ui::Mask>();
    ui::Node& inner = outer.AddChild("inner");
    auto& innerMask = inner.AddComponent<ui::Mask>();
    ui::Node& image = inner.AddChild("image");
    image.AddComponent<ui::Image>();
    EXPECT_EQ(ui::Mask::StencilDepth(image), 2);
    EXPECT_EQ(ui::Mask::StencilDepth(inner), 1);  // its own mask does not count
    innerMask.SetEnabled(false);
    EXPECT_EQ(ui::Mask::StencilDepth(image), 1);

    inner.AddComponent<ui::Canvas>().SetOverrideSorting(true);  // masks above a sorting canvas stop counting
    innerMask.SetEnabled(true);
    // Counting upwards from the image takes in the mask on the canvas's own node and then stops,
    // leaving out the outer one. Starting at that node itself, nothing is counted.
    EXPECT_EQ(ui::Mask::StencilDepth(image), 1);
    EXPECT_EQ(ui::Mask::StencilDepth(inner), 0);
}

}  // namespace
