/*
 * Builds the engine's own components from scene-file entries, with one factory per type and a
 * function that registers them by name. A factory reads its whole entry into locals through
 * ComponentFields and only then calls AddComponent and applies the values; assets named in the
 * entry come from the owner's engine. Keep that order, since a read that throws must not leave a
 * half-configured component behind. Arguments given to AddComponent reach the constructor, before
 * any Awake, while the setters run after it.
 */
#include "platform/engine/EngineComponents.h"

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Model.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"

namespace eng {

namespace {

using nlohmann::json;

// The materials a file names, loaded through the engine's asset cache; a missing one is left out
// (the cache has said why).
std::vector<std::shared_ptr<Material>> LoadMaterials(GameObject& owner, const std::vector<std::string>& names)
{
    std::vector<std::shared_ptr<Material>> out;
    // Later materials move up when one is missing: for names A, B, C with B not found, the result
    // is A, C, with C at index 1. Callers cannot assume that the result is as long as the list of
    // names.
    for (const std::string& name : names)
        if (auto m = owner.engine().Assets().Get<Material>(name)) out.push_back(std::move(m));
    return out;
}

// Every field is read before the component is added, so a faulty entry adds nothing.
Component* MakeCamera(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(
        j, {"enabled", "fieldOfView", "near", "far", "depth", "cullingMask", "clear", "background", "orthographic",
            "orthographicSize", "viewport", "allowMSAA", "allowHDR", "occlusionCulling"});
    const Vec4 viewport = f.Vector4("viewport", {0, 0, 1, 1});
    const float fov = f.Float("fieldOfView", Camera::kDefaultFieldOfView, 0.01f, 179.0f);
    const float nearPlane = f.Float("near", Camera::kDefaultNear, 1e-4f);
    const float farPlane = f.Float("far", Camera::kDefaultFar, 1e-3f);
    const float depth = f.Float("depth", 0.0f);
    // All bits set, so a camera without this field selects every layer.
    const LayerMask mask = f.Mask("cullingMask", ~LayerMask{0});
    const CameraClear clear = f.Enum("clear", CameraClear::Skybox, Camera::ParseClear);
    // Kept apart from the value, because the zero colour read below is only a placeholder. Without
    // the field SetBackgroundColor is not called and the camera keeps the colour it was made with.
    const bool hasBackground = f.Has("background");
    const Vec4 background = f.Color("background", Vec4(0.0f));
    const bool orthographic = f.Bool("orthographic", false);
    const float size = f.Float("orthographicSize", Camera::kDefaultOrthographicSize, 1e-4f);
    const bool msaa = f.Bool("allowMSAA", true), hdr = f.Bool("allowHDR", true);
    const bool occlusion = f.Bool("occlusionCulling", true), enabled = f.Bool("enabled", true);

    Camera& c = owner.AddComponent<Camera>();
    c.SetFieldOfView(fov);
    c.SetNearClipPlane(nearPlane);
    c.SetFarClipPlane(farPlane);
    c.SetDepth(depth);
    c.SetCullingMask(mask);
    c.SetClearFlags(clear);
    if (hasBackground) c.SetBackgroundColor(background);
    c.SetOrthographic(orthographic);
    c.SetOrthographicSize(size);
    c.SetViewport({viewport.x, viewport.y, viewport.z, viewport.w});
    c.SetAllowMSAA(msaa);
    c.SetAllowHDR(hdr);
    c.SetUseOcclusionCulling(occlusion);
    // Last, so that a notice sent by the change of state finds the other settings in place. The
    // other factories with this field do the same.
    c.SetEnabled(enabled);
    return &c;
}

Component* MakeLight(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "kind", "color", "intensity", "range", "spotAngle", "shadows"});
    // The fields are read and set whatever the kind is, so a directional light also stores a range
    // and spot angle. An entry with no fields gives a white directional light of intensity 1
    // without shadows.
    const LightKind kind = f.Enum("kind", LightKind::Directional, Light::ParseKind);
    const Vec4 color = f.Color("color", Vec4(1.0f));
    const float intensity = f.Float("intensity", 1.0f, 0.0f), range = f.Float("range", 10.0f, 0.0f);
    const float spot = f.Float("spotAngle", 30.0f, 1.0f, 179.0f);
    const LightShadows shadows = f.Enum("shadows", LightShadows::None, Light::ParseShadows);
    const bool enabled = f.Bool("enabled", true);

    Light& l = owner.AddComponent<Light>();
    l.SetKind(kind);
    l.SetColor(color);
    l.SetIntensity(intensity);
    l.SetRange(range);
    l.SetSpotAngle(spot);
    l.SetShadows(shadows);
    l.SetEnabled(enabled);
    return &l;
}

Component* MakePrimitiveRenderer(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "shape", "color", "materials"});
    const PrimitiveShape shape = f.Enum("shape", PrimitiveShape::Cube, PrimitiveRenderer::ParseShape);
    const Vec4 color = f.Color("color", Vec4(1.0f));
    const auto names = f.Texts("materials");
    const bool enabled = f.Bool("enabled", true);
    auto& r = owner.AddComponent<PrimitiveRenderer>(shape, color);
    // Without names the renderer keeps the materials it was made with. If names are given but none
    // loads, SetMaterials still runs, with an empty list.
    if (!names.empty()) r.SetMaterials(LoadMaterials(owner, names));
    r.SetEnabled(enabled);
    return &r;
}

Component* MakeMeshFilter(GameObject& owner, const json& j, const SceneBuildContext&)
{
    // No field is read from f. The list of names is empty because this component takes no settings
    // from its entry, not even enabled.
    const ComponentFields f(j, {});
    return &owner.AddComponent<MeshFilter>();
}

