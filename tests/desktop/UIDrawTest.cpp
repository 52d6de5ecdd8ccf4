// The interface drawn for real into small frames and read back.
#include <fstream>

#include <gtest/gtest.h>

#include "game/frame/widgets/ReverseMaskImage.h"
#include "platform/desktop/TextureCache.h"
#include "platform/framework/base/LogCapture.h"
#include "platform/desktop/UIDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

// Builds small interface trees, renders them into a 270 x 480 window and checks the pixels read
// back. Box places nodes in screen pixels, Fill gives them a flat colour, and Draw renders the
// tree and returns the frame. Positions count from the bottom left, and areas are given as left,
// bottom, right, top with the right and top edges just outside. The frame is black where nothing
// draws, so the ink bounds against black give the outline of what was drawn. Tests that try
// several cases replace the root to start each one with an empty tree.
constexpr glm::ivec3 kBlack{0, 0, 0};
constexpr glm::ivec3 kRed{255, 0, 0};
constexpr glm::ivec3 kGreen{0, 255, 0};
constexpr glm::ivec3 kBlue{0, 0, 255};

// The reference frame is 1080 x 1920; the test window 270 x 480 draws it at a quarter.
class UIDraw : public test::DesktopTest {
protected:
    void SetUp() override
    {
        test::DesktopTest::SetUp();
        // Sized from the open window, so the base SetUp has to come first.
        root = std::make_unique<ui::UIRoot>(glm::vec2(m_Platform->DrawableSize()));
    }
    void TearDown() override
    {
        // The tree is released while the platform it was drawn with is still open.
        root.reset();
        test::DesktopTest::TearDown();
    }
    // A node centred at (cx, cy) of the screen, w x h, in screen pixels.
    ui::Node& Box(ui::Node& parent, const char* name, glm::vec2 centre, glm::vec2 size)
    {
        ui::Node& n = parent.AddChild(name);
        n.Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        // Turns screen pixels into reference units. With a scale of 0.25, k is 4: a box of 80 x 40
        // pixels gets a size of 320 x 160 units.
        const float k = 1.0f / root->ScaleFactor();
        const glm::vec2 parentMin = parent.Transform().ScreenBounds().Min();
        // The anchor is the parent's lower left corner, so a child's centre is taken relative to
        // that corner. A child centred at x 130 in a parent that starts at x 60 is placed at (130
        // - 60) * 4 = 280 units. The parent must therefore have its final rect before its children
        // are added.
        n.Transform().SetAnchoredPosition((centre - (&parent == &root->RootNode() ? glm::vec2(0.0f) : parentMin)) * k);
        n.Transform().SetSizeDelta(size * k);
        return n;
    }
    ui::Image& Fill(ui::Node& n, glm::ivec3 rgb)
    {
        auto& image = n.AddComponent<ui::Image>();
        image.SetColor(glm::vec4(glm::vec3(rgb) / 255.0f, 1.0f));
        return image;
    }
    test::Frame Draw()
    {
        // The tests here put nothing into this engine, so the picture comes from the interface
        // tree alone.
        m_Platform->Render(engine, *root);
        return Read();
    }

    eng::Engine engine;
    std::unique_ptr<ui::UIRoot> root;
};

TEST_F(UIDraw, AnImageFillsItsRectInItsColourAndNothingElse)
{
    // 80 x 40 round (100, 200) covers x 60..140 and y 180..220.
    Fill(Box(root->RootNode(), "button", {100, 200}, {80, 40}), kRed);
    const test::Frame f = Draw();
    EXPECT_TRUE(f.Near(100, 200, kRed));
    // One pixel in from each edge, so this checks the colour inside, while the bounds below check
    // the edges.
    EXPECT_EQ(f.CountOther({61, 181, 139, 219}, kRed, 2), 0);
    EXPECT_EQ(f.InkBounds(kBlack), glm::ivec4(60, 180, 140, 220));
}

