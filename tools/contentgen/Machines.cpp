/*
 * Turns hand-written shape lists into models, animator files, prefabs, icons, particle files and
 * materials, and puts them all into a FileSet. Machines() and Props() describe each object as a
 * model plus a dress function; DressedRoot mirrors the model's nodes into a JSON tree, lets the
 * dress function add colliders, points and components, and then adds outlines for targets.
 * AddMachines writes the results, while PropObject builds the same tree for placing in a scene.
 * Components refer to their objects by path strings, so node names, added child names and those
 * strings have to change together. References into a JSON tree last only until a sibling is added,
 * which fixes the order of many steps.
 */
#include "tools/contentgen/Machines.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "game/level/KillCamAnimator.h"
#include "game/targets/CargoAnimator.h"
#include "game/targets/CarAnimator.h"
#include "game/targets/CoinBoxAnimator.h"
#include "game/targets/HelicopterAnimator.h"
#include "tools/contentgen/Canvas.h"
#include "tools/contentgen/PrefabJson.h"
#include "tools/contentgen/Raster.h"

namespace contentgen {

namespace {

constexpr const char* kFlat = "materials/Flat.json";

// Makes one full turn in `seconds` out of five keys a quarter turn apart: 0.5 s gives keys at 0,
// 0.125, 0.25, 0.375 and 0.5 s. Keys at 0 and 360 degrees alone would name the same orientation
// twice, and nothing would be seen to turn. The axis must have unit length, as angleAxis expects.
Channel Spin(int node, float seconds, const glm::vec3& axis)
{
    Channel c;
    c.node = node;
    for (int k = 0; k <= 4; ++k) {
        c.times.push_back(seconds * static_cast<float>(k) / 4.0f);
        // The last key, 360 degrees, is the same orientation as the first, so a looping clip
        // starts again without a jump.
        c.rotations.push_back(glm::angleAxis(glm::radians(90.0f * static_cast<float>(k)), axis));
    }
    return c;
}

// Pairs each time with the Euler angles, in degrees, at the same index. The two lists must be
// equally long, and nothing here checks that. Only rotations are filled, so the node keeps its own
// place.
Channel Turn(int node, std::vector<float> times, const std::vector<glm::vec3>& euler)
{
    Channel c;
    c.node = node;
    c.times = std::move(times);
    for (const glm::vec3& e : euler) c.rotations.push_back(EulerToQuat(e));
    return c;
}

Json Param(std::string_view name, const char* type) { return Json{{"name", name}, {"type", type}}; }

// A two-state animator: `idle` until the parameter says go, then `active`.
Json TwoStates(const std::string& model, std::string_view parameter, bool trigger, std::string_view idle,
               const std::string& idleClip, std::string_view active, const std::string& activeClip, bool activeLoops)
{
    // State names and parameter come from the game's animator headers and clip names from the
    // models built below. A clip name that differs from the model's by a letter would leave the
    // state pointing at nothing.
    Json a;
    a["model"] = model;
    a["parameters"] = Json::array({Param(parameter, trigger ? "trigger" : "bool")});
    a["states"] = Json::array({Json{{"name", idle}, {"clip", idleClip}, {"loop", true}},
                               Json{{"name", active}, {"clip", activeClip}, {"loop", activeLoops}}});
    a["defaultState"] = idle;
    // The way into the active state asks for mode "trigger" or "true", to match the type the
    // parameter was declared with above.
    Json go{{"from", idle},
            {"to", active},
            {"duration", 0.2},
            {"conditions", Json::array({Json{{"parameter", parameter}, {"mode", trigger ? "trigger" : "true"}}})}};
    Json transitions = Json::array({go});
    // A bool can go false again, so it gets a way back to idle. A trigger gets none: once the
    // cargo is released its animator stays in the release state.
    if (!trigger) {
        transitions.push_back(Json{{"from", active},
                                   {"to", idle},
                                   {"duration", 0.3},
                                   {"conditions", Json::array({Json{{"parameter", parameter}, {"mode", "false"}}})}});
    }
    a["transitions"] = std::move(transitions);
    return a;
}

// Two equal keys a second apart give an idle clip a length and a channel although nothing moves.
// The keys hold the node at zero rotation, so it suits nodes that have no rest rotation of their
// own, as is the case for each one passed below.
Clip Still(const std::string& name, int node)
{
    return {name, {Turn(node, {0.0f, 1.0f}, {glm::vec3(0.0f), glm::vec3(0.0f)})}};
}

// --- Machines ---

struct Car {
    Model model;
};

// The front faces +z and the ground is y = 0. Setting `paint` colours the shapes added after it,
// so the order of lines matters throughout these builders. Both cars share one animator file, so
// the node and clip names must stay the same whichever body style is chosen.
Model CarModel(std::uint32_t paint, bool pickup)
{
    Model m;
    const int root = m.AddNode("Car", -1);
    Mesh body;
    body.name = "CarBody";
    body.paint = Colour(paint);
    body.Box({0.0f, 0.7f, 0.0f}, {1.8f, 0.6f, 4.2f});
    body.paint = Colour(0x9AB8D0);
    // The cabin stands on the body's top at 1.0 m. A pickup's runs from z -0.2 to 1.4 and leaves a
    // flat bed behind it; the other's runs from -1.2 to 1.0.
    body.Taper({0.0f, 1.25f, pickup ? 0.6f : -0.1f}, {1.6f, 0.5f, pickup ? 1.6f : 2.2f}, 0.85f);
    body.paint = Colour(0x1C1E22);
    body.Box({0.0f, 0.45f, 2.12f}, {1.7f, 0.2f, 0.1f});
    body.Box({0.0f, 0.45f, -2.12f}, {1.7f, 0.2f, 0.1f});
    body.paint = Colour(0xF0E080);
    // These sit 3 cm proud of the body's front face at z = 2.1; flush with it they would flicker
    // against the paint.
    body.Box({-0.6f, 0.75f, 2.11f}, {0.3f, 0.12f, 0.04f});
    body.Box({0.6f, 0.75f, 2.11f}, {0.3f, 0.12f, 0.04f});
    m.meshes.push_back(body);
    m.AddMeshNode(0, "Body", root);
    Mesh wheel;
    wheel.name = "Wheel";
    wheel.paint = Colour(0x202020);
    // The wheel is drawn around its own origin with its axle along x, so turning its node about x
    // rolls it in place.
    wheel.Cylinder({-0.12f, 0.0f, 0.0f}, {0.12f, 0.0f, 0.0f}, 0.38f, 10);
    wheel.paint = Colour(0x8A8A8A);
    wheel.Cylinder({0.12f, 0.0f, 0.0f}, {0.13f, 0.0f, 0.0f}, 0.2f, 8);
    m.meshes.push_back(wheel);
    // One mesh, index 1, serves four nodes. The hub height of 0.38 m equals the wheel's radius, so
    // the tyres touch the ground at y = 0; change both together. The map walks its names in sorted
    // order, which keeps the node order the same on each run.
    for (const auto& [name, at] : std::map<std::string, glm::vec3>{{"WheelFL", {-0.9f, 0.38f, 1.35f}},
                                                                   {"WheelFR", {0.9f, 0.38f, 1.35f}},
                                                                   {"WheelRL", {-0.9f, 0.38f, -1.35f}},
                                                                   {"WheelRR", {0.9f, 0.38f, -1.35f}}}) {
        m.AddMeshNode(1, name, root, at);
    }
    std::vector<Channel> spin;
    for (const char* w : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) spin.push_back(Spin(m.Find(w), 0.5f, {1, 0, 0}));
    m.clips.push_back(Still("Car_Idle", m.Find("WheelFL")));
    m.clips.push_back({"Car_Drive", spin});
    return m;
}

Model HelicopterModel(std::uint32_t paint, float size)
{
    Model m;
    const int root = m.AddNode("Helicopter", -1);
    Mesh body;
    body.name = "Fuselage";
    body.paint = Colour(paint);
    body.Sphere({0.0f, 1.4f, 0.6f}, glm::vec3(1.1f, 1.0f, 1.8f) * size);
    // The tail boom narrows from a radius of 0.35 to 0.15 on its way back, and ends just behind
    // the middle of the fin.
    body.Cylinder({0.0f, 1.6f, -0.8f * size}, {0.0f, 1.8f, -5.0f * size}, 0.35f * size, 8, 0.15f * size);
    body.Box({0.0f, 2.3f, -4.9f * size}, {0.1f, 1.0f * size, 0.6f * size});
    body.paint = Colour(0x9AB8D0);
    body.Sphere({0.0f, 1.6f, 1.7f * size}, glm::vec3(0.8f, 0.6f, 0.7f) * size);
    body.paint = Colour(0x2A2A2A);
    body.Box({-0.9f * size, 0.3f, 0.5f}, {0.1f, 0.1f, 3.0f * size});
    body.Box({0.9f * size, 0.3f, 0.5f}, {0.1f, 0.1f, 3.0f * size});
    body.Box({0.0f, 2.45f * size, 0.5f}, {0.3f, 0.3f, 0.6f});
    m.meshes.push_back(body);
    m.AddMeshNode(0, "Body", root);
    Mesh rotor;
    rotor.name = "Rotor";
    rotor.paint = Colour(0x1C1E22);
    // Two crossed blades, each 9 m long at size 1, are centred on the node's origin so that a turn
    // about y spins them around the mast.
    rotor.Box({0.0f, 0.0f, 0.0f}, {0.3f, 0.08f, 9.0f * size});
    rotor.Box({0.0f, 0.0f, 0.0f}, {9.0f * size, 0.08f, 0.3f});
    m.meshes.push_back(rotor);
    m.AddMeshNode(1, "MainRotor", root, {0.0f, 2.65f * size, 0.5f});
    Mesh tail;
    tail.name = "TailRotor";
    tail.paint = Colour(0x1C1E22);
    tail.Box({0.0f, 0.0f, 0.0f}, {0.05f, 1.4f * size, 0.15f});
    m.meshes.push_back(tail);
    // Set 0.15 m to the side, the tail rotor clears the fin, whose half thickness is 0.05 m. It
    // needs its own node because it turns about x while the main rotor turns about y.
    m.AddMeshNode(2, "TailRotor", root, {0.15f, 2.1f * size, -4.9f * size});
    m.clips.push_back(Still("Helicopter_Idle", m.Find("MainRotor")));
    m.clips.push_back(
        {"Helicopter_Fly", {Spin(m.Find("MainRotor"), 0.3f, {0, 1, 0}), Spin(m.Find("TailRotor"), 0.15f, {1, 0, 0})}});
    return m;
}

// The drone is driven by the helicopters' animator, so its clips carry the helicopters' names. Its
// origin is the middle of the body rather than the ground.
Model DroneModel()
{
    Model m;
    const int root = m.AddNode("Drone", -1);
    Mesh body;
    body.name = "DroneBody";
    body.paint = Colour(0xD8DCE0);
    body.Box({0.0f, 0.0f, 0.0f}, {0.35f, 0.12f, 0.35f});
    body.paint = Colour(0x2A2A2A);
    body.Box({0.0f, 0.0f, 0.0f}, {1.1f, 0.04f, 0.06f}, Place{{}, {0.0f, 45.0f, 0.0f}});
    body.Box({0.0f, 0.0f, 0.0f}, {1.1f, 0.04f, 0.06f}, Place{{}, {0.0f, -45.0f, 0.0f}});
    body.paint = Colour(0xE02020);
    body.Sphere({0.0f, -0.1f, 0.12f}, glm::vec3(0.05f));
    m.meshes.push_back(body);
    m.AddMeshNode(0, "Body", root);
    Mesh prop;
    prop.name = "Propeller";
    prop.paint = Colour(0x1C1E22);
    prop.Box({0.0f, 0.0f, 0.0f}, {0.36f, 0.01f, 0.04f});
    m.meshes.push_back(prop);
    std::vector<Channel> spin;
    int i = 0;
    // The arms are 1.1 m long and turned 45 degrees, so each tip lies 0.55 * 0.707 = 0.39 m out on
    // both axes, which is where the propellers go. A longer arm needs new offsets here.
    for (const glm::vec3& at : {glm::vec3(0.39f, 0.05f, 0.39f), glm::vec3(-0.39f, 0.05f, 0.39f),
                                glm::vec3(0.39f, 0.05f, -0.39f), glm::vec3(-0.39f, 0.05f, -0.39f)}) {
        const int node = m.AddNode("Propeller" + std::to_string(++i), root, at);
        m.nodes[static_cast<std::size_t>(node)].mesh = 1;
        spin.push_back(Spin(node, 0.1f, {0, 1, 0}));
    }
    // Renaming these two clips would cut the drone off from animators/Helicopter.json, whose
    // states ask for Helicopter_Idle and Helicopter_Fly.
    m.clips.push_back(Still("Helicopter_Idle", m.Find("Propeller1")));
    m.clips.push_back({"Helicopter_Fly", spin});
    return m;
}

// The hull widens upward from 2.0 m to 2.4 m and reaches 0.1 m below the origin. A boat has no
// clips, and its machine entries name no controller. `length` must be the same number that
// boatDress gets, as the colliders are computed from it again there.
Model BoatModel(std::uint32_t paint, float length)
{
    Model m;
    const int root = m.AddNode("Boat", -1);
    Mesh hull;
    hull.name = "Hull";
    hull.paint = Colour(paint);
    hull.Taper({0.0f, 0.3f, 0.0f}, {2.0f, 0.8f, length}, 1.2f);
    // The bow is a separate piece, 1 m long, that begins where the hull ends, at z = length / 2;
    // the whole boat is therefore longer than `length`.
    hull.Taper({0.0f, 0.4f, length * 0.5f + 0.5f}, {1.4f, 0.6f, 1.0f}, 0.3f);
    hull.paint = Colour(0xE8E8E8);
    hull.Box({0.0f, 1.1f, -length * 0.15f}, {1.4f, 0.8f, length * 0.3f});
    hull.paint = Colour(0x2A2A2A);
    hull.Box({0.0f, 0.6f, -length * 0.5f - 0.2f}, {0.4f, 0.7f, 0.4f});
    m.meshes.push_back(hull);
    m.AddMeshNode(0, "Hull", root);
    return m;
}

// One mesh on one node, both called `name`, with no root node above. Dress functions find the
// object by that name, so it has to match what they look up. `build` must fill the mesh before it
// is copied into the model.
Model SimpleModel(const std::string& name, const std::function<void(Mesh&)>& build)
{
    Model m;
    Mesh mesh;
    mesh.name = name;
    build(mesh);
    m.meshes.push_back(mesh);
    m.AddMeshNode(0, name, -1);
    return m;
}

// Cable, hook and crate hang side by side under the rig, not one under another, so the crate can
// drop without taking the hook along. The crate's origin is at its underside: it reaches from 0 to
// 1.4 m, and the hook at 1.5 m just bites into its top.
Model CargoModel()
{
    Model m;
    const int rig = m.AddNode("Rig", -1);
    Mesh cable;
    cable.name = "Cable";
    cable.paint = Colour(0x2A2A2A);
    cable.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 6.0f, 0.0f}, 0.03f, 6);
    m.meshes.push_back(cable);
    m.AddMeshNode(0, "Cable", rig, {0.0f, 1.6f, 0.0f});
    Mesh hook;
    hook.name = "Hook";
    hook.paint = Colour(0xE0B020);
    hook.Box({0.0f, 0.0f, 0.0f}, {0.3f, 0.3f, 0.1f});
    m.meshes.push_back(hook);
    const int hookNode = m.AddNode("Hook", rig, {0.0f, 1.5f, 0.0f});
    m.nodes[static_cast<std::size_t>(hookNode)].mesh = 1;
    Mesh crate;
    crate.name = "Crate";
    crate.paint = Colour(0x5A6A3A);
    crate.Box({0.0f, 0.7f, 0.0f}, {1.6f, 1.4f, 1.6f});
    crate.paint = Colour(0x3A4A2A);
    crate.Box({0.0f, 0.7f, 0.0f}, {1.65f, 0.2f, 1.65f});
    crate.Box({0.0f, 1.35f, 0.0f}, {1.65f, 0.1f, 1.65f});
    m.meshes.push_back(crate);
    m.AddMeshNode(2, "Cargo", rig);
    m.clips.push_back(Still("Cargo_Hold", hookNode));
    // Only the hook moves in this clip, tipping 60 degrees about z in 0.3 s. The crate's fall is
    // left to its rigid body; a channel for it here would compete with physics.
    m.clips.push_back({"Cargo_Release", {Turn(hookNode, {0.0f, 0.3f}, {glm::vec3(0.0f), {0.0f, 0.0f, 60.0f}})}});
    return m;
}

