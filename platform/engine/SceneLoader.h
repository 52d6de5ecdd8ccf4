#pragma once
// Scene and prefab files: assets/scenes/<name>.json and assets/prefabs/<name>.json, one format.
//
//   {
//     "format": 1,                          optional; the only version so far
//     "objects": [ <object>, ... ]          root objects in order; a prefab has exactly one
//   }
//   <object> = {
//     "name": "Crate",                      required, not empty, no '/'
//     "active": true,                       default true
//     "layer": "Scenery",                   a layer name of Layers.h, default "Default"
//     "tag": "Wood",                        a tag of Layers.h, default "Untagged"
//     "position": [0, 1.5, 0],              local, metres, default [0, 0, 0]
//     "rotation": [0, 90, 0],               local Euler degrees as in Math.h, default [0, 0, 0]
//     "scale": [1, 1, 1],                   local, default [1, 1, 1]
//     "model": "models/Man.glb",            optional: the model's nodes become children of this object
//     "components": [ { "type": "BoxCollider", "size": [1, 1, 1] }, ... ],
//     "children": [ <object>, ... ]
//   }
//
// A "model" makes the model's node tree below the object, before the file's own children, with
// mesh or skinned mesh renderers on the nodes that have meshes (see ModelInstance.h). A child in
// the file named like one of the model's nodes at that place extends that node instead of making
// a new object: its components are added, and its active flag, layer, tag, position, rotation and
// scale override the model's where they differ from the defaults; its children may extend that
// node's children the same way. So a prefab lists only the bones it gives colliders to.
//
// Any other key of an object is an error (it is most likely a typo). A component entry is an object
// with a string "type"; its other keys are the fields its registered factory reads (see
// ComponentRegistry). A field that refers to another object of the same file holds its path from a
// root, e.g. "Level/Area1/HidePoint" (SceneBuildContext::FindObject).
//
// Fields of the types the physics and render layers register:
//   BoxCollider       center [3], size [3] (1, 1, 1), isTrigger, enabled (true)
//   SphereCollider    center [3], radius (0.5), isTrigger, enabled
//   CapsuleCollider   center [3], radius (0.5), height (2), direction (0 x, 1 y, 2 z; 1), isTrigger, enabled
//   MeshCollider      vertices [x, y, z, x, y, z, ...], indices [three per triangle], isTrigger, enabled
//   RigidBody (also "Rigidbody") mass (> 0; 1), drag (0), angularDrag (0.05), useGravity (true), isKinematic (false)
//   Joint             connectedBody (object path; none = the world), anchor [3], connectedAnchor [3],
//                     autoConfigureConnectedAnchor (true), axis [3] (1, 0, 0), secondaryAxis [3] (0, 1, 0),
//                     configuredInWorldSpace, xMotion, yMotion, zMotion, angularXMotion, angularYMotion,
//                     angularZMotion ("Locked", "Limited", "Free"; "Free"), linearLimit (m),
//                     lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit (degrees),
//                     enableCollision (false)
//   NavSurface        agentRadius (0.5), agentHeight (2), agentClimb (0.4), agentSlope (degrees, 45),
//                     cellSize (0.25), cellHeight (0.1), tileSize (m, 32), layers [layer names] (every
//                     layer), boundsCenter [3] with boundsSize [3] (the colliders' extent)
//   NavAgent          enabled, speed (3.5), acceleration (8), angularSpeed (degrees/s, 120),
//                     stoppingDistance (0), radius (0.5), height (2), updatePosition, updateRotation,
//                     updateUpAxis (true)
//   PrimitiveRenderer shape ("Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"), color [r, g, b, a],
//                     materials [asset names] (instead of its own material of that colour), enabled
//   MeshFilter        (no fields; the mesh comes from a model, see "model")
//   MeshRenderer      materials [asset names], enabled
//   Camera            fieldOfView (vertical degrees, 60), near (0.3), far (1000), depth (0),
//                     cullingMask [layer names] (every layer), clear ("Skybox", "SolidColor", "Depth",
//                     "Nothing"), background [r, g, b, a], orthographic (false), orthographicSize (5),
//                     viewport [x, y, width, height] (0, 0, 1, 1), allowMSAA, allowHDR, occlusionCulling
//                     (true), enabled
//   Light             kind ("Directional", "Point", "Spot"), color [r, g, b, a], intensity (1), range (10),
//                     spotAngle (30), shadows ("None", "Hard", "Soft"), enabled
//   Projector         orthographic (false), orthographicSize (10), fieldOfView (60), aspect (1), near (0.1),
//                     far (100), ignoreLayers [layer names], material (asset name), enabled
//   Animator          controller (asset name, animators/*.json; see AnimatorController.h), rootMotion (false),
//                     updateMode ("Normal", "UnscaledTime"), speed (1), enabled
//   ClipPlayer        model (asset name), clip (a clip of that model), loop (false), playOnStart (true), enabled
//   ParticleEffect    settings (asset name, particles/*.json; see ParticleEffect.h), enabled
// The camera rig's types (SmoothPath, PathFollower, VirtualCamera, CameraBrain) are listed in
// platform/rig/RigComponents.h.
// Numbers in brackets are the defaults. An engine component with an unknown field or a value of the
// wrong kind is skipped with a warning that names the field.
// A collider takes the layer and tag of its object.
//
// Building makes every object of the file first (file order, parents before children, with their
// transforms, flags, layers and tags), then adds the components in the same order. Awake runs as
// each component is added, so it sees every object of the file but only the components before it;
// look siblings up in Start.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/SceneDocument.h"

namespace eng {

class ComponentRegistry;
class Engine;
class GameObject;
class Transform;

class SceneLoader {
public:
    static constexpr int kFormat = 1;
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    static constexpr int kMaxDepth = 64;       // nesting of children below a root
    static constexpr int kMaxJsonDepth = 512;  // nesting of JSON arrays and objects anywhere in a file

    // Reads a document from JSON text. On a fault returns nothing and `error` says where and what;
    // `source` names the text in messages. Safe on any input, on any thread.
    static std::optional<SceneDocument> Parse(std::string_view text, std::string_view source, std::string& error);

    // The file of an asset name under the asset root. Names are relative paths with '/' between
    // parts; an empty, absolute or backslashed name, an empty, "." or ".." part, or a path that leaves
    // the root through a link is refused.
    static std::optional<std::filesystem::path> ResolveAssetPath(const std::filesystem::path& root,
                                                                 std::string_view assetName, std::string& error);
    // Resolves, reads (at most kMaxFileBytes) and parses an asset. Any thread.
    static std::optional<SceneDocument> ReadAsset(const std::filesystem::path& root, std::string_view assetName,
                                                  std::string& error);

    // The document as JSON text in the form above, leaving out values that equal their defaults.
    static std::string Write(const SceneDocument& document);

    // Makes the document's objects in the engine, in scene `sceneName`, the roots under `parent`
    // when one is given, and returns the roots. Unknown component types and refused fields are
    // reported through the registry's warnings. Main thread.
    static std::vector<GameObject*> Build(const SceneDocument& document, Engine& engine,
                                          const ComponentRegistry& registry, const std::string& sceneName,
                                          Transform* parent = nullptr);
    // The same for some root objects; `source` names them in warnings.
    static std::vector<GameObject*> Build(std::span<const SceneNode> objects, std::string_view source, Engine& engine,
                                          const ComponentRegistry& registry, const std::string& sceneName,
                                          Transform* parent = nullptr);
};

}  // namespace eng
