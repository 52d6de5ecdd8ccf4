/*
 * Turns the JSON of a scene's physics components into live colliders, bodies and joints.
 * RegisterPhysicsComponents ties each type name to a maker function; a maker wraps its JSON in
 * ComponentFields with the keys it knows, reads values with their defaults and bounds, adds the
 * component to the owner and applies the values through its setters. The values particular to a
 * type are read before the component is added, whereas the fields shared by colliders are read by
 * ReadCommon once it exists. MakeJoint also uses the build context, to find the object it connects
 * to.
 */
#include "platform/engine/physics/PhysicsComponents.h"

#include <cmath>
#include <optional>
#include <string>

#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Model.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Joint.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace eng {

namespace {

using nlohmann::json;

// The fields every collider has.
void ReadCommon(const ComponentFields& f, Collider& c)
{
    c.SetCenter(f.Vector3("center", Vec3(0.0f)));
    c.SetTrigger(f.Bool("isTrigger", false));
    c.SetEnabled(f.Bool("enabled", true));
}

// Matches the exact spelling, case included: "limited" gives nullopt, and it is left to the caller
// to deal with a name that is not known.
std::optional<Joint::Motion> ParseMotion(std::string_view name)
{
    if (name == "Locked") return Joint::Motion::Locked;
    if (name == "Limited") return Joint::Motion::Limited;
    if (name == "Free") return Joint::Motion::Free;
    return std::nullopt;
}

// Reads flat lists: nine numbers in "vertices" make three points, and three entries in "indices"
// make one triangle. Either key may be absent, which leaves its list empty.
void ReadTriangles(const ComponentFields& f, std::vector<Vec3>& vertices, std::vector<std::uint32_t>& indices)
{
    if (const json* v = f.Raw("vertices")) {
        // The loop below steps by three and counts on Fail not returning: with four numbers, its
        // second round would read past the end of the array.
        if (!v->is_array() || v->size() % 3 != 0) ComponentFields::Fail("vertices", "must hold three numbers a vertex");
        for (std::size_t i = 0; i < v->size(); i += 3) {
            Vec3 p;
            for (int k = 0; k < 3; ++k) {
                const json& e = (*v)[i + static_cast<std::size_t>(k)];
                // The type is tested first because get<double> throws on a value that is not a
                // number. The bound of 1e9 is checked on the double, before the narrowing to
                // float.
                if (!e.is_number() || !std::isfinite(e.get<double>()) || std::abs(e.get<double>()) > 1e9)
                    ComponentFields::Fail("vertices", "must hold finite numbers");
                p[k] = static_cast<float>(e.get<double>());
            }
            vertices.push_back(p);
        }
    }
    if (const json* ix = f.Raw("indices")) {
        if (!ix->is_array() || ix->size() % 3 != 0) ComponentFields::Fail("indices", "must hold three a triangle");
        for (const json& e : *ix) {
            // The bound is the vertex list filled above, so vertices have to be read first: with 4
            // vertices, 0 to 3 pass and 4 is refused, and without vertices every index is. An
            // unsigned value too big for long long turns negative in the conversion and is refused
            // as well.
            if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<long long>() >= (long long)vertices.size())
                ComponentFields::Fail("indices", "must name vertices of the list");
            indices.push_back(static_cast<std::uint32_t>(e.get<long long>()));
        }
    }
}

Component* MakeBox(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"center", "size", "isTrigger", "enabled"});
    const Vec3 size = f.Vector3("size", Vec3(1.0f));
    auto& c = owner.AddComponent<BoxCollider>();
    ReadCommon(f, c);
    c.SetSize(size);
    return &c;
}

Component* MakeSphere(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"center", "radius", "isTrigger", "enabled"});
    const float radius = f.Float("radius", 0.5f, 0.0f);
    auto& c = owner.AddComponent<SphereCollider>();
    ReadCommon(f, c);
    c.SetRadius(radius);
    return &c;
}

Component* MakeCapsule(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"center", "radius", "height", "direction", "isTrigger", "enabled"});
    const float radius = f.Float("radius", 0.5f, 0.0f);
    const float height = f.Float("height", 2.0f, 0.0f);
    // The bounds 0 to 2 are the values of CapsuleCollider::Axis, which is what makes the cast
    // below valid; the default of 1 is Y.
    const int direction = f.Int("direction", 1, 0, 2);
    auto& c = owner.AddComponent<CapsuleCollider>();
    ReadCommon(f, c);
    c.SetRadius(radius);
    c.SetHeight(height);
    c.SetDirection(static_cast<CapsuleCollider::Axis>(direction));
    return &c;
}

// Triangles of its own ("vertices", "indices"), or a model's mesh by name ("model", "mesh").
Component* MakeMesh(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"vertices", "indices", "model", "mesh", "isTrigger", "enabled"});
    const std::string model = f.Text("model"), meshName = f.Text("mesh");
    std::shared_ptr<const Mesh> mesh;
    // Either name alone is enough to enter, so that a "mesh" without its "model", or the reverse,
    // is refused instead of quietly giving an empty collider.
    if (!model.empty() || !meshName.empty()) {
        if (f.Raw("vertices") || f.Raw("indices"))
            ComponentFields::Fail("model", "a mesh collider takes a model's mesh or triangles of its own, not both");
        if (model.empty() || meshName.empty()) ComponentFields::Fail("model", "names a model and one of its meshes");
        // A model that does not load is warned by the cache; the collider then has no triangles.
        if (const auto m = owner.engine().Assets().Get<Model>(model)) {
            // The loop does not stop at a match, so of two meshes with the same name the later one
            // is taken.
            for (const auto& candidate : m->Meshes())
                if (candidate->Name() == meshName) mesh = candidate;
            if (!mesh) ComponentFields::Fail("mesh", "names no mesh \"" + meshName + "\" of " + model);
        }
    }
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;
    // From here an empty model name means that both names are empty, since the check above refuses
    // one without the other. The triangles are read before the component is added, so bad lists
    // are refused first.
    if (model.empty()) ReadTriangles(f, vertices, indices);
    auto& c = owner.AddComponent<MeshCollider>();
    ReadCommon(f, c);
    if (model.empty())
        c.SetTriangles(std::move(vertices), std::move(indices));
    else
        c.SetMesh(std::move(mesh));
    return &c;
}