// The coins are a node of their own so that the target can show and hide them apart from the box.
// They lie just under the lid, around y = 0.58 in a box 0.6 m high.
Model CoinBoxModel()
{
    Model m;
    const int root = m.AddNode("CoinBox", -1);
    Mesh box;
    box.name = "Box";
    box.paint = Colour(0x8A4B22);
    box.Box({0.0f, 0.3f, 0.0f}, {0.9f, 0.6f, 0.6f});
    box.paint = Colour(0xE5A81C);
    box.Box({0.0f, 0.3f, 0.0f}, {0.95f, 0.08f, 0.65f});
    m.meshes.push_back(box);
    m.AddMeshNode(0, "Box", root);
    Mesh lid;
    lid.name = "Lid";
    lid.paint = Colour(0x9A5B2A);
    // The lid reaches forward from its own origin, z 0 to 0.6, instead of being centred on it.
    // That puts the origin on the hinge line.
    lid.Box({0.0f, 0.08f, 0.3f}, {0.9f, 0.16f, 0.6f});
    lid.paint = Colour(0xE5A81C);
    lid.Box({0.0f, 0.05f, 0.6f}, {0.12f, 0.14f, 0.04f});
    m.meshes.push_back(lid);
    // The hinge is the box's upper back edge, y 0.6 and z -0.3. With the lid drawn forward from
    // there it covers the box exactly when closed, and the turn of -110 degrees about x swings it
    // up and back.
    const int lidNode = m.AddNode("Lid", root, {0.0f, 0.6f, -0.3f});
    m.nodes[static_cast<std::size_t>(lidNode)].mesh = 1;
    Mesh coins;
    coins.name = "Coins";
    coins.paint = Colour(0xFFD45A);
    coins.Box({0.0f, 0.58f, 0.0f}, {0.8f, 0.06f, 0.5f});
    m.meshes.push_back(coins);
    m.AddMeshNode(2, "Coins", root);
    m.clips.push_back(Still("CoinBox_Closed", lidNode));
    m.clips.push_back({"CoinBox_Open", {Turn(lidNode, {0.0f, 0.4f}, {glm::vec3(0.0f), {-110.0f, 0.0f, 0.0f}})}});
    return m;
}

// Describes a machine or a prop. An empty `entity` marks a prop, whose prefab goes to the level
// folder under its own name. An entity that begins with "Targets/" also gets outlines and an icon.
// `model` and `dress` must agree on node names, because `dress` looks the mirrored nodes up by
// name.
struct Machine {
    std::string name;    // model file name
    std::string entity;  // entity asset path
    Model model;
    std::string controller;  // animator, or empty
    // Extra objects and components on the mirrored tree.
    std::function<void(Json& root, const std::string& rootName)> dress;
};

// The layer belongs to the whole object, so any layer it had before is replaced. Centre and size
// are in the object's own space.
void BoxOn(Json& object, const glm::vec3& centre, const glm::vec3& size, const char* layer)
{
    object["layer"] = layer;
    Component(object, BoxCollider(centre, size));
}

// What the shot hits on a target of one part: a box on the target layer that names the prefab's
// root, so a hit on it is a hit on the target.
void HitPart(Json& object, const glm::vec3& centre, const glm::vec3& size)
{
    BoxOn(object, centre, size, "TargetBody");
    Component(object, Json{{"type", "BodyColliderScript"}});
}

// A shootable part of a machine of several: its own object with a box on the target layer.
void ShootablePart(Json& object, const glm::vec3& centre, const glm::vec3& size)
{
    // Each object given this component must also be listed by path in the target's
    // "m_HitBodyScript"; the callers below write that list by hand. Targets of one part use
    // HitPart and carry no such list.
    BoxOn(object, centre, size, "TargetBody");
    Component(object, Json{{"type", "TargetHitPart"}});
}

