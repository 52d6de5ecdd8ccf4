/*
 * Builds the game's gun content in code and adds it to a FileSet: part and body models, shared
 * animation clips and their controller, prefabs, icons and shop pictures. AddGuns drives
 * everything: PartSpecs and PartMesh describe the interchangeable parts, while BodyModel lays out
 * a receiver with named mount nodes for an id. Pictures come from FittedModel, which hangs part
 * meshes on those nodes, whereas the prefabs only record the slots by path. Node names are the
 * contract that ties the pieces together, since BodyModel, ClipModel, kSlots and the component
 * paths in AddGuns all spell them out. The two tables, kSlots and PartSpecs, meet through
 * GunPartKind.
 */
#include "tools/contentgen/Guns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "game/level/GunAnimator.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/GunPartKind.h"
#include "tools/contentgen/Canvas.h"
#include "tools/contentgen/PrefabJson.h"
#include "tools/contentgen/Raster.h"

namespace contentgen {

namespace {

namespace ga = game::GunAnimator;
using game::GunPartKind;

// Ids run from 1 to this count inclusive, and each id yields a body model, two prefabs and a shop
// picture. FittedParts splits the range at 7, so a larger count only lengthens the heavy-stock
// half.
constexpr int kGunCount = 14;
// AddGuns writes files at these paths and also stores the same paths inside prefabs or the
// controller, so the constants keep the file and the references to it in step.
constexpr const char* kBattleMaterial = "materials/GunBattle.json";
constexpr const char* kRefitMaterial = "materials/GunRefit.json";
constexpr const char* kGunClips = "models/GunClips.glb";

// A part model: its kind, mesh and where a chained part (or the muzzle) attaches.
struct PartSpec {
    // Also the base name of the part's files and of its prefab root, and the key that PartMesh and
    // FindPart look up.
    std::string name;  // the component row's ModelPath
    GunPartKind kind;
    // Written by hand to match the end of the mesh built in PartMesh, so it has to be changed
    // together with that mesh.
    glm::vec3 connect;  // ConnectPoint, local
};

// The returned string becomes the component type in the part's prefab. A kind without a case of
// its own gets the default component instead of an error.
const char* KindEntity(GunPartKind kind)
{
    switch (kind) {
    case GunPartKind::GunFrame: return "GunFrameComEntity";
    case GunPartKind::GunStock: return "GunStockComEntity";
    case GunPartKind::GunBarrel: return "GunBarrelComEntity";
    case GunPartKind::Magazine: return "GunMagazineComEntity";
    case GunPartKind::GunSight: return "GunSightComEntity";
    case GunPartKind::Attachments: return "GunAttachmentsComEntity";
    case GunPartKind::Bolt: return "GunBoltComEntity";
    default: return "GunDefaultComEntity";
    }
}

// Builds the mesh for a part in its own space, with the origin where the part meets its mount:
// barrels run forward along +z from 0, stocks run back along -z, and magazines hang down along -y.
// The paint set last colours the shapes added after it, so its order relative to the shapes
// matters.
Mesh PartMesh(const std::string& name)
{
    Mesh m;
    // The same name is used for every part, and AddGuns gives the node that draws it the name
    // "Mesh" as well.
    m.name = "Mesh";
    const glm::vec4 steel = Colour(0x2E3238), dark = Colour(0x1C1E22), wood = Colour(0x7A5230), tan = Colour(0xA89060);
    if (name == "frame_standard") {
        // The fore-end under the barrel, ahead of the receiver.
        m.paint = dark;
        m.Box({0.0f, -0.01f, 0.12f}, {0.05f, 0.045f, 0.24f});
        m.paint = steel;
        m.Box({0.0f, 0.012f, 0.12f}, {0.04f, 0.01f, 0.22f});
    } else if (name == "stock_light") {
        m.paint = tan;
        m.Box({0.0f, -0.01f, -0.1f}, {0.035f, 0.05f, 0.2f});
        m.Taper({0.0f, -0.03f, -0.25f}, {0.04f, 0.12f, 0.1f}, 0.8f);
    } else if (name == "stock_heavy") {
        m.paint = wood;
        m.Box({0.0f, -0.01f, -0.12f}, {0.045f, 0.07f, 0.24f});
        m.Taper({0.0f, -0.035f, -0.3f}, {0.05f, 0.15f, 0.14f}, 0.85f);
        m.paint = dark;
        m.Box({0.0f, 0.03f, -0.2f}, {0.04f, 0.03f, 0.12f});
    } else if (name == "barrel_standard") {
        m.paint = steel;
        m.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.45f}, 0.012f, 8);
    } else if (name == "barrel_long") {
        m.paint = steel;
        m.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.62f}, 0.013f, 8);
        m.paint = dark;
        m.Cylinder({0.0f, 0.0f, 0.57f}, {0.0f, 0.0f, 0.64f}, 0.02f, 8);
    } else if (name == "barrel_suppressed") {
        m.paint = steel;
        m.Cylinder({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.35f}, 0.012f, 8);
        m.paint = dark;
        m.Cylinder({0.0f, 0.0f, 0.33f}, {0.0f, 0.0f, 0.55f}, 0.028f, 10);
    } else if (name == "mag_standard") {
        m.paint = dark;
        m.Box({0.0f, -0.05f, 0.0f}, {0.03f, 0.1f, 0.06f});
    } else if (name == "mag_fast") {
        m.paint = Colour(0x3A4A2A);
        m.Box({0.0f, -0.06f, 0.0f}, {0.032f, 0.12f, 0.065f});
        m.paint = Colour(0xB03020);
        // A red base plate at the bottom of the magazine, slightly wider than the body so that it
        // shows from the side.
        m.Box({0.0f, -0.125f, 0.0f}, {0.036f, 0.012f, 0.07f});
    } else if (name.rfind("scope_", 0) == 0) {
        // The branch is a prefix test, so a scope_ name other than 4x and 8x takes the last,
        // longest sizes and does not reach the throw below.
        const float length = name == "scope_4x" ? 0.24f : name == "scope_8x" ? 0.3f : 0.36f;
        const float lens = name == "scope_4x" ? 0.022f : name == "scope_8x" ? 0.026f : 0.03f;
        m.paint = dark;
        m.Box({0.0f, 0.015f, -0.04f}, {0.02f, 0.03f, 0.02f});
        m.Box({0.0f, 0.015f, 0.06f}, {0.02f, 0.03f, 0.02f});
        m.paint = steel;
        // The tube sits off centre, with more of it ahead of the mount. For scope_4x, with length
        // 0.24, it runs from z -0.108 to 0.132, which is why that part's connect point is at 0.13.
        m.Cylinder({0.0f, 0.05f, -length * 0.45f}, {0.0f, 0.05f, length * 0.55f}, 0.018f, 10);
        m.Cylinder({0.0f, 0.05f, length * 0.35f}, {0.0f, 0.05f, length * 0.55f}, 0.018f, 10, lens);
        m.Cylinder({0.0f, 0.05f, -length * 0.5f}, {0.0f, 0.05f, -length * 0.35f}, 0.02f, 10, 0.018f);
        m.paint = Colour(0x4A8ACA);
        m.Cylinder({0.0f, 0.05f, length * 0.55f}, {0.0f, 0.05f, length * 0.56f}, lens * 0.9f, 10);
    } else if (name == "att_bipod") {
        m.paint = dark;
        m.Box({0.0f, -0.01f, 0.0f}, {0.04f, 0.02f, 0.04f});
        m.Cylinder({0.0f, -0.01f, 0.0f}, {-0.06f, -0.2f, 0.04f}, 0.006f, 6);
        m.Cylinder({0.0f, -0.01f, 0.0f}, {0.06f, -0.2f, 0.04f}, 0.006f, 6);
    } else if (name == "bolt_standard") {
        m.paint = steel;
        m.Cylinder({0.0f, 0.0f, 0.0f}, {0.05f, 0.0f, 0.0f}, 0.006f, 6);
        m.Sphere({0.055f, 0.0f, 0.0f}, glm::vec3(0.012f));
    } else {
        // A name listed in PartSpecs without a mesh here stops the generation instead of writing
        // an empty model.
        throw std::logic_error("no part mesh " + name);
    }
    return m;
}

