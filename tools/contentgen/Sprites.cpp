/*
 * Paints the game's UI pictures from code and adds them to the file set as PNGs. Recipes pairs a
 * sprite name with a size, an optional stretch border and a drawing function; AddSprites looks up
 * the listed names there, runs the function on a fresh canvas and stores the picture, with a small
 * JSON file where there is a border. The battle, gun menu and result pictures skip that table and
 * are drawn in place. Shapes are signed distances, negative inside, with y running down, and later
 * fills lie over earlier ones, so the order of calls matters.
 */
#include "tools/contentgen/Sprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/core/AssetPaths.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/ui/battle/BattleSprites.h"
#include "game/ui/menu/MenuSprites.h"
#include "tools/contentgen/Rng.h"

namespace contentgen {

namespace {

namespace sn = game::SpriteNames;
using namespace shape;

constexpr double kPi = 3.14159265358979323846;

// The drawing function runs after Recipes has returned, so a lambda stored here must capture its
// values by copy. The border gives the widths in pixels that keep their size when the sprite is
// stretched; nullopt means no slice file is written.
struct Recipe {
    int width;
    int height;
    std::optional<std::array<int, 4>> border;  // left, bottom, right, top
    std::function<void(Canvas&)> draw;
};

const Rgba kInk = Hex(0x1B2330);
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kGold = Hex(0xF6C343);
const Rgba kShadow = Hex(0x000000, 0.35);

// A raised button face: a dark rim, a gradient face and a light top edge.
void DrawButton(Canvas& c, const Rgba& colour)
{
    const double w = c.Width(), h = c.Height();
    // The rim starts 4 pixels down and reaches the bottom, while the face stops 6 pixels short of
    // it. On the 72-pixel button the face ends at 66, so rows 66 to 72 show the dark lip that
    // makes it look raised.
    c.Fill(Box(0, 4, w, h, 20), Shade(colour, 0.55));
    c.FillGradient(Box(0, 0, w, h - 6, 20), Shade(colour, 1.25), colour);
    // The highlight ends at row 14, inside the 24-pixel border the buttons use, so stretching a
    // button in height does not thicken it.
    c.Fill(Box(8, 4, w - 8, 14, 6), Hex(0xFFFFFF, 0.25));
}

// The rim fills the whole canvas and the face goes over it 4 pixels in, with a radius 3 smaller so
// the two corners run nearly level. The radius must stay above 3 and below the sprite's border, as
// in PanelPopup with 28 against 40, or the corners would be stretched.
void DrawPanel(Canvas& c, const Rgba& face, const Rgba& rim, double radius)
{
    const double w = c.Width(), h = c.Height();
    c.Fill(Box(0, 0, w, h, radius), rim);
    c.FillGradient(Box(4, 4, w - 4, h - 4, radius - 3), Shade(face, 1.1), face);
}

// Reads the width alone, so the canvas must be square. The dark disc sits 2 pixels lower than the
// face: at 64 pixels it is centred on row 34 with radius 30 and touches the bottom edge, while the
// face ends at row 61 and leaves a 3-pixel lip.
void DrawRoundIcon(Canvas& c, const Rgba& colour)
{
    const double w = c.Width();
    c.Fill(Circle(w / 2, w / 2 + 2, w / 2 - 2), Shade(colour, 0.55));
    c.FillGradient(Circle(w / 2, w / 2, w / 2 - 3), Shade(colour, 1.25), colour);
}

void DrawCoin(Canvas& c)
{
    const double w = c.Width(), m = w / 2;
    c.Fill(Circle(m, m + 2, m - 3), Hex(0xB07A10));
    c.FillGradient(Circle(m, m, m - 4), Hex(0xFFE27A), Hex(0xE5A81C));
    c.Stroke(Circle(m, m, m * 0.62), 3, Hex(0xB07A10));
    c.Fill(Star(m, m, m * 0.4, m * 0.18, 5), Hex(0xFFF3C0));
}

// The coin seen at a turn: its width shrunk to `width` of its face.
void DrawTurningCoin(Canvas& c, double width)
{
    const double m = c.Width() / 2;
    // Dividing the x offset by width squeezes a circle of radius r into an ellipse that reaches r
    // * width sideways and r up and down. With r = 30 and width = 0.5, the points 15 to the side
    // and 30 above both give 0, the edge. The factor width outside brings the slope at the sides
    // back to 1, so that edge stays as sharp as a circle's. width must be above 0.
    auto ellipse = [m, width](double r) {
        return Sdf(
            [m, width, r](double x, double y) { return std::hypot((x - m) / width, y - m) * width - r * width; });
    };
    c.Fill(ellipse(m - 2), Hex(0xB07A10));
    c.FillGradient(ellipse(m - 4), Hex(0xFFE27A), Hex(0xE5A81C));
    // At half width or less the star is left out. Above that both its radii shrink with the width,
    // so it stays inside the narrowing face.
    if (width > 0.5) c.Fill(Star(m, m, m * 0.4 * width, m * 0.18 * width, 5), Hex(0xFFF3C0));
}

void DrawDiamond(Canvas& c)
{
    const double w = c.Width();
    // Polygon takes its points as flat x, y pairs. This first shape is the whole stone; the two
    // after it cover everything under the widest line at 0.38, so its darker blue is left on the
    // crown.
    c.Fill(Polygon({w * 0.2, w * 0.38, w * 0.35, w * 0.18, w * 0.65, w * 0.18, w * 0.8, w * 0.38, w * 0.5, w * 0.86}),
           Hex(0x2E8BE6));
    c.Fill(Polygon({w * 0.2, w * 0.38, w * 0.8, w * 0.38, w * 0.5, w * 0.86}), Hex(0x5BB8FF));
    c.Fill(Polygon({w * 0.35, w * 0.38, w * 0.65, w * 0.38, w * 0.5, w * 0.86}), Hex(0x9ADAFF));
}

void DrawLock(Canvas& c)
{
    const double w = c.Width();
    // The shackle is a closed rounded box down to 0.6. The body is drawn after it from 0.42, which
    // hides the lower part and leaves an arch.
    c.Stroke(Box(w * 0.3, w * 0.12, w * 0.7, w * 0.6, w * 0.2), w * 0.09, Hex(0x9AA4B0));
    c.FillGradient(Box(w * 0.2, w * 0.42, w * 0.8, w * 0.9, 6), Hex(0xFFD45A), Hex(0xD69A14));
    c.Fill(Circle(w * 0.5, w * 0.6, w * 0.07), kInk);
    c.Fill(Box(w * 0.47, w * 0.6, w * 0.53, w * 0.76), kInk);
}

void DrawCheck(Canvas& c)
{
    const double w = c.Width();
    DrawRoundIcon(c, Hex(0x3DBE5B));
    // The two strokes share the point (0.44, 0.68) and fill as one shape, so the corner of the
    // tick has no seam.
    c.Fill(Union(Segment(w * 0.28, w * 0.52, w * 0.44, w * 0.68, w * 0.06),
                 Segment(w * 0.44, w * 0.68, w * 0.74, w * 0.34, w * 0.06)),
           kWhite);
}

void DrawStar(Canvas& c, const Rgba& colour)
{
    const double w = c.Width();
    // The darker star is 3 pixels lower and a little larger, which leaves a lip under the upper
    // one. StarOn and StarOff share this shape, so swapping them changes the colour and nothing
    // else.
    c.Fill(Star(w / 2, w / 2 + 3, w * 0.47, w * 0.2, 5), Shade(colour, 0.6));
    c.Fill(Star(w / 2, w / 2, w * 0.46, w * 0.2, 5), colour);
}

// A box picture: a crate with a lid band and a clasp.
void DrawBox(Canvas& c, const Rgba& body, const Rgba& band)
{
    const double w = c.Width();
    c.Fill(Box(w * 0.1, w * 0.3, w * 0.9, w * 0.92, 6), Shade(body, 0.6));
    c.FillGradient(Box(w * 0.12, w * 0.3, w * 0.88, w * 0.88, 5), Shade(body, 1.2), body);
    // The lid band is wider than the body (0.06 to 0.94 against 0.1 to 0.9) and overhangs it. The
    // clasp comes after it and runs from 0.3 to 0.55, across the lid's lower edge at 0.42, so it
    // seems to hold the lid shut.
    c.Fill(Box(w * 0.06, w * 0.22, w * 0.94, w * 0.42, 5), band);
    c.Fill(Box(w * 0.44, w * 0.3, w * 0.56, w * 0.55, 3), kGold);
    c.Fill(Box(w * 0.16, w * 0.5, w * 0.22, w * 0.84), Shade(body, 0.75));
    c.Fill(Box(w * 0.78, w * 0.5, w * 0.84, w * 0.84), Shade(body, 0.75));
}

void DrawCoinBag(Canvas& c, bool chest)
{
    const double w = c.Width();
    if (chest) {
        DrawBox(c, Hex(0x8A4B22), Hex(0xE5A81C));
    } else {
        c.Fill(Circle(w * 0.5, w * 0.6, w * 0.34), Hex(0xC89A5A));
        c.Fill(Polygon({w * 0.35, w * 0.12, w * 0.65, w * 0.12, w * 0.58, w * 0.3, w * 0.42, w * 0.3}), Hex(0xB0824A));
        c.Fill(Box(w * 0.38, w * 0.28, w * 0.62, w * 0.34, 2), Hex(0x6B4A22));
    }
    // Three coins at 0.3, 0.5 and 0.7 of the width lie in front of either picture. The dark disc
    // is lower and larger than the gold one, which gives the coin its thickness.
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.3 + 0.2 * i);
        c.Fill(Circle(x, w * 0.78, w * 0.1), Hex(0xB07A10));
        c.Fill(Circle(x, w * 0.76, w * 0.09), Hex(0xFFD45A));
    }
}