// Loose pieces that fly off when the machine blows up: kinematic rigid bodies hidden inside the
// intact model until then. Their paths, for the target's "m_RigBody" and "m_BodyCollider".
Json LoosePieces(Json& parent, const std::string& parentPath, int count, float spread, float height = 0.8f,
                 float size = 1.0f)
{
    // `parentPath` must be the full path of `parent`, since it is only used as text for the
    // returned paths and never compared with the tree.
    Json& pieces = Child(parent, Object("LoosePieces"));
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = "Piece" + std::to_string(i + 1);
        // The pieces fill rows of three. With a spread of 1.2, x runs through -0.6, 0 and 0.6,
        // while the whole-number division i / 3 puts the first row at z -0.3 and the second at
        // 0.3. Six pieces make two full rows; a seventh would start a third row at 0.9.
        const float x = spread * (static_cast<float>(i % 3) - 1.0f) * 0.5f;
        const float z = spread * (static_cast<float>(i / 3) - 0.5f) * 0.5f;
        // Each piece is tilted and turned a little more than the last, so the heap does not look
        // stacked.
        Json& p = Child(pieces, Object(n, {x, height, z}, {15.0f * i, 40.0f * i, 0.0f}));
        Component(
            p,
            Json{{"type", "PrimitiveRenderer"}, {"shape", "Cube"}, {"color", Vec(glm::vec4(0.2f, 0.2f, 0.22f, 1.0f))}});
        // The size sits in the scale, and the box below is one unit each way, like the cube that
        // is drawn. Giving the box the real measures too would apply them twice.
        p["scale"] = Vec(glm::vec3(0.4f, 0.15f, 0.3f) * size);
        Component(p, BoxCollider({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
        Component(p, Rigidbody(20.0f, true, false));
        list.push_back(parentPath + "/LoosePieces/" + n);
    }
    return list;
}

std::vector<Machine> Machines()
{
    // Builds each model afresh on each call and hands over its own copies, so a caller may move
    // models out of the result, as MachineModels does. The cost is that a call made for a single
    // entry still builds the whole set.
    std::vector<Machine> machines;
    // (A node's own children are added before its parent gets more: adding a sibling moves it.)
    const auto carDress = [](bool moving) {
        // The inner function runs long after carDress has returned, so it has to capture its
        // options by value; a reference would dangle.
        return [moving](Json& root, const std::string& rootName) {
            {
                // The block ends the life of this reference before the root gets more children.
                // Adding one can move the car inside the root's list and leave the reference
                // pointing at freed memory.
                Json& car = ChildNamed(root, "Car");
                // Two parts: the body and the fuel tank.
                ShootablePart(car, {0.0f, 0.9f, 0.0f}, {1.8f, 1.2f, 4.2f});
                ShootablePart(Child(car, Object("FuelTank", {0.6f, 0.5f, -1.6f})), glm::vec3(0.0f), {0.4f, 0.3f, 0.5f});
                // Seats exist on the moving car alone, and the seat paths further down are written
                // in the matching branch.
                if (moving) {
                    Json& seats = Child(car, Object("Seats"));
                    Child(seats, Object("DriverSeat", {-0.4f, 0.9f, 0.2f}));
                    Child(seats, Object("PassengerSeat", {0.4f, 0.9f, 0.2f}));
                    Child(seats, Object("BackSeat", {0.0f, 0.9f, -1.0f}));
                }
            }
            Child(root, Object("ExplodePoint", {0.0f, 0.8f, 0.0f}));
            Child(root, Object("ForcePoint", {0.0f, 0.2f, 0.0f}));
            // Inside the body (1.8 m wide, 0.4 to 1.0 m up) until they fly.
            const Json pieces = LoosePieces(root, rootName, 6, 1.2f, 0.7f);
            Json& broken = Child(root, Object("Broken"));
            // The dark block standing for the wreck starts switched off, so that it is not drawn
            // together with the intact car.
            broken["active"] = false;
            Component(broken, Json{{"type", "PrimitiveRenderer"},
                                   {"shape", "Cube"},
                                   {"color", Vec(glm::vec4(0.12f, 0.1f, 0.1f, 1.0f))}});
            broken["scale"] = Vec(glm::vec3(1.8f, 0.8f, 4.0f));
            // The order here is the body first, then the tank. Both paths start with the root's
            // name, which differs between a prefab and an object placed under another path.
            const Json parts = Json::array({rootName + "/Car", rootName + "/Car/FuelTank"});
            // In both branches the same list fills "m_RigBody" and "m_BodyCollider", as each loose
            // piece carries its rigid body and its box on one object.
            if (moving) {
                const std::string seats = rootName + "/Car/Seats/";
                Component(root, Json{{"type", "MovingCarTarget"},
                                     {"m_HitBodyScript", parts},
                                     {"m_RigBody", pieces},
                                     {"m_BodyCollider", pieces},
                                     {"m_ForcePos", rootName + "/ForcePoint"},
                                     {"m_ColliderObj", rootName + "/Car"},
                                     {"m_TargetPointArr", Json::array({seats + "DriverSeat", seats + "PassengerSeat",
                                                                       seats + "BackSeat"})}});
            } else {
                // A parked car: two parts to hit, then the wreck for the intact model.
                Component(root, Json{{"type", "MultiHitDrumTarget"},
                                     {"m_HitBodyScript", parts},
                                     {"m_HitTimesExplode", 2},
                                     {"m_RigBody", pieces},
                                     {"m_BodyCollider", pieces},
                                     {"m_ForcePos", rootName + "/ForcePoint"},
                                     {"m_OriginObjectArr", Json::array({rootName + "/Car"})},
                                     {"m_BrokenObjectArr", Json::array({rootName + "/Broken"})}});
            }
        };
    };
    // The two cars differ in paint, cabin and dress but name the same controller file, which
    // AddMachines writes once from the first car's model.
    machines.push_back({"Car", "Targets/TargetCar", CarModel(0xB03A2A, false), "animators/Car.json", carDress(false)});
    machines.push_back(
        {"MoveCar", "Targets/TargetMoveCar", CarModel(0x4A6A3A, true), "animators/Car.json", carDress(true)});

    // `seats` adds two hostage seats beside the player's; `hits` becomes "m_HitTimesExplode", from
    // 1 for the one-hit kinds to 2 for the plain one, which has two parts to hit.
    const auto heliDress = [](bool seats, int hits) {
        return [seats, hits](Json& root, const std::string& rootName) {
            {
                Json& heli = ChildNamed(root, "Helicopter");
                // At size 1 this box is the fuselage's full extent: radii of 1.1, 1.0 and 1.8 m
                // give 2.2 by 2.0 by 3.6 m around the same centre.
                ShootablePart(ChildNamed(heli, "Body"), {0.0f, 1.4f, 0.6f}, {2.2f, 2.0f, 3.6f});
                // The tail has no node of its own in the model, so an empty object carries its
                // box. It covers z -5 to -1 and overlaps the front box, which ends at -1.2, so no
                // gap is left between them.
                ShootablePart(Child(heli, Object("TailHit", {0.0f, 1.7f, -3.0f})), glm::vec3(0.0f), {0.7f, 0.7f, 4.0f});
                Child(heli, Object("MuzzleLeft", {-1.2f, 0.9f, 1.5f}));
                Child(heli, Object("MuzzleRight", {1.2f, 0.9f, 1.5f}));
                Json& s = Child(heli, Object("Seats"));
                Child(s, Object("PlayerSeat", {-0.1f, 1.1f, 0.45f}));
                if (seats) {
                    Child(s, Object("HostageSeat1", {0.6f, 1.0f, -0.2f}));
                    Child(s, Object("HostageSeat2", {-0.6f, 1.0f, -0.2f}));
                }
            }
            Child(root, Object("ExplodePoint", {0.0f, 1.4f, 0.0f}));
            Child(root, Object("FollowPoint", {0.0f, 4.0f, -12.0f}));
            Child(root, Object("LookPoint", {0.0f, 1.4f, 0.5f}));
            // Inside the fuselage until they fly.
            const Json pieces = LoosePieces(root, rootName, 6, 1.2f, 1.3f);
            const std::string seatPath = rootName + "/Helicopter/Seats/";
            // This list has to follow the same `seats` condition as the objects made above, or it
            // would name seats that do not exist. The player's seat comes first, the hostages'
            // after it.
            Json seatList = Json::array({seatPath + "PlayerSeat"});
            if (seats) {
                seatList.push_back(seatPath + "HostageSeat1");
                seatList.push_back(seatPath + "HostageSeat2");
            }
            Component(root, Json{{"type", "HelicopterTarget"},
                                 {"m_HitBodyScript",
                                  Json::array({rootName + "/Helicopter/Body", rootName + "/Helicopter/TailHit"})},
                                 {"m_HitTimesExplode", hits},
                                 {"m_RigBody", pieces},
                                 {"m_BodyCollider", pieces},
                                 {"m_ForcePos", rootName + "/ExplodePoint"},
                                 {"m_ColliderObj", rootName + "/Helicopter"},
                                 {"m_TargetPointArr", seatList}});
        };
    };
    machines.push_back({"Helicopter", "Targets/TargetHelicopter", HelicopterModel(0x4A5A3A, 1.0f),
                        "animators/Helicopter.json", heliDress(false, 2)});
    machines.push_back({"HelicopterOneHit", "Targets/TargetHelicopterOneHit", HelicopterModel(0x2A2E33, 0.9f),
                        "animators/Helicopter.json", heliDress(false, 1)});
    machines.push_back({"HelicopterOneHitTake", "Targets/TargetHelicopterOneHitTake", HelicopterModel(0x6A5A40, 1.1f),
                        "animators/Helicopter.json", heliDress(true, 1)});
    // This helicopter is ridden, not shot: it gets no hit parts and no target component, and its
    // "Carriers/" path keeps it out of the outlines and the icons.
    machines.push_back(
        {"CarrierHelicopter", "Carriers/Helicopter", HelicopterModel(0x3A4A5A, 1.15f), "animators/Helicopter.json",
         [](Json& root, const std::string& rootName) {
             // The player rides at the entity's seat (-0.1, -1.1, -0.45), on a step outside the
             // fuselage's right side: the hull stands at his left, clear of the view from behind
             // his shoulder to the men ahead, not around him or over him.
             const glm::vec3 seat(-0.1f, -1.1f, -0.45f);
             const float side = 1.1f * 1.15f + 0.25f;  // the fuselage's half width and a stride
             // With side = 1.265 + 0.25 = 1.515, the hull lands at (-1.615, -1.4, -0.45).
             // Everything below is derived from `seat` and `side`, so moving the seat carries
             // hull, step and shadow along.
             const glm::vec3 hull = seat - glm::vec3(side, 0.3f, 0.0f);
             Json& heli = ChildNamed(root, "Helicopter");
             // Moving this node takes body, rotors, step and seat with it. The clips turn the
             // rotor nodes alone, so they do not overwrite the place set here.
             heli["position"] = Vec(hull);
             // Seat minus hull is (1.515, 0.3, 0) in the helicopter's space, which comes back to
             // `seat` in the root's space. A child object needs the difference, not the root's
             // coordinates.
             Child(heli, Object("PlayerSeat", seat - hull));
             // The step is centred at 0.25 m and 0.1 m thick, so its top is at 0.3 m, level with
             // the seat point the player rides at.
             Json& step = Child(heli, Object("Step", glm::vec3(side, 0.25f, 0.0f)));
             step["scale"] = Vec(glm::vec3(0.9f, 0.1f, 1.6f));
             Component(step, Json{{"type", "PrimitiveRenderer"}, {"shape", "Cube"}, {"color", Vec(Colour(0x2A2A2A))}});
             for (const float z : {-0.6f, 0.6f}) {
                 // Each strut is centred at 0.7 of `side` and 0.6 of it long, so it runs from 0.4
                 // of `side`, inside the hull, to the middle of the step. The two share one name,
                 // which works because no path refers to them.
                 Json& strut = Child(heli, Object("StepStrut", glm::vec3(side * 0.7f, 0.3f, z)));
                 strut["scale"] = Vec(glm::vec3(side * 0.6f, 0.08f, 0.08f));
                 Component(strut,
                           Json{{"type", "PrimitiveRenderer"}, {"shape", "Cube"}, {"color", Vec(Colour(0x2A2A2A))}});
             }
             Child(root, Object("FollowPoint", {0.0f, 4.0f, -12.0f}));
             // The carrier's shadow object: the dark belly under the fuselage, within its outline
             // (a see-through blob drew pale against the land far below).
             Json& shadow = Child(root, Object("Shadow", hull + glm::vec3(0.0f, 0.2f, 0.6f)));
             // The plane hangs from the root, not from the helicopter node, so its place repeats
             // the hull's offset. The extra 0.6 m in z matches the fuselage's centre in the model.
             shadow["layer"] = "NoShadow";
             Component(shadow,
                       Json{{"type", "PrimitiveRenderer"}, {"shape", "Plane"}, {"color", Vec(Colour(0x1E2226))}});
             shadow["scale"] = Vec(glm::vec3(0.16f, 1.0f, 0.3f));
             Component(root, Json{{"type", "CarrierHelicopter"}, {"shadowObject", rootName + "/Shadow"}});
         }});
    machines.push_back(
        {"Drone", "Targets/TargetUAV", DroneModel(), "animators/Helicopter.json",
         [](Json& root, const std::string& rootName) {
             // The body box is 1 m square though the body itself is 0.35 m, so it spans the arms
             // as well and a shot at a propeller arm counts.
             ShootablePart(ChildNamed(ChildNamed(root, "Drone"), "Body"), glm::vec3(0.0f), {1.0f, 0.25f, 1.0f});
             Child(root, Object("ExplodePoint"));
             // Here the pieces live under the switched-off "Broken" object and stay hidden until
             // it is switched on. For that reason the path handed to LoosePieces has "/Broken"
             // added, unlike the cars' and helicopters', whose pieces hang from the root.
             Json& broken = Child(root, Object("Broken"));
             broken["active"] = false;
             const Json pieces = LoosePieces(broken, rootName + "/Broken", 4, 0.8f, 0.0f, 0.6f);
             // One part: its first hit brings the drone down.
             Component(root, Json{{"type", "DroneTarget"},
                                  {"m_ExplodeEffect", 10008},
                                  {"m_HitBodyScript", Json::array({rootName + "/Drone/Body"})},
                                  {"m_HitTimesExplode", 1},
                                  {"m_RigBody", pieces},
                                  {"m_BodyCollider", pieces},
                                  {"m_ForcePos", rootName + "/ExplodePoint"},
                                  {"m_OriginObject", rootName + "/Drone"},
                                  {"m_BrokenObject", rootName + "/Broken"}});
         }});
    // `length` must equal the one given to BoatModel, and `hostages` decides the extra seat, the
    // component type and the extra field together.
    const auto boatDress = [](float length, bool hostages) {
        return [length, hostages](Json& root, const std::string& rootName) {
            // The hull stops casts but is no target; the cabin's box is what a shot hits.
            {
                Json& boat = ChildNamed(root, "Boat");
                // The box is 2.2 m wide, halfway between the hull's 2.0 m at the bottom and 2.4 m
                // at the top. It covers the main hull, not the added bow or the block at the
                // stern.
                BoxOn(ChildNamed(boat, "Hull"), {0.0f, 0.3f, 0.0f}, {2.2f, 0.8f, length}, "Hull");
                // Repeats the drawn cabin's centre and size from BoatModel. For a 5 m boat it lies
                // at z -1.5 to 0; for a 7 m boat at -2.1 to 0. Change one formula and the other
                // has to follow.
                HitPart(Child(boat, Object("Cabin", {0.0f, 1.1f, -length * 0.15f})), glm::vec3(0.0f),
                        {1.4f, 0.8f, length * 0.3f});
                Json& seats = Child(boat, Object("Seats"));
                Child(seats, Object("Seat1", {-0.5f, 0.8f, length * 0.25f}));
                Child(seats, Object("Seat2", {0.5f, 0.8f, length * 0.25f}));
                if (hostages) Child(seats, Object("HostageSeat", {0.0f, 0.8f, -length * 0.35f}));
            }
            Child(root, Object("ExplodePoint", {0.0f, 1.0f, 0.0f}));
            Child(root, Object("Wake", {0.0f, 0.0f, -length * 0.5f}));
            const std::string seats = rootName + "/Boat/Seats/";
            Json boatTarget{{"type", hostages ? "HostageBoatTarget" : "BoatTarget"},
                            {"m_ColliderArr", Json::array({rootName + "/Boat/Hull"})},
                            {"m_TargetPointArr", Json::array({seats + "Seat1", seats + "Seat2"})}};
            // Added last and under the same condition as the seat itself, so a boat without
            // hostages never names a missing object.
            if (hostages) boatTarget["m_TargetHostageArr"] = Json::array({seats + "HostageSeat"});
            Component(root, boatTarget);
        };
    };
    // The length appears twice in each entry, for the model and for the dress, and both must
    // match. The empty controller means DressedRoot adds no Animator.
    machines.push_back({"Boat1", "Targets/TargetBoat1", BoatModel(0x2A5A8A, 5.0f), "", boatDress(5.0f, false)});
    machines.push_back({"Boat2", "Targets/TargetBoat2", BoatModel(0x8A2A2A, 7.0f), "", boatDress(7.0f, true)});
    // Both drums use the node name "Drum", whatever their machine is called, because drumDress
    // looks for that name. Their model files still differ, as those take the machine's name.
    const auto drum = [](std::uint32_t colour) {
        return SimpleModel("Drum", [colour](Mesh& m) {
            m.paint = Colour(colour);
            m.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.9f, 0.0f}, 0.3f, 12);
            m.paint = Colour(0x3A3A3A);
            // The two dark rings are 1 cm wider than the drum, enough to stand out of its side and
            // not share its surface.
            m.Cylinder({0.0f, 0.3f, 0.0f}, {0.0f, 0.33f, 0.0f}, 0.31f, 12);
            m.Cylinder({0.0f, 0.6f, 0.0f}, {0.0f, 0.63f, 0.0f}, 0.31f, 12);
        });
    };
    const auto drumDress = [](bool twoHits) {
        return [twoHits](Json& root, const std::string& rootName) {
            // (Children are added after their parent's other uses: adding a sibling moves them.)
            if (twoHits) {
                // Two parts, each to be hit once: the top and the bottom half.
                Json& drum = ChildNamed(root, "Drum");
                // The halves are each 0.45 m high and centred at 0.675 and 0.225 m, so they meet
                // at 0.45 m and together fill the drum's 0.9 m without overlap. A shot therefore
                // meets one half and not both.
                ShootablePart(Child(drum, Object("Top", {0.0f, 0.675f, 0.0f})), glm::vec3(0.0f), {0.6f, 0.45f, 0.6f});
                ShootablePart(Child(drum, Object("Bottom", {0.0f, 0.225f, 0.0f})), glm::vec3(0.0f),
                              {0.6f, 0.45f, 0.6f});
            } else {
                // One box for the whole drum, placed on the drawn node itself, since there is no
                // second part to tell apart.
                HitPart(ChildNamed(root, "Drum"), {0.0f, 0.45f, 0.0f}, {0.6f, 0.9f, 0.6f});
            }
            Child(root, Object("ExplodePoint", {0.0f, 0.45f, 0.0f}));
            // The broken drum: staves that fly off, hidden until the drum goes up.
            Json& broken = Child(root, Object("Broken"));
            broken["active"] = false;
            // The staves start around the drum's middle at 0.45 m and at 0.8 of the usual size.
            // They hang under "Broken", so their paths include it.
            const Json pieces = LoosePieces(broken, rootName + "/Broken", 5, 0.6f, 0.45f, 0.8f);
            // The one-hit drum's component takes a single path for the intact and the broken
            // object, the two-hit one takes arrays under other field names. The early return makes
            // sure that a drum gets just one of the two components.
            if (!twoHits) {
                Component(root, Json{{"type", "DrumTarget"},
                                     {"m_ExplodeEffect", 10001},
                                     {"m_RigBody", pieces},
                                     {"m_BodyCollider", pieces},
                                     {"m_ForcePos", rootName + "/ExplodePoint"},
                                     {"m_OriginObject", rootName + "/Drum"},
                                     {"m_BrokenObject", rootName + "/Broken"}});
                return;
            }
            Component(root, Json{{"type", "MultiHitDrumTarget"},
                                 {"m_HitBodyScript", Json::array({rootName + "/Drum/Top", rootName + "/Drum/Bottom"})},
                                 {"m_HitTimesExplode", 2},
                                 {"m_RigBody", pieces},
                                 {"m_BodyCollider", pieces},
                                 {"m_ForcePos", rootName + "/ExplodePoint"},
                                 {"m_OriginObjectArr", Json::array({rootName + "/Drum"})},
                                 {"m_BrokenObjectArr", Json::array({rootName + "/Broken"})}});
        };
    };
    machines.push_back({"Drum", "Targets/TargetDrum", drum(0xC02A1A), "", drumDress(false)});
    machines.push_back({"Drum2Kill", "Targets/TargetDrum2Kill", drum(0x2A6AC0), "", drumDress(true)});
    machines.push_back({"C4", "Targets/TargetC4",
                        SimpleModel("C4",
                                    [](Mesh& m) {
                                        m.paint = Colour(0xC8B888);
                                        m.Box({0.0f, 0.06f, 0.0f}, {0.3f, 0.12f, 0.2f});
                                        m.paint = Colour(0x2A2A2A);
                                        m.Box({0.0f, 0.13f, 0.0f}, {0.12f, 0.03f, 0.08f});
                                        m.paint = Colour(0xE02020);
                                        m.Sphere({0.04f, 0.16f, 0.0f}, glm::vec3(0.015f));
                                    }),
                        "", [](Json& root, const std::string&) {
                            // The box reaches 5 cm past the block on each side, so a shot that
                            // narrowly passes its edge still hits this small target.
                            HitPart(ChildNamed(root, "C4"), {0.0f, 0.06f, 0.0f}, {0.4f, 0.2f, 0.3f});
                            Child(root, Object("ExplodePoint", {0.0f, 0.1f, 0.0f}));
                            // Names no object by path, which is why the root's name goes unused
                            // here.
                            Component(root, Json{{"type", "BombTarget"}, {"m_ExplodeEffect", 10009}});
                        }});
    machines.push_back({"Cargo", "Targets/TargetCargo", CargoModel(), "animators/Cargo.json",
                        [](Json& root, const std::string& rootName) {
                            Json& rig = ChildNamed(root, "Rig");
                            // The load: cast against as a hull, falling under physics once let go.
                            Json& cargo = ChildNamed(rig, "Cargo");
                            cargo["layer"] = "Hull";
                            // Same centre and size as the drawn crate. It has to rest on this
                            // object and not on the rig, so that it falls together with the crate.
                            Component(cargo, BoxCollider({0.0f, 0.7f, 0.0f}, {1.6f, 1.4f, 1.6f}));
                            Component(cargo, Rigidbody(400.0f, true, false));
                            Component(cargo, Json{{"type", "CargoBody"}, {"m_PerentTarget", rootName}});
                            // What the player shoots while it hangs.
                            Json& self = Child(rig, Object("SelfBox"));
                            // The shot box is a little larger than the crate's own: 0.85 m against
                            // 0.8 m to each side, and from -0.05 to 1.55 m in height. A cast from
                            // outside thus reaches the target's box before the hull inside it. It
                            // is a child of the rig, so it does not fall with the crate.
                            HitPart(self, {0.0f, 0.75f, 0.0f}, {1.7f, 1.6f, 1.7f});
                            // Body, box and transform fields all name the one "Cargo" object,
                            // because it carries all three. "m_Anim" names the root, where
                            // DressedRoot puts the Animator.
                            Component(root, Json{{"type", "CargoTarget"},
                                                 {"m_SelfBox", rootName + "/Rig/SelfBox"},
                                                 {"m_Anim", rootName},
                                                 {"m_RigCargo", rootName + "/Rig/Cargo"},
                                                 {"m_BoxCargo", rootName + "/Rig/Cargo"},
                                                 {"m_TransCargo", rootName + "/Rig/Cargo"}});
                        }});
    machines.push_back(
        {"CoinBox", "Targets/TargetCoinBox", CoinBoxModel(), "animators/CoinBox.json",
         [](Json& root, const std::string& rootName) {
             // From 0 to 0.8 m the box takes in the closed lid as well, whose top is at 0.76 m. It
             // sits on the box's node and not on the lid's, so opening the lid does not swing it
             // away.
             HitPart(ChildNamed(ChildNamed(root, "CoinBox"), "Box"), {0.0f, 0.4f, 0.0f}, {1.0f, 0.8f, 0.7f});
             Child(root, Object("CoinPoint", {0.0f, 0.8f, 0.0f}));
             // The coins show while the box stands open.
             Component(root, Json{{"type", "CoinBoxTarget"},
                                  {"m_OpenEffect", rootName + "/CoinBox/Coins"},
                                  {"m_CoinAnim", rootName},
                                  {"m_CoinRange", Json::array({1, 3})}});
         }});
    return machines;
}