// The connect points follow the mesh ends. barrel_long, for example, has its dark muzzle piece
// ending at z 0.64, and its connect point is 0.64. Adding a part takes a row here and a branch in
// PartMesh, and its kind needs a row in kSlots for FittedModel to place it.
std::vector<PartSpec> PartSpecs()
{
    return {
        {"frame_standard", GunPartKind::GunFrame, {0.0f, 0.0f, 0.24f}},
        {"stock_light", GunPartKind::GunStock, {0.0f, 0.0f, -0.3f}},
        {"stock_heavy", GunPartKind::GunStock, {0.0f, 0.0f, -0.37f}},
        {"barrel_standard", GunPartKind::GunBarrel, {0.0f, 0.0f, 0.45f}},
        {"barrel_long", GunPartKind::GunBarrel, {0.0f, 0.0f, 0.64f}},
        {"barrel_suppressed", GunPartKind::GunBarrel, {0.0f, 0.0f, 0.55f}},
        {"mag_standard", GunPartKind::Magazine, {0.0f, -0.1f, 0.0f}},
        {"mag_fast", GunPartKind::Magazine, {0.0f, -0.13f, 0.0f}},
        {"scope_4x", GunPartKind::GunSight, {0.0f, 0.05f, 0.13f}},
        {"scope_8x", GunPartKind::GunSight, {0.0f, 0.05f, 0.17f}},
        {"scope_12x", GunPartKind::GunSight, {0.0f, 0.05f, 0.2f}},
        {"att_bipod", GunPartKind::Attachments, {0.0f, -0.2f, 0.0f}},
        {"bolt_standard", GunPartKind::Bolt, {0.06f, 0.0f, 0.0f}},
    };
}

