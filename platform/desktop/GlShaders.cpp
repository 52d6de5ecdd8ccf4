/*
 * Holds the GLSL text of the desktop renderer and hands it out as vertex and fragment pairs.
 * Variants of a shader share one body: a kind picks a define, With puts it behind the version
 * line, and the preprocessor branches inside the body do the rest. Nothing here calls GL, so
 * compiling, attribute binding and uniforms are the caller's part. Attribute locations and uniform
 * names in these strings are a contract with that code, and the in and out names of two paired
 * stages must agree or the program does not link.
 */
#include "platform/desktop/GlShaders.h"

namespace desk {

namespace {

// With u_Skinned at 1 the blended bone matrices replace u_Model, so they must lead straight to
// world space. A bone takes four texels, one per matrix column: joint 3 reads texels 12 to 15.
// Normals go through the inverse transpose, which keeps them upright to the surface under uneven
// scale. The outline push is in pixels: width 4 on a viewport 800 wide moves a vertex by 4 * 2 /
// 800 = 0.01 of the -1..1 range, and the factor w cancels the later perspective divide. A zero
// a_Smooth falls back to a_Normal, and a zero push is skipped because it cannot be normalized.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec3 a_Smooth;
layout(location = 5) in vec4 a_Joints;
layout(location = 6) in vec4 a_Weights;
uniform mat4 u_Model;
uniform mat4 u_ViewProj;
uniform int u_Skinned;
uniform samplerBuffer u_Bones;
uniform float u_OutlineWidth;
uniform vec2 u_ViewportSize;
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
out vec2 v_Uv;
mat4 Bone(float j) {
    int i = int(j) * 4;
    return mat4(texelFetch(u_Bones, i), texelFetch(u_Bones, i + 1), texelFetch(u_Bones, i + 2), texelFetch(u_Bones, i + 3));
}
void main() {
    mat4 m = u_Model;
    if (u_Skinned == 1)
        m = a_Weights.x * Bone(a_Joints.x) + a_Weights.y * Bone(a_Joints.y) + a_Weights.z * Bone(a_Joints.z) +
            a_Weights.w * Bone(a_Joints.w);
    vec4 world = m * vec4(a_Position, 1.0);
    mat3 nm = transpose(inverse(mat3(m)));
    v_World = world.xyz;
    v_Normal = normalize(nm * a_Normal);
    v_Color = a_Color;
    v_Uv = a_Uv;
    gl_Position = u_ViewProj * world;
#ifdef OUTLINE_FILL
    vec3 along = dot(a_Smooth, a_Smooth) > 0.0 ? a_Smooth : a_Normal;
    vec2 push = (u_ViewProj * vec4(normalize(nm * along), 0.0)).xy;
    if (dot(push, push) > 0.0) gl_Position.xy += normalize(push) * u_OutlineWidth * 2.0 / u_ViewportSize * gl_Position.w;
#endif
}
)";

// The define selects one branch of main; with none, the last branch lights the surface, and
// HIGHLIGHT adds its mix inside that branch, before fog. Fog's f is the share of surface colour
// kept: linear from 10 to 50 at distance 40 gives (50 - 40) / 40 = 0.25, so three quarters are
// fog. The 1e-4 floor avoids dividing by zero when start and end coincide. PROJECTOR discards what
// lies outside the projector's view, behind it or turned away from it, then writes 1 - s: texture
// 0.8 at strength 0.5 gives 0.6.
constexpr const char* kSurfaceFragment = R"(
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
in vec2 v_Uv;
uniform vec4 u_Color;
uniform sampler2D u_MainTex;
uniform int u_AmbientMode;  // 0 skybox, 1 trilight, 2 flat
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientEquator;
uniform vec3 u_AmbientGround;
uniform int u_HasSun;
uniform vec3 u_SunDir;  // the way the light travels
uniform vec3 u_SunColor;
uniform int u_Fog;
uniform int u_FogMode;  // 0 linear, 1 exponential, 2 exponential squared
uniform vec3 u_FogColor;
uniform float u_FogStart;
uniform float u_FogEnd;
uniform float u_FogDensity;
uniform vec3 u_CameraPos;
uniform float u_Level;
uniform vec4 u_HighlightColor;
uniform vec4 u_OutlineColor;
uniform float u_ColorEnable;
uniform mat4 u_ProjectorViewProj;
uniform vec3 u_ProjectorDir;
uniform sampler2D u_ShadowTex;
uniform float u_ShadowStrength;
out vec4 o_Color;
vec3 Ambient(vec3 n) {
    if (u_AmbientMode == 2) return u_AmbientSky;
    return n.y >= 0.0 ? mix(u_AmbientEquator, u_AmbientSky, n.y) : mix(u_AmbientEquator, u_AmbientGround, -n.y);
}
vec3 Fog(vec3 c) {
    if (u_Fog == 0) return c;
    float d = length(v_World - u_CameraPos);
    float f;
    if (u_FogMode == 0) f = (u_FogEnd - d) / max(u_FogEnd - u_FogStart, 1e-4);
    else if (u_FogMode == 1) f = exp(-u_FogDensity * d);
    else f = exp(-(u_FogDensity * d) * (u_FogDensity * d));
    return mix(u_FogColor, c, clamp(f, 0.0, 1.0));
}
void main() {
    vec4 albedo = u_Color * texture(u_MainTex, v_Uv) * v_Color;
#if defined(MAGENTA)
    o_Color = vec4(1.0, 0.0, 1.0, 1.0);
#elif defined(UNLIT)
    o_Color = vec4(Fog(albedo.rgb), albedo.a);
#elif defined(OUTLINE_MASK)
    o_Color = vec4(u_OutlineColor.rgb, u_OutlineColor.a * u_ColorEnable);
#elif defined(OUTLINE_FILL)
    o_Color = vec4(u_OutlineColor.rgb, 1.0);
#elif defined(SILHOUETTE)
    o_Color = vec4(1.0);
#elif defined(PROJECTOR)
    vec4 clip = u_ProjectorViewProj * vec4(v_World, 1.0);
    vec3 ndc = clip.xyz / clip.w;
    if (clip.w <= 0.0 || any(greaterThan(abs(ndc), vec3(1.0))) || dot(normalize(v_Normal), -u_ProjectorDir) <= 0.0) discard;
    float s = texture(u_ShadowTex, ndc.xy * 0.5 + 0.5).r * u_ShadowStrength;
    o_Color = vec4(vec3(1.0 - s), 1.0);
#else
    vec3 n = normalize(v_Normal);
    vec3 light = Ambient(n);
    if (u_HasSun == 1) light += u_SunColor * max(dot(n, -u_SunDir), 0.0);
    vec3 c = albedo.rgb * light;
#ifdef HIGHLIGHT
    c = mix(c, u_HighlightColor.rgb, clamp(u_Level, 0.0, 1.0) * u_HighlightColor.a);
#endif
    o_Color = vec4(Fog(c), albedo.a);
#endif
}
)";