// A loose piece of a prop: its own node, drawn around the node and boxed by `size` there.
struct Piece {
    // Must be unique within its prop, because DressPieces finds the object and builds its path by
    // this name alone.
    std::string name;
    glm::vec3 at;
    // Degrees, applied to the node; `size` below is measured before this turn.
    glm::vec3 euler;
    glm::vec3 size;
    std::uint32_t paint;
    float topScale = 1.0f;  // below 1, a tapered box
};

// Each piece gets a mesh and a top-level node of its own, drawn around the piece's centre. That
// lets every piece fall and tumble by itself; one merged mesh could only move as a whole.
Model PiecesModel(const std::vector<Piece>& pieces)
{
    Model m;
    for (const Piece& p : pieces) {
        Mesh mesh;
        mesh.name = p.name;
        mesh.paint = Colour(p.paint);
        if (p.topScale < 1.0f)
            mesh.Taper(glm::vec3(0.0f), p.size, p.topScale);
        else
            mesh.Box(glm::vec3(0.0f), p.size);
        m.meshes.push_back(mesh);
        const int node = m.AddMeshNode(static_cast<int>(m.meshes.size()) - 1, p.name, -1, p.at);
        // The turn is put on the node and not into the mesh, so the unturned box that DressPieces
        // adds to the same object still fits what is drawn.
        m.nodes[static_cast<std::size_t>(node)].rotation = EulerToQuat(p.euler);
    }
    return m;
}

// Each piece a still body on the scenery layer until its set piece lets it go; their paths.
Json DressPieces(Json& root, const std::string& rootName, const std::vector<Piece>& pieces, const char* tag, float mass,
                 bool movable)
{
    // Takes the same list that built the model, since each name has to be found among the mirrored
    // nodes. The tag names the material of the prop, "Wood" or "Iron" in the calls below, and goes
    // on every piece.
    Json paths = Json::array();
    for (const Piece& p : pieces) {
        Json& o = ChildNamed(root, p.name);
        o["layer"] = "Scenery";
        o["tag"] = tag;
        Component(o, BoxCollider(glm::vec3(0.0f), p.size));
        // Kinematic at first: a piece that obeyed physics from the start would collapse as soon as
        // the level began.
        Component(o, Rigidbody(mass, true, false));
        // Tower and tent pieces carry this component, and their props list them under
        // "m_MoveObjItem". Containers and debris go without it and are listed as bodies and boxes
        // instead.
        if (movable) Component(o, Json{{"type", "MovableSceneItem"}});
        paths.push_back(rootName + "/" + p.name);
    }
    return paths;
}

// Four legs, the lookout's floor and walls, and its roof.
std::vector<Piece> TowerPieces()
{
    std::vector<Piece> pieces;
    int leg = 0;
    // The legs stand 1.1 m from the middle and reach from the ground to 8 m. The counter runs on
    // through both loops, giving Leg1 to Leg4 without a repeated name.
    for (float x : {-1.1f, 1.1f})
        for (float z : {-1.1f, 1.1f})
            pieces.push_back({"Leg" + std::to_string(++leg), {x, 4.0f, z}, {}, {0.2f, 8.0f, 0.2f}, 0x7A5230});
    // Stacked without gaps: the floor fills 8.0 to 8.15 m and the walls 8.15 to 9.15 m. Walls
    // stand at the front and back alone, so the lookout is open to both sides.
    pieces.push_back({"Floor", {0.0f, 8.075f, 0.0f}, {}, {2.6f, 0.15f, 2.6f}, 0x9A7248});
    pieces.push_back({"WallFront", {0.0f, 8.65f, 1.25f}, {}, {2.6f, 1.0f, 0.1f}, 0x9A7248});
    pieces.push_back({"WallBack", {0.0f, 8.65f, -1.25f}, {}, {2.6f, 1.0f, 0.1f}, 0x9A7248});
    // The roof spans 9.6 to 10.4 m, leaving 0.45 m of open view above the walls. Its top scale of
    // 0.1 narrows it from 3.0 m to 0.3 m, close to a pyramid.
    pieces.push_back({"Roof", {0.0f, 10.0f, 0.0f}, {}, {3.0f, 0.8f, 3.0f}, 0x5A3A20, 0.1f});
    return pieces;
}