TEST_F(UIDraw, CanvasesDrawBySortingOrderAndSiblingsInOrder)
{
    // The first canvas sorts above the second, although it comes first in the tree.
    ui::Node& high = root->RootNode().AddChild("high");
    auto& canvas = high.AddComponent<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(5);
    // Filling the parent puts this node's lower left corner at the screen's origin, so Box places
    // its children as if they were under the root.
    high.Transform().StretchToParent();
    Fill(Box(high, "red", {100, 100}, {40, 40}), kRed);
    ui::Node& low = root->RootNode().AddChild("low");
    low.Transform().StretchToParent();
    Fill(Box(low, "green", {100, 100}, {80, 80}), kGreen);
    // Blue covers x 130..170 and green 60..140; x 135 below lies in the overlap and has to show
    // the later one.
    Fill(Box(low, "blue", {150, 100}, {40, 40}), kBlue);  // later sibling over the green
    const test::Frame f = Draw();
    // Red lies under green in tree order, so seeing it here depends on the sorting order 5 alone.
    EXPECT_TRUE(f.Near(100, 100, kRed));
    EXPECT_TRUE(f.Near(70, 100, kGreen));
    EXPECT_TRUE(f.Near(135, 100, kBlue));
}

TEST_F(UIDraw, CanvasGroupAlphaHalvesWhatIsUnderIt)
{
    ui::Node& group = Box(root->RootNode(), "group", {100, 100}, {60, 60});
    group.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    // White at half alpha over black comes to 255 * 0.5 = 127.5, hence 128 with a little room for
    // rounding.
    Fill(group, {255, 255, 255});
    const test::Frame f = Draw();
    EXPECT_TRUE(f.Near(100, 100, {128, 128, 128}, 2)) << f.At(100, 100).r;
}

TEST_F(UIDraw, MasksClipTheirSubtreeToTheirGraphic)
{
    struct Case {
        const char* what;
        bool showMaskGraphic;
        glm::ivec3 insideColour;
    };
    // Both cases expect red: the child covers the whole mask and draws over its graphic, so
    // showing or hiding the green must make no difference to the result.
    for (const Case& c : {Case{"graphic shown", true, kRed}, Case{"graphic hidden", false, kRed}}) {
        SCOPED_TRACE(c.what);
        root = std::make_unique<ui::UIRoot>(glm::vec2(m_Platform->DrawableSize()));
        ui::Node& mask = Box(root->RootNode(), "mask", {100, 200}, {60, 60});
        Fill(mask, kGreen);
        mask.AddComponent<ui::Mask>().SetShowMaskGraphic(c.showMaskGraphic);
        // The child covers x 70..190 and y 140..260, far beyond the mask on three sides, so ink
        // outside 70..130 by 170..230 means that it was not clipped.
        Fill(Box(mask, "child", {130, 200}, {120, 120}), kRed);
        const test::Frame f = Draw();
        EXPECT_TRUE(f.Near(100, 200, c.insideColour));
        EXPECT_EQ(f.InkBounds(kBlack), glm::ivec4(70, 170, 130, 230));
        EXPECT_EQ(f.CountOther({71, 171, 129, 229}, kRed, 2), 0);
    }
}

TEST_F(UIDraw, NestedMasksIntersectAndTheStencilIsClearedAfterwards)
{
    ui::Node& outer = Box(root->RootNode(), "outer", {100, 200}, {80, 80});
    Fill(outer, kGreen);
    outer.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    // Shifted 50 pixels right of the outer mask, so each mask has a strip that the other lacks.
    ui::Node& inner = Box(outer, "inner", {130, 200}, {80, 80});
    Fill(inner, kGreen);
    inner.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    Fill(Box(inner, "child", {100, 200}, {200, 200}), kRed);
    // Drawn after the masks: no stencil test, so nothing of the masks may linger.
    Fill(Box(root->RootNode(), "after", {200, 400}, {20, 20}), kBlue);
    const test::Frame f = Draw();
    // Outer spans x 60..140, inner 90..170: the child shows only in 90..140.
    EXPECT_EQ(f.CountOther({91, 161, 139, 239}, kRed, 2), 0);
    // x 75 is inside the outer mask only and x 155 inside the inner one only. Testing against just
    // one of them would paint one of these red.
    EXPECT_TRUE(f.Near(75, 200, kBlack));
    EXPECT_TRUE(f.Near(155, 200, kBlack));
    EXPECT_TRUE(f.Near(200, 400, kBlue));
}