// One triangle over the whole target; uv 0..1 across it.
constexpr const char* kPassVertex = R"(
out vec2 v_Uv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    v_Uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Radial blur takes two passes. Pass 0 averages the pixel with ten samples on the line through the
// screen centre, hence the division by 11; the other pass mixes the frame with u_BlurTex, more so
// towards the edges. At distance 0.7, strength 2 and sample distance 0.05, t is 1 * 0.5 = 0.5. The
// sky turns a far-plane point back into a view direction, and the square root makes the colour
// leave the horizon quickly: d.y of 0.25 is already halfway to u_AmbientSky. Without a define the
// picture is copied.
constexpr const char* kPassFragment = R"(
in vec2 v_Uv;
uniform sampler2D u_MainTex;
uniform sampler2D u_BlurTex;
uniform int u_Pass;
uniform vec4 u_Color;
uniform float u_Gain;
uniform float u_SampleDist;
uniform float u_SampleStrength;
uniform mat4 u_InverseViewProj;
uniform vec3 u_CameraPos;
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientEquator;
uniform vec3 u_AmbientGround;
out vec4 o_Color;
void main() {
#if defined(NIGHT_VISION)
    vec3 c = texture(u_MainTex, v_Uv).rgb;
    float lum = dot(c, vec3(0.299, 0.587, 0.114));
    o_Color = vec4(clamp(lum * u_Gain * u_Color.rgb, 0.0, 1.0), 1.0);
#elif defined(RADIAL_BLUR)
    vec2 dir = vec2(0.5) - v_Uv;
    float dist = length(dir);
    if (u_Pass == 0) {
        const float offsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
        vec2 unit = dist > 0.0 ? dir / dist : vec2(0.0);
        vec4 sum = texture(u_MainTex, v_Uv);
        for (int i = 0; i < 10; ++i) sum += texture(u_MainTex, v_Uv + unit * offsets[i] * u_SampleDist);
        o_Color = sum / 11.0;
    } else {
        // No sample distance, no blur: the frame stays as it is.
        float t = clamp(dist * u_SampleStrength, 0.0, 1.0) * clamp(u_SampleDist * 10.0, 0.0, 1.0);
        o_Color = mix(texture(u_MainTex, v_Uv), texture(u_BlurTex, v_Uv), t);
    }
#elif defined(SKY)
    vec4 far = u_InverseViewProj * vec4(v_Uv * 2.0 - 1.0, 1.0, 1.0);
    vec3 d = normalize(far.xyz / far.w - u_CameraPos);
    vec3 c = d.y >= 0.0 ? mix(u_AmbientEquator, u_AmbientSky, sqrt(d.y)) : mix(u_AmbientEquator, u_AmbientGround, sqrt(-d.y));
    o_Color = vec4(c, 1.0);
#else
    o_Color = texture(u_MainTex, v_Uv);
#endif
}
)";