// Two cloth sides leaning on each other over two poles.
std::vector<Piece> TentPieces()
{
    // Half the base is 1.5 m and the height 2 m, so the cloth is 2.5 m long (a 3-4-5 triangle) and
    // leans atan(1.5 / 2) = 36.87 degrees. Each side is centred halfway, at x 0.75 and y 1.0.
    // Changing the tent's height or width means working out angle, length and centres anew.
    constexpr float lean = 36.87f;  // the sides meet 2 m above a 3 m base
    return {{"ClothLeft", {-0.75f, 1.0f, 0.0f}, {0.0f, 0.0f, -lean}, {0.06f, 2.5f, 4.0f}, 0x7A7A4A},
            {"ClothRight", {0.75f, 1.0f, 0.0f}, {0.0f, 0.0f, lean}, {0.06f, 2.5f, 4.0f}, 0x6E6E42},
            {"PoleFront", {0.0f, 0.9f, 1.9f}, {}, {0.1f, 1.8f, 0.1f}, 0x3A2A1A},
            {"PoleBack", {0.0f, 0.9f, -1.9f}, {}, {0.1f, 1.8f, 0.1f}, 0x3A2A1A}};
}

// Three containers side by side and one on top.
std::vector<Piece> ContainerPieces()
{
    // The containers are 2.5 m deep and set 2.6 m apart, which leaves 0.1 m between neighbours.
    // The fourth is centred at 3.9 m, 2.6 + 1.3, so it rests exactly on the middle one's roof; an
    // overlap would make the bodies push each other apart once they are let go.
    const glm::vec3 size{6.0f, 2.6f, 2.5f};
    return {{"Container1", {0.0f, 1.3f, -2.6f}, {}, size, 0xB03A2A},
            {"Container2", {0.0f, 1.3f, 0.0f}, {}, size, 0x2A6AB0},
            {"Container3", {0.0f, 1.3f, 2.6f}, {}, size, 0x4A7A3A},
            {"Container4", {0.0f, 3.9f, 0.0f}, {}, size, 0xC89A30}};
}

// Planks and a crate of a wrecked boat, afloat.
std::vector<Piece> DebrisPieces()
{
    return {{"Plank1", {0.0f, 0.1f, 0.0f}, {0.0f, 20.0f, 5.0f}, {1.5f, 0.2f, 0.4f}, 0x5A4A3A},
            {"Plank2", {1.0f, 0.1f, 0.8f}, {0.0f, -35.0f, 0.0f}, {1.0f, 0.15f, 0.3f}, 0x5A4A3A},
            {"Crate", {-0.8f, 0.15f, 0.6f}, {10.0f, 60.0f, 0.0f}, {0.8f, 0.3f, 0.6f}, 0x2A5A8A}};
}

// Towers, tents, containers, debris and clouds the level scenes place.
std::vector<Machine> Props()
{
    // No prop has an entity path, so none gets an icon or outlines. Apart from the cloud, each
    // calls its piece function twice, once for the model and once for the dress; both calls return
    // the same list, which is what keeps the two in step.
    std::vector<Machine> props;
    props.push_back({"Tower", "", PiecesModel(TowerPieces()), "", [](Json& root, const std::string& rootName) {
                         // Every piece of the tower falls; light, so the small push of its fall
                         // topples it.
                         const Json items = DressPieces(root, rootName, TowerPieces(), "Wood", 0.05f, true);
                         // Shot through, as the scope's cast meets triggers, and fallen through.
                         Json& trigger = Child(root, Object("TowerTrigger", {0.0f, 4.0f, 0.0f}));
                         trigger["layer"] = "Scenery";
                         trigger["tag"] = "TowerTrigger";
                         // The volume fills the space between and around the legs, from the ground
                         // to 8 m, and stops where the lookout begins. The last argument makes it
                         // a trigger.
                         Component(trigger, BoxCollider(glm::vec3(0.0f), {2.6f, 8.0f, 2.6f}, true));
                         Component(trigger, Json{{"type", "SceneTowerTrigger"}, {"m_PerentTower", rootName}});
                         Child(root, Object("ForcePoint", {0.0f, 0.5f, 0.0f}));
                         // What stops shots at the lookout while the tower stands.
                         Json& hit = Child(root, Object("HitCollider", {0.0f, 8.6f, 0.0f}));
                         // Covers 8.0 to 9.2 m, that is the floor and the walls. It is a separate
                         // object so that the tower's component can address it by itself, through
                         // "hitCollider".
                         hit["layer"] = "Scenery";
                         hit["tag"] = "Wood";
                         Component(hit, BoxCollider(glm::vec3(0.0f), {2.6f, 1.2f, 2.6f}));
                         // 0.6 m above the peak of the roof, so the marker is clear of the tower.
                         Child(root, Object("IndicatorPoint", {0.0f, 11.0f, 0.0f}));
                         // A tower of the first wave that falls to a shot at its trigger; a level
                         // scene that places it elsewhere in its fight gives its own wave.
                         Component(root, Json{{"type", "SceneTower"},
                                              {"m_ExcuteWaveNum", 1},
                                              {"m_TriggerType", "Gun"},
                                              {"TowerTrigger", rootName + "/TowerTrigger"},
                                              {"IndicateTrans", rootName + "/IndicatorPoint"},
                                              {"hitCollider", rootName + "/HitCollider"},
                                              {"m_OriginForcePoint", rootName + "/ForcePoint"},
                                              {"m_MoveObjItem", items}});
                     }});
    props.push_back({"Tent", "", PiecesModel(TentPieces()), "", [](Json& root, const std::string& rootName) {
                         // Standing, the pieces let shots through; a body landing in the volume
                         // brings them down as scenery.
                         const Json items = DressPieces(root, rootName, TentPieces(), "Wood", 10.0f, true);
                         // The volume is 0.2 m higher than the tent's 2 m ridge and 0.2 m wider
                         // than its cloth at each side. It sits on the root itself, which is why
                         // "TriggerCollider" names the root and no child.
                         Component(root, BoxCollider({0.0f, 1.1f, 0.0f}, {3.4f, 2.2f, 4.4f}, true));
                         Component(root, Json{{"type", "SceneTent"},
                                              {"m_ExcuteWaveNum", 1},
                                              {"m_MoveObjItem", items},
                                              {"TriggerCollider", rootName}});
                     }});
    props.push_back({"Containers", "", PiecesModel(ContainerPieces()), "", [](Json& root, const std::string& rootName) {
                         // Light enough that the blast visibly tips them over.
                         const Json bodies = DressPieces(root, rootName, ContainerPieces(), "Iron", 1.0f, false);
                         // Half a metre beyond the ends of the containers, which stop at x = 3,
                         // and low down, so a push from here comes from the side and below.
                         Child(root, Object("ForcePoint", {3.5f, 0.5f, 0.0f}));
                         Component(root, Json{{"type", "SceneContainerStack"},
                                              {"m_ExcuteWaveNum", 1},
                                              {"m_RagArr", bodies},
                                              {"m_BoxContainArr", bodies},
                                              {"m_OriginForcePoint", rootName + "/ForcePoint"}});
                     }});
    props.push_back({"BoatDebris", "", PiecesModel(DebrisPieces()), "", [](Json& root, const std::string& rootName) {
                         const Json bodies = DressPieces(root, rootName, DebrisPieces(), "Wood", 1.0f, false);
                         // Below the pieces, so the push from this point lifts them.
                         Child(root, Object("ForcePoint", {0.0f, -0.5f, 0.0f}));
                         Component(root, Json{{"type", "SceneBoatDebris"},
                                              {"m_ExcuteWaveNum", 1},
                                              {"m_RagArr", bodies},
                                              {"m_BoxContainArr", bodies},
                                              {"m_OriginForcePoint", rootName + "/ForcePoint"}});
                     }});
    props.push_back({"Cloud", "",
                     SimpleModel("Cloud",
                                 [](Mesh& m) {
                                     m.paint = Colour(0xF4F6F8);
                                     m.Sphere({0.0f, 0.0f, 0.0f}, {6.0f, 2.5f, 4.0f});
                                     m.Sphere({4.0f, -0.5f, 1.0f}, {4.0f, 2.0f, 3.0f});
                                     m.Sphere({-4.5f, -0.6f, -0.5f}, {4.0f, 1.8f, 3.0f});
                                 }),
                     "", [](Json& root, const std::string&) {
                         // A cloud has no collider and no paths to fill in. The wave is still
                         // written, as PropObject replaces it where it is present.
                         Component(root, Json{{"type", "SceneCloudEffect"}, {"m_ExcuteWaveNum", 1}});
                     }});
    return props;
}

// A one-shot burst of billboards in the engine's particle format.
Json ParticleFile(const std::string& material, glm::vec4 colour, float size, float speed, float life, int burst,
                  float gravity)
{
    // The given life, speed and size are upper limits; each particle starts somewhere between 0.6,
    // 0.5 and 0.7 of them and the full value. The explosion, with size 2.5, speed 8 and life 1.2,
    // makes particles 1.75 to 2.5 across, at speed 4 to 8, living 0.72 to 1.2 s. The end colour is
    // the same with zero alpha, so they fade out. Room is kept for twice the burst and never less
    // than 8.
    return Json{{"duration", Number(life)},
                {"loop", false},
                {"lifetime", Json::array({Number(life * 0.6f), Number(life)})},
                {"speed", Json::array({Number(speed * 0.5f), Number(speed)})},
                {"size", Json::array({Number(size * 0.7f), Number(size)})},
                {"startColor", Vec(colour)},
                {"endColor", Vec(glm::vec4(glm::vec3(colour), 0.0f))},
                {"gravity", Number(gravity)},
                {"rate", 0},
                {"bursts", Json::array({Json{{"time", 0}, {"count", burst}}})},
                {"shape", Json{{"kind", "Sphere"}, {"radius", Number(size * 0.3f)}}},
                {"material", material},
                {"maxParticles", std::max(burst * 2, 8)}};
}