// Where a focused part is framed in the refit view: the open corner the refit form leaves right
// of its attribute panel and above its candidate list, as viewport centre and size. The frame is
// laid out on the narrowest view, so on every other the part stands nearer the middle and smaller.
constexpr glm::vec2 kStareFrameCentre{0.7f, 0.64f};
// Both frame values are fractions of the whole viewport, with y measured upwards, so a centre of
// 0.5 would be the middle and a size of 0.36 is 36 percent of the view's width.
constexpr glm::vec2 kStareFrameSize{0.36f, 0.22f};
// The gun cameras' view is narrowest across on the tallest screens framed for (9:22) and just
// before their field of view widens a degree; up, it is never narrower than the shop's own.
constexpr float kTallestAspect = 9.0f / 22.0f;

// Returns the smallest half width of the gun cameras' view at distance 1, taken over the aspects
// from kTallestAspect to BASE_ASPECT. Half width at distance 1 is tan(fov / 2) times the aspect,
// because the field of view is measured vertically.
float NarrowestHalfAcross()
{
    using game::ShopCameraEntity;
    // The starting value is also an upper limit: the result cannot exceed 1 whatever the cameras
    // return.
    float narrowest = 1.0f;
    // The field of view changes in steps, so the minimum can lie just before a step and not at
    // either end of the range. Scanning finely finds it closely; a few samples could miss it and
    // let a part overflow its frame.
    constexpr int kSteps = 2000;
    for (int i = 0; i <= kSteps; ++i) {
        const float aspect =
            kTallestAspect + (ShopCameraEntity::BASE_ASPECT - kTallestAspect) * static_cast<float>(i) / kSteps;
        const float fov = ShopCameraEntity::GunCameraFov(aspect);
        narrowest = std::min(narrowest, std::tan(glm::radians(fov) * 0.5f) * aspect);
    }
    return narrowest;
}

// Where the refit camera stands to look at a part, local to it. It looks along the part's x from
// the gun's left (the side the showroom shows), so the part's length (z) runs across the view,
// towards the left for +z, and its height (y) up. It stands far enough off that the nearest face
// of the part's mesh fits the frame, and off to the side and below so that the mesh's middle lands
// on the frame's centre.
glm::vec3 StarePosition(const Mesh& mesh)
{
    // Static, so the scan runs once and its result serves all the parts.
    static const float halfAcross = NarrowestHalfAcross();
    const float halfUp = std::tan(glm::radians(game::ShopCameraEntity::BASE_FOV) * 0.5f);
    const glm::vec3 lo = mesh.Min(), hi = mesh.Max();
    const glm::vec3 middle = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // Distance at which the part just fits, taking the stricter of width and height. The factors
    // of two cancel, so half extents go straight over the frame fractions. For barrel_standard
    // half.z is 0.225, and if halfAcross were 0.25 the width would ask for 0.225 / (0.36 * 0.25) =
    // 2.5.
    const float nearest = std::max(half.z / (kStareFrameSize.x * halfAcross), half.y / (kStareFrameSize.y * halfUp));
    // The fit has to hold at the face nearest the camera, which is half.x closer than the middle
    // from which the position is measured.
    const float distance = nearest + half.x;
    // Maps the frame centre from 0..1 to -1..1, giving 0.4 across and 0.28 up, then scales it by
    // the view's half size at the middle's depth. With a distance of 2.5 and a halfAcross of 0.25,
    // the sideways offset is 0.4 * 2.5 * 0.25 = 0.25.
    const glm::vec2 off = (kStareFrameCentre * 2.0f - 1.0f) * distance * glm::vec2(halfAcross, halfUp);
    // The camera moves opposite to where the part should appear. Moving down raises the part in
    // the view, and moving towards +z, which is the view's left, pushes the part to the right.
    return middle + glm::vec3(-distance, -off.y, off.x);
}