TEST_F(UIDraw, RectMasksScissorAndNestedOnesIntersect)
{
    ui::Node& outer = Box(root->RootNode(), "outer", {100, 200}, {80, 80});
    // No Fill here: this kind of mask clips to the node's rect and needs no graphic.
    outer.AddComponent<ui::RectMask2D>();
    ui::Node& inner = Box(outer, "inner", {130, 200}, {80, 40});
    inner.AddComponent<ui::RectMask2D>();
    Fill(Box(inner, "child", {100, 200}, {200, 200}), kRed);
    const test::Frame f = Draw();
    // Outer x 60..140 and y 160..240 meet inner x 90..170 and y 180..220, which leaves 90..140 by
    // 180..220. The child is larger than both and sets no edge itself.
    EXPECT_EQ(f.InkBounds(kBlack), glm::ivec4(90, 180, 140, 220));
}

TEST_F(UIDraw, AReverseMaskImageShowsOnlyOutsideTheMaskAboveIt)
{
    ui::Node& hole = Box(root->RootNode(), "hole", {135, 240}, {60, 60});
    Fill(hole, kGreen);
    hole.AddComponent<ui::Mask>().SetShowMaskGraphic(false);
    // As large as the screen, yet a child of the small mask: an ordinary image here would show
    // only inside the hole.
    ui::Node& dim = Box(hole, "dim", {135, 240}, {270, 480});
    auto& reverse = dim.AddComponent<game::ReverseMaskImage>();
    reverse.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    const test::Frame f = Draw();
    // Black and not green, since the mask's own graphic is hidden: it marks the hole without
    // painting it.
    EXPECT_TRUE(f.Near(135, 240, kBlack));
    EXPECT_EQ(f.CountOther({106, 211, 164, 269}, kBlack, 2), 0);
    EXPECT_TRUE(f.Near(20, 20, kRed));
    // Ten pixels below the hole's lower edge at y 210, so the red is known to come close to it,
    // not just to reach the screen's corner.
    EXPECT_TRUE(f.Near(135, 200, kRed));
}

TEST_F(UIDraw, RawImagesShowPicturesAndNamedTexturesAndAMissingOneWhite)
{
    // The texture is named without folder or extension, so the file's place under the assets is
    // what links it to "blue".
    test::WritePng(Assets() / "textures" / "blue.png", 4, 4, {0, 0, 255, 255});
    ui::Node& a = Box(root->RootNode(), "a", {50, 50}, {40, 40});
    a.AddComponent<ui::RawImage>().SetTexture("blue");
    ui::Node& b = Box(root->RootNode(), "b", {150, 50}, {40, 40});
    b.AddComponent<ui::RawImage>().SetTexture("nowhere");
    // A texture made elsewhere (a camera's render texture) under a name.
    const unsigned char green[4] = {0, 255, 0, 255};
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
    // The texture has a single level, while GL's default minifying filter expects mipmaps and
    // would treat it as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    m_Platform->Textures().SetNamed("ShowroomTexture", {id, {1, 1}});
    ui::Node& c = Box(root->RootNode(), "c", {250, 50}, {30, 30});
    c.AddComponent<ui::RawImage>().SetTexture("ShowroomTexture");
    const test::Frame f = Draw();
    EXPECT_TRUE(f.Near(50, 50, kBlue));
    EXPECT_TRUE(f.Near(150, 50, {255, 255, 255}));
    EXPECT_TRUE(f.Near(250, 50, kGreen));
    // The name is dropped before the texture is deleted, so the cache is not left pointing at a
    // dead id.
    m_Platform->Textures().ForgetNamed("ShowroomTexture");
    glDeleteTextures(1, &id);

    // A file that is no picture: white, and read and warned about once however often it is drawn.
    std::ofstream(Assets() / "textures" / "broken.png", std::ios::binary) << "not a picture";
    ui::Node& d = Box(root->RootNode(), "d", {50, 150}, {30, 30});
    d.AddComponent<ui::RawImage>().SetTexture("broken");
    // The capture starts after the drawing above, so only warnings from the three draws below are
    // counted, and the missing "nowhere" texture's first draw is not.
    fw::LogCapture log;
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Draw().Near(50, 150, {255, 255, 255}));
    EXPECT_EQ(log.Count(fw::LogLevel::Warning, "cannot be read"), 1u);
}