// The menus' stage: a view per form that shows a model, each with its camera, pose and mount;
// the background meshes and picture, the light and the lighting record.
void AddShowroom(FileSet& files)
{
    {
        Canvas bg(64, 128);
        // The shape reaches one unit past the canvas on each side, so the border pixels are fully
        // covered and keep no soft edge.
        bg.FillGradient(shape::Box(-1, -1, 65, 129), Hex(0x3A4A66), Hex(0x10141C));
        files.Add("textures/showroom/background.png", bg.EncodePng());
    }
    Model m;
    Mesh floor;
    floor.name = "Floor";
    floor.paint = Colour(0x2A3346);
    floor.Cylinder({0.0f, -0.05f, 0.0f}, {0.0f, 0.0f, 0.0f}, 3.0f, 24);
    floor.paint = Colour(0x4A5A7A);
    floor.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.02f, 0.0f}, 2.6f, 24);
    m.meshes.push_back(floor);
    Mesh wall;
    wall.name = "Backdrop";
    wall.paint = Colour(0x1E2636);
    for (int i = 0; i < 12; ++i) {
        // Twelve flat panels of 15 degrees each make a half circle from -90 to 90 degrees. Each is
        // turned 90 degrees past its direction, so its long side follows the curve. Its width is
        // the arc, 6 * 0.262 = 1.571 m, slightly more than the straight 1.566 m between its
        // corners, so neighbours meet without a slit.
        const float a0 = glm::radians(-90.0f + 15.0f * i), a1 = glm::radians(-75.0f + 15.0f * i);
        wall.Box({0.0f, 2.0f, 0.0f}, {0.1f, 4.0f, 6.0f * (a1 - a0)},
                 Place{{6.0f * std::sin((a0 + a1) / 2), 0.0f, 6.0f * std::cos((a0 + a1) / 2)},
                       {0.0f, glm::degrees((a0 + a1) / 2) + 90.0f, 0.0f}});
    }
    m.meshes.push_back(wall);
    // The test-fire range, drawn with its z up under a pivot that stands it upright, so that
    // its turn about z turns the range round to face the gun's front or back.
    Mesh range;
    range.name = "FireRange";
    range.paint = Colour(0x3A4436);
    // The ground's surface is at z = 0 and runs from y -2 to 20; everything on the range is
    // measured from there.
    range.Box({0.0f, 9.0f, -0.05f}, {12.0f, 22.0f, 0.1f});
    range.paint = Colour(0xC8C8B4);
    // The lines are 1 cm thick and lie on the ground, not in it, so the two surfaces do not
    // flicker.
    for (const float x : {-1.5f, 0.0f, 1.5f}) range.Box({x + 0.75f, 9.0f, 0.005f}, {0.03f, 22.0f, 0.01f});
    range.paint = Colour(0x5A4A36);
    range.Box({0.0f, 20.2f, 1.2f}, {12.0f, 0.8f, 2.4f});
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        range.paint = Colour(0xE8E4D8);
        // Board and mark are layered in front of the bank, whose face is at y 19.8: the board from
        // 19.73 to 19.77, the mark from 19.70. Moving one without the other would bury the mark or
        // let it float.
        range.Box({x, 19.75f, 1.3f}, {0.6f, 0.04f, 0.8f});
        range.paint = Colour(0xB03A2E);
        range.Box({x, 19.72f, 1.3f}, {0.2f, 0.04f, 0.2f});
    }
    m.meshes.push_back(range);
    // The numbers passed below are places in `m.meshes`: floor 0, backdrop 1, range 2, in the
    // order of the push_back calls above. The component further down names these nodes by path.
    const int bgs = m.AddNode("RefitBg", -1);
    m.AddMeshNode(0, "Floor", bgs);
    m.AddMeshNode(1, "Backdrop", bgs);
    // Turning -90 degrees about x sends the range's z to the stage's up and its y to the stage's
    // -z, so the boards stand about 19.7 m away along -z. This quat constructor takes radians.
    const int firePivot = m.AddNode("FirePivot", bgs, {}, glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))));
    m.AddMeshNode(2, "FireRange", firePivot);
    files.Add("models/Showroom.glb", WriteGlb(m));

    // The stage stands far below the world of the levels: the menus come back over the last
    // level's place, and no ground, cover or house of it may show behind a model on show.
    Json root = Object("Showroom", {0.0f, -1000.0f, 0.0f});
    // The model's nodes must be mirrored before anything else is looked up or added below the
    // root.
    MirrorModel(root, m, "models/Showroom.glb");
    Child(root, Object("TempParent", {0.0f, -50.0f, 0.0f}));
    Child(root, Object("FollowCameraRot"));
    // The light comes from behind the cameras, so the sides they film are lit.
    Json& light = Child(root, Object("Light", {}, {0.0f, 180.0f, 0.0f}));
    Json& dir = Child(light, Object("DirLight", {}, {40.0f, 0.0f, 0.0f}));
    Component(dir, Json{{"type", "Light"}, {"kind", "Directional"}, {"intensity", 1.1}});
    Json& canvas = Child(root, Object("BgCanvas"));
    // Off in the prefab; the hero views' records name it as a canvas to show, the gun views'
    // records leave that field empty.
    canvas["active"] = false;
    Component(canvas, Json{{"type", "RawImage"}, {"texture", "textures/showroom/background.png"}});

    // A row per form. `hero` picks the group the view hangs in and decides its mount, its camera
    // and its background; `camera` is a place in the view's own space. `fov` is read for the gun
    // views alone, since the hero views share one camera with a fixed 35 degrees.
    struct ViewSpec {
        const char* form;
        int id;
        bool hero;
        glm::vec3 camera;
        float fov;
        bool light;
    };
    const std::vector<ViewSpec> views{
        {"UIMainNewForm", 1001, false, {0.0f, 1.1f, 4.4f}, 23.0f, true},
        {"UITryUseForm", 1009, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UIResultForm", 1005, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UIGunBoxForm", 1020, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UIUnlockGunForm", 1022, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UIRefitGunForm", 1025, false, {0.0f, 1.2f, 4.6f}, 23.0f, true},
        {"UIGunComBoxForm", 1026, false, {0.0f, 1.1f, 4.0f}, 23.0f, true},
        {"UIFireForm", 1027, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UINewBuyGunForm", 1028, false, {0.0f, 1.1f, 5.0f}, 23.0f, true},
        {"UIUnlockComForm", 1031, false, {0.0f, 1.1f, 6.0f}, 23.0f, true},
        {"UIBuyComForm", 1033, false, {0.0f, 1.1f, 6.0f}, 23.0f, true},
        // The hero shop frames the whole hero above its list, left of its attribute panel.
        {"UIGunShopForm", 1011, true, {-0.45f, 0.75f, 6.5f}, 35.0f, true},
        {"UIHeroBoxForm", 1021, true, {0.0f, 0.95f, 3.6f}, 35.0f, true},
        {"UIUnlockActorForm", 1030, true, {0.0f, 0.95f, 3.6f}, 35.0f, true},
    };
    Child(root, Object("Gun"));
    Json& heroRoot = Child(root, Object("Hero"));
    heroRoot["active"] = false;
    // The hero views share one camera, which each view places at its own pose; the hero mounts
    // stay on while the hero root is, as only the gun views switch mounts.
    const auto camera = [](const glm::vec3& at, float pitch, float fov) {
        // Returns a loose object by value, so the caller decides where it hangs: one copy under
        // the hero root, one under each gun view's pose. The near plane of 0.05 m allows close
        // views.
        Json cam = Object("Camera", at, {pitch, 180.0f, 0.0f});
        Component(cam, Json{{"type", "Camera"},
                            {"fieldOfView", fov},
                            {"near", 0.05},
                            {"far", 50},
                            {"depth", 2},
                            {"clear", "SolidColor"},
                            {"background", Vec(glm::vec4(0.12f, 0.15f, 0.2f, 1.0f))}});
        return cam;
    };
    constexpr float kHeroPitch = 2.0f, kGunPitch = 2.0f;
    Child(heroRoot, camera({0.0f, 1.0f, 3.0f}, kHeroPitch, 35.0f));
    Json gunViews = Json::array(), heroViews = Json::array(), cameras = Json::array(), mounts = Json::array();
    for (const ViewSpec& v : views) {
        // Looked up again on each round by name instead of keeping two references, so nothing
        // depends on where the groups are stored.
        Json& parent = ChildNamed(root, v.hero ? "Hero" : "Gun");
        const std::string base = std::string("Showroom/") + (v.hero ? "Hero/" : "Gun/") + v.form;
        Json& view = Child(parent, Object(v.form));
        // A hero stands on the floor, turned a little from the camera; a gun hangs at the
        // camera's height, its barrel to the left, moved right so that the whole gun shows.
        // A part on offer hangs on the unlock view's mount, which the buy view shows and scales;
        // that mount is centred, as a part is centred on its mesh and scaled to about a metre.
        const float pitch = v.hero ? kHeroPitch : kGunPitch;
        // The string_view is needed: `form` is a plain char pointer, and comparing it with a
        // literal directly would compare addresses, not text.
        const bool sharedMount = std::string_view(v.form) == "UIBuyComForm";
        const bool partMount = std::string_view(v.form) == "UIUnlockComForm";
        // The buy view borrows the mount of the unlock view and gets none itself. It is a path,
        // not a reference, so the order of the two rows does not matter, but renaming the unlock
        // view means renaming it here and in the test above.
        const std::string mountPath = sharedMount ? "Showroom/Gun/UIUnlockComForm/Mount" : base + "/Mount";
        if (!sharedMount) {
            const glm::vec3 at = v.hero ? glm::vec3(0.0f) : glm::vec3(partMount ? 0.0f : -0.22f, 1.0f, 0.0f);
            Json& mount = Child(view, Object("Mount", at, {0.0f, v.hero ? 20.0f : 90.0f, 0.0f}));
            if (!v.hero) mount["active"] = false;
            // The hero shop turns its hero by itself and by the player's drag.
            if (std::string_view(v.form) == "UIGunShopForm") Component(mount, Json{{"type", "AutoDragSpin"}});
        }
        // A gun view's camera rests at its pose (the refit camera's reset is to its local origin).
        Json& pose = Child(view, Object("CameraPos", v.camera, {pitch, 180.0f, 0.0f}));
        if (!v.hero) Child(pose, camera({}, 0.0f, v.fov));
        Json record{{"Name", v.form},
                    {"UIForm", v.id},
                    {"GunParent", mountPath},
                    {"CurCamera", v.hero ? std::string("Showroom/Hero/Camera") : base + "/CameraPos/Camera"},
                    {"CameraPos", base + "/CameraPos"},
                    // The heroes stand before the picture, the guns over the floor.
                    {"NeedShowBgCanvas", v.hero ? "Showroom/BgCanvas" : ""},
                    {"Tex_Bg", "textures/showroom/background.png"},
                    {"obj_BgMesh", std::string_view(v.form) == "UIFireForm" ? "Showroom/RefitBg/FirePivot/FireRange"
                                                                            : "Showroom/RefitBg/Floor"},
                    {"isNeedDirLight", v.light}};
        (v.hero ? heroViews : gunViews).push_back(record);
        // The shared mount is listed once, so eleven gun cameras stand against ten mounts and the
        // two lists may not be assumed to match index by index. The buy view is the last gun row,
        // so the first ten still do.
        if (!v.hero) {
            cameras.push_back(base + "/CameraPos/Camera");
            if (!sharedMount) mounts.push_back(mountPath);
        }
    }
    // Each path here starts at "Showroom", the root's name, and has to follow any rename above.
    // Lists gathered in the loop go in by value, so this must come after it.
    Component(root, Json{{"type", "ShopCameraEntity"},
                         {"TempParent", "Showroom/TempParent"},
                         {"Gun", "Showroom/Gun"},
                         {"Hero", "Showroom/Hero"},
                         {"FollowCameraRot", "Showroom/FollowCameraRot"},
                         {"RefitBg", Json::array({"Showroom/RefitBg/Floor", "Showroom/RefitBg/Backdrop",
                                                  "Showroom/RefitBg/FirePivot/FireRange"})},
                         {"rImg_Bg", "Showroom/BgCanvas"},
                         {"anim_Gun", "Showroom/Gun"},
                         {"bgCanvas", "Showroom/BgCanvas"},
                         {"obj_Ligth", "Showroom/Light"},
                         {"trans_DirLigth", "Showroom/Light/DirLight"},
                         {"gunCameraList", cameras},
                         {"formParentObjList", mounts},
                         {"FormGunObjList", gunViews},
                         {"FormHeroObjList", heroViews}});
    Component(root, Json{{"type", "SceneLighting"},
                         {"fog", false},
                         {"ambientMode", "Flat"},
                         {"ambientSkyColor", Vec(glm::vec4(0.45f, 0.48f, 0.55f, 1.0f))},
                         {"ambientIntensity", 1}});
    files.AddJson("prefabs/showroom/Showroom.json", PrefabFile(std::move(root)));
}

// The one place that forms a model's path. The model file and the trees that refer to it both use
// it and so cannot drift apart.
std::string ModelAsset(const Machine& machine) { return "models/" + machine.name + ".glb"; }

// Every drawn part of an intact machine ringed and tinted by its target while the scope is open
// and the aim rests on it; the wreck is not.
void AddOutlines(Json& root, const Model& model, const std::string& path)
{
    // Finds the component whose type ends in "Target"; if there were two, the last would win. The
    // pointer stays good through the loop below because that adds components to the model's nodes
    // and not to the root, whose list would otherwise move.
    Json* target = nullptr;
    for (Json& component : root["components"]) {
        const std::string type = component["type"];
        if (type.size() >= 6 && type.compare(type.size() - 6, 6, "Target") == 0) target = &component;
    }
    if (target == nullptr) return;
    const glm::vec4 ring(1.0f, 0.62f, 0.1f, 1.0f);
    Json drawn = Json::array();
    // Walks the model's nodes, not the finished tree, so hit boxes, seats and loose pieces added
    // by a dress function get no outline. Nodes without a mesh draw nothing and are passed over.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        if (model.nodes[i].mesh < 0) continue;
        const std::string nodePath = model.Path(static_cast<int>(i));
        if (nodePath.find("Broken") != std::string::npos) continue;
        Json& object = AtPath(root, nodePath);
        Component(object, Json{{"type", "OutlineRenderer"}, {"enabled", false}, {"color", Vec(ring)}, {"width", 2}});
        Component(object, Json{{"type", "ObjectOutlineHighlight"}});
        // Node paths begin below the root, while fields need them from the root on; a helicopter's
        // body becomes "TargetHelicopter/Helicopter/Body".
        drawn.push_back(path + "/" + nodePath);
    }
    (*target)["m_Outline_SkinRenderer"] = std::move(drawn);
}

// The machine's object tree named `name`, its fields naming their objects below `path`.
Json DressedRoot(const Machine& machine, const std::string& name, const std::string& path)
{
    // The order is fixed: mirroring creates the nodes that `dress` looks up, and `dress` adds the
    // target component that AddOutlines searches for. `name` is the object's own name and `path`
    // the prefix for its fields; in a prefab the two are the same, in a scene the path may be
    // longer.
    Json root = Object(name);
    root["layer"] = "TargetModel";
    MirrorModel(root, machine.model, ModelAsset(machine));
    if (!machine.controller.empty()) Component(root, Json{{"type", "Animator"}, {"controller", machine.controller}});
    if (machine.dress) machine.dress(root, path);
    // rfind with position 0 tests for a prefix. Props, with their empty entity, and the carrier
    // helicopter fail it and get no outlines.
    if (machine.entity.rfind("Targets/", 0) == 0) AddOutlines(root, machine.model, path);
    return root;
}

}  // namespace

