#pragma once
// A small RGBA picture with anti-aliased shapes drawn by signed distance, and its PNG encoding.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/contentgen/FileSet.h"

namespace contentgen {

struct Rgba {
    double r = 0.0, g = 0.0, b = 0.0, a = 1.0;
};

Rgba Hex(std::uint32_t rgb, double alpha = 1.0);
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba Shade(const Rgba& c, double factor);

// Distance from a point to a shape's edge: negative inside.
using Sdf = std::function<double(double x, double y)>;
using Paint = std::function<Rgba(double x, double y)>;

namespace shape {
Sdf Circle(double cx, double cy, double r);
Sdf Box(double x0, double y0, double x1, double y1, double radius = 0.0);
Sdf Segment(double ax, double ay, double bx, double by, double halfWidth);
// A closed polygon of points (x0, y0, x1, y1, ...), either winding.
Sdf Polygon(std::vector<double> points);
Sdf Ring(double cx, double cy, double r, double halfWidth);
Sdf Star(double cx, double cy, double outer, double inner, int points);
Sdf Union(Sdf a, Sdf b);
Sdf Subtract(Sdf a, Sdf b);
Sdf Grow(Sdf a, double by);
}  // namespace shape

class Canvas {
public:
    Canvas(int width, int height, Rgba clear = {0.0, 0.0, 0.0, 0.0});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Blends the shape over the picture; pixel centres are at (x + 0.5, y + 0.5), y down.
    void Fill(const Sdf& sdf, const Paint& paint);
    void Fill(const Sdf& sdf, const Rgba& colour);
    // A vertical gradient from `top` to `bottom` inside the shape.
    void FillGradient(const Sdf& sdf, const Rgba& top, const Rgba& bottom);
    // The shape's outline of the given width around its edge.
    void Stroke(const Sdf& sdf, double width, const Rgba& colour);

    Rgba& At(int x, int y) { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }
    const Rgba& At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y * m_Width + x)]; }
    void Blend(int x, int y, const Rgba& colour, double coverage);

    // 8-bit RGBA PNG.
    Bytes EncodePng() const;

private:
    int m_Width;
    int m_Height;
    std::vector<Rgba> m_Pixels;
};

}  // namespace contentgen
