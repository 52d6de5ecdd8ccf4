#pragma once
#include <string>
#include <string_view>

namespace desk {

// The GLSL of the built-in shaders (eng::shaders names them). Surfaces share one vertex stage with
// skinning and the outline push; full-screen passes share one that covers the target.
struct GlShaderSource {
    std::string vertex;
    std::string fragment;
};

enum class SurfaceKind { Lit, Unlit, LitHighlight, OutlineMask, OutlineFill, Silhouette, ProjectorShadow, Magenta };
enum class PassKind { Copy, NightVision, RadialBlur, Sky };

GlShaderSource SurfaceSource(SurfaceKind kind);
GlShaderSource PassSource(PassKind kind);
// Camera-facing particle quads, built on the CPU in world space: picture x colour, fogged.
GlShaderSource ParticleSource();

}  // namespace desk