// The slots of every body, in the order of its slot array: slot 0 is the frame, which no part
// hangs on.
struct SlotSpec {
    GunPartKind kind;
    // The node's own name, not its path. SlotNodeOf hands it to Model::Find, while AddGuns expands
    // it to a full path for the prefab.
    const char* node;
    // Set for the barrel's slot alone, and written to the prefab as isFirePos.
    bool firePos;
    // Index into this same array of the slot whose fitted part carries this one, or -1 for a slot
    // that stays at its own node.
    int connect;
};
// The row order is data: it becomes the order of m_GunPartObj in the prefab, and the attachment's
// 2 counts rows from 0 to reach the barrel. Inserting a row above the barrel means changing that
// number too.
constexpr std::array<SlotSpec, 7> kSlots{{
    {GunPartKind::GunFrame, "Mount_Frame", false, -1},
    {GunPartKind::GunStock, "Mount_Stock", false, -1},
    {GunPartKind::GunBarrel, "Mount_Barrel", true, -1},
    {GunPartKind::Magazine, "MagSlide", false, -1},
    {GunPartKind::GunSight, "Mount_Sight", false, -1},
    // An attachment hangs at the barrel's front end, wherever the barrel fitted puts it.
    {GunPartKind::Attachments, "Mount_Attachment", false, 2},
    {GunPartKind::Bolt, "BoltSlide", false, -1},
}};

// A gun body grows with its id: a longer, heavier receiver, and a finish and grip of its own.
struct Body {
    float length;
    float height;
    glm::vec4 finish;
    glm::vec4 grip;
    int style;
};

// Derives every measure from the id, so the same id gives the same body on each call. Gun 1 is
// 0.272 long and 0.072 high, and gun 14 is 0.428 long and 0.098 high. The remainders index the
// colour tables, so an id must not be negative, and a table's size has to change along with its
// divisor.
Body BodyOf(int id)
{
    static constexpr std::array<std::uint32_t, 7> kFinishes{0x3A3E44, 0x4A5A3A, 0x6A5A40, 0x2A2A2E,
                                                            0x5A6068, 0x3A4A5A, 0x4A3A2A};
    static constexpr std::array<std::uint32_t, 4> kGrips{0x1C1E22, 0x7A5230, 0x3A4A2A, 0xA89060};
    return {0.26f + 0.012f * id, 0.07f + 0.002f * id, Colour(kFinishes[static_cast<std::size_t>(id % 7)]),
            Colour(kGrips[static_cast<std::size_t>(id % 4)]), id % 3};
}

// The body's node tree: the battle anchor, the body, its kick node, the mesh and the slots.
Model BodyModel(int id)
{
    // The finish repeats after 7 ids, the grip after 4 and the style after 3, so guns 7 and 14
    // share a finish but differ in grip and style.
    const Body b = BodyOf(id);
    Model model;
    const int battle = model.AddNode("Trans_Battle", -1);
    const int gun = model.AddNode("Trans_Gun", battle);
    const int recoil = model.AddNode("Recoil", gun);
    Mesh mesh;
    mesh.name = "Body";
    mesh.paint = b.finish;
    mesh.Box({0.0f, 0.0f, 0.0f}, {0.05f, b.height, b.length});
    mesh.Box({0.0f, b.height * 0.5f + 0.005f, 0.0f}, {0.03f, 0.01f, b.length * 0.8f});
    // Styles 1 and 2 each add one shape to the receiver, and style 0 leaves it plain.
    if (b.style == 1) mesh.Box({0.0f, -b.height * 0.2f, b.length * 0.35f}, {0.055f, b.height * 0.6f, b.length * 0.3f});
    if (b.style == 2) mesh.Taper({0.0f, b.height * 0.55f, -b.length * 0.3f}, {0.045f, 0.02f, b.length * 0.3f}, 0.7f);
    mesh.paint = b.grip;
    mesh.Box({0.0f, -b.height * 0.5f - 0.05f, -b.length * 0.28f}, {0.035f, 0.1f, 0.04f},
             Place{{0.0f, 0.0f, 0.0f}, {-15.0f, 0.0f, 0.0f}});
    mesh.paint = Colour(0x1C1E22);
    mesh.Box({0.0f, -b.height * 0.5f - 0.02f, -b.length * 0.15f}, {0.01f, 0.04f, 0.06f});
    // This is the model's first mesh, so it has index 0, which the mesh node below refers to.
    model.meshes.push_back(mesh);
    model.AddMeshNode(0, "Body", recoil);
    // The mounts are placed from the receiver's half length and height, so they stay on its ends
    // and faces as it grows. For gun 1 half is 0.136, which puts the barrel mount at z 0.136 and
    // the stock mount at z -0.136.
    const float half = b.length * 0.5f;
    model.AddNode("Mount_Frame", recoil, {0.0f, -0.005f, half});
    model.AddNode("Mount_Stock", recoil, {0.0f, 0.0f, -half});
    model.AddNode("Mount_Barrel", recoil, {0.0f, 0.01f, half});
    // The mount holds the position, which differs per body, and its child slide stays at zero. The
    // clips move only the slide, so one set of clips works on bodies of every size. The bolt below
    // is built the same way.
    const int mag = model.AddNode("Mount_Magazine", recoil, {0.0f, -b.height * 0.5f, half * 0.35f});
    model.AddNode("MagSlide", mag);
    model.AddNode("Mount_Sight", recoil, {0.0f, b.height * 0.5f, 0.0f});
    model.AddNode("Mount_Attachment", recoil, {0.0f, -0.03f, half + 0.2f});
    const int bolt = model.AddNode("Mount_Bolt", recoil, {0.025f, b.height * 0.25f, -half * 0.3f});
    model.AddNode("BoltSlide", bolt);
    model.AddNode("TransformWeaponIK", recoil, {0.0f, -0.04f, half + 0.12f});
    // The 0.45 is the length of barrel_standard, so this node lies at that barrel's front end when
    // it is mounted: 0.586 for gun 1.
    model.AddNode("TransformFireBullet", recoil, {0.0f, 0.01f, half + 0.45f});
    return model;
}

