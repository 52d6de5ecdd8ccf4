/*
 * Draws a model as flat-coloured triangles on a canvas without a graphics API. RenderModel works
 * in three passes: it projects the triangles onto the view's axes while it gathers their bounds,
 * then scales them to fit and fills them through a depth buffer, and last blends the covered
 * pixels and an optional dark edge onto the canvas. The bounds must be complete before any
 * triangle is scaled, which is why the triangles are kept in a list first.
 */
#include "tools/contentgen/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace contentgen {

namespace {
struct Tri {
    glm::vec3 a, b, c;  // screen x, y and depth
    glm::vec3 colour;
};
}  // namespace

void RenderModel(Canvas& canvas, const Model& model, const View& view)
{
    // The eye is used as a direction. It must not be zero or parallel to view.up, or the axes
    // below cannot be normalised.
    const glm::vec3 forward = -glm::normalize(view.eye);
    const glm::vec3 right = glm::normalize(glm::cross(forward, view.up));
    const glm::vec3 up = glm::cross(right, forward);
    const glm::vec3 light = glm::normalize(view.eye * 0.6f + up * 0.8f + right * 0.3f);

    std::vector<Tri> tris;
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t n = 0; n < model.nodes.size(); ++n) {
        const int meshIndex = model.nodes[n].mesh;
        if (meshIndex < 0) continue;
        // A skinned mesh is built in model space already.
        const glm::mat4 world = model.joints.empty() ? model.World(static_cast<int>(n)) : glm::mat4(1.0f);
        const Mesh& mesh = model.meshes[static_cast<std::size_t>(meshIndex)];
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Tri t;
            glm::vec3 p[3];
            for (int k = 0; k < 3; ++k) {
                const Vertex& v = mesh.vertices[mesh.indices[i + static_cast<std::size_t>(k)]];
                const glm::vec3 w = glm::vec3(world * glm::vec4(v.position, 1.0f));
                // y is negated because canvas rows run downwards, and z grows away from the
                // viewer, so the smaller depth is nearer.
                p[k] = {glm::dot(w, right), -glm::dot(w, up), glm::dot(w, forward)};
                lo = glm::min(lo, glm::vec2(p[k]));
                hi = glm::max(hi, glm::vec2(p[k]));
            }
            const Vertex& v0 = mesh.vertices[mesh.indices[i]];
            const glm::vec3 normal = glm::normalize(glm::mat3(world) * v0.normal);
            // Light runs from 0.45 on faces turned away to 1.0 on faces square to it. The first
            // vertex's normal and colour stand for the whole triangle.
            const float lit = 0.45f + 0.55f * std::max(0.0f, glm::dot(normal, light));
            t.a = p[0];
            t.b = p[1];
            t.c = p[2];
            t.colour = glm::vec3(v0.colour) * lit;
            tris.push_back(t);
        }
    }
    if (tris.empty()) return;

    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    const float usableW = w * (1.0f - 2.0f * view.margin), usableH = h * (1.0f - 2.0f * view.margin);
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(1e-4f));
    // One scale for both axes keeps the proportions. On a 200 by 200 canvas with margin 0.08 the
    // usable side is 168, so a 2 by 1 model gets min(84, 168) = 84.
    const float scale = std::min(usableW / size.x, usableH / size.y);
    const glm::vec2 offset = glm::vec2(w, h) * 0.5f - (lo + hi) * 0.5f * scale;

    std::vector<float> depth(static_cast<std::size_t>(canvas.Width() * canvas.Height()),
                             std::numeric_limits<float>::max());
    std::vector<glm::vec3> colour(depth.size());
    for (Tri& t : tris) {
        for (glm::vec3* p : {&t.a, &t.b, &t.c}) {
            p->x = p->x * scale + offset.x;
            p->y = p->y * scale + offset.y;
        }
        const float area = (t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x);
        // The area is signed, and dividing by it gives positive weights inside for either winding,
        // so back faces are drawn too. Near-zero areas are slivers that would blow up the
        // division.
        if (std::abs(area) < 1e-8f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({t.a.x, t.b.x, t.c.x}))));
        const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(std::max({t.a.x, t.b.x, t.c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({t.a.y, t.b.y, t.c.y}))));
        const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(std::max({t.a.y, t.b.y, t.c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                const float wa = ((t.b.x - px) * (t.c.y - py) - (t.b.y - py) * (t.c.x - px)) / area;
                const float wb = ((t.c.x - px) * (t.a.y - py) - (t.c.y - py) * (t.a.x - px)) / area;
                const float wc = 1.0f - wa - wb;
                if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
                const float z = wa * t.a.z + wb * t.b.z + wc * t.c.z;
                const std::size_t at = static_cast<std::size_t>(y * canvas.Width() + x);
                if (z < depth[at]) {
                    depth[at] = z;
                    colour[at] = t.colour;
                }
            }
        }
    }
    const auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height() &&
               depth[static_cast<std::size_t>(y * canvas.Width() + x)] < std::numeric_limits<float>::max();
    };
    // The edge is painted on empty pixels with a filled neighbour left, right, above or below, so
    // it lies outside the model and covers none of it.
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::size_t at = static_cast<std::size_t>(y * canvas.Width() + x);
            if (filled(x, y)) {
                const glm::vec3 c = colour[at];
                canvas.Blend(x, y, {c.r, c.g, c.b, 1.0}, 1.0);
            } else if (view.outline && (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1))) {
                canvas.Blend(x, y, {0.08, 0.1, 0.13, 1.0}, 0.9);
            }
        }
    }
}

}  // namespace contentgen