std::vector<std::pair<std::string, Model>> MachineModels()
{
    // Machines first, then props, each under its model file's name. The models are moved out of
    // lists built for this call, which spares a copy of all the geometry.
    std::vector<std::pair<std::string, Model>> out;
    for (Machine& m : Machines()) out.emplace_back(m.name, std::move(m.model));
    for (Machine& m : Props()) out.emplace_back(m.name, std::move(m.model));
    return out;
}

std::vector<std::string> PropNames()
{
    // These are the names PropObject accepts, in the order they are written out.
    std::vector<std::string> names;
    for (const Machine& p : Props()) names.push_back(p.name);
    return names;
}

Json PropObject(const std::string& prop, const std::string& path, int wave)
{
    for (const Machine& p : Props()) {
        if (p.name != prop) continue;
        // The object is named after the last part of the path: "Level/TowerA" would give "TowerA".
        // A path without a slash works too, because npos + 1 wraps to 0 and the whole text is
        // taken.
        Json root = DressedRoot(p, path.substr(path.rfind('/') + 1), path);
        // Each prop is dressed for wave 1; here the scene's own wave replaces it. Components
        // without the field are left alone, so no stray field is added to them.
        for (Json& component : root["components"])
            if (component.contains("m_ExcuteWaveNum")) component["m_ExcuteWaveNum"] = wave;
        return root;
    }
    // A misspelled prop stops the generator instead of leaving a hole in the level.
    throw std::invalid_argument("no level prop named " + prop);
}