TEST_F(UIDraw, BatchesBreakOnlyOnPictureStencilOrScissor)
{
    // The same picture, no stencil and no scissor, so all five can share one batch.
    for (int i = 0; i < 5; ++i) Fill(Box(root->RootNode(), "plain", {20.0f + 30.0f * i, 20}, {20, 20}), kRed);
    ui::Node& clip = Box(root->RootNode(), "clip", {100, 200}, {100, 100});
    // The clipping node has no graphic of its own and adds no indices; only its two children count
    // in the second batch.
    clip.AddComponent<ui::RectMask2D>();
    Fill(Box(clip, "in1", {90, 200}, {10, 10}), kGreen);
    Fill(Box(clip, "in2", {110, 200}, {10, 10}), kGreen);
    auto& sprite = Fill(Box(root->RootNode(), "sprite", {200, 400}, {10, 10}), kGreen);
    sprite.SetSpriteName("icon");
    Draw();
    const auto& batches = m_Platform->UI().LastList().Batches();
    // Checked with ASSERT because the lines below index the list. Each image is one quad of two
    // triangles, 6 indices, so the first batch holds 30 and the second 12.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].IndexCount, 5 * 6);
    EXPECT_TRUE(batches[1].Scissor.has_value());
    EXPECT_EQ(batches[1].IndexCount, 2 * 6);
    EXPECT_EQ(batches[2].Name, "icon");
}

TEST_F(UIDraw, ASlicedImageKeepsItsCornersAtTwoSizes)
{
    // A 120-pixel frame: red borders 40 wide round a white middle; drawn at a quarter, 10 pixels.
    test::WritePng(Assets() / "sprites" / "frame.png", 120, 120, {255, 255, 255, 255}, 40, {255, 0, 0, 255});
    std::ofstream(Assets() / "sprites" / "frame.json") << R"({"border": [40, 40, 40, 40]})";
    for (const glm::vec2 size : {glm::vec2(150, 100), glm::vec2(240, 400)}) {
        SCOPED_TRACE(size.x);
        // The sprite library belongs to the root, so each new root is given one before the image
        // is drawn.
        root = std::make_unique<ui::UIRoot>(glm::vec2(m_Platform->DrawableSize()));
        root->SetSprites(std::make_unique<ui::SpriteLibrary>(Assets()));
        ui::Node& n = Box(root->RootNode(), "frame", {135, 240}, size);
        auto& image = n.AddComponent<ui::Image>();
        image.SetSpriteName("frame");
        image.SetType(ui::Image::Type::Sliced);
        const test::Frame f = Draw();
        // For 150 x 100 the edges are x 60..210 and y 190..290; for 240 x 400 they are x 15..255
        // and y 40..440.
        const int x0 = 135 - static_cast<int>(size.x) / 2, x1 = 135 + static_cast<int>(size.x) / 2;
        const int y0 = 240 - static_cast<int>(size.y) / 2, y1 = 240 + static_cast<int>(size.y) / 2;
        // Four or five pixels in from an edge, about the middle of a border 10 wide.
        for (const glm::ivec2 p : {glm::ivec2(x0 + 4, 240), glm::ivec2(x1 - 5, 240), glm::ivec2(135, y0 + 4),
                                   glm::ivec2(135, y1 - 5), glm::ivec2(x0 + 4, y1 - 5)})
            EXPECT_TRUE(f.Near(p.x, p.y, kRed, 8)) << p.x << "," << p.y;
        // Fifteen pixels in has to be white already. If the whole picture were stretched, a third
        // of its width would be border, 50 pixels at a width of 150, and these points would be
        // red.
        for (const glm::ivec2 p : {glm::ivec2(x0 + 15, 240), glm::ivec2(x1 - 16, 240), glm::ivec2(135, y0 + 15)})
            EXPECT_TRUE(f.Near(p.x, p.y, {255, 255, 255}, 8)) << p.x << "," << p.y;
    }
}