// Clips over the animated nodes the bodies share: the kick, the bolt and the magazine.
Model ClipModel()
{
    Model model;
    const int battle = model.AddNode("Trans_Battle", -1);
    const int gun = model.AddNode("Trans_Gun", battle);
    const int recoil = model.AddNode("Recoil", gun);
    const int bolt = model.AddNode("Mount_Bolt", recoil);
    const int boltSlide = model.AddNode("BoltSlide", bolt);
    const int mag = model.AddNode("Mount_Magazine", recoil);
    const int magSlide = model.AddNode("MagSlide", mag);

    // Builds one channel from keys given as times, offsets and Euler angles in degrees. The lists
    // need one entry per time, or none at all: an empty euler list leaves the rotations empty, so
    // the channel moves the node without turning it.
    const auto moves = [](int node, std::vector<float> times, std::vector<glm::vec3> at, std::vector<glm::vec3> euler) {
        Channel c;
        c.node = node;
        c.times = std::move(times);
        c.translations = std::move(at);
        for (const glm::vec3& e : euler) c.rotations.push_back(EulerToQuat(e));
        return c;
    };
    // The rest pose. Recoil and both slides sit at zero in their parents, so clips that begin and
    // end here join without a jump.
    const glm::vec3 o(0.0f);
    model.clips.push_back({"Gun_Idle", {moves(recoil, {0.0f, 1.0f}, {o, o}, {o, o})}});
    model.clips.push_back(
        {"Gun_Fire",
         {moves(recoil, {0.0f, 0.04f, 0.25f}, {o, {0.0f, 0.01f, -0.05f}, o}, {o, {-6.0f, 0.0f, 0.0f}, o})}});
    // Bolt 1: straight back and home. 2: lift, back, home, down. 3: a quick short throw.
    model.clips.push_back({"Gun_PullBolt1", {moves(boltSlide, {0.0f, 0.2f, 0.45f}, {o, {0.0f, 0.0f, -0.08f}, o}, {})}});
    // Turning and sliding are kept apart by repeated keys: the handle turns to 70 degrees by 0.12
    // s with no travel, slides back and home between 0.12 and 0.48 s with the angle held, and
    // turns down by 0.6 s.
    model.clips.push_back({"Gun_PullBolt2",
                           {moves(boltSlide, {0.0f, 0.12f, 0.3f, 0.48f, 0.6f}, {o, o, {0.0f, 0.0f, -0.09f}, o, o},
                                  {o, {0.0f, 0.0f, 70.0f}, {0.0f, 0.0f, 70.0f}, {0.0f, 0.0f, 70.0f}, o})}});
    model.clips.push_back({"Gun_PullBolt3", {moves(boltSlide, {0.0f, 0.1f, 0.22f}, {o, {0.0f, 0.0f, -0.05f}, o}, {})}});
    // Magazine 1: out below and back in. 2: tipped out forward and swapped.
    model.clips.push_back(
        {"Gun_Reload1",
         {moves(magSlide, {0.0f, 0.3f, 0.9f, 1.2f}, {o, {0.0f, -0.2f, 0.0f}, {0.0f, -0.2f, 0.0f}, o}, {})}});
    // The equal keys at 0.3 and 0.8 s hold the magazine out of the gun for half a second before it
    // returns.
    model.clips.push_back(
        {"Gun_Reload2",
         {moves(magSlide, {0.0f, 0.3f, 0.8f, 1.1f}, {o, {0.0f, -0.12f, 0.06f}, {0.0f, -0.12f, 0.06f}, o},
                {o, {30.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}, o})}});
    return model;
}

