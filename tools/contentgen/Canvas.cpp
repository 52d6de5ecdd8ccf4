/*
 * Paints anti-aliased shapes onto a grid of floating-point colours and encodes it as a PNG. A
 * shape is a function returning the signed distance from a point to its edge, negative inside, and
 * shapes combine by wrapping one function in another. Fill samples that distance at each pixel
 * centre, turns it into coverage and blends the paint over what is there, so call order is
 * stacking order. Gradients and strokes go through the same path.
 */
#include "tools/contentgen/Canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace contentgen {

Rgba Hex(std::uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Rgba Mix(const Rgba& a, const Rgba& b, double t)
{
    // `t` is not clamped here, so values outside 0 to 1 extrapolate; FillGradient clamps before
    // calling.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Shade(const Rgba& c, double factor)
{
    return {std::clamp(c.r * factor, 0.0, 1.0), std::clamp(c.g * factor, 0.0, 1.0), std::clamp(c.b * factor, 0.0, 1.0),
            c.a};
}

namespace shape {

Sdf Circle(double cx, double cy, double r)
{
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf Box(double x0, double y0, double x1, double y1, double radius)
{
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    // The half sizes shrink by the radius, which the distance then adds back, so rounding stays
    // within the given box. For 0 to 10 with radius 2, hx is 3 and the point (10, 5) gives 2 - 2 =
    // 0, exactly on the edge. The radius should not exceed half the shorter side.
    const double hx = (x1 - x0) / 2.0 - radius, hy = (y1 - y0) / 2.0 - radius;
    return [=](double x, double y) {
        const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
}

Sdf Segment(double ax, double ay, double bx, double by, double halfWidth)
{
    return [=](double x, double y) {
        const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        // Clamping to the ends gives round caps; a segment of zero length becomes a circle.
        const double h = len2 > 0.0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(px - dx * h, py - dy * h) - halfWidth;
    };
}

// Takes x, y pairs in either winding and joins the last point to the first. An empty list leaves a
// huge positive distance, so nothing is drawn.
Sdf Polygon(std::vector<double> points)
{
    return [points = std::move(points)](double x, double y) {
        const std::size_t n = points.size() / 2;
        double best = 1e30;
        bool inside = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const double xi = points[2 * i], yi = points[2 * i + 1];
            const double xj = points[2 * j], yj = points[2 * j + 1];
            const double ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            const double len2 = ex * ex + ey * ey;
            const double h = len2 > 0.0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(wx - ex * h, wy - ey * h));
            // Counts edges crossed to the right of the point; an odd count means inside. The first
            // test also rules out level edges, so the division never meets zero.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Sdf Ring(double cx, double cy, double r, double halfWidth)
{
    return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf Star(double cx, double cy, double outer, double inner, int points)
{
    std::vector<double> p;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at minus a quarter turn, which is straight up because y grows downwards. Outer
        // and inner corners alternate: five points make ten corners, 36 degrees apart.
        const double angle = -1.5707963267948966 + 3.14159265358979323846 * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        p.push_back(cx + r * std::cos(angle));
        p.push_back(cy + r * std::sin(angle));
    }
    return Polygon(std::move(p));
}

Sdf Union(Sdf a, Sdf b)
{
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Subtract(Sdf a, Sdf b)
{
    // Negating b turns it inside out, so a point must be inside a and outside b.
    return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

Sdf Grow(Sdf a, double by)
{
    return [=](double x, double y) { return a(x, y) - by; };
}

}  // namespace shape

Canvas::Canvas(int width, int height, Rgba clear)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width * height), clear)
{}

void Canvas::Blend(int x, int y, const Rgba& colour, double coverage)
{
    const double a = std::clamp(colour.a * coverage, 0.0, 1.0);
    if (a <= 0.0) return;
    Rgba& dst = At(x, y);
    // Colours are stored without premultiplied alpha, hence the division by outA. Half coverage of
    // an opaque colour on a clear pixel gives alpha 0.5 and the full colour, with no dark fringe.
    const double outA = a + dst.a * (1.0 - a);
    if (outA <= 0.0) return;
    dst.r = (colour.r * a + dst.r * dst.a * (1.0 - a)) / outA;
    dst.g = (colour.g * a + dst.g * dst.a * (1.0 - a)) / outA;
    dst.b = (colour.b * a + dst.b * dst.a * (1.0 - a)) / outA;
    dst.a = outA;
}

void Canvas::Fill(const Sdf& sdf, const Paint& paint)
{
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            // Makes a ramp one pixel wide across the edge: on the edge coverage is 0.5, a quarter
            // pixel inside it is 0.75.
            const double coverage = std::clamp(0.5 - sdf(px, py), 0.0, 1.0);
            if (coverage > 0.0) Blend(x, y, paint(px, py), coverage);
        }
    }
}

void Canvas::Fill(const Sdf& sdf, const Rgba& colour)
{
    Fill(sdf, [&colour](double, double) { return colour; });
}

void Canvas::FillGradient(const Sdf& sdf, const Rgba& top, const Rgba& bottom)
{
    // The gradient spans the whole canvas, not the shape, so a small shape shows only part of it.
    const double h = m_Height;
    Fill(sdf, [&](double, double y) { return Mix(top, bottom, std::clamp(y / h, 0.0, 1.0)); });
}

void Canvas::Stroke(const Sdf& sdf, double width, const Rgba& colour)
{
    // The line is centred on the outline: a width of 4 covers 2 pixels on each side.
    Fill([&](double x, double y) { return std::abs(sdf(x, y)) - width / 2.0; }, colour);
}

namespace {
void Append(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // Appends instead of assigning, so output delivered in several pieces would stay in order.
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

Bytes Canvas::EncodePng() const
{
    std::vector<std::uint8_t> raw(m_Pixels.size() * 4);
    for (std::size_t i = 0; i < m_Pixels.size(); ++i) {
        const Rgba& p = m_Pixels[i];
        // Fully clear pixels carry no colour, so stray values never change the bytes.
        const bool clear = std::lround(p.a * 255.0) == 0;
        raw[4 * i + 0] = clear ? 0 : static_cast<std::uint8_t>(std::lround(std::clamp(p.r, 0.0, 1.0) * 255.0));
        raw[4 * i + 1] = clear ? 0 : static_cast<std::uint8_t>(std::lround(std::clamp(p.g, 0.0, 1.0) * 255.0));
        raw[4 * i + 2] = clear ? 0 : static_cast<std::uint8_t>(std::lround(std::clamp(p.b, 0.0, 1.0) * 255.0));
        raw[4 * i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(p.a, 0.0, 1.0) * 255.0));
    }
    Bytes out;
    // The last argument is the row stride in bytes; rows are packed without padding.
    stbi_write_png_to_func(Append, &out, m_Width, m_Height, 4, raw.data(), m_Width * 4);
    return out;
}

}  // namespace contentgen