void DrawReticle(Canvas& c, int type)
{
    const double w = c.Width(), m = w / 2;
    const Rgba line = Hex(0x000000, 0.95);
    // The lines stop 10 pixels from the centre so the aim point stays open. These three are common
    // to both kinds; a top line is added for type 1, and any other type gets the chevron.
    c.Fill(Segment(0, m, m - 10, m, 1.2), line);
    c.Fill(Segment(m + 10, m, w, m, 1.2), line);
    c.Fill(Segment(m, m + 10, m, w, 1.2), line);
    if (type == 1) {
        // Mil-dots along the lines, and a thin top post.
        c.Fill(Segment(m, 0, m, m - 10, 1.2), line);
        for (int k = 1; k <= 4; ++k) {
            const double d = k * w * 0.1;
            c.Fill(Circle(m - d, m, 2.4), line);
            c.Fill(Circle(m + d, m, 2.4), line);
            c.Fill(Circle(m, m + d, 2.4), line);
            c.Fill(Circle(m, m - d, 2.4), line);
        }
        c.Fill(Circle(m, m, 1.5), Hex(0xE02020));
    } else {
        // A chevron over the centre and stadia ticks below.
        c.Fill(Union(Segment(m - 12, m + 12, m, m, 1.6), Segment(m, m, m + 12, m + 12, 1.6)), Hex(0xE02020));
        // The ticks shorten as they go down: the half lengths are 24, 18, 12 and 6 pixels for k =
        // 1 to 4.
        for (int k = 1; k <= 4; ++k) {
            const double y = m + k * w * 0.08;
            c.Fill(Segment(m - 6.0 * (5 - k), y, m + 6.0 * (5 - k), y, 1.0), line);
        }
    }
}

void DrawLens(Canvas& c)
{
    const double w = c.Width(), m = w / 2;
    // Black outside the glass, a dark rim and a faint blue tint at the edge of the glass.
    c.Fill(Subtract(Box(0, 0, w, w), Circle(m, m, m - 8)), Hex(0x000000));
    // The glass is left open but for the faint tints below, so what lies behind the sprite shows
    // through. This ring is centred on the cut at m - 8 and covers the edge between black and
    // glass.
    c.Stroke(Circle(m, m, m - 8), 10, Hex(0x141820));
    c.Fill(Ring(m, m, m - 18, 6), Hex(0x3050A0, 0.25));
    c.Fill(Circle(m * 0.7, m * 0.6, m * 0.18), Hex(0xFFFFFF, 0.06));
}

void DrawHand(Canvas& c)
{
    const double w = c.Width();
    const Rgba skin = Hex(0xF2C9A0);
    // Fingers go first so the palm covers their lower ends: the forefinger runs to 0.55 and the
    // others to 0.6, past the palm's top at 0.5. The outline is drawn round the palm alone.
    c.Fill(Segment(w * 0.42, w * 0.1, w * 0.42, w * 0.55, w * 0.08), skin);
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.54 + 0.1 * i);
        c.Fill(Segment(x, w * 0.38 + i * 2, x, w * 0.6, w * 0.065), skin);
    }
    c.Fill(Box(w * 0.3, w * 0.5, w * 0.82, w * 0.92, w * 0.14), skin);
    c.Stroke(Box(w * 0.3, w * 0.5, w * 0.82, w * 0.92, w * 0.14), 2, Hex(0x9A6A40));
    c.Fill(Circle(w * 0.42, w * 0.08, w * 0.06), Hex(0xFFFFFF, 0.8));
}

void DrawBullet(Canvas& c, bool full)
{
    const double w = c.Width(), h = c.Height();
    // Radii come from the width and positions from the height, so the tip stays round on the tall
    // 24 by 64 canvas. This outline serves the empty round alone.
    const Sdf shell = Union(Box(w * 0.2, h * 0.35, w * 0.8, h * 0.95, 2), Circle(w * 0.5, h * 0.32, w * 0.3));
    if (full) {
        c.Fill(Box(w * 0.2, h * 0.45, w * 0.8, h * 0.95, 2), Hex(0xD9A43A));
        // The tip reaches 0.46 and the case starts at 0.45, an overlap that leaves no gap between
        // the two colours.
        c.Fill(Union(Box(w * 0.2, h * 0.3, w * 0.8, h * 0.46), Circle(w * 0.5, h * 0.3, w * 0.3)), Hex(0xB87333));
        c.Fill(Box(w * 0.15, h * 0.9, w * 0.85, h * 0.97, 1), Hex(0x9A7A2A));
    } else {
        c.Stroke(shell, 2, Hex(0xFFFFFF, 0.5));
    }
}

void DrawKillMark(Canvas& c, bool head)
{
    const double w = c.Width(), m = w / 2;
    c.Fill(Circle(m, m * 0.85, w * 0.32), kWhite);
    c.Fill(Box(m - w * 0.18, m * 1.05, m + w * 0.18, w * 0.9, 4), kWhite);
    c.Fill(Circle(m - w * 0.12, m * 0.85, w * 0.08), kInk);
    c.Fill(Circle(m + w * 0.12, m * 0.85, w * 0.08), kInk);
    c.Fill(Box(m - 2, w * 0.75, m + 2, w * 0.9), kInk);
    if (head) c.Stroke(Circle(m, m, w * 0.46), 3, Hex(0xE02020));
}

void DrawIndicator(Canvas& c, bool bomb)
{
    const double w = c.Width(), m = w / 2;
    c.Fill(Circle(m, m, m - 2), bomb ? Hex(0xFF8A00, 0.9) : Hex(0xE02020, 0.9));
    c.Stroke(Circle(m, m, m - 3), 3, kWhite);
    if (bomb) {
        c.Fill(Circle(m, m * 1.1, w * 0.24), kInk);
        c.Fill(Segment(m + w * 0.1, m * 0.7, m + w * 0.2, m * 0.45, 2), Hex(0xFFE27A));
    } else {
        c.Fill(Circle(m, m * 0.7, w * 0.13), kWhite);
        c.Fill(Box(m - w * 0.2, m * 0.95, m + w * 0.2, m * 1.5, w * 0.08), kWhite);
    }
}

void DrawArrow(Canvas& c)
{
    const double w = c.Width();
    // The arrow points up. The middle tail point at 0.55 lies above the corners at 0.7 and cuts
    // the notch. The outline repeats these points and must be changed with them.
    c.Fill(Polygon({w * 0.5, w * 0.05, w * 0.92, w * 0.7, w * 0.5, w * 0.55, w * 0.08, w * 0.7}), Hex(0xE02020));
    c.Stroke(Polygon({w * 0.5, w * 0.05, w * 0.92, w * 0.7, w * 0.5, w * 0.55, w * 0.08, w * 0.7}), 2, kWhite);
}