// Builds a state machine in which idle is the hub: each action can start from any state and
// returns to idle when its clip ends. It comes to 7 states and 12 transitions. The names come from
// GunAnimator, shared with the game's code, and the clip names have to match those in ClipModel.
Json GunController()
{
    Json a;
    a["model"] = kGunClips;
    a["parameters"] =
        Json::array({Json{{"name", ga::Fire}, {"type", "trigger"}}, Json{{"name", ga::PullBolt}, {"type", "trigger"}},
                     Json{{"name", ga::PullBoltType}, {"type", "int"}, {"default", 1}},
                     Json{{"name", ga::Reload}, {"type", "trigger"}},
                     Json{{"name", ga::RemagazineType}, {"type", "int"}, {"default", 1}}});
    Json states = Json::array({Json{{"name", ga::IdleState}, {"clip", "Gun_Idle"}, {"loop", true}},
                               Json{{"name", ga::FireState}, {"clip", "Gun_Fire"}, {"loop", false}}});
    Json t = Json::array();
    // Firing has no blend time, so the kick starts at once, unlike the bolt and reload transitions
    // with 0.05.
    t.push_back(Json{{"from", "any"},
                     {"to", ga::FireState},
                     {"duration", 0.0},
                     {"conditions", Json::array({Json{{"parameter", ga::Fire}, {"mode", "trigger"}}})}});
    t.push_back(Json{{"from", ga::FireState}, {"to", ga::IdleState}, {"duration", 0.05}, {"exitTime", 1.0}});
    // Both the trigger and the matching type are listed as conditions, so the integer selects
    // which clip a single trigger plays. The type indexes PullBoltStates directly, so entry 0 is
    // not used here; the parameter's default of 1 selects Gun_PullBolt1.
    for (int type = 1; type <= 3; ++type) {
        const std::string state(ga::PullBoltStates[static_cast<std::size_t>(type)]);
        states.push_back(Json{{"name", state}, {"clip", "Gun_PullBolt" + std::to_string(type)}, {"loop", false}});
        t.push_back(Json{
            {"from", "any"},
            {"to", state},
            {"duration", 0.05},
            {"conditions", Json::array({Json{{"parameter", ga::PullBolt}, {"mode", "trigger"}},
                                        Json{{"parameter", ga::PullBoltType}, {"mode", "equals"}, {"value", type}}})}});
        t.push_back(Json{{"from", state}, {"to", ga::IdleState}, {"duration", 0.05}, {"exitTime", 1.0}});
    }
    // Same scheme as the bolts, with two types. A further type needs a clip in ClipModel, an entry
    // in ReloadStates and a higher limit here.
    for (int type = 1; type <= 2; ++type) {
        const std::string state(ga::ReloadStates[static_cast<std::size_t>(type)]);
        states.push_back(Json{{"name", state}, {"clip", "Gun_Reload" + std::to_string(type)}, {"loop", false}});
        t.push_back(
            Json{{"from", "any"},
                 {"to", state},
                 {"duration", 0.05},
                 {"conditions",
                  Json::array({Json{{"parameter", ga::Reload}, {"mode", "trigger"}},
                               Json{{"parameter", ga::RemagazineType}, {"mode", "equals"}, {"value", type}}})}});
        t.push_back(Json{{"from", state}, {"to", ga::IdleState}, {"duration", 0.05}, {"exitTime", 1.0}});
    }
    a["states"] = std::move(states);
    a["defaultState"] = ga::IdleState;
    a["transitions"] = std::move(t);
    return a;
}

Json Outline()
{
    // Off until the part is highlighted.
    return Json{{"type", "OutlineRenderer"},
                {"enabled", false},
                {"color", Vec(glm::vec4(1.0f, 0.85f, 0.2f, 1.0f))},
                {"width", 2}};
}

// The parts a fully fitted gun shows: the standard ones, the stock of its range, a 4x scope.
std::vector<std::string> FittedParts(int id)
{
    return {"frame_standard",  id <= 7 ? "stock_light" : "stock_heavy",
            "barrel_standard", "mag_standard",
            "scope_4x",        "att_bipod",
            "bolt_standard"};
}

const PartSpec& FindPart(const std::string& name)
{
    // The list is static so that the returned reference stays valid after the call.
    static const std::vector<PartSpec> parts = PartSpecs();
    for (const PartSpec& p : parts)
        if (p.name == name) return p;
    throw std::logic_error("no part " + name);
}

// Returns null for a kind without a slot. FittedModel turns the result into a std::string, which
// must not be built from null, so each kind used in PartSpecs needs a row in kSlots; at present
// all of them have one.
const char* SlotNodeOf(GunPartKind kind)
{
    for (const SlotSpec& s : kSlots)
        if (s.kind == kind) return s.node;
    return nullptr;
}

