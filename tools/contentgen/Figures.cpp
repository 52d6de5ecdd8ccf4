/*
 * Builds a low-poly human in code and writes what the game needs to show one: models, a shared
 * clip file, animator controllers, prefabs, skins and icons. One bone table feeds it all: Skeleton
 * turns it into nodes and joints, Figure hangs boxes on those joints, and MakeClip turns poses of
 * the same bones into channels. The pieces meet only by name, so bone names, clip names, state
 * names and object paths have to agree between the table, the clip list, the controllers and the
 * prefabs. AddFigures drives the run: it writes the clips and controllers first, then a model and
 * prefab per figure, with six extra skins for the player.
 */
#include "tools/contentgen/Figures.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "game/level/PlayerAnimator.h"
#include "game/targets/HostageAnimator.h"
#include "game/targets/TerroristAnimator.h"
#include "tools/contentgen/Canvas.h"
#include "tools/contentgen/PrefabJson.h"
#include "tools/contentgen/Raster.h"

namespace contentgen {

namespace {

namespace ta = game::TerroristAnimator;
namespace ha = game::HostageAnimator;
namespace pa = game::PlayerAnimator;

// The ragdoll bones in body-part order: a part's value is its bone's index.
constexpr std::array<const char*, 11> kRagdollBones{"Spine",         "Chest",     "Head",       "LeftShoulder",
                                                    "RightShoulder", "LeftElbow", "RightElbow", "LeftHip",
                                                    "RightHip",      "LeftKnee",  "RightKnee"};

// AddFigures writes the clips to this path and all three controllers name it as their model, so
// one constant keeps them together.
constexpr const char* kClipModel = "models/Humanoid.glb";
constexpr const char* kFlatMaterial = "materials/Flat.json";

// Where the skeleton's joints are at rest, in model space: 1.8 m tall, facing +z, right at +x,
// arms hanging.
struct BoneSpec {
    const char* name;
    // Null hangs the bone on the armature node; otherwise it has to be the name of another entry
    // in kBones.
    const char* parent;
    // Absolute, not relative to the parent; Skeleton subtracts the parent's position when it makes
    // the node.
    glm::vec3 at;  // model space
};
// The order here is free, since Skeleton sorts parents before children: Head stands before Neck,
// its parent. The left hand's IK target hangs on the spine and not on an arm, so turning the arm
// doesn't move it.
constexpr std::array<BoneSpec, 18> kBones{{
    {"Spine", nullptr, {0.0f, 0.95f, 0.0f}},
    {"Chest", "Spine", {0.0f, 1.2f, 0.0f}},
    {"Head", "Neck", {0.0f, 1.55f, 0.0f}},
    {"LeftShoulder", "Chest", {-0.2f, 1.42f, 0.0f}},
    {"RightShoulder", "Chest", {0.2f, 1.42f, 0.0f}},
    {"LeftElbow", "LeftShoulder", {-0.2f, 1.14f, 0.0f}},
    {"RightElbow", "RightShoulder", {0.2f, 1.14f, 0.0f}},
    {"LeftHip", "Spine", {-0.1f, 0.9f, 0.0f}},
    {"RightHip", "Spine", {0.1f, 0.9f, 0.0f}},
    {"LeftKnee", "LeftHip", {-0.1f, 0.5f, 0.0f}},
    {"RightKnee", "RightHip", {0.1f, 0.5f, 0.0f}},
    {"Neck", "Chest", {0.0f, 1.45f, 0.0f}},
    {"LeftHand", "LeftElbow", {-0.2f, 0.88f, 0.0f}},
    {"RightHand", "RightElbow", {0.2f, 0.88f, 0.0f}},
    {"LeftFoot", "LeftKnee", {-0.1f, 0.08f, 0.0f}},
    {"RightFoot", "RightKnee", {0.1f, 0.08f, 0.0f}},
    {"GunHolder", "RightHand", {0.2f, 0.84f, 0.04f}},
    {"LeftHandIK", "Spine", {-0.05f, 1.1f, 0.45f}},
}};

// A skeleton with every joint in the skin, the armature node first.
Model Skeleton()
{
    Model model;
    // The top node, with no parent. Every bone path therefore begins with "Armature/", as the
    // controllers' literal paths do.
    const int armature = model.AddNode("Armature", -1);
    std::map<std::string, int> index;
    std::map<std::string, glm::vec3> at;
    // Tree order: parents before children.
    std::vector<const BoneSpec*> pending;
    for (const BoneSpec& bone : kBones) pending.push_back(&bone);
    // Each pass adds the bones whose parent already has a node and leaves the others for the next
    // pass. Head is skipped in the first pass because Neck comes later in the table, and goes in
    // on the second. Every parent must exist in the table and form no cycle, or the list never
    // empties.
    while (!pending.empty()) {
        for (auto it = pending.begin(); it != pending.end();) {
            const BoneSpec& b = **it;
            const bool ready = b.parent == nullptr || index.count(b.parent) != 0;
            if (!ready) {
                ++it;
                continue;
            }
            const int parent = b.parent == nullptr ? armature : index[b.parent];
            const glm::vec3 parentAt = b.parent == nullptr ? glm::vec3(0.0f) : at[b.parent];
            // Nodes hold offsets from their parent. No rest rotation is given, so plain
            // subtraction is enough: Chest at y 1.2 under Spine at y 0.95 gets an offset of 0.25.
            index[b.name] = model.AddNode(b.name, parent, b.at - parentAt);
            at[b.name] = b.at;
            // Erasing invalidates the iterator, so the loop goes on from the one that erase
            // returns.
            it = pending.erase(it);
        }
    }
    // The skin's joints: the ragdoll bones first, in part order, then the rest.
    for (const char* name : kRagdollBones) model.joints.push_back(index[name]);
    // Appends the seven bones that carry no ragdoll body, such as Neck and the hands, after the
    // eleven that do. The first eleven joints thus keep the body-part numbers, and all 18 bones
    // can be skinned to.
    for (const BoneSpec& bone : kBones) {
        const int node = index[bone.name];
        bool listed = false;
        for (int j : model.joints) listed = listed || j == node;
        if (!listed) model.joints.push_back(node);
    }
    return model;
}

// Gives a bone's place in the skin's joint list, which is what a mesh's joint refers to, and not
// its node index. The two differ: Head is joint 2, though its node is added last. A bone outside
// the list throws, so a misspelt name stops the generator instead of binding a part to the wrong
// bone.
int JointOf(const Model& model, const char* bone)
{
    const int node = model.Find(bone);
    for (std::size_t i = 0; i < model.joints.size(); ++i)
        if (model.joints[i] == node) return static_cast<int>(i);
    throw std::logic_error(std::string("no joint ") + bone);
}

// Reads the model-space rest position from the table, because the nodes hold only offsets from
// their parents. The string_view makes the comparison go by text and not by pointer.
glm::vec3 BoneAt(const char* name)
{
    for (const BoneSpec& b : kBones)
        if (std::string_view(b.name) == name) return b.at;
    throw std::logic_error(std::string("no bone ") + name);
}

// How a figure looks: colours, headgear and build.
enum class Headgear { None, Cap, Helmet, Beret, Bandana, Hood, Hair };

struct Look {
    // Colours as 0xRRGGBB. A vest of 0 means that no vest is drawn, so a pure black vest can't be
    // asked for.
    std::uint32_t skin, shirt, pants, boots, vest, headgear;
    Headgear hat;
    float build;  // width factor of the torso and limbs
    bool beard;
    // Colours the forearms differently; it adds no geometry.
    bool tattoo;
    bool rifle;
};

// Palette cells of the hero's skin picture: a 4 x 4 grid on one UV layout.
enum Cell { kSkinCell, kShirtCell, kPantsCell, kBootsCell, kVestCell, kHatCell, kGunCell, kDetailCell };
// Gives the centre of a cell, so that sampling stays clear of the neighbouring colours. The
// division cell / 4 is between integers and picks the row: cell 5 is column 1, row 1, hence
// (0.375, 0.375), which is pixel (24, 24) of the 64-pixel skin picture. The enum's order is also
// the column order of kHeroPalettes.
glm::vec2 CellUv(int cell) { return {(cell % 4 + 0.5f) / 4.0f, (cell / 4 + 0.5f) / 4.0f}; }

// Limb between two joints as a box, following the first joint.
void Limb(Mesh& mesh, const Model& skel, const char* from, const char* to, float width, float depth)
{
    const glm::vec3 a = BoneAt(from), b = BoneAt(to);
    // The whole box is bound to the first joint alone, so it turns rigidly with that bone and
    // doesn't stretch at the second.
    mesh.joint = JointOf(skel, from);
    const glm::vec3 mid = (a + b) * 0.5f;
    // The length goes along y, which fits because the joints of an arm or leg lie straight below
    // one another at rest. The extra 0.04 carries the box 0.02 past each joint, so neighbouring
    // parts overlap: shoulder to elbow is 0.28, the box 0.32.
    mesh.Box(mid, {width, glm::length(b - a) + 0.04f, depth});
}

// Builds the body as one mesh from boxes given in model space at the rest pose. The mesh works
// like a brush: joint, paint and cell stay set until changed and apply to the shapes that follow,
// so each part has to set them before it draws. With `palette` the colours of the look are ignored
// and only the cells matter; its headgear, build and other shape choices count either way.
Mesh Figure(const Model& skel, const Look& look, bool palette)
{
    Mesh mesh;
    mesh.name = "Body";
    const auto paint = [&](std::uint32_t colour, int cell) {
        // In palette mode the paint is white and the colour is left to the picture at the cell's
        // UV, so one mesh can wear any of the hero skins.
        mesh.paint = palette ? glm::vec4(1.0f) : Colour(colour);
        mesh.cell = CellUv(cell);
    };
    const float w = look.build;
    // Hips and torso.
    paint(look.pants, kPantsCell);
    mesh.joint = JointOf(skel, "Spine");
    mesh.Box({0.0f, 0.95f, 0.0f}, {0.34f * w, 0.18f, 0.2f * w});
    paint(look.shirt, kShirtCell);
    mesh.joint = JointOf(skel, "Chest");
    mesh.Taper({0.0f, 1.24f, 0.0f}, {0.36f * w, 0.4f, 0.22f * w}, 1.12f);
    // The joint is still Chest from the shirt above, so the vest moves with it.
    if (look.vest != 0) {
        paint(look.vest, kVestCell);
        mesh.Box({0.0f, 1.26f, 0.0f}, {0.38f * w, 0.28f, 0.25f * w});
    }
    // Neck, head and face.
    paint(look.skin, kSkinCell);
    mesh.joint = JointOf(skel, "Neck");
    mesh.Box({0.0f, 1.5f, 0.0f}, {0.1f, 0.1f, 0.1f});
    mesh.joint = JointOf(skel, "Head");
    mesh.Box({0.0f, 1.66f, 0.01f}, {0.2f, 0.24f, 0.22f});
    paint(0x202020, kDetailCell);
    // The head box is centred at z 0.01 and 0.22 deep, so the face lies at z 0.12. The eyes are
    // centred on that plane and stand out by half their depth, 0.005; moving the head box means
    // moving them too.
    mesh.Box({-0.05f, 1.68f, 0.12f}, {0.03f, 0.03f, 0.01f});
    mesh.Box({0.05f, 1.68f, 0.12f}, {0.03f, 0.03f, 0.01f});
    if (look.beard) {
        paint(0x3A2A1A, kDetailCell);
        mesh.Box({0.0f, 1.58f, 0.1f}, {0.18f, 0.08f, 0.06f});
    }
    // All headgear stays on the Head joint set above. With no headgear this paint is simply
    // replaced by the next part's.
    paint(look.headgear, kHatCell);
    switch (look.hat) {
    case Headgear::None: break;
    case Headgear::Cap:
        mesh.Box({0.0f, 1.79f, 0.0f}, {0.22f, 0.06f, 0.24f});
        mesh.Box({0.0f, 1.77f, 0.15f}, {0.2f, 0.02f, 0.1f});
        break;
    case Headgear::Helmet: mesh.Taper({0.0f, 1.8f, 0.0f}, {0.26f, 0.12f, 0.28f}, 0.7f); break;
    case Headgear::Beret: mesh.Box({-0.02f, 1.8f, 0.0f}, {0.24f, 0.05f, 0.24f}); break;
    case Headgear::Bandana:
        mesh.Box({0.0f, 1.74f, 0.0f}, {0.22f, 0.05f, 0.24f});
        mesh.Box({0.0f, 1.72f, -0.13f}, {0.06f, 0.06f, 0.06f});
        break;
    case Headgear::Hood:
        mesh.Box({0.0f, 1.7f, -0.02f}, {0.24f, 0.3f, 0.22f});
        // The hood covers the head, so a patch of face is painted again in skin colour over its
        // front.
        paint(look.skin, kSkinCell);
        mesh.Box({0.0f, 1.66f, 0.11f}, {0.16f, 0.16f, 0.02f});
        break;
    case Headgear::Hair: mesh.Box({0.0f, 1.78f, -0.02f}, {0.21f, 0.05f, 0.22f}); break;
    }
    // Arms: sleeves, forearms and hands.
    for (const char* side : {"Left", "Right"}) {
        // Bone names are put together from the side and the part, so the left and right halves of
        // the table need names that differ only in that prefix.
        const std::string s(side);
        paint(look.shirt, kShirtCell);
        Limb(mesh, skel, (s + "Shoulder").c_str(), (s + "Elbow").c_str(), 0.1f * w, 0.1f * w);
        // Both the colour and the cell change, so a tattoo shows whether the figure is painted
        // directly or through a palette.
        paint(look.tattoo ? 0x2A4A6A : look.skin, look.tattoo ? kDetailCell : kSkinCell);
        Limb(mesh, skel, (s + "Elbow").c_str(), (s + "Hand").c_str(), 0.085f * w, 0.085f * w);
        paint(look.skin, kSkinCell);
        mesh.joint = JointOf(skel, (s + "Hand").c_str());
        // The hand hangs below its joint: the centre is 0.05 down and the box 0.1 high, so its top
        // meets the wrist.
        mesh.Box(BoneAt((s + "Hand").c_str()) + glm::vec3(0.0f, -0.05f, 0.0f), {0.07f, 0.1f, 0.09f});
        // Legs and boots.
        paint(look.pants, kPantsCell);
        Limb(mesh, skel, (s + "Hip").c_str(), (s + "Knee").c_str(), 0.14f * w, 0.15f * w);
        Limb(mesh, skel, (s + "Knee").c_str(), (s + "Foot").c_str(), 0.12f * w, 0.13f * w);
        paint(look.boots, kBootsCell);
        mesh.joint = JointOf(skel, (s + "Foot").c_str());
        // The foot joint is at y 0.08; a box 0.08 high, centred 0.04 lower, puts the sole exactly
        // at y 0. The shift along z makes the boot reach further ahead (0.17) than behind (0.09).
        mesh.Box(BoneAt((s + "Foot").c_str()) + glm::vec3(0.0f, -0.04f, 0.04f), {0.12f, 0.08f, 0.26f});
    }
    if (look.rifle) {
        // The rifle in the right hand, pointing ahead.
        paint(0x2A2E33, kGunCell);
        // GunHolder is a child of the right hand, so the rifle follows the arm in every clip.
        mesh.joint = JointOf(skel, "GunHolder");
        const glm::vec3 g = BoneAt("GunHolder");
        mesh.Box(g + glm::vec3(0.0f, 0.0f, 0.25f), {0.05f, 0.08f, 0.6f});
        // The barrel ends 0.85 ahead of the holder and 0.02 above it. The Muzzle object in the
        // prefab is placed by the same numbers at 0.86, just beyond the end, so the two have to
        // change together.
        mesh.Cylinder(g + glm::vec3(0.0f, 0.02f, 0.5f), g + glm::vec3(0.0f, 0.02f, 0.85f), 0.015f, 6);
        paint(0x6B4A2A, kGunCell);
        mesh.Box(g + glm::vec3(0.0f, -0.03f, -0.12f), {0.05f, 0.1f, 0.22f});
        mesh.Box(g + glm::vec3(0.0f, -0.08f, 0.2f), {0.04f, 0.1f, 0.05f});
    }
    return mesh;
}

// --- Clips ---

struct Pose {
    // A bone that isn't listed is at rest, not "unchanged": MakeClip writes a zero rotation for it
    // if another key of the clip turns it.
    std::map<std::string, glm::vec3> euler;  // bone: degrees
    glm::vec3 hips{0.0f};                    // offset of the hips from rest
};

struct Key {
    // Seconds from the start of the clip, rising from key to key; the last key's time is the
    // clip's length.
    float time;
    Pose pose;
};

// Turns key poses into one channel per bone. It first collects every bone that any key turns, then
// gives each of them a rotation at every key, so that a bone used in only one key still returns to
// rest in the others. In the vault, LeftHip is named only by the tuck pose and gets 0, -90, 0, 0
// degrees over its four keys.
Clip MakeClip(const Model& skel, const std::string& name, const std::vector<Key>& keys)
{
    Clip clip;
    clip.name = name;
    std::vector<std::string> bones;
    for (const Key& k : keys)
        for (const auto& [bone, e] : k.pose.euler)
            if (std::find(bones.begin(), bones.end(), bone) == bones.end()) bones.push_back(bone);
    // Sorted by name, so the channels' order doesn't depend on which key mentions a bone first.
    std::sort(bones.begin(), bones.end());
    for (const std::string& bone : bones) {
        Channel ch;
        ch.node = skel.Find(bone);
        for (const Key& k : keys) {
            ch.times.push_back(k.time);
            const auto it = k.pose.euler.find(bone);
            // A missing bone means zero rotation, not the value of the key before.
            ch.rotations.push_back(EulerToQuat(it == k.pose.euler.end() ? glm::vec3(0.0f) : it->second));
        }
        // Spine is the only bone that moves as well as turns. Its channel holds the rest offset
        // plus the pose's hips: a crouch of -0.42 puts it at 0.95 - 0.42 = 0.53.
        if (bone == "Spine") {
            for (const Key& k : keys)
                ch.translations.push_back(skel.nodes[static_cast<std::size_t>(ch.node)].translation + k.pose.hips);
        }
        clip.channels.push_back(std::move(ch));
    }
    // The hips always carry their height, even when no key turns them.
    if (std::find(bones.begin(), bones.end(), "Spine") == bones.end()) {
        // This channel has translations and no rotations, unlike the ones made above.
        Channel ch;
        ch.node = skel.Find("Spine");
        for (const Key& k : keys) {
            ch.times.push_back(k.time);
            ch.translations.push_back(skel.nodes[static_cast<std::size_t>(ch.node)].translation + k.pose.hips);
        }
        clip.channels.push_back(std::move(ch));
    }
    return clip;
}

// Lays more bones over a pose. Angles replace the ones already there, while hip offsets add up:
// the cover pose takes the crouch's -0.42 and adds -0.08, which gives -0.50. The pose is taken by
// value, so the caller's own stays as it was and can be reused as a base.
Pose With(Pose p, const std::map<std::string, glm::vec3>& more, glm::vec3 hips = glm::vec3(0.0f))
{
    for (const auto& [bone, e] : more) p.euler[bone] = e;
    p.hips += hips;
    return p;
}

// Holding the rifle ready, for a standing man.
Pose Ready()
{
    // Only the arms are turned and the hips stay at rest, so legs, spine and head can be laid over
    // this pose without a clash.
    return {{{"RightShoulder", {-35, 0, 0}},
             {"RightElbow", {-55, 0, 0}},
             {"LeftShoulder", {-50, 0, -25}},
             {"LeftElbow", {-60, 0, 0}}},
            {}};
}

// Spreads the aim over two bones, 70% in the chest and 30% in the head. The head hangs on the
// chest through the neck, so the parts add up: a pitch of 30 turns the chest -21 and the head -9.
// Positive pitch looks up and is therefore negated, and the arms follow because they hang on the
// chest.
Pose AimArms(float pitch, float yaw)
{
    return {{{"RightShoulder", {-80, 0, 0}},
             {"RightElbow", {-15, 0, 0}},
             {"LeftShoulder", {-85, 0, -35}},
             {"LeftElbow", {-25, 0, 0}},
             {"Chest", {-pitch * 0.7f, yaw * 0.7f, 0}},
             {"Head", {-pitch * 0.3f, yaw * 0.3f, 0}}},
            {}};
}

// Sets the legs and lowers the hips by 0.42, leaving arms, chest and head as they came. The drop
// goes with these leg angles, so changing one without the other lifts the feet or sinks them.
Pose Crouched(Pose p)
{
    return With(std::move(p),
                {{"LeftHip", {-80, 0, 0}},
                 {"LeftKnee", {115, 0, 0}},
                 {"RightHip", {-20, 0, 0}},
                 {"RightKnee", {100, 0, 0}},
                 {"LeftFoot", {-35, 0, 0}},
                 {"RightFoot", {-10, 0, 0}}},
                {0.0f, -0.42f, 0.0f});
}

// Builds the lying pose from an empty one and takes over only parts of the given pose; its hip
// offset is dropped. The spine tips 88 degrees onto the front with the hips 0.15 above the ground
// (0.95 - 0.8), and the head bends back 70 to look ahead.
Pose Prone(Pose arms)
{
    Pose p = With({}, {{"Spine", {88, 0, 0}}, {"Head", {-70, 0, 0}}, {"LeftHip", {0, 0, -8}}, {"RightHip", {0, 0, 8}}},
                  {0.0f, -0.8f, 0.0f});
    // The arms reach ahead along the body, the rifle in front of the face.
    for (const auto& [bone, e] : arms.euler) {
        // The head has to keep the angle set above, or an aim pose would turn the face to the
        // ground. The chest is handled at the end.
        if (bone == "Chest" || bone == "Head") continue;
        p.euler[bone] = e;
    }
    // These fixed angles win over the given arms, so a ready man and an aiming man hold their arms
    // alike when prone.
    p.euler["RightShoulder"] = {-160, 0, 0};
    p.euler["LeftShoulder"] = {-165, 0, -15};
    p.euler["RightElbow"] = {-10, 0, 0};
    p.euler["LeftElbow"] = {-20, 0, 0};
    const auto chest = arms.euler.find("Chest");
    // A lying body turns half as far: a pitch of 30 gives the chest -21 when standing and -10.5
    // here.
    if (chest != arms.euler.end()) p.euler["Chest"] = chest->second * 0.5f;
    return p;
}

// Postures are 1 stand, 2 crouch and 3 prone. A standing pose is returned as it came, since the
// base poses are made for standing.
Pose ForPosture(int posture, Pose p)
{
    if (posture == 2) return Crouched(std::move(p));
    if (posture == 3) return Prone(std::move(p));
    return p;
}

// These names become part of clip names and animator state names, so a change here has to be
// repeated where such names are written out, as in "PoseCrouch". Any number other than 1 or 2
// gives "Prone"; callers keep to 1 to 3.
const char* PostureName(int posture) { return posture == 1 ? "Stand" : posture == 2 ? "Crouch" : "Prone"; }

// Spaces the poses evenly and repeats the first one at the end, so the clip wraps round without a
// jump. Two poses over 3 seconds give keys at 0, 1.5 and 3. The list must not be empty, as its
// first pose is read.
std::vector<Key> Loop(const std::vector<Pose>& poses, float length)
{
    std::vector<Key> keys;
    for (std::size_t i = 0; i < poses.size(); ++i)
        keys.push_back({length * static_cast<float>(i) / poses.size(), poses[i]});
    keys.push_back({length, poses.front()});
    return keys;
}

// The hips move forward evenly by `metres` over the keys: a clip that carries its figure (root motion).
std::vector<Key> Travel(std::vector<Key> keys, float metres)
{
    const float length = keys.empty() ? 0.0f : keys.back().time;
    // Adds to the hips in proportion to time: 1.5 m over a 0.6 s loop is 0.75 m at 0.3 s, or 2.5
    // m/s. It has to run after Loop, because Loop's last key repeats the first pose and would
    // otherwise bring the hips back to the start. The check keeps a clip of no length from
    // dividing by zero.
    for (Key& k : keys) k.pose.hips.z += length > 0.0f ? metres * k.time / length : 0.0f;
    return keys;
}

// One pose of a step over the given upper body. Thighs swing forward at negative x, so a positive
// swing puts the left leg ahead. The trailing leg then bends by `knee` and the leading one by 10
// degrees. Any spine angle of the upper pose is replaced by the lean.
Pose Stride(Pose upper, float swing, float knee, float lean, float bob)
{
    return With(std::move(upper),
                {{"LeftHip", {-swing, 0, 0}},
                 {"RightHip", {swing, 0, 0}},
                 {"LeftKnee", {swing > 0 ? 10.0f : knee, 0, 0}},
                 {"RightKnee", {swing > 0 ? knee : 10.0f, 0, 0}},
                 {"Spine", {lean, 0, 0}}},
                {0.0f, bob, 0.0f});
}

std::vector<Key> Gait(const Pose& upper, float length, float swing, float knee, float lean)
{
    return Loop({Stride(upper, swing, knee, lean, -0.02f), Stride(upper, 0.0f, knee * 0.5f, lean, 0.01f),
                 Stride(upper, -swing, knee, lean, -0.02f), Stride(upper, 0.0f, knee * 0.5f, lean, 0.01f)},
                length);
}

// A fall from the pose to lying on the front (forward) or the back.
std::vector<Key> Fall(const Pose& from, bool forward, float length)
{
    const float tip = forward ? 88.0f : -88.0f;
    // Still based on the starting pose, so the arms keep their hold while the knees give way. By
    // this key the body has tipped 40% of the way, about 35 degrees, and the hip offset adds to
    // the one the man started from.
    const Pose mid = With(from,
                          {{"Spine", {tip * 0.4f, 0, 0}},
                           {"LeftKnee", {60, 0, 0}},
                           {"RightKnee", {60, 0, 0}},
                           {"LeftHip", {-30, 0, 0}},
                           {"RightHip", {-30, 0, 0}}},
                          {0.0f, -0.35f, forward ? 0.2f : -0.2f});
    // Starts from an empty pose, so the knees straighten and the hips end at the same height from
    // any start. A kneeling hostage goes from -0.42 through -0.77 to -0.82, a standing man from 0
    // through -0.35 to -0.82.
    const Pose down = With({},
                           {{"Spine", {tip, 0, 0}},
                            {"LeftShoulder", {0, 0, -60}},
                            {"RightShoulder", {0, 0, 60}},
                            {"Head", {forward ? -20.0f : 10.0f, 30, 0}}},
                           {0.0f, -0.82f, forward ? 0.9f : -0.9f});
    return {{0.0f, from}, {length * 0.45f, mid}, {length, down}};
}

// Mirrors the times as well as the order, so the keys rise again from 0: a fall with keys at 0,
// 0.72 and 1.6 comes back as 0, 0.88 and 1.6. The length is read from the last key, so the list
// must not be empty.
std::vector<Key> Reverse(std::vector<Key> keys)
{
    const float length = keys.back().time;
    std::vector<Key> out;
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) out.push_back({length - it->time, it->pose});
    return out;
}

// A fall played backwards, rising over the hips: the ragdoll leaves the root under his hips, so
// the clip starts with them there and he stands up where he lay.
std::vector<Key> GetUp(const std::vector<Key>& fall)
{
    std::vector<Key> keys = Reverse(fall);
    // Drops the forward or backward slide of the fall, up to 0.9 either way, and keeps the height.
    for (Key& key : keys) key.pose.hips.z = 0.0f;
    return keys;
}

struct ClipSpec {
    std::string name;
    std::vector<Key> keys;
};

// Every clip of the armed men, the hostage and the player: one skeleton, one file.
std::vector<ClipSpec> HumanClips()
{
    // The names given here are the ones the controllers ask for, so renaming a clip means changing
    // its state or blend as well. Most clips start from the ready pose, which keeps the blends
    // between them small.
    std::vector<ClipSpec> clips;
    const Pose ready = Ready();
    for (int posture = 1; posture <= 3; ++posture) {
        const std::string p = PostureName(posture);
        const Pose idle = ForPosture(posture, ready);
        // A breath: the chest goes to 2 degrees and back over 3 seconds.
        clips.push_back({"Idle_" + p, Loop({idle, With(idle, {{"Chest", {2, 0, 0}}})}, 3.0f)});
        // Aim: the centre and the four extremes of pitch (30 degrees) and yaw (45 degrees).
        clips.push_back(
            {"Aim_" + p, {{0.0f, ForPosture(posture, AimArms(0, 0))}, {1.0f, ForPosture(posture, AimArms(0, 0))}}});
        // Each aim clip holds one pose from 0 to 1 second; movement comes from blending between
        // them. The arguments are pitch, then yaw, and the angles have to equal the positions that
        // AimBlend gives the same clips.
        clips.push_back({"Aim_" + p + "_Up",
                         {{0.0f, ForPosture(posture, AimArms(30, 0))}, {1.0f, ForPosture(posture, AimArms(30, 0))}}});
        clips.push_back({"Aim_" + p + "_Down",
                         {{0.0f, ForPosture(posture, AimArms(-30, 0))}, {1.0f, ForPosture(posture, AimArms(-30, 0))}}});
        clips.push_back({"Aim_" + p + "_Left",
                         {{0.0f, ForPosture(posture, AimArms(0, -45))}, {1.0f, ForPosture(posture, AimArms(0, -45))}}});
        clips.push_back({"Aim_" + p + "_Right",
                         {{0.0f, ForPosture(posture, AimArms(0, 45))}, {1.0f, ForPosture(posture, AimArms(0, 45))}}});
        const Pose aim = ForPosture(posture, AimArms(0, 0));
        // The kick peaks after 0.05 s and settles by 0.3 s. The clip begins and ends in the
        // centred aim pose, so the short transitions to and from the pose state don't show a jump.
        clips.push_back(
            {"Fire_" + p,
             {{0.0f, aim}, {0.05f, With(aim, {{"Chest", {-8, 0, 0}}, {"RightElbow", {-30, 0, 0}}})}, {0.3f, aim}}});
    }
    const Pose stand = ready;
    clips.push_back({"LookAround",
                     {{0.0f, stand},
                      {1.0f, With(stand, {{"Chest", {0, 40, 0}}, {"Head", {0, 30, 0}}})},
                      {2.0f, With(stand, {{"Chest", {0, -40, 0}}, {"Head", {0, -30, 0}}})},
                      {3.0f, stand}}});
    // The men's walk and run stay on the spot, while the player's move clips below go through
    // Travel.
    clips.push_back({"Walk", Gait(stand, 1.0f, 25.0f, 40.0f, 3.0f)});
    clips.push_back({"Run", Gait(With(stand, {{"Chest", {10, 0, 0}}}), 0.6f, 40.0f, 75.0f, 8.0f)});
    clips.push_back(
        {"Hit", {{0.0f, stand}, {0.1f, With(stand, {{"Chest", {-22, 10, 0}}, {"Head", {-20, 0, 0}}})}, {0.5f, stand}}});
    clips.push_back({"DieFront", Fall(stand, true, 1.2f)});
    clips.push_back({"DieBack", Fall(stand, false, 1.2f)});
    // The length of 1.6 is repeated as the time of the get-up event in TerroristController; change
    // both together, or the event no longer falls at the end of the clip.
    clips.push_back({"GetUpFront", GetUp(Fall(stand, true, 1.6f))});
    clips.push_back({"GetUpBack", GetUp(Fall(stand, false, 1.6f))});
    {
        const Pose tuck = With(stand,
                               {{"LeftHip", {-90, 0, 0}},
                                {"RightHip", {-70, 0, 0}},
                                {"LeftKnee", {120, 0, 0}},
                                {"RightKnee", {110, 0, 0}}},
                               {0.0f, 0.45f, 0.6f});
        // The hips go up and over: 0.45 high and 0.6 ahead at the top, 1.2 ahead on landing at 0.8
        // s. The last key repeats the landing, so he stands still for the final 0.2 s.
        clips.push_back({"Vault",
                         {{0.0f, stand},
                          {0.4f, tuck},
                          {0.8f, With(stand, {}, {0.0f, 0.0f, 1.2f})},
                          {1.0f, With(stand, {}, {0.0f, 0.0f, 1.2f})}}});
    }
    {
        // A deeper crouch, with hips at -0.50, bent 35 degrees forward. The head turns back by 25
        // to keep looking ahead.
        const Pose low = With(Crouched(ready), {{"Spine", {35, 0, 0}}, {"Head", {-25, 0, 0}}}, {0.0f, -0.08f, 0.0f});
        clips.push_back({"Cover", Loop({low, With(low, {{"Head", {-30, 15, 0}}})}, 2.0f)});
    }
    // The hostage: kneeling with hands behind the head, waving for help, dying.
    {
        const Pose hands = {{{"LeftShoulder", {0, 0, -150}},
                             {"RightShoulder", {0, 0, 150}},
                             {"LeftElbow", {-120, 0, 0}},
                             {"RightElbow", {-120, 0, 0}}},
                            {}};
        // The shins fold back and the thighs stay almost upright. With the hips 0.42 lower, the
        // knee joints come to about 0.08 above the ground (0.9 - 0.42 - 0.4), so he rests on them.
        const Pose kneel = With(
            hands,
            {{"LeftHip", {-5, 0, 0}}, {"RightHip", {-5, 0, 0}}, {"LeftKnee", {95, 0, 0}}, {"RightKnee", {95, 0, 0}}},
            {0.0f, -0.42f, 0.0f});
        clips.push_back({"Surrender", Loop({kneel, With(kneel, {{"Head", {10, 0, 0}}})}, 2.5f)});
        // The zero for the elbow is needed: it replaces the -120 of the hands-behind-head pose and
        // straightens the waving arm.
        const Pose wave = With(kneel, {{"RightShoulder", {0, 0, 165}}, {"RightElbow", {0, 0, 0}}});
        clips.push_back(
            {"Help", Loop({wave, With(wave, {{"RightShoulder", {0, 0, 130}}, {"Head", {-15, 0, 0}}})}, 0.8f)});
        clips.push_back({"HostageDie", Fall(kneel, false, 1.0f)});
    }
    // The player: the stances are the player's (Crouch 1, Stand 2, Prone 3).
    for (int stance = 1; stance <= 3; ++stance) {
        // The player counts crouch as 1 and stand as 2, the other way round from the men.
        // Converting first lets the pose helpers and clip names be shared: stance 1 becomes
        // posture 2, "Crouch".
        const int posture = stance == 1 ? 2 : stance == 2 ? 1 : 3;
        const std::string p = PostureName(posture);
        const Pose idle = ForPosture(posture, ready);
        clips.push_back({"Player_Idle_" + p, Loop({idle, With(idle, {{"Chest", {2, 0, 0}}})}, 3.0f)});
        clips.push_back({"Player_Aim_" + p,
                         {{0.0f, ForPosture(posture, AimArms(0, 0))}, {1.0f, ForPosture(posture, AimArms(0, 0))}}});
        if (posture == 1) {
            // The running gait of the men, carried 1.5 m per 0.6 s loop, so 2.5 m/s. The crouched
            // walk below covers 1.6 m in 0.9 s, about 1.8 m/s.
            clips.push_back({"Player_Move_" + p,
                             Travel(Gait(With(stand, {{"Chest", {10, 0, 0}}}), 0.6f, 40.0f, 75.0f, 8.0f), 1.5f)});
        } else if (posture == 2) {
            clips.push_back(
                {"Player_Move_" + p,
                 Travel(Loop({With(Crouched(ready), {{"LeftHip", {-100, 0, 0}}, {"RightHip", {-40, 0, 0}}}),
                              With(Crouched(ready), {{"LeftHip", {-40, 0, 0}}, {"RightHip", {-100, 0, 0}}})},
                             0.9f),
                        1.6f)});
        } else {
            const Pose crawl = Prone(ready);
            clips.push_back(
                {"Player_Move_" + p, Travel(Loop({With(crawl, {{"LeftHip", {0, 0, -30}}, {"LeftKnee", {70, 0, 0}}}),
                                                  With(crawl, {{"RightHip", {0, 0, 30}}, {"RightKnee", {70, 0, 0}}})},
                                                 1.2f),
                                            // 1.2 m/s: a fast crawl, so a crawl between roofs
                                            // takes seconds, not half a minute.
                                            1.44f)});
        }
        // Each of these clips starts from standing, whichever stance the player leaves, and the
        // one for standing holds its pose. There is no underscore after "To", matching the prefix
        // that PlayerController hands to StanceBlend.
        clips.push_back({"Player_To" + p, {{0.0f, stand}, {0.6f, idle}}});
    }
    {
        const Pose tuck = With(stand,
                               {{"LeftHip", {-90, 0, 0}},
                                {"RightHip", {-70, 0, 0}},
                                {"LeftKnee", {120, 0, 0}},
                                {"RightKnee", {110, 0, 0}}},
                               {0.0f, 0.45f, 0.6f});
        clips.push_back({"Player_Vault",
                         {{0.0f, stand},
                          {0.4f, tuck},
                          {0.8f, With(stand, {}, {0.0f, 0.0f, 1.2f})},
                          {1.0f, With(stand, {}, {0.0f, 0.0f, 1.2f})}}});
    }
    return clips;
}

// --- Animators ---

Json Param(std::string_view name, const char* type, double value = 0.0)
{
    Json p{{"name", name}, {"type", type}};
    // A zero default is left out of the file, so a parameter without one starts from the reader's
    // own default.
    if (value != 0.0) p["default"] = value;
    return p;
}

Json Cond(std::string_view parameter, const char* mode, double value = 0.0)
{
    Json c{{"parameter", parameter}, {"mode", mode}};
    // Only comparisons carry a value; for "trigger", "true" and "false" the argument is ignored
    // and not written.
    if (std::string_view(mode) == "greater" || std::string_view(mode) == "less" || std::string_view(mode) == "equals")
        c["value"] = value;
    return c;
}

// A negative exit time and an empty list of conditions are both left out of the file. An exit time
// with no conditions is how the play-once states here, such as the look-around or the vault, pass
// on by themselves.
Json Transition(std::string_view from, std::string_view to, double duration, Json conditions, double exitTime = -1.0)
{
    Json t{{"from", from}, {"to", to}, {"duration", duration}};
    if (exitTime >= 0.0) t["exitTime"] = exitTime;
    if (!conditions.empty()) t["conditions"] = std::move(conditions);
    return t;
}

Json ClipState(std::string_view name, const std::string& clip, bool loop, Json events = Json::array())
{
    Json s{{"name", name}, {"clip", clip}, {"loop", loop}};
    if (!events.empty()) s["events"] = std::move(events);
    return s;
}

Json Event(std::string_view name, double time) { return Json{{"name", name}, {"time", time}}; }

// The posture (1 to 3) and, inside each, the aim's yaw and pitch as the blend's axes.
Json AimBlend(const std::string& prefix, int posture)
{
    // Positions are (yaw, pitch), the reverse of AimArms' argument order, and use the angles the
    // clips were posed with. An aim of yaw 22.5 and pitch 0 lies halfway between the centre clip
    // and "_Right".
    const std::string p = prefix + PostureName(posture);
    return Json::array({Json{{"clip", p}, {"at", {0, 0}}}, Json{{"clip", p + "_Up"}, {"at", {0, 30}}},
                        Json{{"clip", p + "_Down"}, {"at", {0, -30}}}, Json{{"clip", p + "_Left"}, {"at", {-45, 0}}},
                        Json{{"clip", p + "_Right"}, {"at", {45, 0}}}});
}

Json TerroristController()
{
    Json a;
    a["model"] = kClipModel;
    a["parameters"] =
        Json::array({Param(ta::Posture, "float", 1), Param(ta::Pose, "trigger"), Param(ta::AimPitch, "float"),
                     Param(ta::AimYaw, "float"), Param(ta::Firing, "bool"), Param(ta::RunTrigger, "trigger"),
                     Param(ta::Look, "trigger"), Param(ta::WalkTrigger, "trigger"), Param(ta::WalkEnded, "bool")});
    Json states = Json::array();
    // One pose state per posture, each blending the aim's yaw and pitch.
    for (int posture = 1; posture <= 3; ++posture) {
        states.push_back(
            Json{{"name", std::string(ta::PoseState) + (posture == 1 ? "" : PostureName(posture))},
                 {"blend", {{"x", ta::AimYaw}, {"y", ta::AimPitch}, {"clips", AimBlend("Aim_", posture)}}}});
    }
    for (int posture = 1; posture <= 3; ++posture) {
        states.push_back(ClipState(std::string(ta::FireState) + (posture == 1 ? "" : PostureName(posture)),
                                   std::string("Fire_") + PostureName(posture), false));
    }
    states.push_back(ClipState("Idle", "Idle_Stand", true));
    states.push_back(ClipState(ta::RunState, "Run", true));
    states.push_back(ClipState(ta::LookState, "LookAround", false));
    states.push_back(ClipState(ta::WalkState, "Walk", true));
    states.push_back(ClipState(ta::HitState, "Hit", false));
    // The death states don't loop and have no transition of their own to leave by.
    states.push_back(ClipState(ta::DieFrontState, "DieFront", false));
    states.push_back(ClipState(ta::DieBackState, "DieBack", false));
    // The event falls on the last key of the clip, whose length HumanClips sets to 1.6.
    states.push_back(ClipState(ta::GetUpFrontState, "GetUpFront", false, Json::array({Event(ta::GetUpEnd, 1.6)})));
    states.push_back(ClipState(ta::GetUpBackState, "GetUpBack", false, Json::array({Event(ta::GetUpEnd, 1.6)})));
    // Both events lie just inside the 1-second clip, so neither depends on the very first or last
    // moment being played.
    states.push_back(ClipState(ta::VaultState, "Vault", false,
                               Json::array({Event(ta::StartVault, 0.05), Event(ta::StopVault, 0.95)})));
    states.push_back(ClipState(ta::CoverState, "Cover", true));
    a["states"] = std::move(states);
    a["defaultState"] = "Idle";
    Json t = Json::array();
    // The pose trigger takes each posture's pose state.
    t.push_back(Transition("any", ta::PoseState, 0.2,
                           Json::array({Cond(ta::Pose, "trigger"), Cond(ta::Posture, "less", 1.5)})));
    // The limits lie between the whole numbers, so a float posture needs no exact comparison: 2 is
    // above 1.5 and below 2.5. The three bands don't overlap, so one pose trigger picks one state.
    t.push_back(Transition(
        "any", "PoseCrouch", 0.2,
        Json::array({Cond(ta::Pose, "trigger"), Cond(ta::Posture, "greater", 1.5), Cond(ta::Posture, "less", 2.5)})));
    t.push_back(Transition("any", "PoseProne", 0.3,
                           Json::array({Cond(ta::Pose, "trigger"), Cond(ta::Posture, "greater", 2.5)})));
    t.push_back(Transition("any", ta::RunState, 0.2, Json::array({Cond(ta::RunTrigger, "trigger")})));
    t.push_back(Transition("any", ta::WalkState, 0.25, Json::array({Cond(ta::WalkTrigger, "trigger")})));
    t.push_back(Transition("any", ta::LookState, 0.25, Json::array({Cond(ta::Look, "trigger")})));
    t.push_back(Transition(ta::WalkState, "Idle", 0.25, Json::array({Cond(ta::WalkEnded, "true")})));
    t.push_back(Transition(ta::LookState, "Idle", 0.25, Json::array(), 1.0));
    for (int posture = 1; posture <= 3; ++posture) {
        const std::string suffix = posture == 1 ? "" : PostureName(posture);
        // Firing moves between the pose and fire states of the same posture and never changes
        // posture. It is a bool and not a trigger, so the fire state holds until it is cleared.
        t.push_back(Transition(std::string(ta::PoseState) + suffix, std::string(ta::FireState) + suffix, 0.02,
                               Json::array({Cond(ta::Firing, "true")})));
        t.push_back(Transition(std::string(ta::FireState) + suffix, std::string(ta::PoseState) + suffix, 0.05,
                               Json::array({Cond(ta::Firing, "false")})));
    }
    // No transition leads into the hit, get-up, vault, death or cover states; the rows here only
    // say where the first three go when their clip is over. After a hit he always returns to the
    // standing pose state.
    t.push_back(Transition(ta::HitState, ta::PoseState, 0.15, Json::array(), 1.0));
    t.push_back(Transition(ta::GetUpFrontState, "Idle", 0.2, Json::array(), 1.0));
    t.push_back(Transition(ta::GetUpBackState, "Idle", 0.2, Json::array(), 1.0));
    t.push_back(Transition(ta::VaultState, ta::RunState, 0.15, Json::array(), 1.0));
    a["transitions"] = std::move(t);
    // Hips carry the travel in these clips, since MakeClip gives translations to Spine alone; that
    // makes it the node to read root motion from.
    a["rootMotionNode"] = "Armature/Spine";
    // Shoulder, elbow and hand, from the top down. The paths spell out the parents in kBones, so
    // moving a bone there breaks them.
    a["leftArm"] = Json::array({"Armature/Spine/Chest/LeftShoulder", "Armature/Spine/Chest/LeftShoulder/LeftElbow",
                                "Armature/Spine/Chest/LeftShoulder/LeftElbow/LeftHand"});
    return a;
}

Json HostageController()
{
    Json a;
    a["model"] = kClipModel;
    a["parameters"] = Json::array({Param(ha::Help, "trigger"), Param(ha::Die, "trigger")});
    a["states"] = Json::array({ClipState(ha::SurrenderState, "Surrender", true), ClipState(ha::HelpState, "Help", true),
                               ClipState(ha::DieState, "HostageDie", false)});
    a["defaultState"] = ha::SurrenderState;
    // Both states are entered from anywhere and neither has a way back: the hostage goes on waving
    // until he dies, and the death state is final.
    a["transitions"] = Json::array({Transition("any", ha::HelpState, 0.2, Json::array({Cond(ha::Help, "trigger")})),
                                    Transition("any", ha::DieState, 0.1, Json::array({Cond(ha::Die, "trigger")}))});
    return a;
}

// The blend runs on the Stance parameter unless the caller sets another axis. The positions are
// the player's own stance numbers, not the men's postures.
Json StanceBlend(const std::string& prefix)
{
    // Crouch 1, Stand 2, Prone 3 along x.
    return Json{{"x", pa::Stance},
                {"clips", Json::array({Json{{"clip", prefix + "Crouch"}, {"at", {1}}},
                                       Json{{"clip", prefix + "Stand"}, {"at", {2}}},
                                       Json{{"clip", prefix + "Prone"}, {"at", {3}}}})}};
}

Json PlayerController()
{
    Json a;
    a["model"] = kClipModel;
    a["parameters"] =
        Json::array({Param(pa::Stance, "float", 2), Param(pa::MoveStance, "float", 2), Param(pa::StanceChange, "bool"),
                     Param(pa::Moving, "bool"), Param(pa::NextStance, "float", 2), Param(pa::Aiming, "bool")});
    Json idle{{"name", pa::IdleState}, {"blend", StanceBlend("Player_Idle_")}};
    Json change{{"name", pa::StanceChangeState}, {"blend", StanceBlend("Player_To")}};
    // The states share their blend layout but not their axis: changing and moving follow
    // MoveStance, aiming follows NextStance, and idling keeps Stance. Each can then show a
    // different stance while one fades into another.
    change["blend"]["x"] = pa::MoveStance;
    Json move{{"name", pa::MoveState}, {"blend", StanceBlend("Player_Move_")}};
    move["blend"]["x"] = pa::MoveStance;
    Json aim{{"name", pa::AimState}, {"blend", StanceBlend("Player_Aim_")}};
    aim["blend"]["x"] = pa::NextStance;
    a["states"] = Json::array({idle, change, move, aim,
                               ClipState(pa::VaultState, "Player_Vault", false,
                                         Json::array({Event(pa::StartVault, 0.05), Event(pa::StopVault, 0.95)}))});
    a["defaultState"] = pa::IdleState;
    // Changing stance, moving and aiming are bools with a transition each way, so a state lasts as
    // long as its flag and then falls back to idle. The vault has no transition leading in, and
    // passes on to moving when its clip is over.
    a["transitions"] = Json::array({
        Transition(pa::IdleState, pa::StanceChangeState, 0.2, Json::array({Cond(pa::StanceChange, "true")})),
        Transition("any", pa::MoveState, 0.2, Json::array({Cond(pa::Moving, "true")})),
        Transition(pa::StanceChangeState, pa::IdleState, 0.2, Json::array({Cond(pa::StanceChange, "false")})),
        Transition(pa::MoveState, pa::IdleState, 0.25, Json::array({Cond(pa::Moving, "false")})),
        Transition("any", pa::AimState, 0.25, Json::array({Cond(pa::Aiming, "true")})),
        Transition(pa::AimState, pa::IdleState, 0.25, Json::array({Cond(pa::Aiming, "false")})),
        Transition(pa::VaultState, pa::MoveState, 0.15, Json::array(), 1.0),
    });
    a["rootMotionNode"] = "Armature/Spine";
    a["leftArm"] = Json::array({"Armature/Spine/Chest/LeftShoulder", "Armature/Spine/Chest/LeftShoulder/LeftElbow",
                                "Armature/Spine/Chest/LeftShoulder/LeftElbow/LeftHand"});
    return a;
}

// --- Figures and their prefabs ---

struct FigureSpec {
    std::string name;    // model and prefab name
    std::string prefab;  // entity asset path below prefabs/entities/, or a hero showcase
    Look look;
    // Decides the controller, the components and whether the ragdoll may get up.
    enum Kind { Armed, Hostage, Player } kind;
};

std::vector<FigureSpec> FigureSpecs()
{
    // The looks are filled in by position: skin, shirt, pants, boots, vest, headgear colour, then
    // headgear, build, beard, tattoo and rifle. A vest of 0 leaves the vest off.
    return {
        {"Target1",
         "Targets/Target1",
         {0xD9A77A, 0x6B7A3A, 0x4A4A3A, 0x2A2420, 0, 0x5A6A2A, Headgear::Cap, 1.0f, false, false, true},
         FigureSpec::Armed},
        {"Target2",
         "Targets/Target2",
         {0xC08A60, 0x8A7A5A, 0x5A4A3A, 0x2A2420, 0x3A4A2A, 0x3A4A2A, Headgear::Helmet, 1.05f, false, false, true},
         FigureSpec::Armed},
        {"Target3",
         "Targets/Target3",
         {0x8A5A3A, 0x3A3A3A, 0x2A2A2A, 0x1A1A1A, 0x2A2A2A, 0x202020, Headgear::Hood, 1.0f, false, false, true},
         FigureSpec::Armed},
        {"TargetDefent",
         "Targets/TargetDefent",
         {0xD9A77A, 0x4A5A6A, 0x3A4A5A, 0x1A1A1A, 0x2A3440, 0x2A3440, Headgear::Helmet, 1.2f, false, false, true},
         FigureSpec::Armed},
        {"TargetArmsdealer",
         "Targets/TargetArmsdealer",
         {0xC89A70, 0xE8E0D0, 0xC8B890, 0x5A3A20, 0, 0xE8E0D0, Headgear::None, 1.1f, true, false, true},
         FigureSpec::Armed},
        {"TargetBrask",
         "Targets/TargetBrask",
         {0xB07A50, 0x7A2A2A, 0x3A3A3A, 0x1A1A1A, 0x4A2020, 0x7A2A2A, Headgear::Beret, 1.15f, true, false, true},
         FigureSpec::Armed},
        {"TargetTattooGuy",
         "Targets/TargetTattooGuy",
         {0xD9A77A, 0x202020, 0x4A5A3A, 0x1A1A1A, 0, 0xA02020, Headgear::Bandana, 1.25f, false, true, true},
         FigureSpec::Armed},
        {"TargetHostage",
         "Targets/TargetHostage",
         {0xE0B890, 0xE8E8F0, 0x3A4A7A, 0x5A4A3A, 0, 0x5A3A20, Headgear::Hair, 0.95f, false, false, false},
         FigureSpec::Hostage},
        {"Player",
         "Player",
         {0xD9A77A, 0x4E6A3A, 0x5A5A4A, 0x2A2420, 0x3A4A2A, 0x3A4A2A, Headgear::Cap, 1.0f, false, false, false},
         FigureSpec::Player},
    };
}

// The six hero skins: one palette each on the player's one UV layout.
constexpr std::array<std::array<std::uint32_t, 8>, 6> kHeroPalettes{{
    {0xD9A77A, 0x4E6A3A, 0x5A5A4A, 0x2A2420, 0x3A4A2A, 0x3A4A2A, 0x2A2E33, 0x202020},
    {0xC08A60, 0x8A7A5A, 0xB8A070, 0x4A3A2A, 0x6A5A3A, 0xC8B080, 0x2A2E33, 0x202020},
    {0xE0B890, 0xE8E8F0, 0xD0D4DC, 0x8A8A90, 0xB0B8C0, 0xF0F0F0, 0x3A3E44, 0x202020},
    {0x8A5A3A, 0x202428, 0x181A1E, 0x101010, 0x30343A, 0x101010, 0x1A1C20, 0xA02020},
    {0xD9A77A, 0x2A4A7A, 0x3A4A5A, 0x1A1A1A, 0x1A3A6A, 0x1A2A4A, 0x2A2E33, 0x202020},
    {0xC89A70, 0x7A2A2A, 0x3A2A2A, 0x1A1A1A, 0xB08A30, 0xE0B040, 0xC0A040, 0x202020},
}};

// The ragdoll bone each bone hangs on; none for the hips.
const char* RagdollParent(const std::string& bone)
{
    // Follows the ragdoll bones and not the skeleton: Head hangs on Neck there, but Neck has no
    // body to be joined to, so Chest takes its place.
    if (bone == "Chest" || bone == "LeftHip" || bone == "RightHip") return "Spine";
    if (bone == "Head" || bone == "LeftShoulder" || bone == "RightShoulder") return "Chest";
    if (bone == "LeftElbow") return "LeftShoulder";
    if (bone == "RightElbow") return "RightShoulder";
    if (bone == "LeftKnee") return "LeftHip";
    if (bone == "RightKnee") return "RightHip";
    // Spine ends up here. AddRagdoll takes null to mean no joint, which makes it the free root of
    // the body.
    return nullptr;
}

// How far a ragdoll bone turns from its rest against the one it hangs on, in degrees: about x
// (low, high), then plus or minus about y and z; none about y and z for a hinge. The arms and thighs
// swing forward at negative x, the knees bend at positive x, the elbows at negative x.
struct BoneLimits {
    float lowX, highX, y, z;
    bool hinge;
};
// Matches part of the name, so left and right share a row. Elbows and knees mirror each other
// about x because they bend in opposite directions. The last row serves Chest and Head; Spine has
// no joint and is never looked up.
BoneLimits Limits(const std::string& bone)
{
    if (bone.find("Elbow") != std::string::npos) return {-130.0f, 5.0f, 0.0f, 0.0f, true};
    if (bone.find("Knee") != std::string::npos) return {-5.0f, 130.0f, 0.0f, 0.0f, true};
    if (bone.find("Shoulder") != std::string::npos) return {-150.0f, 60.0f, 45.0f, 90.0f, false};
    if (bone.find("Hip") != std::string::npos) return {-110.0f, 30.0f, 30.0f, 40.0f, false};
    return {-40.0f, 60.0f, 30.0f, 30.0f, false};
}

// Dresses the bone objects under the root with physics. MirrorModel has to have run first, since
// the bones are found by their path below the root, and the root must already have its name for
// the joint paths.
void AddRagdoll(Json& root, const Model& model)
{
    // Each ragdoll bone: a body, a collider on the animated-bone layer and its part tag.
    for (std::size_t part = 0; part < kRagdollBones.size(); ++part) {
        Json& bone = AtPath(root, model.Path(model.Find(kRagdollBones[part])));
        bone["layer"] = "BoneAnimated";
        Component(bone, Rigidbody(part == 0 ? 12.0f : part == 1 ? 14.0f : 4.0f, true, false));
        const std::string name = kRagdollBones[part];
        if (name == "Head") {
            // Head's joint is at y 1.55, so the sphere's centre comes to 1.66, the centre of the
            // head box that Figure draws. The other colliders follow their drawn parts in the same
            // way, and have to be changed along with them.
            Component(bone, SphereCollider({0.0f, 0.11f, 0.01f}, 0.13f));
        } else if (name == "Spine") {
            Component(bone, BoxCollider({0.0f, 0.0f, 0.0f}, {0.34f, 0.2f, 0.22f}));
        } else if (name == "Chest") {
            Component(bone, BoxCollider({0.0f, 0.06f, 0.0f}, {0.38f, 0.42f, 0.24f}));
        } else {
            // Limbs hang down their bone's -y.
            const bool upperArm = name.find("Shoulder") != std::string::npos;
            const bool lowerArm = name.find("Elbow") != std::string::npos;
            // Lengths follow the gaps between joints in kBones: shoulder to elbow is 0.28 and knee
            // to foot 0.42. The lower arm's 0.3 goes beyond its joint at 0.26 and takes in part of
            // the hand.
            const float length = upperArm ? 0.28f : lowerArm ? 0.3f : 0.42f;
            const float radius = upperArm || lowerArm ? 0.06f : 0.08f;
            // The capsule's centre lies half the length below the joint, and its height adds a
            // radius at each end for the round caps: an upper arm is 0.28 + 0.12 = 0.40.
            Component(bone, CapsuleCollider({0.0f, -length / 2.0f, 0.0f}, radius, length + radius * 2.0f, 1));
        }
        // Part and index are both the bone's place in kRagdollBones, the order used for the skin's
        // first joints as well. Only the head is marked critical.
        Component(bone, Json{{"type", "BodyColliderScript"},
                             {"ParentObject", ""},
                             {"critical", name == "Head"},
                             {"bodyPart", static_cast<int>(part)},
                             {"index", static_cast<int>(part)}});
        // Fallen, each bone hangs on the one it grows from, so the body goes down in one piece.
        if (const char* parent = RagdollParent(name)) {
            const BoneLimits limits = Limits(name);
            const bool hinge = limits.hinge;
            Component(bone,
                      Json{{"type", "Joint"},
                           {"connectedBody", root["name"].get<std::string>() + "/" + model.Path(model.Find(parent))},
                           {"xMotion", "Locked"},
                           {"yMotion", "Locked"},
                           {"zMotion", "Locked"},
                           {"angularXMotion", "Limited"},
                           {"angularYMotion", hinge ? "Locked" : "Limited"},
                           {"angularZMotion", hinge ? "Locked" : "Limited"},
                           {"lowAngularXLimit", limits.lowX},
                           {"highAngularXLimit", limits.highX},
                           {"angularYLimit", limits.y},
                           {"angularZLimit", limits.z}});
        }
    }
}

// Lists the bones in body-part order, with paths that don't yet hold the root's name, so RootPaths
// has to be applied before the component is added. The inactive layer is the one AddRagdoll puts
// the bones on.
Json RagdollManager(const Model& model, bool getUp)
{
    Json bones = Json::array();
    for (const char* bone : kRagdollBones) bones.push_back(model.Path(model.Find(bone)));
    Json c{{"type", "RagdollManagerHum"},
           {"RagdollBones", bones},
           {"activeColLayerName", "BonePhysics"},
           {"inactiveColLayerName", "BoneAnimated"},
           {"enableGetUpAnimation", getUp}};
    if (getUp) {
        // The manager takes its "front" state when his front faces up and its "back" state when his
        // back does: each names the clip that starts as he then lies.
        c["nameOfGetUpFromBackState"] = ta::GetUpFrontState;
        c["nameOfGetUpFromFrontState"] = ta::GetUpBackState;
    }
    return c;
}

// Prefixes every path field of the manager with the root's name, as a file's paths start at a root.
void RootPaths(Json& manager, const std::string& root)
{
    // Meant to run once per manager, as a second call would put the root's name in front twice.
    for (Json& b : manager["RagdollBones"]) b = root + "/" + b.get<std::string>();
}

}  // namespace