Component* MakeBody(GameObject& owner, const json& j, const SceneBuildContext&)
{
    const ComponentFields f(j, {"mass", "drag", "angularDrag", "useGravity", "isKinematic"});
    // The lower bound keeps zero and negative masses out; drag and angular drag may be zero but
    // not negative.
    const float mass = f.Float("mass", 1.0f, 1e-6f);
    const float drag = f.Float("drag", 0.0f, 0.0f);
    const float angularDrag = f.Float("angularDrag", 0.05f, 0.0f);
    const bool gravity = f.Bool("useGravity", true);
    const bool kinematic = f.Bool("isKinematic", false);
    auto& b = owner.AddComponent<RigidBody>();
    b.SetMass(mass);
    b.SetDrag(drag);
    b.SetAngularDrag(angularDrag);
    b.SetUseGravity(gravity);
    b.SetKinematic(kinematic);
    return &b;
}

Component* MakeJoint(GameObject& owner, const json& j, const SceneBuildContext& context)
{
    const ComponentFields f(j, {"connectedBody", "anchor", "connectedAnchor", "autoConfigureConnectedAnchor", "axis",
                                "secondaryAxis", "configuredInWorldSpace", "xMotion", "yMotion", "zMotion",
                                "angularXMotion", "angularYMotion", "angularZMotion", "linearLimit", "lowAngularXLimit",
                                "highAngularXLimit", "angularYLimit", "angularZLimit", "enableCollision"});
    const std::string connected = f.Text("connectedBody");
    // An empty name joins the body to the world, while a name that finds nothing is an error, so a
    // misspelt one cannot pass for a world joint.
    GameObject* target = connected.empty() ? nullptr : context.FindObject(connected);
    if (!connected.empty() && !target) ComponentFields::Fail("connectedBody", "names no object of the file");
    const Vec3 anchor = f.Vector3("anchor", Vec3(0.0f));
    const Vec3 connectedAnchor = f.Vector3("connectedAnchor", Vec3(0.0f));
    const bool autoAnchor = f.Bool("autoConfigureConnectedAnchor", true);
    const Vec3 axis = f.Vector3("axis", Vec3(1, 0, 0));
    const Vec3 secondary = f.Vector3("secondaryAxis", Vec3(0, 1, 0));
    const bool world = f.Bool("configuredInWorldSpace", false);
    using M = Joint::Motion;
    const M lin[3] = {f.Enum("xMotion", M::Free, ParseMotion), f.Enum("yMotion", M::Free, ParseMotion),
                      f.Enum("zMotion", M::Free, ParseMotion)};
    const M ang[3] = {f.Enum("angularXMotion", M::Free, ParseMotion), f.Enum("angularYMotion", M::Free, ParseMotion),
                      f.Enum("angularZMotion", M::Free, ParseMotion)};
    const float limit = f.Float("linearLimit", 0.0f, 0.0f);
    const float lowX = f.Float("lowAngularXLimit", 0.0f, -180.0f, 180.0f);
    const float highX = f.Float("highAngularXLimit", 0.0f, -180.0f, 180.0f);
    const float limY = f.Float("angularYLimit", 0.0f, 0.0f, 180.0f);
    const float limZ = f.Float("angularZLimit", 0.0f, 0.0f, 180.0f);
    const bool collide = f.Bool("enableCollision", false);
    auto& jt = owner.AddComponent<Joint>();
    // The object is handed over, not its body, so the target need not have its RigidBody yet when
    // this joint is made.
    if (target) jt.SetConnectedObject(target);
    jt.SetAxes(axis, secondary);
    jt.SetConfiguredInWorldSpace(world);
    jt.SetLinearMotions(lin[0], lin[1], lin[2]);
    jt.SetAngularMotions(ang[0], ang[1], ang[2]);
    jt.SetLinearLimit(limit);
    jt.SetAngularLimits(lowX, highX, limY, limZ);
    jt.SetEnableCollision(collide);
    // The switch goes first because SetAnchor consults it: when on, SetAnchor recomputes the
    // connected anchor from the anchor just read; when off, it leaves it alone.
    jt.SetAutoConfigureConnectedAnchor(autoAnchor);
    jt.SetAnchor(anchor);
    // This has to follow the switch and SetAnchor, which would overwrite the value while
    // auto-configuration is on. In that mode a "connectedAnchor" in the file has no effect.
    if (!autoAnchor) jt.SetConnectedAnchor(connectedAnchor);
    return &jt;
}

}  // namespace

// The keys are the classes' own TypeName constants, so changing one also changes the name under
// which scene data must ask for that component.
void RegisterPhysicsComponents(ComponentRegistry& registry)
{
    registry.Register(BoxCollider::TypeName, MakeBox);
    registry.Register(SphereCollider::TypeName, MakeSphere);
    registry.Register(CapsuleCollider::TypeName, MakeCapsule);
    registry.Register(MeshCollider::TypeName, MakeMesh);
    registry.Register(RigidBody::TypeName, MakeBody);
    // The content's prefabs spell it so.
    registry.Register("Rigidbody", MakeBody);
    registry.Register(Joint::TypeName, MakeJoint);
}

}  // namespace eng