void DrawGrade(Canvas& c, int rank)
{
    static const std::array<std::uint32_t, 4> kColours{0x8A939E, 0x3DBE5B, 0x2E8BE6, 0xB04BE0};
    const double w = c.Width();
    // The rank indexes four colours, so it must be 0 to 3.
    const Rgba colour = Hex(kColours[static_cast<std::size_t>(rank)]);
    c.Fill(Polygon({w * 0.5, w * 0.04, w * 0.92, w * 0.28, w * 0.92, w * 0.72, w * 0.5, w * 0.96, w * 0.08, w * 0.72,
                    w * 0.08, w * 0.28}),
           Shade(colour, 0.6));
    c.Fill(Polygon({w * 0.5, w * 0.1, w * 0.86, w * 0.31, w * 0.86, w * 0.69, w * 0.5, w * 0.9, w * 0.14, w * 0.69,
                    w * 0.14, w * 0.31}),
           colour);
    for (int i = 0; i < rank; ++i) {
        // Each chevron sits 0.14 above the last: rank 3 draws them at 0.62, 0.48 and 0.34. Rank 0
        // skips the loop and gets a dot instead.
        const double y = w * (0.62 - 0.14 * i);
        c.Fill(Union(Segment(w * 0.3, y, w * 0.5, y - w * 0.1, 2.5), Segment(w * 0.5, y - w * 0.1, w * 0.7, y, 2.5)),
               kWhite);
    }
    if (rank == 0) c.Fill(Circle(w * 0.5, w * 0.5, w * 0.1), kWhite);
}

// A small landscape for a level map: sky, hills or dunes, and the scene's ground colour.
void DrawMap(Canvas& c, std::uint32_t sky, std::uint32_t far, std::uint32_t ground, bool night, std::uint64_t seed)
{
    const double w = c.Width(), h = c.Height();
    Rng rng(seed);
    c.FillGradient(Box(0, 0, w, h, 10), Hex(sky), Shade(Hex(sky), night ? 0.6 : 1.15));
    // One phase moves both ridge lines, and the nearer one takes it doubled with a higher
    // frequency, so the two do not run parallel.
    const double phase = rng.Range(0.0, 6.0);
    // The value is negative below the wave, which is inside for Fill. At 96 pixels high the far
    // line swings 10 pixels about row 52.8 and the ground 6 about row 69.1; the ground comes
    // second and hides the foot of the hills.
    c.Fill([&](double x, double y) { return h * 0.55 + 10.0 * std::sin(x / w * 7.0 + phase) - y; }, Hex(far));
    c.Fill([&](double x, double y) { return h * 0.72 + 6.0 * std::sin(x / w * 11.0 + phase * 2.0) - y; }, Hex(ground));
    if (night) {
        c.Fill(Circle(w * 0.8, h * 0.2, 7), Hex(0xF0F0D0));
        for (int i = 0; i < 8; ++i) c.Fill(Circle(rng.Range(4, w - 4), rng.Range(4, h * 0.4), 0.9), kWhite);
    } else {
        c.Fill(Circle(w * 0.8, h * 0.2, 8), Hex(0xFFF0A0));
    }
    c.Stroke(Box(1, 1, w - 1, h - 1, 10), 2, Hex(0xFFFFFF, 0.8));
}

void DrawProduct(Canvas& c, int kind)
{
    const double w = c.Width();
    c.Fill(Circle(w / 2, w / 2, w * 0.46), Hex(0x2A3650));
    c.Fill(Ring(w / 2, w / 2, w * 0.44, 2), Hex(0xF6C343));
    if (kind <= 2) {
        // Coin piles, bigger with the gift.
        for (int i = 0; i <= kind + 1; ++i) {
            // Piles are centred by taking off half the last index; the 2.0 keeps that a fraction.
            // Kind 0 gives two piles at 0.42 and 0.58 with two coins each, kind 2 four piles from
            // 0.26 to 0.74 with four coins each.
            const double x = w * (0.5 + 0.16 * (i - (kind + 1) / 2.0));
            for (int k = 0; k <= kind + 1; ++k) {
                c.Fill(Box(x - w * 0.1, w * (0.68 - 0.07 * k), x + w * 0.1, w * (0.74 - 0.07 * k), 4), Hex(0xB07A10));
                c.Fill(Box(x - w * 0.1, w * (0.66 - 0.07 * k), x + w * 0.1, w * (0.71 - 0.07 * k), 4), Hex(0xFFD45A));
            }
        }
    } else if (kind == 3) {
        c.Fill(Box(w * 0.14, w * 0.44, w * 0.86, w * 0.52, 3), Hex(0x5A6470));
        c.Fill(Box(w * 0.5, w * 0.52, w * 0.6, w * 0.66, 2), Hex(0x6B4A22));
        c.Fill(Box(w * 0.36, w * 0.36, w * 0.62, w * 0.44, 2), Hex(0x20262E));
    } else if (kind == 4) {
        c.Fill(Circle(w * 0.5, w * 0.38, w * 0.13), Hex(0xF2C9A0));
        c.Fill(Box(w * 0.3, w * 0.52, w * 0.7, w * 0.8, 10), Hex(0x4E7A3A));
    } else if (kind == 5) {
        c.Fill(Star(w * 0.5, w * 0.52, w * 0.3, w * 0.13, 5), Hex(0xFFD45A));
    } else {
        // Kind 6, and any kind above it, lands here: a screen with a play mark, and the red bar
        // last so it strikes through both.
        c.Fill(Box(w * 0.26, w * 0.34, w * 0.74, w * 0.66, 6), kWhite);
        c.Fill(Polygon({w * 0.44, w * 0.42, w * 0.44, w * 0.58, w * 0.58, w * 0.5}), Hex(0x2A3650));
        c.Fill(Segment(w * 0.24, w * 0.76, w * 0.76, w * 0.24, 4), Hex(0xE02020));
    }
}

// A start-up backdrop: a dusk sky over a dark ridge, and a scope's ring and cross over the ridge.
void DrawBackdrop(Canvas& c, const Rgba& top, const Rgba& horizon, const Rgba& ridge)
{
    const double w = c.Width(), h = c.Height();
    // The box reaches one pixel past the canvas, so its smoothed edge falls outside and leaves no
    // border. The sky ends at 0.72 of the height, below the ridge's lowest top point at 0.7, so no
    // strip is left bare.
    c.FillGradient(Box(-1, -1, w + 1, h * 0.72), top, horizon);
    c.Fill(Polygon({-1, h * 0.7, w * 0.18, h * 0.6, w * 0.34, h * 0.65, w * 0.55, h * 0.56, w * 0.76, h * 0.63, w + 1,
                    h * 0.58, w + 1, h + 1, -1, h + 1}),
           ridge);
    c.FillGradient(Box(-1, h * 0.7, w + 1, h + 1), Shade(ridge, 0.9), Shade(ridge, 0.5));
    const Rgba line = Hex(0xFFFFFF, 0.55);
    // The circle is centred at 0.42 of the height with a radius taken from the width. At 270 by
    // 480 it spans rows 120.6 to 282.6, so its foot overlaps the ridge, whose highest point is at
    // 268.8.
    const double cx = w / 2, cy = h * 0.42, r = w * 0.3;
    c.Stroke(Circle(cx, cy, r), 3, line);
    c.Fill(Segment(cx - r * 1.15, cy, cx - r * 0.25, cy, 1.2), line);
    c.Fill(Segment(cx + r * 0.25, cy, cx + r * 1.15, cy, 1.2), line);
    c.Fill(Segment(cx, cy - r * 1.15, cx, cy - r * 0.25, 1.2), line);
    c.Fill(Segment(cx, cy + r * 0.25, cx, cy + r * 1.15, 1.2), line);
    c.Fill(Circle(cx, cy, 3), Hex(0xE02020, 0.9));
}

