/*
 * Answers layer and tag lookups from two compile-time tables by linear search, matching texts
 * exactly, case included.
 */
#include "platform/engine/Layers.h"

namespace eng {

namespace {

// Indexes not assigned here, such as 3, keep an empty text, which LayerToName returns as it is.
constexpr std::array<std::string_view, Layers::kCount> kLayerNames = [] {
    std::array<std::string_view, Layers::kCount> n{};
    n[Layers::kDefault] = "Default";
    n[Layers::kTransparentFX] = "TransparentFX";
    n[Layers::kIgnoreRaycast] = "IgnoreRaycast";
    n[Layers::kWater] = "Water";
    n[Layers::kUI] = "UI";
    n[Layers::kScenery] = "Scenery";
    n[Layers::kHull] = "Hull";
    n[Layers::kTargetBody] = "TargetBody";
    n[Layers::kBoneAnimated] = "BoneAnimated";
    n[Layers::kBonePhysics] = "BonePhysics";
    n[Layers::kNoShadow] = "NoShadow";
    n[Layers::kPlayer] = "Player";
    n[Layers::kTargetModel] = "TargetModel";
    n[Layers::kPicking] = "Picking";
    return n;
}();

// The size is written out: a ninth entry without raising it fails to compile, while a size above
// the list would leave empty texts that IsTag accepts.
constexpr std::array<std::string_view, 8> kTags{
    Layers::kTagUntagged, Layers::kTagMainCamera, Layers::kTagPlayer, Layers::kTagWood,
    Layers::kTagStone,    Layers::kTagIron,       Layers::kTagWater,  Layers::kTagTowerTrigger,
};

}  // namespace

int Layers::NameToLayer(std::string_view name)
{
    // Unnamed slots are empty, so without this test an empty name would match index 3.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (kLayerNames[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer)
{
    return layer >= 0 && layer < kCount ? kLayerNames[layer] : std::string_view{};
}

bool Layers::IsTag(std::string_view tag)
{
    for (std::string_view t : kTags)
        if (t == tag) return true;
    return false;
}

std::span<const std::string_view> Layers::Tags() { return kTags; }

}  // namespace eng