void AddMachines(FileSet& files)
{
    AddShowroom(files);
    // Writes the model, the prefab and, where a path is given, an icon drawn from the same model,
    // so the picture follows any change to the shapes.
    const auto write = [&](const Machine& machine, const std::string& prefabAsset, const std::string& iconAsset) {
        files.Add(ModelAsset(machine), WriteGlb(machine.model));
        // A prefab's root takes the entity path after its first slash, "Targets/TargetCar" giving
        // "TargetCar"; a prop, having no entity, takes its own name. The same text serves as name
        // and path because a prefab's root has nothing above it.
        const std::string rootName =
            machine.entity.empty() ? machine.name : machine.entity.substr(machine.entity.find('/') + 1);
        files.AddJson(prefabAsset, PrefabFile(DressedRoot(machine, rootName, rootName)));
        if (!iconAsset.empty()) {
            Canvas icon(96, 96);
            RenderModel(icon, machine.model, View{{0.8f, 0.45f, 0.7f}});
            files.Add(iconAsset, icon.EncodePng());
        }
    };
    for (const Machine& m : Machines()) {
        // substr(8) cuts off "Targets/", which is eight characters, so the drum's icon becomes
        // ui/textures/icon_TargetDrum.png. Other entities pass an empty path and get no icon.
        const std::string icon =
            m.entity.rfind("Targets/", 0) == 0 ? "ui/textures/icon_" + m.entity.substr(8) + ".png" : "";
        write(m, "prefabs/entities/" + m.entity + ".json", icon);
    }
    for (const Machine& p : Props()) write(p, "prefabs/level/" + p.name + ".json", "");

    namespace ca = game::CarAnimator;
    namespace ha = game::HelicopterAnimator;
    namespace cg = game::CargoAnimator;
    namespace cb = game::CoinBoxAnimator;
    // One file per controller, though several machines use it: five share the helicopter's, the
    // drone among them. The machine entries spell these paths out as text, while here they come
    // from the game's headers, so the two must stay equal.
    files.AddJson(ca::Controller.data(), TwoStates("models/Car.glb", ca::Drive, false, ca::IdleState, "Car_Idle",
                                                   ca::DriveState, "Car_Drive", true));
    files.AddJson(ha::Controller.data(), TwoStates("models/Helicopter.glb", ha::Fly, false, ha::IdleState,
                                                   "Helicopter_Idle", ha::FlyState, "Helicopter_Fly", true));
    // Release is a trigger, so this animator has no way back to the hold state. The coin box below
    // uses a bool and can close again; neither active clip loops, as each is a single movement.
    files.AddJson(cg::Controller.data(), TwoStates("models/Cargo.glb", cg::Release, true, cg::HoldState, "Cargo_Hold",
                                                   cg::ReleaseState, "Cargo_Release", false));
    files.AddJson(cb::Controller.data(), TwoStates("models/CoinBox.glb", cb::Open, false, cb::ClosedState,
                                                   "CoinBox_Closed", cb::OpenState, "CoinBox_Open", false));

    // Effects: one particle file and one prefab per effect entity, with a soft round picture.
    {
        Canvas puff(32, 32);
        // The alpha falls evenly from 1 in the middle to 0 at 15 pixels, so 7.5 pixels out it is
        // 0.5. The clamp keeps corner pixels from going negative.
        puff.Fill(shape::Circle(16, 16, 15), [](double x, double y) {
            const double d = std::hypot(x - 16, y - 16) / 15.0;
            return Rgba{1, 1, 1, std::clamp(1.0 - d, 0.0, 1.0)};
        });
        files.Add("textures/particles/puff.png", puff.EncodePng());
        Canvas spark(16, 16);
        // A solid core of 3 pixels, then a faint disc of 7 over it. Pictures are white so that a
        // particle's own colour decides the tint.
        spark.Fill(shape::Circle(8, 8, 3), Rgba{1, 1, 1, 1});
        spark.Fill(shape::Circle(8, 8, 7), Rgba{1, 1, 1, 0.3});
        files.Add("textures/particles/spark.png", spark.EncodePng());
        Canvas drop(16, 16);
        drop.Fill(shape::Union(shape::Circle(8, 10, 4), shape::Polygon({8, 2, 11.5, 9, 4.5, 9})), Rgba{1, 1, 1, 1});
        files.Add("textures/particles/drop.png", drop.EncodePng());
        // Keys are material names, values picture names. The spark alone is drawn additively, so
        // overlapping sparks grow brighter; puffs and drops are blended.
        for (const auto& [material, texture] : std::map<std::string, std::string>{
                 {"ParticlePuff", "puff"}, {"ParticleSpark", "spark"}, {"ParticleDrop", "drop"}}) {
            files.AddJson("materials/" + material + ".json",
                          Json{{"shader", texture == "spark" ? "Particles/Additive" : "Particles/Alpha"},
                               {"queue", 3000},
                               {"textures", {{"_MainTex", "textures/particles/" + texture + ".png"}}}});
        }
    }
    struct Effect {
        std::string name;
        Json particles;
    };
    const std::vector<Effect> effects{
        {"Explosion",
         ParticleFile("materials/ParticlePuff.json", {1.0f, 0.55f, 0.15f, 1.0f}, 2.5f, 8.0f, 1.2f, 40, -0.5f)},
        {"Blood", ParticleFile("materials/ParticleDrop.json", {0.6f, 0.05f, 0.05f, 1.0f}, 0.12f, 3.0f, 0.6f, 20, 1.0f)},
        {"Fx_miss",
         ParticleFile("materials/ParticlePuff.json", {0.75f, 0.68f, 0.5f, 0.9f}, 0.5f, 1.5f, 0.8f, 12, 0.3f)},
        {"HitFire",
         ParticleFile("materials/ParticleSpark.json", {1.0f, 0.85f, 0.4f, 1.0f}, 0.08f, 6.0f, 0.35f, 24, 1.0f)},
        {"Eff_HitWood",
         ParticleFile("materials/ParticleSpark.json", {0.55f, 0.38f, 0.2f, 1.0f}, 0.1f, 3.0f, 0.6f, 16, 1.0f)},
        {"Eff_HitStone",
         ParticleFile("materials/ParticlePuff.json", {0.6f, 0.6f, 0.6f, 0.9f}, 0.35f, 2.0f, 0.7f, 16, 0.6f)},
        {"Eff_HitIron",
         ParticleFile("materials/ParticleSpark.json", {1.0f, 0.9f, 0.6f, 1.0f}, 0.06f, 7.0f, 0.3f, 28, 1.0f)},
        {"Explosion_UAV",
         ParticleFile("materials/ParticlePuff.json", {1.0f, 0.6f, 0.2f, 1.0f}, 1.2f, 5.0f, 0.9f, 30, -0.3f)},
        {"Explosion_C4",
         ParticleFile("materials/ParticlePuff.json", {1.0f, 0.5f, 0.1f, 1.0f}, 3.0f, 10.0f, 1.4f, 50, -0.5f)},
        {"Eff_HitWater",
         ParticleFile("materials/ParticleDrop.json", {0.75f, 0.85f, 1.0f, 0.9f}, 0.15f, 4.0f, 0.8f, 30, 1.0f)},
        {"HitTip", ParticleFile("materials/ParticleSpark.json", {1.0f, 0.2f, 0.2f, 1.0f}, 0.4f, 0.0f, 0.6f, 1, 0.0f)},
        {"MuzzleFlash",
         ParticleFile("materials/ParticleSpark.json", {1.0f, 0.85f, 0.5f, 1.0f}, 0.25f, 0.5f, 0.08f, 6, 0.0f)},
    };
    // Runs on through both effect lists: the twelve effects here take 1 to 12 and the interface
    // effects go on from 13. Inserting an entry shifts the seed, and with it the look, of all that
    // follow.
    std::uint64_t seed = 0;
    for (const Effect& e : effects) {
        Json particles = e.particles;
        particles["seed"] = ++seed;
        files.AddJson("particles/" + e.name + ".json", particles);
        // The muzzle flash has no entity of its own. Its particle file, written just above, is
        // used directly by the kill-cam's "Muzzle" object, so this test must come after that
        // write.
        if (e.name == "MuzzleFlash") continue;
        Json root = Object(e.name);
        root["layer"] = "TransparentFX";
        Component(root, Json{{"type", "ParticleEffect"}, {"settings", "particles/" + e.name + ".json"}});
        // The entity lives as long as the effect's duration, which ParticleFile sets to the
        // longest particle life; a shorter time would cut the last particles off.
        Component(root, Json{{"type", "EffectEntity"}, {"lifetime", e.particles["duration"]}});
        files.AddJson("prefabs/entities/Effects/" + e.name + ".json", PrefabFile(std::move(root)));
    }

    // The forms' effects, drawn on a canvas above their form: a metre is 100 interface units there,
    // and they run on real time like the forms' tweens. The HUD's muzzle burst and its sparks end
    // within the 0.12 s of a shot's flash; a hit's splash within 0.4 s.
    files.AddJson(
        "materials/ParticleStar.json",
        Json{{"shader", "Particles/Alpha"}, {"queue", 3000}, {"textures", {{"_MainTex", "ui/sprites/star_on.png"}}}});
    // Unlike ParticleFile this takes every range as given, x the lower and y the upper end, and a
    // free end colour. Looping effects need that, as do bursts that must end within a set time.
    const auto uiEffect = [](const std::string& material, glm::vec4 from, glm::vec4 to, glm::vec2 size, glm::vec2 speed,
                             glm::vec2 life, float radius, int burst, float rate, float gravity, float duration,
                             bool loop) {
        // Room is made for twice the burst plus twice what the rate emits in one duration. For the
        // unlock stars that is 14 * 2 + 12 * 2 = 52, with 8.0 * 1.6 = 12.8 cut to 12.
        return Json{{"duration", Number(duration)},
                    {"loop", loop},
                    {"lifetime", Json::array({Number(life.x), Number(life.y)})},
                    {"speed", Json::array({Number(speed.x), Number(speed.y)})},
                    {"size", Json::array({Number(size.x), Number(size.y)})},
                    {"startColor", Vec(from)},
                    {"endColor", Vec(to)},
                    {"gravity", Number(gravity)},
                    {"rate", Number(rate)},
                    {"bursts", Json::array({Json{{"time", 0}, {"count", burst}}})},
                    {"shape", Json{{"kind", "Sphere"}, {"radius", Number(radius)}}},
                    {"material", material},
                    {"unscaled", true},
                    {"playOnShow", false},
                    {"maxParticles", std::max(burst * 2 + static_cast<int>(rate * duration) * 2, 8)}};
    };
    const std::vector<Effect> uiEffects{
        {"HudMuzzle", uiEffect("materials/ParticlePuff.json", {1.0f, 0.95f, 0.8f, 0.6f}, {1.0f, 0.8f, 0.5f, 0.0f},
                               {7.0f, 11.0f}, {4.0f, 10.0f}, {0.08f, 0.12f}, 1.0f, 5, 0.0f, 0.0f, 0.12f, false)},
        {"HudMuzzleSparks",
         uiEffect("materials/ParticleSpark.json", {1.0f, 0.9f, 0.55f, 1.0f}, {1.0f, 0.55f, 0.2f, 0.0f}, {0.2f, 0.4f},
                  {18.0f, 34.0f}, {0.06f, 0.12f}, 0.3f, 28, 0.0f, 0.0f, 0.12f, false)},
        {"HudHitSplash", uiEffect("materials/ParticlePuff.json", {0.8f, 0.05f, 0.05f, 0.45f}, {0.6f, 0.0f, 0.0f, 0.0f},
                                  {3.0f, 5.5f}, {2.0f, 6.0f}, {0.25f, 0.4f}, 1.5f, 10, 0.0f, 0.0f, 0.4f, false)},
        {"HudHitDrops", uiEffect("materials/ParticleDrop.json", {0.75f, 0.05f, 0.05f, 0.9f}, {0.55f, 0.0f, 0.0f, 0.0f},
                                 {0.35f, 0.7f}, {4.0f, 9.0f}, {0.2f, 0.4f}, 0.8f, 24, 0.0f, 2.0f, 0.4f, false)},
        {"UnlockStars", uiEffect("materials/ParticleStar.json", {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f},
                                 {0.5f, 1.0f}, {1.0f, 2.5f}, {1.0f, 1.6f}, 2.5f, 14, 8.0f, -0.05f, 1.6f, true)},
        {"UnlockSparkles",
         uiEffect("materials/ParticlePuff.json", {1.0f, 0.97f, 0.75f, 1.0f}, {1.0f, 0.85f, 0.4f, 0.0f}, {0.15f, 0.35f},
                  {0.5f, 1.5f}, {0.6f, 1.2f}, 3.5f, 24, 20.0f, 0.0f, 1.6f, true)},
    };
    // The interface effects get particle files and no entity prefab, in a folder of their own so
    // that names cannot clash with the effects above.
    for (const Effect& e : uiEffects) {
        Json particles = e.particles;
        particles["seed"] = ++seed;
        files.AddJson("particles/ui/" + e.name + ".json", particles);
    }

    // Bullets: the player's round with its trail, and the enemies' tracer.
    for (const auto& [name, colour] : std::map<std::string, glm::vec4>{
             {"NormalBullet", {0.85f, 0.55f, 0.2f, 1.0f}}, {"NormalTargetBullet", {1.0f, 0.9f, 0.5f, 1.0f}}}) {
        Json root = Object(name);
        // The capsule's long side is its y, scaled 0.06 against 0.03 across. A quarter turn about
        // x lays it along z, the direction of flight. The turn is on the child, so the root's own
        // rotation stays free for aiming.
        Json& body = Child(root, Object("Round", {}, {90.0f, 0.0f, 0.0f}));
        Component(body, Json{{"type", "PrimitiveRenderer"}, {"shape", "Capsule"}, {"color", Vec(colour)}});
        body["scale"] = Vec(glm::vec3(0.03f, 0.06f, 0.03f));
        // The enemies' tracer takes speed and life time from its firer.
        if (name == "NormalBullet") {
            Component(root, Json{{"type", "BulletEntity"}, {"m_MoveSpeed", 300}, {"m_ActualHitTime", 0.05}});
        } else {
            Component(root, Json{{"type", "TargetBulletEntity"}});
        }
        files.AddJson("prefabs/entities/Bullets/" + name + ".json", PrefabFile(std::move(root)));
    }

    // The shadow projector and its two materials: the player's and the targets'.
    files.AddJson(
        "materials/ShadowPlayer.json",
        Json{{"shader", "ProjectorShadow"}, {"queue", 2500}, {"colors", {{"_Color", Vec(glm::vec4(0, 0, 0, 0.5f))}}}});
    // Lighter than the player's shadow, 0.35 against 0.5 in alpha. In the array below the player's
    // material comes first and the targets' second, and the projector starts with the player's.
    files.AddJson(
        "materials/ShadowTargets.json",
        Json{{"shader", "ProjectorShadow"}, {"queue", 2500}, {"colors", {{"_Color", Vec(glm::vec4(0, 0, 0, 0.35f))}}}});
    {
        Json root = Object("ProjectorShadow");
        Component(root, Json{{"type", "Projector"},
                             {"orthographic", true},
                             {"orthographicSize", 2},
                             {"near", 0.1},
                             {"far", 40},
                             {"material", "materials/ShadowPlayer.json"}});
        Component(root, Json{{"type", "ProjectorShadow"},
                             {"m_ShadowMatArr",
                              Json::array({"materials/ShadowPlayer.json", "materials/ShadowTargets.json"})}});
        files.AddJson("prefabs/level/ProjectorShadow.json", PrefabFile(std::move(root)));
    }
    // Camera effects.
    files.AddJson("materials/NightVision.json", Json{{"shader", "NightVision"},
                                                     {"floats", {{"_Brightness", 1.6}, {"_Noise", 0.08}}},
                                                     {"colors", {{"_Color", Vec(glm::vec4(0.3f, 1.0f, 0.4f, 1.0f))}}}});
    // Used by the kill-cam's camera below, which names this file by path; the centre of 0.5, 0.5
    // is the middle of the picture.
    files.AddJson("materials/RadialBlur.json", Json{{"shader", "RadialBlur"},
                                                    {"floats", {{"_Strength", 0.25}, {"_Samples", 8}}},
                                                    {"vectors", {{"_Center", Json::array({0.5, 0.5})}}}});

    // The kill-cam: the bullet's flight, carrying a camera that circles it, and the bullet's spin;
    // a virtual camera for the closing view, the muzzle flash and a smoke trail.
    {
        Json smoke =
            ParticleFile("materials/ParticlePuff.json", {0.8f, 0.8f, 0.8f, 0.6f}, 0.12f, 0.15f, 0.6f, 0, -0.05f);
        // The shared recipe makes a one-shot burst, so a steady trail has to override it. With no
        // burst it would allow just 8 particles; at 60 a second and lives of up to 0.6 s about 36
        // are alive at once, which 48 holds with some to spare.
        smoke["loop"] = true;
        smoke["rate"] = 60;
        smoke["maxParticles"] = 48;
        smoke["seed"] = 91;
        files.AddJson("particles/BulletSmoke.json", smoke);
        Model m;
        // Flight carries everything that travels. Pivot and Bullet are siblings under it, so the
        // bullet's spin does not swing the camera, and the camera's circle does not turn the
        // bullet.
        const int root = m.AddNode("Flight", -1);
        const int pivot = m.AddNode("Pivot", root);
        // The camera starts beside and behind the muzzle, clear of the rifle the bullet leaves, and
        // looks at the bullet: a portrait picture is narrow across.
        const glm::vec3 cameraAt{0.25f, 0.12f, -0.55f};
        // The camera's rest rotation looks from its place to a point 0.1 m ahead of the bullet's
        // middle. The left-handed variant is used, where +z is forward. The direction has to be
        // normalized, as the function expects unit length.
        const int camera = m.AddNode(
            "Camera", pivot, cameraAt,
            glm::quatLookAtLH(glm::normalize(glm::vec3(0.0f, 0.0f, 0.1f) - cameraAt), glm::vec3(0.0f, 1.0f, 0.0f)));
        Mesh bullet;
        bullet.name = "Bullet";
        bullet.paint = Colour(0xB87333);
        // A straight body of 6 cm and a tip that narrows to a point over 2 cm more, pointing along
        // +z.
        bullet.Cylinder({0.0f, 0.0f, -0.03f}, {0.0f, 0.0f, 0.03f}, 0.008f, 8);
        bullet.Cylinder({0.0f, 0.0f, 0.03f}, {0.0f, 0.0f, 0.05f}, 0.008f, 8, 0.0f);
        m.meshes.push_back(bullet);
        const int bulletNode = m.AddNode("Bullet", root);
        m.nodes[static_cast<std::size_t>(bulletNode)].mesh = 0;
        // The kill clip is 1 s long: the flight takes nine tenths of it.
        Channel orbit = Turn(pivot, {0.0f, 0.5f, 1.0f}, {glm::vec3(0.0f), {0.0f, 90.0f, 0.0f}, {0.0f, 180.0f, 0.0f}});
        // The first key repeats the camera's rest place, so it does not jump when the clip begins,
        // and the camera then moves closer. The orbit above needs its 90 degree key: from 0
        // straight to 180 both ways round are equally short, and the side the camera passes on
        // would be left to chance.
        Channel push;
        push.node = camera;
        push.times = {0.0f, 1.0f};
        push.translations = {cameraAt, {0.1f, 0.05f, -0.3f}};
        // Holds the pivot at zero, so the camera waits beside the muzzle until the kill clip
        // starts.
        m.clips.push_back({"KillCam_Idle", {Turn(pivot, {0.0f, 1.0f}, {glm::vec3(0.0f), glm::vec3(0.0f)})}});
        m.clips.push_back({"KillCam_Kill", {orbit, push, Spin(bulletNode, 0.2f, {0, 0, 1})}});
        files.Add("models/KillCam.glb", WriteGlb(m));
        namespace ka = game::KillCamAnimator;
        // Written out by hand because TwoStates cannot express it: the kill state's speed follows
        // a float parameter, and the transition starts from any state.
        Json a;
        a["model"] = "models/KillCam.glb";
        a["parameters"] =
            Json::array({Json{{"name", ka::Speed}, {"type", "float"}, {"default", 1}}, Param(ka::Kill, "trigger")});
        a["states"] = Json::array(
            {Json{{"name", ka::IdleState}, {"clip", "KillCam_Idle"}, {"loop", true}},
             Json{{"name", ka::KillState}, {"clip", "KillCam_Kill"}, {"loop", false}, {"speedParameter", ka::Speed}}});
        a["defaultState"] = ka::IdleState;
        // A duration of 0 cuts straight to the kill clip, since a blend would swallow the start of
        // the flight. Coming from "any", the trigger can start it again from either state, and no
        // transition leads back to idle.
        a["transitions"] =
            Json::array({Json{{"from", "any"},
                              {"to", ka::KillState},
                              {"duration", 0.0},
                              {"conditions", Json::array({Json{{"parameter", ka::Kill}, {"mode", "trigger"}}})}}});
        files.AddJson(ka::Controller.data(), a);
        Json prefab = Object("KillCam");
        MirrorModel(prefab, m, "models/KillCam.glb");
        Component(prefab, Json{{"type", "Animator"}, {"controller", ka::Controller}});
        // The components go on before the smoke is added under Flight below: a new child there can
        // move Pivot and everything in it, and this reference would then be lost.
        Json& cam = AtPath(prefab, "Flight/Pivot/Camera");
        Component(cam, Json{{"type", "Camera"}, {"fieldOfView", 40}, {"near", 0.01}, {"far", 800}, {"depth", 5}});
        // Both the blur and the camera brain start disabled, so the flight begins with the
        // animated camera alone.
        Component(cam, Json{{"type", "KillTimeBlur"}, {"material", "materials/RadialBlur.json"}, {"enabled", false}});
        Component(cam, Json{{"type", "CameraBrain"}, {"blendTime", 0.0}, {"enabled", false}});
        // The smoke hangs from Flight, 0.4 m behind the bullet, and not from the spinning bullet
        // node. It follows the path without being whirled around.
        Json& trail = Child(AtPath(prefab, "Flight"), Object("Smoke", {0.0f, 0.0f, -0.4f}));
        trail["active"] = false;
        Component(trail, Json{{"type", "ParticleEffect"}, {"settings", "particles/BulletSmoke.json"}});
        Json& vcam = Child(prefab, Object("VirtualCam"));
        Component(vcam, Json{{"type", "VirtualCamera"}, {"priority", 100}, {"fieldOfView", 40}});
        Json& muzzle = Child(prefab, Object("Muzzle"));
        Component(muzzle, Json{{"type", "ParticleEffect"}, {"settings", "particles/MuzzleFlash.json"}});
        // Paths start at "KillCam", the prefab's root. The view angle of 40 stands here, on the
        // camera and on the virtual camera; keep the three equal, or the picture would jump in
        // width between them.
        Component(prefab, Json{{"type", "SniperKill"},
                               {"camera", "KillCam/Flight/Pivot/Camera"},
                               {"virtualCamera", "KillCam/VirtualCam"},
                               {"bullet", "KillCam/Flight"},
                               {"bulletModel", "KillCam/Flight/Bullet"},
                               {"smoke", "KillCam/Flight/Smoke"},
                               {"muzzle", "KillCam/Muzzle"},
                               {"cameraAnimator", "KillCam"},
                               {"cameraFov", 40},
                               {"bodyOffset", Vec(glm::vec3(1.5f, 1.2f, -5.0f))}});
        files.AddJson("prefabs/level/KillCam.json", PrefabFile(std::move(prefab)));
    }
}

}  // namespace contentgen