// The HUD's crosshair: four ticks round an open centre and a dot.
void DrawCrosshair(Canvas& c)
{
    const double w = c.Width(), m = w / 2;
    const Rgba shade = Hex(0x000000, 0.45);
    // The dark set goes first and the white one over it. The alpha tells them apart: 0.45 shifts
    // the ticks by 1.5 pixels down and right as a shadow, while the opaque white is not shifted.
    for (const Rgba& colour : {shade, kWhite}) {
        const double o = colour.a < 1.0 ? 1.5 : 0.0;
        c.Fill(Segment(m + o, w * 0.08 + o, m + o, m - 12 + o, 3), colour);
        c.Fill(Segment(m + o, m + 12 + o, m + o, w * 0.92 + o, 3), colour);
        c.Fill(Segment(w * 0.08 + o, m + o, m - 12 + o, m + o, 3), colour);
        c.Fill(Segment(m + 12 + o, m + o, w * 0.92 + o, m + o, 3), colour);
    }
    c.Fill(Circle(m, m, 3), Hex(0xE02020));
}

// A banner ribbon with its notched ends; marks stand for the kind of kill.
void DrawKillRibbon(Canvas& c, const Rgba& colour, int marks, bool head)
{
    const double w = c.Width(), h = c.Height();
    // The tails come first and run in to 0.2 and 0.8 of the width, under the band that starts at
    // 0.1 and ends at 0.9, so the join is hidden.
    c.Fill(Polygon({0, h * 0.2, w * 0.08, h * 0.5, 0, h * 0.8, w * 0.2, h * 0.8, w * 0.2, h * 0.2}),
           Shade(colour, 0.6));
    c.Fill(Polygon({w, h * 0.2, w * 0.92, h * 0.5, w, h * 0.8, w * 0.8, h * 0.8, w * 0.8, h * 0.2}),
           Shade(colour, 0.6));
    c.FillGradient(Box(w * 0.1, h * 0.08, w * 0.9, h * 0.92, 8), Shade(colour, 1.3), colour);
    c.Stroke(Box(w * 0.1, h * 0.08, w * 0.9, h * 0.92, 8), 3, Hex(0xFFFFFF, 0.8));
    const double step = w * 0.16;
    // Half the gaps lie to each side of the middle. On the 480-pixel ribbon the step is 76.8, so
    // one mark stands at 240 and two at 201.6 and 278.4.
    const double first = w / 2 - step * (marks - 1) / 2.0;
    for (int i = 0; i < marks; ++i) {
        const double x = first + step * i, y = h / 2;
        c.Fill(Circle(x, y - h * 0.06, h * 0.2), kWhite);
        c.Fill(Box(x - h * 0.12, y + h * 0.04, x + h * 0.12, y + h * 0.26, 3), kWhite);
        c.Fill(Circle(x - h * 0.08, y - h * 0.06, h * 0.05), kInk);
        c.Fill(Circle(x + h * 0.08, y - h * 0.06, h * 0.05), kInk);
        if (head) {
            // The head shot's ring has ticks above and to either side, and none below, where the
            // jaw is.
            c.Stroke(Circle(x, y - h * 0.06, h * 0.3), 3, Hex(0xE02020));
            c.Fill(Segment(x, y - h * 0.42, x, y - h * 0.3, 1.5), Hex(0xE02020));
            c.Fill(Segment(x - h * 0.42, y - h * 0.06, x - h * 0.3, y - h * 0.06, 1.5), Hex(0xE02020));
            c.Fill(Segment(x + h * 0.3, y - h * 0.06, x + h * 0.42, y - h * 0.06, 1.5), Hex(0xE02020));
        }
    }
    // Chevrons either side, so the kinds read apart at a glance.
    for (int side : {-1, 1}) {
        // side is -1 or 1 and mirrors the chevron, so both point outwards. The distance grows with
        // the marks: 76.8 pixels from the middle for one, 115.2 for two.
        const double x = w / 2 + side * (step * marks / 2.0 + w * 0.08);
        c.Fill(Union(Segment(x - side * 8, h * 0.3, x + side * 4, h * 0.5, 3),
                     Segment(x + side * 4, h * 0.5, x - side * 8, h * 0.7, 3)),
               kWhite);
    }
}

// A target strip icon: a figure, or the outline of the machine to destroy.
void DrawTargetIcon(Canvas& c, std::string_view name)
{
    const double w = c.Width();
    const Rgba ink = Hex(0xFFFFFF);
    // Parts of the name choose the picture, and the first machine word found wins: Helicopter,
    // UAV, Boat, then Car. A name with none of them is drawn as a person, so a new machine needs
    // its own branch.
    auto is = [name](std::string_view part) { return name.find(part) != std::string_view::npos; };
    if (is("Helicopter")) {
        c.Fill(Union(Circle(w * 0.42, w * 0.55, w * 0.16), Box(w * 0.42, w * 0.5, w * 0.9, w * 0.58, 3)), ink);
        c.Fill(Segment(w * 0.12, w * 0.33, w * 0.72, w * 0.33, 2.5), ink);
        c.Fill(Box(w * 0.4, w * 0.33, w * 0.44, w * 0.42), ink);
        c.Fill(Segment(w * 0.3, w * 0.78, w * 0.6, w * 0.78, 2), ink);
        if (is("Take")) c.Fill(Box(w * 0.36, w * 0.78, w * 0.5, w * 0.9, 2), Hex(0xF6C343));
        if (is("OneHit")) c.Fill(Circle(w * 0.85, w * 0.3, w * 0.08), Hex(0xE02020));
    } else if (is("UAV")) {
        c.Fill(Box(w * 0.38, w * 0.42, w * 0.62, w * 0.58, 4), ink);
        for (double x : {0.2, 0.8})
            for (double y : {0.3, 0.7}) c.Stroke(Circle(w * x, w * y, w * 0.12), 2.5, ink);
        c.Fill(Union(Segment(w * 0.2, w * 0.3, w * 0.8, w * 0.7, 2), Segment(w * 0.8, w * 0.3, w * 0.2, w * 0.7, 2)),
               ink);
    } else if (is("Boat")) {
        c.Fill(Polygon({w * 0.08, w * 0.55, w * 0.92, w * 0.55, w * 0.78, w * 0.75, w * 0.2, w * 0.75}), ink);
        c.Fill(Box(w * 0.35, w * 0.38, w * 0.6, w * 0.55, 3), ink);
        if (is("2")) c.Fill(Box(w * 0.62, w * 0.44, w * 0.72, w * 0.55, 2), ink);
    } else if (is("Car")) {
        c.Fill(Union(Box(w * 0.1, w * 0.45, w * 0.9, w * 0.68, 5), Box(w * 0.28, w * 0.3, w * 0.7, w * 0.48, 5)), ink);
        c.Fill(Circle(w * 0.28, w * 0.7, w * 0.1), ink);
        c.Fill(Circle(w * 0.72, w * 0.7, w * 0.1), ink);
        c.Fill(Box(w * 0.34, w * 0.34, w * 0.64, w * 0.45, 2), Hex(0x2A3650));
        if (is("Move")) c.Fill(Polygon({w * 0.02, w * 0.4, w * 0.1, w * 0.5, w * 0.02, w * 0.6}), Hex(0xF6C343));
    } else {
        // People: the armed men differ by their colour band.
        Rgba band = Hex(0xE02020);
        // These tests are not exclusive, so the last match sets the band; a name that matches none
        // keeps the red. The words must be spelt as in the sprite names, Defent included.
        if (is("Target2")) band = Hex(0xF28A30);
        if (is("Target3")) band = Hex(0x9A5AE0);
        if (is("Defent")) band = Hex(0x3A8AE0);
        if (is("Armsdealer")) band = Hex(0xF6C343);
        if (is("Brask")) band = Hex(0x3DBE5B);
        if (is("TattooGuy")) band = Hex(0x30C8C8);
        c.Fill(Circle(w * 0.5, w * 0.3, w * 0.14), ink);
        c.Fill(Box(w * 0.3, w * 0.48, w * 0.7, w * 0.92, w * 0.12), ink);
        c.Fill(Box(w * 0.3, w * 0.56, w * 0.7, w * 0.64), band);
    }
}

