#pragma once
// The small models the engine tests build: a two-bone arm and a 22-bone man with two clips.
#include <glm/gtc/matrix_transform.hpp>

#include "tests/engine/GlbBuilder.h"

namespace testglb {

// "Arm" > "Upper" > "Fore" > "Hand" along +X, one metre a bone, and a skinned "Skin" whose vertex k
// (k = 0, 1, 2) sits at joint k and vertex 3 half a metre above the hand, each bound to one joint.
// Clips: "Move" carries the root 1 m along +Z in 1 s; "Wave" turns the upper arm 90 degrees about
// Z in 1 s.
inline GlbBuilder ArmBuilder()
{
    GlbBuilder b;
    const int arm = b.Node("Arm");
    const int upper = b.Node("Upper", arm);
    const int fore = b.Node("Fore", upper, {1, 0, 0});
    const int hand = b.Node("Hand", fore, {1, 0, 0});
    const int skin = b.Node("Skin", arm);
    const int mesh = b.Mesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0.5f, 0}}, {0, 1, 3, 1, 2, 3},
                            {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {2, 0, 0, 0}},
                            {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}, {0.2, 0.4, 0.6, 1.0});
    b.m.nodes[std::size_t(skin)].mesh = mesh;
    b.m.nodes[std::size_t(skin)].skin = b.Skin(
        {upper, fore, hand},
        {glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), {-1, 0, 0}), glm::translate(glm::mat4(1.0f), {-2, 0, 0})});
    b.Clip("Move", {{arm, "translation", {0, 1}, {0, 0, 0, 0, 0, 1}}});
    std::vector<float> wave = RotationKey(0, {0, 0, 1});
    const auto end = RotationKey(90, {0, 0, 1});
    wave.insert(wave.end(), end.begin(), end.end());
    b.Clip("Wave", {{upper, "rotation", {0, 1}, wave}});
    return b;
}

// "Board": a 2 x 2 m quad in the XY plane facing -Z, centred on the origin, whose picture covers it
// the way glTF places it: the picture's top-left corner at (-1, 1), its top-right at (1, 1).
// `picture` adds the picture to the builder and answers its image index.
template <class AddPicture>
GlbBuilder BoardBuilder(AddPicture picture)
{
    GlbBuilder b;
    const int image = picture(b);
    const int node = b.Node("Board");
    const int material = b.TexturedMaterial(image);
    b.m.nodes[std::size_t(node)].mesh =
        b.TexturedMesh({{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
                       {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}, material);
    return b;
}

// The 22 bones of a man below "Man": Hips > Spine > Chest > Neck > Head, two arms of shoulder,
// upper arm, forearm, hand, fingers, two legs of thigh, shin, foot, toes, and one skinned body.
// "Idle" (1 s) sways the spine; "Run" (0.5 s) swings the thighs and carries the hips 2 m forward.
inline GlbBuilder ManBuilder()
{
    GlbBuilder b;
    const int man = b.Node("Man");
    const int hips = b.Node("Hips", man, {0, 1, 0});
    const int spine = b.Node("Spine", hips, {0, 0.1f, 0});
    const int chest = b.Node("Chest", spine, {0, 0.2f, 0});
    const int neck = b.Node("Neck", chest, {0, 0.25f, 0});
    b.Node("Head", neck, {0, 0.1f, 0});
    std::vector<int> joints = {hips, spine, chest, neck, neck + 1};
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? "Left" : "Right";
        const int shoulder = b.Node(s + "Shoulder", chest, {side * 0.1f, 0.2f, 0});
        const int upperArm = b.Node(s + "Arm", shoulder, {side * 0.1f, 0, 0});
        const int foreArm = b.Node(s + "ForeArm", upperArm, {side * 0.28f, 0, 0.02f});
        const int hand = b.Node(s + "Hand", foreArm, {side * 0.25f, 0, 0});
        const int fingers = b.Node(s + "Fingers", hand, {side * 0.08f, 0, 0});
        const int thigh = b.Node(s + "Thigh", hips, {side * 0.1f, -0.05f, 0});
        const int shin = b.Node(s + "Shin", thigh, {0, -0.45f, 0});
        const int foot = b.Node(s + "Foot", shin, {0, -0.45f, 0});
        for (int j : {shoulder, upperArm, foreArm, hand, fingers, thigh, shin, foot}) joints.push_back(j);
    }
    // 5 + 2 x 8 = 21 so far; the toes make 22.
    joints.push_back(b.Node("Toes", joints.back(), {0, 0, 0.1f}));
    std::vector<glm::vec3> positions;
    std::vector<glm::u16vec4> js;
    std::vector<glm::vec4> ws;
    std::vector<std::uint16_t> indices;
    std::vector<glm::mat4> inverseBinds;
    for (std::size_t k = 0; k < joints.size(); ++k) {
        // The joint's place at bind: its parents' offsets summed.
        glm::vec3 at(0.0f);
        for (int n = joints[k]; n >= 0;) {
            const auto& t = b.m.nodes[std::size_t(n)].translation;
            if (t.size() == 3) at += glm::vec3(t[0], t[1], t[2]);
            int parent = -1;
            for (std::size_t p = 0; p < b.m.nodes.size(); ++p)
                for (int c : b.m.nodes[p].children)
                    if (c == n) parent = int(p);
            n = parent;
        }
        inverseBinds.push_back(glm::translate(glm::mat4(1.0f), -at));
        for (const glm::vec3 d : {glm::vec3(0.05f, 0, 0), glm::vec3(-0.05f, 0, 0), glm::vec3(0, 0.05f, 0.05f)}) {
            positions.push_back(at + d);
            js.push_back({std::uint16_t(k), 0, 0, 0});
            ws.push_back({1, 0, 0, 0});
            indices.push_back(std::uint16_t(positions.size() - 1));
        }
    }
    const int body = b.Node("Body", man);
    b.m.nodes[std::size_t(body)].mesh = b.Mesh(positions, indices, js, ws, {0.8, 0.6, 0.4, 1});
    b.m.nodes[std::size_t(body)].skin = b.Skin(joints, inverseBinds);
    auto keys = [](std::initializer_list<float> degrees, glm::vec3 axis) {
        std::vector<float> out;
        for (float d : degrees) {
            const auto k = RotationKey(d, axis);
            out.insert(out.end(), k.begin(), k.end());
        }
        return out;
    };
    b.Clip("Idle", {{spine, "rotation", {0, 0.5f, 1}, keys({0, 10, 0}, {0, 0, 1})},
                    {chest, "rotation", {0, 0.5f, 1}, keys({0, -5, 0}, {1, 0, 0})}});
    const int leftThigh = joints[5 + 5], rightThigh = joints[5 + 8 + 5];
    b.Clip("Run", {{hips, "translation", {0, 0.5f}, {0, 1, 0, 0, 1, 1}},
                   {leftThigh, "rotation", {0, 0.25f, 0.5f}, keys({30, -30, 30}, {1, 0, 0})},
                   {rightThigh, "rotation", {0, 0.25f, 0.5f}, keys({-30, 30, -30}, {1, 0, 0})},
                   {spine, "rotation", {0, 0.5f}, keys({5, 5}, {1, 0, 0})}});
    return b;
}

}  // namespace testglb