// There is no model matrix because positions arrive in world space; v_World is passed on for the
// fog distance.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_ViewProj;
out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_World = a_Position;
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = u_ViewProj * vec4(a_Position, 1.0);
}
)";

// The fog formula repeats the one in kSurfaceFragment, so change both together or particles will
// fog differently from the surfaces around them. Additive particles are dimmed instead of mixed,
// since mixing would add the fog colour on top of the fogged background. Alpha is left as it is.
constexpr const char* kParticleFragment = R"(
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D u_MainTex;
uniform vec4 u_Color;
uniform int u_Additive;
uniform int u_Fog;
uniform int u_FogMode;
uniform vec3 u_FogColor;
uniform float u_FogStart;
uniform float u_FogEnd;
uniform float u_FogDensity;
uniform vec3 u_CameraPos;
out vec4 o_Color;
void main() {
    vec4 c = texture(u_MainTex, v_Uv) * v_Color * u_Color;
    if (u_Fog == 1) {
        float d = length(v_World - u_CameraPos);
        float f;
        if (u_FogMode == 0) f = (u_FogEnd - d) / max(u_FogEnd - u_FogStart, 1e-4);
        else if (u_FogMode == 1) f = exp(-u_FogDensity * d);
        else f = exp(-(u_FogDensity * d) * (u_FogDensity * d));
        f = clamp(f, 0.0, 1.0);
        // Added light fades out in fog; blended particles take the fog colour.
        if (u_Additive == 1) c.rgb *= f;
        else c.rgb = mix(u_FogColor, c.rgb, f);
    }
    o_Color = c;
}
)";

// A null define leaves the body on its #else branches.
std::string With(const char* define, const char* body)
{
    // GLSL wants the version directive before anything but comments and blank space, so the define
    // can only follow it.
    std::string s = "#version 330 core\n";
    if (define != nullptr) s += std::string("#define ") + define + "\n";
    return s + body;
}

}  // namespace

// A new kind needs a case here and a matching branch in the fragment body; if either is missing,
// it draws like Lit.
GlShaderSource SurfaceSource(SurfaceKind kind)
{
    const char* define = nullptr;
    switch (kind) {
    case SurfaceKind::Lit: break;
    case SurfaceKind::Unlit: define = "UNLIT"; break;
    case SurfaceKind::LitHighlight: define = "HIGHLIGHT"; break;
    case SurfaceKind::OutlineMask: define = "OUTLINE_MASK"; break;
    case SurfaceKind::OutlineFill: define = "OUTLINE_FILL"; break;
    case SurfaceKind::Silhouette: define = "SILHOUETTE"; break;
    case SurfaceKind::ProjectorShadow: define = "PROJECTOR"; break;
    case SurfaceKind::Magenta: define = "MAGENTA"; break;
    }
    // Both stages get the define because OUTLINE_FILL is tested in both: it pushes the vertices
    // and picks the flat colour.
    return {With(define, kSurfaceVertex), With(define, kSurfaceFragment)};
}

GlShaderSource PassSource(PassKind kind)
{
    const char* define = nullptr;
    switch (kind) {
    case PassKind::Copy: break;
    case PassKind::NightVision: define = "NIGHT_VISION"; break;
    case PassKind::RadialBlur: define = "RADIAL_BLUR"; break;
    case PassKind::Sky: define = "SKY"; break;
    }
    // The define matters to the fragment stage alone here; the vertex stage is the same for all
    // passes and reads gl_VertexID instead of attributes.
    return {With(define, kPassVertex), With(define, kPassFragment)};
}

// Additive and blended particles share this one program, as u_Additive is a uniform and not a
// define.
GlShaderSource ParticleSource() { return {With(nullptr, kParticleVertex), With(nullptr, kParticleFragment)}; }

}  // namespace desk