// Builds the whole table on each call. Keys are owned strings, and std::less<> lets AddSprites
// look them up by string_view without making a string. Writing the same name twice keeps the later
// recipe.
std::map<std::string, Recipe, std::less<>> Recipes()
{
    std::map<std::string, Recipe, std::less<>> r;
    // Each side is 24 wide, more than the face's radius of 20, so the round corners stay out of
    // the stretched middle.
    const std::array<int, 4> buttonBorder{24, 24, 24, 24};
    const auto button = [&](std::string_view name, std::uint32_t colour) {
        // colour is copied into the inner lambda because the recipe outlives this call.
        r[std::string(name)] = {160, 72, buttonBorder, [colour](Canvas& c) { DrawButton(c, Hex(colour)); }};
    };
    button(sn::ButtonGreen, 0x3DBE5B);
    button(sn::ButtonYellow, 0xF2B230);
    button(sn::ButtonBlue, 0x2E8BE6);
    button(sn::ButtonRed, 0xE0463A);
    button(sn::ButtonGray, 0x7A8494);
    r[std::string(sn::PanelPopup)] = {128, 128, std::array{40, 40, 40, 40},
                                      [](Canvas& c) { DrawPanel(c, Hex(0x2A3650), Hex(0xE7EEF7), 28); }};
    r[std::string(sn::PanelDark)] = {64, 64, std::array{20, 20, 20, 20},
                                     [](Canvas& c) { DrawPanel(c, Hex(0x000000, 0.6), Hex(0x000000, 0.7), 16); }};
    r[std::string(sn::PanelItem)] = {96, 96, std::array{28, 28, 28, 28},
                                     [](Canvas& c) { DrawPanel(c, Hex(0x3A4866), Hex(0x1B2330), 18); }};
    r[std::string(sn::PanelItemSelected)] = {96, 96, std::array{28, 28, 28, 28},
                                             [](Canvas& c) { DrawPanel(c, Hex(0x3A4866), Hex(0xF6C343), 18); }};
    r[std::string(sn::PanelTitle)] = {128, 48, std::array{22, 22, 22, 22},
                                      [](Canvas& c) { DrawPanel(c, Hex(0xF2B230), Hex(0x8A5A10), 20); }};
    r[std::string(sn::TabOn)] = {96, 48, std::array{18, 18, 18, 18},
                                 [](Canvas& c) { DrawPanel(c, Hex(0xF2B230), Hex(0x8A5A10), 14); }};
    r[std::string(sn::TabOff)] = {96, 48, std::array{18, 18, 18, 18},
                                  [](Canvas& c) { DrawPanel(c, Hex(0x4A5670), Hex(0x1B2330), 14); }};
    r[std::string(sn::ProgressBack)] = {48, 20, std::array{9, 9, 9, 9},
                                        [](Canvas& c) { c.Fill(Box(0, 0, 48, 20, 9), Hex(0x101620, 0.85)); }};
    // The two borders of 9 leave 2 of the 20 rows to stretch. The fill is inset by 2 within the
    // same size as ProgressBack, so the dark track shows as a rim when one lies over the other.
    r[std::string(sn::ProgressFill)] = {48, 20, std::array{9, 9, 9, 9}, [](Canvas& c) {
                                            c.FillGradient(Box(2, 2, 46, 18, 7), Hex(0x8EF08E), Hex(0x2EA84A));
                                        }};
    r[std::string(sn::SliderTrack)] = {48, 16, std::array{7, 7, 7, 7},
                                       [](Canvas& c) { c.Fill(Box(0, 1, 48, 15, 7), Hex(0x101620, 0.8)); }};
    // The box runs past all four sides, so each of the 16 pixels is fully covered and stretching
    // the sprite brings in no soft edge.
    r[std::string(sn::White)] = {4, 4, std::array{1, 1, 1, 1}, [](Canvas& c) { c.Fill(Box(-1, -1, 5, 5), kWhite); }};

    r[std::string(sn::ButtonClose)] = {64, 64, std::nullopt, [](Canvas& c) {
                                           DrawRoundIcon(c, Hex(0xE0463A));
                                           c.Fill(Union(Segment(22, 22, 42, 42, 4), Segment(42, 22, 22, 42, 4)),
                                                  kWhite);
                                       }};
    r[std::string(sn::ButtonBack)] = {64, 64, std::nullopt, [](Canvas& c) {
                                          DrawRoundIcon(c, Hex(0x2E8BE6));
                                          c.Fill(Polygon({20, 32, 38, 18, 38, 46}), kWhite);
                                      }};
    r[std::string(sn::ButtonPause)] = {64, 64, std::nullopt, [](Canvas& c) {
                                           DrawRoundIcon(c, Hex(0x4A5670));
                                           c.Fill(Box(22, 20, 29, 44, 2), kWhite);
                                           c.Fill(Box(35, 20, 42, 44, 2), kWhite);
                                       }};
    r[std::string(sn::ButtonSettings)] = {64, 64, std::nullopt, [](Canvas& c) {
                                              DrawRoundIcon(c, Hex(0x4A5670));
                                              // A star with eight blunt points (18 against 13)
                                              // minus a disc makes a gear, and the icon's face
                                              // shows through its hole.
                                              c.Fill(Subtract(Star(32, 32, 18, 13, 8), Circle(32, 32, 6)), kWhite);
                                          }};
    r[std::string(sn::ButtonPlay)] = {96, 96, std::nullopt, [](Canvas& c) {
                                          DrawRoundIcon(c, Hex(0x3DBE5B));
                                          c.Fill(Polygon({36, 26, 36, 70, 72, 48}), kWhite);
                                      }};
    r[std::string(sn::ToggleOn)] = {96, 48, std::nullopt, [](Canvas& c) {
                                        // ToggleOn and ToggleOff have the same track, with the
                                        // knob's centre 24 pixels from the right or left end of
                                        // the 96, so the sprites can be swapped in place.
                                        c.Fill(Box(2, 4, 94, 44, 20), Hex(0x3DBE5B));
                                        c.Fill(Circle(72, 24, 17), kWhite);
                                    }};
    r[std::string(sn::ToggleOff)] = {96, 48, std::nullopt, [](Canvas& c) {
                                         c.Fill(Box(2, 4, 94, 44, 20), Hex(0x7A8494));
                                         c.Fill(Circle(24, 24, 17), kWhite);
                                     }};
    r[std::string(sn::SliderKnob)] = {40, 40, std::nullopt, [](Canvas& c) {
                                          c.Fill(Circle(20, 21, 17), kShadow);
                                          c.FillGradient(Circle(20, 19, 16), kWhite, Hex(0xC8D0DA));
                                      }};

    r[std::string(sn::Coin)] = {64, 64, std::nullopt, DrawCoin};
    r[std::string(sn::Diamond)] = {64, 64, std::nullopt, DrawDiamond};
    r[std::string(sn::Lock)] = {64, 64, std::nullopt, DrawLock};
    r[std::string(sn::Check)] = {64, 64, std::nullopt, DrawCheck};
    r[std::string(sn::Video)] = {64, 64, std::nullopt, [](Canvas& c) {
                                     c.Fill(Box(8, 18, 44, 46, 6), Hex(0xE0463A));
                                     c.Fill(Polygon({44, 32, 58, 20, 58, 44}), Hex(0xE0463A));
                                     c.Fill(Polygon({20, 24, 20, 40, 34, 32}), kWhite);
                                 }};
    r[std::string(sn::RedDot)] = {24, 24, std::nullopt, [](Canvas& c) {
                                      c.Fill(Circle(12, 12, 10), Hex(0xE02020));
                                      c.Stroke(Circle(12, 12, 10), 2, kWhite);
                                  }};
    r[std::string(sn::Gift)] = {64, 64, std::nullopt, [](Canvas& c) {
                                    c.Fill(Box(10, 26, 54, 58, 4), Hex(0xE0463A));
                                    c.Fill(Box(6, 18, 58, 28, 3), Hex(0xF06A5A));
                                    c.Fill(Box(28, 18, 36, 58), kGold);
                                    c.Stroke(Circle(24, 14, 6), 3, kGold);
                                    c.Stroke(Circle(40, 14, 6), 3, kGold);
                                }};
    r[std::string(sn::Task)] = {64, 64, std::nullopt, [](Canvas& c) {
                                    c.Fill(Box(12, 6, 52, 58, 5), Hex(0xE7EEF7));
                                    for (int i = 0; i < 4; ++i)
                                        c.Fill(Box(20, 16 + 10.0 * i, 44, 20 + 10.0 * i, 2), kInk);
                                }};
    r[std::string(sn::Calendar)] = {64, 64, std::nullopt, [](Canvas& c) {
                                        c.Fill(Box(8, 12, 56, 58, 6), Hex(0xE7EEF7));
                                        c.Fill(Box(8, 12, 56, 24, 6), Hex(0xE0463A));
                                        for (int i = 0; i < 3; ++i)
                                            for (int k = 0; k < 3; ++k)
                                                c.Fill(Box(16 + 12.0 * k, 30 + 9.0 * i, 24 + 12.0 * k, 36 + 9.0 * i, 1),
                                                       Hex(0x7A8494));
                                    }};
    r[std::string(sn::Clock)] = {64, 64, std::nullopt, [](Canvas& c) {
                                     c.Fill(Circle(32, 32, 26), Hex(0xE7EEF7));
                                     c.Stroke(Circle(32, 32, 26), 4, Hex(0x4A5670));
                                     c.Fill(Segment(32, 32, 32, 16, 2.5), kInk);
                                     c.Fill(Segment(32, 32, 44, 36, 2.5), kInk);
                                 }};
    r[std::string(sn::Music)] = {64, 64, std::nullopt, [](Canvas& c) {
                                     c.Fill(Circle(22, 46, 8), kWhite);
                                     c.Fill(Circle(46, 40, 8), kWhite);
                                     c.Fill(Box(27, 12, 31, 46), kWhite);
                                     c.Fill(Box(51, 8, 55, 40), kWhite);
                                     c.Fill(Polygon({27, 12, 55, 6, 55, 14, 27, 20}), kWhite);
                                 }};
    r[std::string(sn::Sound)] = {64, 64, std::nullopt, [](Canvas& c) {
                                     c.Fill(Polygon({10, 24, 22, 24, 36, 10, 36, 54, 22, 40, 10, 40}), kWhite);
                                     // The cut removes what lies left of x = 40, so the rings are
                                     // left as two arcs to the right of the speaker.
                                     c.Fill(Subtract(Ring(36, 32, 14, 2.5), Box(0, 0, 40, 64)), kWhite);
                                     c.Fill(Subtract(Ring(36, 32, 22, 2.5), Box(0, 0, 40, 64)), kWhite);
                                 }};
    r[std::string(sn::StarOn)] = {64, 64, std::nullopt, [](Canvas& c) { DrawStar(c, kGold); }};
    r[std::string(sn::StarOff)] = {64, 64, std::nullopt, [](Canvas& c) { DrawStar(c, Hex(0x4A5670)); }};
    for (int rank = 0; rank < 4; ++rank) {
        r[std::string(sn::Grades[static_cast<std::size_t>(rank)])] = {48, 48, std::nullopt,
                                                                      [rank](Canvas& c) { DrawGrade(c, rank); }};
    }

    r[std::string(sn::OnlineBoxes[0])] = {96, 96, std::nullopt,
                                          [](Canvas& c) { DrawBox(c, Hex(0xA8703A), Hex(0x6B4A22)); }};
    r[std::string(sn::OnlineBoxes[1])] = {96, 96, std::nullopt,
                                          [](Canvas& c) { DrawBox(c, Hex(0x8A939E), Hex(0x4A5670)); }};
    r[std::string(sn::OnlineBoxes[2])] = {96, 96, std::nullopt,
                                          [](Canvas& c) { DrawBox(c, Hex(0xF2B230), Hex(0xB07A10)); }};
    r[std::string(sn::OnlineBoxes[3])] = {96, 96, std::nullopt, [](Canvas& c) { DrawCoinBag(c, false); }};
    r[std::string(sn::OnlineBoxes[4])] = {96, 96, std::nullopt, [](Canvas& c) { DrawCoinBag(c, true); }};
    r[std::string(sn::BoxGun)] = {96, 96, std::nullopt, [](Canvas& c) { DrawBox(c, Hex(0x4E6A3A), Hex(0x2E3A22)); }};
    r[std::string(sn::BoxHero)] = {96, 96, std::nullopt, [](Canvas& c) { DrawBox(c, Hex(0x2E6AB0), Hex(0x1A3A6A)); }};
    r[std::string(sn::BoxPart)] = {96, 96, std::nullopt, [](Canvas& c) { DrawBox(c, Hex(0x6A4AA0), Hex(0x3A2A60)); }};
    r[std::string(sn::Airdrop)] = {96, 96, std::nullopt, [](Canvas& c) {
                                       c.Fill(Subtract(Circle(48, 40, 38), Box(0, 40, 96, 96)), Hex(0xE7EEF7));
                                       for (double x : {16.0, 48.0, 80.0}) c.Fill(Segment(x, 40, 48, 66, 1.2), kInk);
                                       DrawBox(c, Hex(0x4E6A3A), Hex(0x2E3A22));
                                   }};

    r[std::string(sn::ScopeLens)] = {256, 256, std::nullopt, DrawLens};
    // The name's index is also the reticle's type. Index 0 has no recipe here.
    r[std::string(sn::Reticles[1])] = {256, 256, std::nullopt, [](Canvas& c) { DrawReticle(c, 1); }};
    r[std::string(sn::Reticles[2])] = {256, 256, std::nullopt, [](Canvas& c) { DrawReticle(c, 2); }};
    r[std::string(sn::HudFire)] = {128, 128, std::nullopt, [](Canvas& c) {
                                       c.Fill(Circle(64, 64, 60), Hex(0xE0463A, 0.85));
                                       c.Stroke(Circle(64, 64, 58), 5, Hex(0xFFFFFF, 0.9));
                                       c.Fill(Union(Box(54, 52, 74, 96, 3), Circle(64, 50, 10)), kWhite);
                                   }};
    r[std::string(sn::HudScope)] = {128, 128, std::nullopt, [](Canvas& c) {
                                        c.Fill(Circle(64, 64, 60), Hex(0x2A3650, 0.8));
                                        c.Stroke(Circle(64, 64, 58), 5, Hex(0xFFFFFF, 0.9));
                                        c.Stroke(Circle(64, 64, 26), 5, kWhite);
                                        c.Fill(Box(62, 28, 66, 100), kWhite);
                                        c.Fill(Box(28, 62, 100, 66), kWhite);
                                    }};
    r[std::string(sn::HudScopeClose)] = {96, 96, std::nullopt, [](Canvas& c) {
                                             c.Fill(Circle(48, 48, 44), Hex(0x2A3650, 0.8));
                                             c.Fill(Union(Segment(32, 32, 64, 64, 5), Segment(64, 32, 32, 64, 5)),
                                                    kWhite);
                                         }};
    r[std::string(sn::HudReload)] = {96, 96, std::nullopt, [](Canvas& c) {
                                         c.Fill(Circle(48, 48, 44), Hex(0x2A3650, 0.8));
                                         // The quarter from twelve to three o'clock is cut out of
                                         // the ring, and the triangle at its upper end points
                                         // clockwise into the gap.
                                         c.Fill(Subtract(Ring(48, 48, 22, 4), Box(48, 20, 80, 48)), kWhite);
                                         c.Fill(Polygon({48, 14, 62, 26, 48, 38}), kWhite);
                                     }};
    r[std::string(sn::HudZoomTrack)] = {24, 256, std::array{10, 10, 10, 10}, [](Canvas& c) {
                                            c.Fill(Box(4, 0, 20, 256, 8), Hex(0x101620, 0.7));
                                            // Seven notches stand 32 pixels apart, from row 32 to
                                            // 224, clear of the 10-pixel borders, so stretching
                                            // the track keeps them evenly spaced.
                                            for (int i = 1; i < 8; ++i)
                                                c.Fill(Box(8, 32.0 * i - 1, 16, 32.0 * i + 1), Hex(0xFFFFFF, 0.6));
                                        }};
    r[std::string(sn::HudZoomKnob)] = {48, 48, std::nullopt, [](Canvas& c) {
                                           c.Fill(Circle(24, 24, 20), kWhite);
                                           c.Stroke(Circle(24, 24, 14), 3, Hex(0x2A3650));
                                       }};
    r[std::string(sn::HudAimPad)] = {192, 192, std::nullopt, [](Canvas& c) {
                                         c.Fill(Circle(96, 96, 90), Hex(0xFFFFFF, 0.12));
                                         c.Stroke(Circle(96, 96, 88), 3, Hex(0xFFFFFF, 0.4));
                                         for (int k = 0; k < 4; ++k) {
                                             // Quarter turns put the four dots 70 pixels from the
                                             // centre, at (166, 96), (96, 166), (26, 96) and (96,
                                             // 26).
                                             const double a = k * kPi / 2.0;
                                             const double x = 96 + 70 * std::cos(a), y = 96 + 70 * std::sin(a);
                                             c.Fill(Circle(x, y, 6), Hex(0xFFFFFF, 0.5));
                                         }
                                     }};
    r[std::string(sn::BulletFull)] = {24, 64, std::nullopt, [](Canvas& c) { DrawBullet(c, true); }};
    r[std::string(sn::BulletEmpty)] = {24, 64, std::nullopt, [](Canvas& c) { DrawBullet(c, false); }};
    r[std::string(sn::KillMark)] = {48, 48, std::nullopt, [](Canvas& c) { DrawKillMark(c, false); }};
    r[std::string(sn::KillMarkHead)] = {48, 48, std::nullopt, [](Canvas& c) { DrawKillMark(c, true); }};
    r[std::string(sn::IndicatorHuman)] = {64, 64, std::nullopt, [](Canvas& c) { DrawIndicator(c, false); }};
    r[std::string(sn::IndicatorBomb)] = {64, 64, std::nullopt, [](Canvas& c) { DrawIndicator(c, true); }};
    r[std::string(sn::IndicatorArrow)] = {48, 48, std::nullopt, DrawArrow};
    r[std::string(sn::ReviveRing)] = {128, 128, std::nullopt, [](Canvas& c) {
                                          c.Fill(Ring(64, 64, 54, 8), Hex(0x3DBE5B));
                                          c.Stroke(Ring(64, 64, 54, 8), 2, kWhite);
                                      }};
    r[std::string(sn::TutorialHand)] = {96, 96, std::nullopt, DrawHand};
    r[std::string(sn::SplashBackdrop)] = {
        270, 480, std::nullopt, [](Canvas& c) { DrawBackdrop(c, Hex(0x1A2440), Hex(0xF0A060), Hex(0x1B1A24)); }};
    r[std::string(sn::LoadingBackdrop)] = {
        270, 480, std::nullopt, [](Canvas& c) { DrawBackdrop(c, Hex(0x0E1428), Hex(0x5A4A7A), Hex(0x12121A)); }};
    // The loading and update pairs get equal pictures under separate names. The bar is 2 pixels
    // smaller on each side than the track but has the same canvas, so one can lie exactly over the
    // other.
    for (const auto& [trackName, barName] :
         {std::pair{sn::LoadingTrack, sn::LoadingBar}, std::pair{sn::UpdateTrack, sn::UpdateBar}}) {
        r[std::string(trackName)] = {256, 24, std::nullopt,
                                     [](Canvas& c) { c.Fill(Box(0, 0, 256, 24, 11), Hex(0x101620, 0.85)); }};
        r[std::string(barName)] = {256, 24, std::nullopt, [](Canvas& c) {
                                       c.FillGradient(Box(2, 2, 254, 22, 9), Hex(0xFFE27A), Hex(0xE5A81C));
                                   }};
    }
    // Dark as the screen's bottom edge, with a faint rim where the strip meets the picture above.
    r[std::string(sn::BannerBackground)] = {16, 32, std::array{0, 6, 0, 6}, [](Canvas& c) {
                                                // The border is 0 at the left and right and 6 at the
                                                // bottom and top, so the rim in the top 3 rows keeps
                                                // its height while the strip stretches across.
                                                c.Fill(Box(-1, -1, 17, 33), Hex(0x10141C));
                                                c.Fill(Box(-1, -1, 17, 3), Hex(0x2A3444));
                                            }};
    // The start-up dialog shows before any table is read, so it has its own panel and button.
    r[std::string(sn::UpdateDialog)] = {128, 128, std::array{40, 40, 40, 40},
                                        [](Canvas& c) { DrawPanel(c, Hex(0x1E2A40), Hex(0xE7EEF7), 28); }};
    r[std::string(sn::UpdateButton)] = {160, 72, buttonBorder, [](Canvas& c) { DrawButton(c, Hex(0x2E8BE6)); }};
    for (int kind = 0; kind < 7; ++kind) {
        r[std::string(sn::Products[static_cast<std::size_t>(kind)])] = {96, 96, std::nullopt,
                                                                        [kind](Canvas& c) { DrawProduct(c, kind); }};
    }
    struct MapLook {
        std::uint32_t sky, far, ground;
    };
    static const std::array<MapLook, 4> kLooks{{{0x8FC8F0, 0xD8B878, 0xE8CF90},
                                                {0x7CC8F8, 0x3C8A4A, 0x2E90C0},
                                                {0xB8D4EC, 0xDCE6F0, 0xF4F8FC},
                                                {0x90C0E0, 0x5A8A4A, 0x6A9A50}}};
    // The first four maps are the looks by day, the next four the same looks by night. For i = 6
    // the look is 2 with the dark sky and seed 702, the seed of map 2, so both have the same ridge
    // lines.
    for (std::size_t i = 0; i < 8; ++i) {
        const MapLook look = kLooks[i % 4];
        const bool night = i >= 4;
        const std::uint32_t sky = night ? 0x1A2440 : look.sky;
        r[std::string(sn::Maps[i])] = {128, 96, std::nullopt,
                                       [=](Canvas& c) { DrawMap(c, sky, look.far, look.ground, night, 700 + i % 4); }};
    }
    return r;
}

}  // namespace