Component* MakeMeshRenderer(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "materials"});
    const auto names = f.Texts("materials");
    const bool enabled = f.Bool("enabled", true);
    auto& r = owner.AddComponent<MeshRenderer>();
    // Called even when the entry names no materials, unlike in MakePrimitiveRenderer; the renderer
    // then gets an empty list.
    r.SetMaterials(LoadMaterials(owner, names));
    r.SetEnabled(enabled);
    return &r;
}

Component* MakeProjector(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "orthographic", "orthographicSize", "fieldOfView", "aspect", "near", "far",
                                "ignoreLayers", "material"});
    const bool orthographic = f.Bool("orthographic", false);
    const float size = f.Float("orthographicSize", 10.0f, 1e-4f);
    const float fov = f.Float("fieldOfView", 60.0f, 0.01f, 179.0f);
    const float aspect = f.Float("aspect", 1.0f, 1e-4f);
    const float nearPlane = f.Float("near", 0.1f, 1e-4f), farPlane = f.Float("far", 100.0f, 1e-3f);
    // This mask names layers to leave out, so its default is 0, the reverse of the camera's
    // culling mask.
    const LayerMask ignore = f.Mask("ignoreLayers", 0);
    const std::string material = f.Text("material");
    const bool enabled = f.Bool("enabled", true);

    auto& p = owner.AddComponent<Projector>();
    p.SetOrthographic(orthographic);
    p.SetOrthographicSize(size);
    p.SetFieldOfView(fov);
    p.SetAspectRatio(aspect);
    p.SetNearClipPlane(nearPlane);
    p.SetFarClipPlane(farPlane);
    p.SetIgnoreLayers(ignore);
    // A material that is not found comes back as an empty pointer, the case LoadMaterials filters
    // out. Here it is passed on, and the projector is still added.
    if (!material.empty()) p.SetMaterial(owner.engine().Assets().Get<Material>(material));
    p.SetEnabled(enabled);
    return &p;
}

Component* MakeAnimator(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "controller", "rootMotion", "updateMode", "speed"});
    const std::string name = f.Text("controller");
    const bool rootMotion = f.Bool("rootMotion", false);
    // The plus sign turns the lambda into a plain function pointer. Names must match exactly, case
    // included; any other text yields nullopt.
    const AnimatorUpdateMode mode = f.Enum(
        "updateMode", AnimatorUpdateMode::Normal, +[](std::string_view n) {
            return n == "Normal"         ? std::optional(AnimatorUpdateMode::Normal)
                   : n == "UnscaledTime" ? std::optional(AnimatorUpdateMode::UnscaledTime)
                                         : std::nullopt;
        });
    const float speed = f.Float("speed", 1.0f);
    const bool enabled = f.Bool("enabled", true);
    std::shared_ptr<const AnimatorController> controller;
    // The controller stays null when none is named or the named one is not found. The animator is
    // added either way, so its constructor must accept null.
    if (!name.empty()) controller = owner.engine().Assets().Get<AnimatorController>(name);
    auto& a = owner.AddComponent<Animator>(std::move(controller));
    a.SetApplyRootMotion(rootMotion);
    a.SetUpdateMode(mode);
    a.SetSpeed(speed);
    a.SetEnabled(enabled);
    return &a;
}

Component* MakeClipPlayer(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "model", "clip", "loop", "playOnStart"});
    const std::string model = f.Text("model"), clipName = f.Text("clip");
    const bool loop = f.Bool("loop", false), play = f.Bool("playOnStart", true), enabled = f.Bool("enabled", true);
    std::shared_ptr<const AnimationClip> clip;
    // Without a model the clip name is ignored and the player is added with no clip, as it is when
    // the model is not found. A model that loads but lacks the clip is reported through Fail
    // instead, before anything has been added. The clip has its own shared pointer, since m is
    // gone after this block.
    if (!model.empty()) {
        if (const auto m = owner.engine().Assets().Get<Model>(model)) {
            clip = m->FindClip(clipName);
            if (!clip) ComponentFields::Fail("clip", "names no clip \"" + clipName + "\" of " + model);
        }
    }
    auto& p = owner.AddComponent<ClipPlayer>(std::move(clip));
    p.SetLoop(loop);
    p.SetPlayOnStart(play);
    p.SetEnabled(enabled);
    return &p;
}

Component* MakeParticleEffect(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"enabled", "settings"});
    const std::string name = f.Text("settings");
    const bool enabled = f.Bool("enabled", true);
    std::shared_ptr<const ParticleSettings> settings;
    // Missing settings do not stop the effect from being added; it is then built with a null
    // pointer.
    if (!name.empty()) settings = owner.engine().Assets().Get<ParticleSettings>(name);
    auto& p = owner.AddComponent<ParticleEffect>(std::move(settings));
    p.SetEnabled(enabled);
    return &p;
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry)
{
    // These names are part of the file format: after a rename, entries that use the old name are
    // skipped with a warning. Register keeps an earlier factory of the same name, so these calls
    // must come before other code registers types if the engine's factories are to win.
    registry.Register("Camera", MakeCamera);
    registry.Register("Light", MakeLight);
    registry.Register("PrimitiveRenderer", MakePrimitiveRenderer);
    registry.Register("MeshFilter", MakeMeshFilter);
    registry.Register("MeshRenderer", MakeMeshRenderer);
    registry.Register("Projector", MakeProjector);
    registry.Register("Animator", MakeAnimator);
    registry.Register("ClipPlayer", MakeClipPlayer);
    registry.Register("ParticleEffect", MakeParticleEffect);
}

}  // namespace eng