TEST_F(UIDraw, TextInkStaysInItsRectAndSpansItsPreferredWidth)
{
    // 160 reference units draw at 40 pixels here.
    for (const char* text : {"Loading...", "mmmm", "iiii", "0123456789", "Привет", "two\nlines"}) {
        SCOPED_TRACE(text);
        root = std::make_unique<ui::UIRoot>(glm::vec2(m_Platform->DrawableSize()));
        // The rect covers x 5..265 and y 140..340, the limits that the ink is held to below.
        ui::Node& n = Box(root->RootNode(), "label", {135, 240}, {260, 200});
        auto& label = n.AddComponent<ui::Text>();
        label.SetText(text);
        label.SetFontSize(160);
        label.SetAlignment(ui::Text::Anchor::MiddleCenter);
        const test::Frame f = Draw();
        const glm::ivec4 ink = f.InkBounds(kBlack, 16);
        // Makes sure that something was drawn, since the limits below say nothing useful about an
        // empty frame.
        ASSERT_GT(ink.z, 0);
        EXPECT_GE(ink.x, 5);
        EXPECT_LE(ink.z, 265);
        EXPECT_GE(ink.y, 140);
        EXPECT_LE(ink.w, 340);
        // The ink spans the measured width less the first glyph's left and the last one's right
        // bearing, on the widest line.
        desk::GlyphAtlas& glyphs = m_Platform->UI().Glyphs();
        float expected = 0.0f;
        std::string_view all(text);
        // Walks the text line by line and keeps the widest. For the last line end is the size, so
        // start moves one past it and the loop stops. The front and back lookups need at least one
        // character on each line, which holds for the strings in this table.
        for (size_t start = 0; start <= all.size();) {
            size_t end = all.find('\n', start);
            if (end == std::string_view::npos) end = all.size();
            const std::string_view line = all.substr(start, end - start);
            std::vector<std::uint32_t> cps;
            // NextCodePoint moves i past the bytes it reads, so the Cyrillic letters, two bytes
            // each in UTF-8, count as one glyph apiece.
            for (size_t i = 0; i < line.size();) cps.push_back(ui::Text::NextCodePoint(line, i));
            // Asked for at 40 pixels, the size drawn on screen, so the offsets are in the same
            // pixels as the ink.
            const auto* first = glyphs.Get(cps.front(), 40);
            const auto* last = glyphs.Get(cps.back(), 40);
            // What the last glyph's advance leaves empty to the right of its ink: advance 20 with
            // offset 2 and size 15 would leave 3.
            const float lastRight =
                ui::Text::Advance(cps.back(), 40) - static_cast<float>(last->Offset.x + last->Size.x);
            // The width is measured at 160 reference units and scaled to the screen, which also
            // checks that measuring and drawing agree across the two sizes.
            expected = std::max(expected, ui::Text::MeasureWidth(line, 160) * root->ScaleFactor() -
                                              static_cast<float>(first->Offset.x) - lastRight);
            start = end + 1;
        }
        // Two pixels of room for the rounding of glyph positions and faint edge pixels that fall
        // under the ink threshold of 16.
        EXPECT_NEAR(static_cast<float>(ink.z - ink.x), expected, 2.0f);
        // The bearings themselves are small: the measure is the drawn width.
        EXPECT_NEAR(static_cast<float>(ink.z - ink.x), label.PreferredWidth() * root->ScaleFactor(), 8.0f);
    }
}

}  // namespace