Model HumanSkeleton() { return Skeleton(); }

std::vector<std::pair<std::string, Model>> FigureModels()
{
    std::vector<std::pair<std::string, Model>> out;
    for (const FigureSpec& figure : FigureSpecs()) {
        Model model = Skeleton();
        // Built like the models in AddFigures, but never in palette mode, so the player too comes
        // out in his own colours.
        model.meshes.push_back(Figure(model, figure.look, false));
        model.AddMeshNode(0, "Body", -1);
        out.emplace_back(figure.name, std::move(model));
    }
    return out;
}

std::vector<std::string> RagdollBoneNames() { return {kRagdollBones.begin(), kRagdollBones.end()}; }

void AddFigures(FileSet& files)
{
    // The shared clip file: the skeleton alone, with every clip.
    {
        Model clips = Skeleton();
        // There is no mesh to skin in this file, so it needs no joints. The channels aren't
        // affected, because they point to nodes found by name, and the nodes stay.
        clips.joints.clear();
        for (const ClipSpec& clip : HumanClips()) clips.clips.push_back(MakeClip(clips, clip.name, clip.keys));
        files.Add(kClipModel, WriteGlb(clips));
    }
    files.AddJson("animators/Terrorist.json", TerroristController());
    files.AddJson("animators/Hostage.json", HostageController());
    files.AddJson("animators/Player.json", PlayerController());
    files.AddJson(kFlatMaterial, Json{{"shader", "Lit"}});

    for (const FigureSpec& figure : FigureSpecs()) {
        Model model = Skeleton();
        // Only the player is drawn from a picture, as he alone has several skins; the others carry
        // their colours in the mesh.
        const bool palette = figure.kind == FigureSpec::Player;
        model.meshes.push_back(Figure(model, figure.look, palette));
        // The mesh hangs at the top, beside the armature, so its path is plain "Body", which the
        // prefabs below look up.
        model.AddMeshNode(0, "Body", -1);
        const std::string modelAsset = "models/" + figure.name + ".glb";
        files.Add(modelAsset, WriteGlb(model));

        // The figure's icon for the forms: a front view in its rest pose.
        if (figure.kind != FigureSpec::Player) {
            Canvas icon(96, 96);
            RenderModel(icon, model, View{{0.35f, 0.15f, 1.0f}});
            files.Add("ui/textures/icon_" + figure.name + ".png", icon.EncodePng());
        }

        // Builds one prefab from the current figure. A showcase is the hero as the shop shows him:
        // the same model with its animator, IK and gun mount, but without ragdoll, navigation,
        // outline or entity script. Only the player's figure is built that way. Paths inside a
        // prefab start with `rootName`, since the heroes are named differently from the figure.
        const auto prefab = [&](const std::string& rootName, bool showcase) {
            Json root = Object(rootName);
            // Has to come first: the lookups by path below need the model's nodes to exist as
            // objects.
            MirrorModel(root, model, modelAsset);
            const std::string controller = figure.kind == FigureSpec::Hostage  ? "animators/Hostage.json"
                                           : figure.kind == FigureSpec::Player ? "animators/Player.json"
                                                                               : "animators/Terrorist.json";
            Component(root, Json{{"type", "Animator"}, {"controller", controller}, {"rootMotion", false}});
            // The skin is drawn on the figure's layer, which the shadow camera of its kind renders.
            if (!showcase) AtPath(root, "Body")["layer"] = figure.kind == FigureSpec::Player ? "Player" : "TargetModel";
            if (!showcase && figure.kind != FigureSpec::Player) {
                // The skin's highlight and outline; the target switches them on with the scope. A hostage
                // is ringed in another colour than the men, so the player tells them apart.
                Json& body = AtPath(root, "Body");
                const glm::vec4 ring = figure.kind == FigureSpec::Hostage ? glm::vec4(0.3f, 0.85f, 1.0f, 1.0f)
                                                                          : glm::vec4(1.0f, 0.2f, 0.12f, 1.0f);
                Component(body,
                          Json{{"type", "OutlineRenderer"}, {"enabled", false}, {"color", Vec(ring)}, {"width", 2}});
                Component(body, Json{{"type", "HumanOutlineHighlight"}});
            }
            if (!showcase && figure.kind == FigureSpec::Player) {
                // The sniper walks on the navigation mesh and is never a target: no body box.
                root["layer"] = "Player";
                AddRagdoll(root, model);
                // The player falls for good, so his manager gets no get-up states; of the others,
                // only the armed men do.
                Json manager = RagdollManager(model, false);
                RootPaths(manager, rootName);
                Component(root, manager);
                Component(root, Json{{"type", "NavAgent"},
                                     {"speed", 0.0f},
                                     {"acceleration", 20.0f},
                                     {"angularSpeed", 360.0f},
                                     {"radius", 0.3f},
                                     {"height", 1.8f},
                                     {"updatePosition", false},
                                     {"updateUpAxis", false}});
                Component(root, Json{{"type", "PlayerEntity"},
                                     {"gunPoint", rootName + "/GunMount"},
                                     {"skinRenderers", Json::array({rootName + "/Body"})}});
            } else if (!showcase) {
                root["layer"] = "TargetModel";
                AddRagdoll(root, model);
                Json manager = RagdollManager(model, figure.kind == FigureSpec::Armed);
                RootPaths(manager, rootName);
                Component(root, manager);
                Json& box = Child(root, Object("BodyBox"));
                box["layer"] = "TargetBody";
                // Centred at 0.9 and 1.8 high, the box reaches from the ground to the top of the
                // head.
                Component(box, BoxCollider({0.0f, 0.9f, 0.0f}, {0.6f, 1.8f, 0.5f}, true));
            }
            Component(root, Json{{"type", "IKController"},
                                 {"LeftHandIKTarget", rootName + "/" + model.Path(model.Find("LeftHandIK"))},
                                 {"ikActive", false}});
            // Where the hit tip shows over the figure.
            Child(root, Object("HitTipPoint", {0.0f, 2.1f, 0.0f}));
            if (figure.kind == FigureSpec::Armed) {
                Json& holder = AtPath(root, model.Path(model.Find("GunHolder")));
                // 0.01 ahead of the barrel's end as Figure draws it. As a child of the holder it
                // moves and turns with the rifle.
                Json& muzzle = Child(holder, Object("Muzzle", {0.0f, 0.02f, 0.86f}));
                if (!showcase) {
                    // The flash of each burst; it turns with the muzzle as the man aims.
                    Json& flashes = Child(muzzle, Object("MuzzleFlash"));
                    Json& flash = Child(flashes, Object("Flash"));
                    // Starts switched off, so that no flash shows before the first shot.
                    flash["active"] = false;
                    Component(flash, Json{{"type", "ParticleEffect"}, {"settings", "particles/MuzzleFlash.json"}});
                    Component(flashes, Json{{"type", "MuzzleFlashes"},
                                            {"m_Flashobj", rootName + "/" + model.Path(model.Find("GunHolder")) +
                                                               "/Muzzle/MuzzleFlash/Flash"}});
                }
            }
            if (figure.kind == FigureSpec::Armed && !showcase) {
                // The point the aim is measured with: turned at the muzzle, read in the body's frame.
                Child(root, Object("AimPoint", BoneAt("GunHolder")));
                Component(root, Json{{"type", "NavAgent"},
                                     {"enabled", false},
                                     {"speed", 1.0f},
                                     {"radius", 0.35f},
                                     {"height", 1.8f},
                                     {"stoppingDistance", 0.2f}});
                // These paths spell out the objects added above: Body, HitTipPoint, AimPoint, the
                // muzzle with its flash, and BodyBox. Renaming one of them means changing it here
                // too.
                Component(root, Json{{"type", "TerroristTarget"},
                                     {"m_Outline_SkinRenderer", Json::array({rootName + "/Body"})},
                                     {"m_HitTip", Json::array({rootName + "/HitTipPoint"})},
                                     {"m_isCanRagDoll", true},
                                     {"m_IKTransformTargetPoint", rootName + "/AimPoint"},
                                     {"m_Transform_FirePos",
                                      rootName + "/" + model.Path(model.Find("GunHolder")) + "/Muzzle"},
                                     {"m_OpenFire_MuzzleFlash",
                                      rootName + "/" + model.Path(model.Find("GunHolder")) + "/Muzzle/MuzzleFlash"},
                                     {"m_FreeBox", rootName + "/BodyBox"}});
            }
            if (figure.kind == FigureSpec::Hostage) {
                // The help bubble over the head; its parent's scale shows it when the hostage calls.
                Json& bubbleParent = Child(root, Object("HelpBubbleParent", {0.0f, 2.1f, 0.0f}));
                // A scale of zero keeps the bubble and its mark hidden until then.
                bubbleParent["scale"] = Vec(glm::vec3(0.0f));
                Json& bubble = Child(bubbleParent, Object("HelpBubble"));
                Component(bubble,
                          Json{{"type", "PrimitiveRenderer"}, {"shape", "Quad"}, {"color", Vec(glm::vec4(1.0f))}});
                // Set 0.01 off the bubble, so the two flat quads don't share a plane and flicker.
                Json& mark = Child(bubble, Object("Mark", {0.0f, 0.0f, -0.01f}));
                Component(mark, Json{{"type", "PrimitiveRenderer"},
                                     {"shape", "Quad"},
                                     {"color", Vec(glm::vec4(0.88f, 0.13f, 0.13f, 1.0f))}});
                mark["scale"] = Vec(glm::vec3(0.2f, 0.6f, 1.0f));
                if (!showcase) {
                    Component(root, Json{{"type", "HostageTarget"},
                                         {"m_Outline_SkinRenderer", Json::array({rootName + "/Body"})},
                                         {"m_HitTip", Json::array({rootName + "/HitTipPoint"})},
                                         {"m_isCanRagDoll", true},
                                         {"m_trans_help", rootName + "/HelpBubbleParent/HelpBubble"},
                                         {"m_trans_help_parent", rootName + "/HelpBubbleParent"}});
                }
            }
            if (figure.kind == FigureSpec::Player || showcase) {
                // Where the gun goes and where the left hand reaches for it.
                Child(root, Object("GunMount", BoneAt("GunHolder")));
                if (showcase) {
                    // The hero shop's model: its gun mount, animator, IK and skinned renderer.
                    Component(root, Json{{"type", "ShopHeroEntity"},
                                         {"GunMount", rootName + "/GunMount"},
                                         {"Animator", rootName},
                                         {"IKController", rootName},
                                         {"SkinnedRenderers", Json::array({rootName + "/Body"})}});
                }
            }
            return PrefabFile(std::move(root));
        };

        if (figure.kind == FigureSpec::Player) {
            files.AddJson("prefabs/entities/" + figure.prefab + ".json", prefab(figure.name, false));
            for (std::size_t skin = 0; skin < kHeroPalettes.size(); ++skin) {
                const std::string n = std::to_string(skin + 1);
                // The skin picture: the palette's cells, 16 pixels each.
                Canvas picture(64, 64);
                for (int cell = 0; cell < 8; ++cell) {
                    // Lays the cells out as CellUv reads them: cell 5 fills x 16 to 32 and y 16 to
                    // 32, and its UV points to the middle, (24, 24). Changing the grid or the
                    // picture's size in one place shifts the colours in the other.
                    const double x = (cell % 4) * 16.0, y = (cell / 4) * 16.0;
                    const std::uint32_t colour = kHeroPalettes[skin][static_cast<std::size_t>(cell)];
                    picture.Fill(shape::Box(x, y, x + 16, y + 16), Hex(colour));
                }
                // Cells 8 to 15 have no colour in the palettes; the lower half is filled with grey
                // so that it isn't left transparent.
                picture.Fill(shape::Box(0, 32, 64, 64), Hex(0x808080));
                files.Add("textures/heroes/hero_skin_" + n + ".png", picture.EncodePng());
                files.AddJson(
                    "materials/Hero_skin_" + n + ".json",
                    Json{{"shader", "Lit"}, {"textures", {{"_MainTex", "textures/heroes/hero_skin_" + n + ".png"}}}});
                files.AddJson("prefabs/heroes/Hero" + n + ".json", prefab("Hero" + n, true));

                // The hero's icon: the figure in this skin's colours.
                Model coloured = Skeleton();
                const auto& pal = kHeroPalettes[skin];
                // RenderModel is given no picture, so the palette mesh would show none of the
                // skin's colours. The palette is copied into a look instead and the figure is
                // built again with painted colours, keeping the player's headgear and build. The
                // gun and detail cells have no field in Look and are left out.
                Look look = figure.look;
                look.skin = pal[kSkinCell];
                look.shirt = pal[kShirtCell];
                look.pants = pal[kPantsCell];
                look.boots = pal[kBootsCell];
                look.vest = pal[kVestCell];
                look.headgear = pal[kHatCell];
                coloured.meshes.push_back(Figure(coloured, look, false));
                coloured.AddMeshNode(0, "Body", -1);
                Canvas icon(128, 128);
                RenderModel(icon, coloured, View{{0.35f, 0.15f, 1.0f}});
                files.Add("ui/heroes/hero_icon_" + n + ".png", icon.EncodePng());
            }
        } else {
            files.AddJson("prefabs/entities/" + figure.prefab + ".json", prefab(figure.name, false));
        }
    }
}

}  // namespace contentgen