// The body with the parts mounted, as one rigid model for pictures.
Model FittedModel(int id, const std::vector<std::string>& parts)
{
    Model model = BodyModel(id);
    for (const std::string& name : parts) {
        const PartSpec& part = FindPart(name);
        model.meshes.push_back(PartMesh(name));
        const int slot = model.Find(SlotNodeOf(part.kind));
        // The mesh is added first, so its index is the last one. The body holds index 0 and the
        // first part gets 1.
        model.AddMeshNode(static_cast<int>(model.meshes.size()) - 1, name, slot);
    }
    return model;
}

}  // namespace

void AddGuns(FileSet& files)
{
    files.AddJson(kBattleMaterial, Json{{"shader", "Lit"}});
    files.AddJson(kRefitMaterial, Json{{"shader", "Lit"}, {"floats", {{"_Rim", 0.35}}}});
    files.AddJson("animators/Gun.json", GunController());
    files.Add(kGunClips, WriteGlb(ClipModel()));

    // The parts: a model, a prefab and a side-view icon each.
    for (const PartSpec& part : PartSpecs()) {
        Model model;
        model.meshes.push_back(PartMesh(part.name));
        model.AddMeshNode(0, "Mesh", -1);
        const std::string modelAsset = "models/parts/" + part.name + ".glb";
        files.Add(modelAsset, WriteGlb(model));

        Json root = Object(part.name);
        root["layer"] = "Picking";
        // Has to come before the lookup of "Mesh" below, which finds the object mirrored from the
        // model's node of that name.
        MirrorModel(root, model, modelAsset);
        // This refers into root's own tree, so it is used up before more children are added to
        // root, which could move the object it points to.
        Json& mesh = ChildNamed(root, "Mesh");
        Component(mesh, Outline());
        mesh["layer"] = "Picking";
        Child(root, Object("ConnectPoint", part.connect));
        // The refit camera looks at the part from the gun's left, the side the showroom shows.
        Child(root, Object("StarePoint", StarePosition(model.meshes[0]), {0.0f, 90.0f, 0.0f}));
        // The mesh node has no offset, so the mesh's bounds serve directly as the collider's box
        // in the root's space. The lower limit keeps each side at 0.01 or more.
        const glm::vec3 lo = model.meshes[0].Min(), hi = model.meshes[0].Max();
        Component(root, BoxCollider((lo + hi) * 0.5f, glm::max(hi - lo, glm::vec3(0.01f))));
        // Object paths begin with the root's own name, as in "scope_4x/StarePoint", so they depend
        // on the root being named after the part.
        Component(root, Json{{"type", KindEntity(part.kind)},
                             {"StarePoint", part.name + "/StarePoint"},
                             {"ConnectPoint", part.name + "/ConnectPoint"},
                             {"MeshRender", Json::array({part.name + "/Mesh"})},
                             {"m_Outline", Json::array({part.name + "/Mesh"})},
                             {"BattleMat", kBattleMaterial},
                             {"RefitMat", kRefitMaterial}});
        files.AddJson("prefabs/parts/" + part.name + ".json", PrefabFile(std::move(root)));

        Canvas icon(128, 96);
        RenderModel(icon, model, View{{1.0f, 0.25f, 0.35f}});
        files.Add("ui/textures/icon_" + part.name + ".png", icon.EncodePng());
    }
    // Empty slots: a faint outline of what could go there.
    for (const auto& [name, kind] : std::map<std::string, std::string>{
             {"icon_empty_2", "stock_light"}, {"icon_empty_5", "scope_4x"}, {"icon_empty_6", "att_bipod"}}) {
        Model model;
        model.meshes.push_back(PartMesh(kind));
        // PartMesh chooses its own paints, so the single grey has to be written over the vertices
        // afterwards.
        for (Vertex& v : model.meshes[0].vertices) v.colour = glm::vec4(0.55f, 0.6f, 0.66f, 1.0f);
        model.AddMeshNode(0, "Mesh", -1);
        Canvas icon(128, 96);
        RenderModel(icon, model, View{{1.0f, 0.25f, 0.35f}, {0.0f, 1.0f, 0.0f}, 0.18f, false});
        // Only the alpha is scaled, after rendering, so the shape fades evenly and pixels that
        // were fully transparent stay so.
        for (int y = 0; y < icon.Height(); ++y)
            for (int x = 0; x < icon.Width(); ++x) icon.At(x, y).a *= 0.45;
        files.Add("ui/textures/" + name + ".png", icon.EncodePng());
    }

    for (int id = 1; id <= kGunCount; ++id) {
        const std::string name = "Gun" + std::to_string(id);
        const Model body = BodyModel(id);
        const std::string modelAsset = "models/guns/" + name + ".glb";
        files.Add(modelAsset, WriteGlb(body));

        Json root = Object(name);
        root["layer"] = "Player";
        // Creates the objects for the body's nodes, so it has to run before AtPath can find Recoil
        // and TransformFireBullet.
        MirrorModel(root, body, modelAsset);
        const std::string recoil = "Trans_Battle/Trans_Gun/Recoil";
        Json& recoilObject = AtPath(root, recoil);
        // Ammo hangs under Recoil, so the round and the shell case move with the kick. The round
        // is completed before the shell is added, because adding another child to Ammo may move
        // the first one and leave its reference stale.
        Json& ammo = Child(recoilObject, Object("Ammo"));
        Json& round = Child(ammo, Object("FireBullet"));
        round["active"] = false;
        Component(round, Json{{"type", "PrimitiveRenderer"}, {"shape", "Capsule"}, {"color", Vec(Colour(0xB87333))}});
        round["scale"] = Vec(glm::vec3(0.012f, 0.03f, 0.012f));
        Json& shell = Child(ammo, Object("BulletShellCase", {0.03f, 0.02f, 0.0f}, {90.0f, 0.0f, 0.0f}));
        shell["active"] = false;
        Component(shell, Json{{"type", "PrimitiveRenderer"}, {"shape", "Cylinder"}, {"color", Vec(Colour(0xD9A43A))}});
        shell["scale"] = Vec(glm::vec3(0.012f, 0.025f, 0.012f));
        // The flash component stays on while its flash object comes and goes.
        Json& flashes = Child(AtPath(root, recoil + "/TransformFireBullet"), Object("MuzzleFlash"));
        Json& flash = Child(flashes, Object("Flash"));
        flash["active"] = false;
        Component(flash, Json{{"type", "ParticleEffect"}, {"settings", "particles/MuzzleFlash.json"}});
        Component(flashes, Json{{"type", "MuzzleFlashes"},
                                {"m_Flashobj", name + "/" + recoil + "/TransformFireBullet/MuzzleFlash/Flash"}});

        Json slots = Json::array();
        for (const SlotSpec& s : kSlots) {
            std::string parent = recoil + "/" + s.node;
            // Most slot nodes sit directly under Recoil, but the two slides are one level deeper,
            // under their mounts. Hanging the parts on the slides makes a fitted magazine or bolt
            // follow the clips. For Gun1 the magazine's parent becomes
            // "Gun1/Trans_Battle/Trans_Gun/Recoil/Mount_Magazine/MagSlide".
            if (std::string_view(s.node) == "MagSlide") parent = recoil + "/Mount_Magazine/MagSlide";
            if (std::string_view(s.node) == "BoltSlide") parent = recoil + "/Mount_Bolt/BoltSlide";
            // The kind is stored as its number, so renumbering GunPartKind changes the meaning of
            // prefabs already generated.
            slots.push_back(Json{{"GunPart", static_cast<int>(s.kind)},
                                 {"Parent", name + "/" + parent},
                                 {"isFirePos", s.firePos},
                                 {"ConnectIndex", s.connect}});
        }
        const std::string prefix = name + "/" + recoil + "/";
        // The paths are written out as text, so renaming a node in BodyModel or an object above
        // means changing them here as well. GunAnim names the root itself, which is where the
        // Animator below is attached.
        Component(root, Json{{"type", "NewGunEntity"},
                             {"TransformWeaponIK", prefix + "TransformWeaponIK"},
                             {"TransformFireBullet", prefix + "TransformFireBullet"},
                             {"FireBullet", prefix + "Ammo/FireBullet"},
                             {"BulletShellCase", prefix + "Ammo/BulletShellCase"},
                             {"BulletShellCaseParent", prefix + "Ammo"},
                             {"Trans_Battle", name + "/Trans_Battle"},
                             {"Trans_Gun", name + "/Trans_Battle/Trans_Gun"},
                             {"MuzzleFlashes", prefix + "TransformFireBullet/MuzzleFlash"},
                             {"m_GunPartObj", slots},
                             {"GunAnim", name}});
        Component(root, Json{{"type", "Animator"}, {"controller", "animators/Gun.json"}});
        // The body the shop and the level load (through the gun-shop row's ShopPath).
        files.AddJson("prefabs/entities/" + name + ".json", PrefabFile(std::move(root)));
        // The entity row's battle gun: the entity that carries a spawned body in a level.
        Json battle = Object(name);
        battle["layer"] = "Player";
        Component(battle, Json{{"type", "BattleGunEntity"}, {"GunId", id}});
        files.AddJson("prefabs/entities/Guns/" + name + ".json", PrefabFile(std::move(battle)));

        Canvas show(256, 128);
        RenderModel(show, FittedModel(id, FittedParts(id)), View{{1.0f, 0.2f, 0.25f}});
        files.Add("ui/textures/gun_show_" + std::to_string(id) + ".png", show.EncodePng());
    }
}

// Gives code outside this file the same model that the shop picture shows, built afresh on each
// call.
Model FittedGun(int id) { return FittedModel(id, FittedParts(id)); }

}  // namespace contentgen
