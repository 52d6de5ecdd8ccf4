#pragma once
// The built-in shaders by name, and the property names they read: one list that code, material
// assets and the renderer share. A material names its shader by these texts ("shader" in
// assets/materials/*.json); any other name draws magenta.
namespace eng::shaders {

// Surfaces. Lit: colour x picture x vertex colour, lit by the sun and the ambient light, fogged.
// Unlit: colour x picture x vertex colour, fogged. LitHighlight: Lit, brightened towards
// kHighlightColor by kHighlightLevel (0 none, 1 full). Skinned meshes draw with any of them.
inline constexpr const char* kLit = "Lit";
inline constexpr const char* kUnlit = "Unlit";
inline constexpr const char* kLitHighlight = "Lit/Highlight";
// Outline, drawn after a model's own materials on its combined submesh: the mask marks the model
// in the stencil (and shows kOutlineColor x kColorEnable over it); the fill, pushed out along the
// smoothed normals of texture channel 3 (the vertex normals where those are zero) by kOutlineWidth
// pixels, draws kOutlineColor only outside the mask. kZTest: 4 less-equal, 5 greater, 8 always.
inline constexpr const char* kOutlineMask = "Outline/Mask";
inline constexpr const char* kOutlineFill = "Outline/Fill";
// Billboard particles facing the camera, drawn back to front: alpha blended or added.
inline constexpr const char* kParticlesAlpha = "Particles/Alpha";
inline constexpr const char* kParticlesAdditive = "Particles/Additive";
// Full-screen passes (blits). NightVision: the picture's brightness in kColor (green by default),
// with kGain. RadialBlur: pass 0 blurs kMainTex towards the centre (kSampleDist, 0 = no blur);
// pass 1 draws kMainTex mixed with kBlurTex, more towards the edges (kSampleStrength).
inline constexpr const char* kNightVision = "NightVision";
inline constexpr const char* kRadialBlur = "RadialBlur";
// The ground shadow: a camera draws its layer with Silhouette as the replacement shader (tag
// kShadowTag) into a one-channel picture; a projector with ProjectorShadow throws kShadowTex,
// darkening what faces it by kShadowStrength (else by kColor's alpha).
inline constexpr const char* kShadowSilhouette = "Shadow/Silhouette";
inline constexpr const char* kProjectorShadow = "ProjectorShadow";
// The tag every built-in surface shader carries with the value "Opaque"; a replacement shader
// picks the renderers whose shader has the camera's tag.
inline constexpr const char* kRenderTypeTag = "RenderType";

inline constexpr const char* kColor = "_Color";
inline constexpr const char* kMainTex = "_MainTex";
inline constexpr const char* kHighlightLevel = "_Level";
inline constexpr const char* kHighlightColor = "_HighlightColor";
inline constexpr const char* kOutlineColor = "_OutlineColor";
inline constexpr const char* kOutlineWidth = "_OutlineWidth";
inline constexpr const char* kZTest = "_ZTest";
inline constexpr const char* kColorEnable = "_ColorEnable";
inline constexpr const char* kGain = "_Brightness";
inline constexpr const char* kSampleDist = "_SampleDist";
inline constexpr const char* kSampleStrength = "_SampleStrength";
inline constexpr const char* kBlurTex = "_BlurTex";
inline constexpr const char* kShadowTex = "_ShadowTex";
inline constexpr const char* kShadowStrength = "_ShadowStrength";

}  // namespace eng::shaders
