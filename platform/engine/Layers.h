#pragma once
// The one table of physics layers and object tags. Scene and prefab files name layers and tags by the
// texts below; code uses the constants. A layer is an index 0..31 and a bit of a LayerMask.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace eng {

using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int kCount = 32;

    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kScenery = 8;        // level geometry a shot stops at; obstacle tags live here
    static constexpr int kHull = 9;           // boat hulls and hung cargo: cast against, never a target
    static constexpr int kTargetBody = 10;    // body boxes of targets
    static constexpr int kBoneAnimated = 11;  // ragdoll bones while the animator drives them
    static constexpr int kBonePhysics = 12;   // ragdoll bones while physics drives them
    // The ground: it casts no shadow of its own and is the one layer the projected blob shadows
    // paint on.
    static constexpr int kNoShadow = 13;
    static constexpr int kShadowReceiver = kNoShadow;
    static constexpr int kPlayer = 14;       // the player model and its gun
    static constexpr int kTargetModel = 15;  // target models, as the shadow camera renders them
    static constexpr int kPicking = 16;      // showcase gun parts picked by a pointer ray

    static constexpr LayerMask MaskOf(int layer)
    {
        return layer >= 0 && layer < kCount ? LayerMask{1} << layer : LayerMask{0};
    }
    static constexpr bool IsLayerInMask(LayerMask mask, int layer)
    {
        return MaskOf(layer) != 0 && (mask | MaskOf(layer)) == mask;
    }

    // The scope's aim cast meets these six layers; the first is the hull layer.
    static constexpr std::array<int, 6> kAimCastLayers{kHull,         kScenery,     kTargetBody,
                                                       kBoneAnimated, kBonePhysics, kNoShadow};
    // Of those, a hit on one of these three can be a target.
    static constexpr std::array<int, 3> kTargetLayers{kTargetBody, kBoneAnimated, kBonePhysics};
    static constexpr LayerMask kTargetMask =
        (LayerMask{1} << kTargetBody) | (LayerMask{1} << kBoneAnimated) | (LayerMask{1} << kBonePhysics);
    static constexpr LayerMask kAimCastMask =
        kTargetMask | (LayerMask{1} << kHull) | (LayerMask{1} << kScenery) | (LayerMask{1} << kNoShadow);

    // The layer a name gives, or -1 when the name names none.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" for an unnamed or out-of-range index.
    static std::string_view LayerToName(int layer);

    static constexpr std::string_view kTagUntagged = "Untagged";
    static constexpr std::string_view kTagMainCamera = "MainCamera";
    static constexpr std::string_view kTagPlayer = "Player";
    // Obstacle tags: a miss shows the impact of the material its tag names.
    static constexpr std::string_view kTagWood = "Wood";
    static constexpr std::string_view kTagStone = "Stone";
    static constexpr std::string_view kTagIron = "Iron";
    static constexpr std::string_view kTagWater = "Water";
    // A collider whose shot collapses its tower.
    static constexpr std::string_view kTagTowerTrigger = "TowerTrigger";

    static bool IsTag(std::string_view tag);
    static std::span<const std::string_view> Tags();
};

}  // namespace eng