// Throws std::logic_error when the name list and the recipes disagree. Files may have been added
// by then, so a failed call can leave the set partly filled. The battle, menu and scene pictures
// come after both checks and are reached when the two lists match.
void AddSprites(FileSet& files)
{
    const auto recipes = Recipes();
    for (std::string_view name : sn::All) {
        const auto it = recipes.find(name);
        if (it == recipes.end()) throw std::logic_error("no sprite recipe for " + std::string(name));
        const Recipe& recipe = it->second;
        Canvas canvas(recipe.width, recipe.height);
        recipe.draw(canvas);
        files.Add(sn::Path(name), canvas.EncodePng());
        if (recipe.border) {
            const auto& b = *recipe.border;
            // Written as left, bottom, right, top, the order of Recipe: a button gives 24 four
            // times.
            files.AddJson(sn::SlicePath(name), nlohmann::ordered_json{{"border", {b[0], b[1], b[2], b[3]}}});
        }
    }
    // The loop has found a recipe for each name, so a differing count means a recipe that no name
    // asks for.
    if (recipes.size() != sn::All.size()) throw std::logic_error("a sprite recipe has no name in the header");

    // The battle HUD's own sprites and its target icons.
    namespace bs = game::BattleSprites;
    // These sprites are drawn at once and have no border, so no slice file is written. They are
    // not looked up in the recipe table, so a new one needs its own add call here.
    auto add = [&files](std::string_view name, int width, int height, const std::function<void(Canvas&)>& draw) {
        Canvas canvas(width, height);
        draw(canvas);
        files.Add(sn::Path(name), canvas.EncodePng());
    };
    add(bs::Crosshair, 96, 96, DrawCrosshair);
    add(bs::IconFrame, 64, 64, [](Canvas& c) {
        c.Fill(Box(2, 2, 62, 62, 10), Hex(0x1B2330, 0.75));
        c.Stroke(Box(2, 2, 62, 62, 10), 3, Hex(0xFFFFFF, 0.85));
    });
    add(bs::DoubleKillIcon, 120, 120, [](Canvas& c) {
        for (double dx : {-18.0, 18.0}) {
            c.Fill(Circle(60 + dx, 48, 26), kWhite);
            c.Fill(Box(46 + dx, 62, 74 + dx, 96, 5), kWhite);
            c.Fill(Circle(51 + dx, 48, 6), kInk);
            c.Fill(Circle(69 + dx, 48, 6), kInk);
        }
        c.Stroke(Circle(60, 60, 56), 4, Hex(0xF6C343));
    });
    add(bs::KillText, 480, 80, [](Canvas& c) { DrawKillRibbon(c, Hex(0xC89020), 1, false); });
    add(bs::DoubleKillText, 480, 80, [](Canvas& c) { DrawKillRibbon(c, Hex(0xC83030), 2, false); });
    add(bs::HeadKillText, 480, 80, [](Canvas& c) { DrawKillRibbon(c, Hex(0x7A3AC8), 1, true); });
    for (std::string_view name : bs::TargetIcons) add(name, 64, 64, [name](Canvas& c) { DrawTargetIcon(c, name); });
    // The flying coin's turn: the face narrows to its edge and widens again.
    for (std::size_t i = 0; i < bs::CoinTurnFrames.size(); ++i) {
        // Half a turn is spread over the frames, and the absolute cosine makes the second half
        // mirror the first. With 8 frames the widths would be 1, 0.92, 0.71, 0.38, 0 and back up
        // to 0.92; the frame after the last would be the first again, so the cycle has no jump.
        const double turn = std::abs(
            std::cos(3.14159265358979 * static_cast<double>(i) / static_cast<double>(bs::CoinTurnFrames.size())));
        // The edge-on frame would have a width near 0, by which DrawTurningCoin divides, so 0.14
        // is the least it gets.
        add(bs::CoinTurnFrames[i], 64, 64, [turn](Canvas& c) { DrawTurningCoin(c, std::max(turn, 0.14)); });
    }

    // The gun menus' own sprites: arrows, badges, grade backgrounds and the part tabs.
    namespace ms = game::MenuSprites;
    add(ms::ArrowLeft, 64, 64, [](Canvas& c) { c.Fill(Polygon({16, 32, 44, 10, 44, 54}), kWhite); });
    add(ms::ArrowDown, 64, 48, [](Canvas& c) { c.Fill(Polygon({8, 40, 56, 40, 32, 8}), Hex(0xF6C343)); });
    add(ms::Recommend, 128, 128, [](Canvas& c) {
        c.Fill(Circle(64, 64, 60), Hex(0x2E8BE6, 0.9));
        c.Stroke(Circle(64, 64, 58), 5, Hex(0xFFFFFF, 0.9));
        c.Fill(Subtract(Star(64, 64, 36, 16, 5), Circle(64, 64, 4)), kWhite);
    });
    add(ms::PlayedBadge, 96, 40, [](Canvas& c) {
        c.Fill(Box(2, 2, 94, 38, 12), Hex(0x3DBE5B));
        c.Fill(Union(Segment(34, 20, 44, 30, 3), Segment(44, 30, 62, 12, 3)), kWhite);
    });
    // This badge has the same tick as PlayedBadge and differs in its face colour alone.
    add(ms::PlayedBadgeRussian, 96, 40, [](Canvas& c) {
        c.Fill(Box(2, 2, 94, 38, 12), Hex(0x2E6AB0));
        c.Fill(Union(Segment(34, 20, 44, 30, 3), Segment(44, 30, 62, 12, 3)), kWhite);
    });
    add(ms::NoAds, 128, 128, [](Canvas& c) {
        c.Fill(Circle(64, 64, 60), Hex(0xE0463A));
        c.Fill(Box(34, 48, 94, 80, 6), kWhite);
        c.Fill(Segment(28, 28, 100, 100, 8), Hex(0x1B2330));
    });
    static const std::array<std::uint32_t, 4> kGradeFaces{0x4A5670, 0x2E8BE6, 0x8A4AD0, 0xE5A81C};
    for (std::size_t rank = 0; rank < ms::GradeBackgrounds.size(); ++rank) {
        // kGradeFaces has four entries, so GradeBackgrounds must not hold more than four names.
        const std::uint32_t face = kGradeFaces[rank];
        add(ms::GradeBackgrounds[rank], 96, 96, [face](Canvas& c) {
            c.FillGradient(Box(2, 2, 94, 94, 12), Hex(face, 0.95), Hex(0x1B2330, 0.95));
            c.Stroke(Box(2, 2, 94, 94, 12), 3, Hex(0xFFFFFF, 0.5));
        });
    }
    for (std::size_t k = 0; k < ms::PartTabs.size(); ++k) {
        for (const bool on : {false, true}) {
            const Rgba ink = on ? Hex(0xF6C343) : Hex(0xE7EEF7);
            // k and on choose the name, and PartTabsSelected must be at least as long as PartTabs.
            // The shapes are the same in both states; the ink tells them apart.
            add(on ? ms::PartTabsSelected[k] : ms::PartTabs[k], 80, 80, [k, ink](Canvas& c) {
                switch (k) {
                case 0:
                    c.Fill(Box(10, 34, 70, 46, 3), ink);
                    c.Fill(Box(20, 46, 34, 60, 2), ink);
                    break;                                                              // frame
                case 1: c.Fill(Polygon({10, 30, 50, 34, 50, 46, 10, 62}), ink); break;  // stock
                case 2:
                    c.Fill(Box(6, 36, 74, 44, 3), ink);
                    c.Fill(Box(60, 32, 74, 48, 2), ink);
                    break;                                                              // barrel
                case 3: c.Fill(Polygon({30, 20, 50, 20, 56, 62, 36, 62}), ink); break;  // magazine
                case 4:
                    c.Stroke(Circle(40, 40, 24), 5, ink);
                    c.Fill(Box(38, 10, 42, 70), ink);
                    c.Fill(Box(10, 38, 70, 42), ink);
                    break;  // sight
                case 5:
                    c.Fill(Union(Segment(40, 34, 20, 66, 4), Segment(40, 34, 60, 66, 4)), ink);
                    c.Fill(Box(30, 24, 50, 36, 3), ink);
                    break;  // bipod
                case 6:
                    c.Fill(Box(14, 34, 46, 46, 3), ink);
                    // The red line keeps its colour in both states; the body alone takes the ink.
                    c.Fill(Segment(46, 40, 74, 40, 1.5), Hex(0xE02020));
                    break;
                default:
                    // Index 7 and anything after it gets this picture, so a further tab needs its
                    // own case above.
                    c.Fill(Box(14, 34, 60, 44, 3), ink);
                    c.Fill(Circle(62, 52, 8), ink);
                    break;  // bolt
                }
            });
        }
    }

    // The result form's scene pictures: the four scene looks at dusk, each with a lone figure.
    static const std::array<std::array<std::uint32_t, 3>, 4> kScenes{{{0xE8A860, 0xC89058, 0xE8CF90},
                                                                      {0xF0A070, 0x3C7A4A, 0x2E80B0},
                                                                      {0xC0C8E0, 0xDCE6F0, 0xF4F8FC},
                                                                      {0xE0B080, 0x4A7A3A, 0x6A9A50}}};
    for (int i = 1; i <= 4; ++i) {
        // Scene numbers start at 1 in the asset call, the looks at 0.
        const auto& look = kScenes[static_cast<std::size_t>(i - 1)];
        Canvas c(256, 144);
        // DrawMap works from the canvas size, so it serves 256 by 144 as well as the 128 by 96
        // maps. The dusk comes from the colours; night is false, so there is a sun and no stars.
        DrawMap(c, look[0], look[1], look[2], false, 900 + static_cast<std::uint64_t>(i));
        // The head's circle ends at row 84, where the body starts, and the feet at row 104 stand
        // close to the ground line, which swings 6 pixels about row 103.7.
        c.Fill(Union(Circle(128, 78, 6), Box(122, 84, 134, 104, 3)), Hex(0x1B2330));
        files.Add(game::AssetPaths::GetResultSceneTextureAsset(i), c.EncodePng());
    }
}

}  // namespace contentgen
