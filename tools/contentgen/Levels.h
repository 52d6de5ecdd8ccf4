#pragma once
// The eight level scenes and their layout texts, both made from one description per scene kind:
// terrain, the hide points on their vantage points with cover, the targets of every area, paths,
// scenery, sky, fog and sun.
#include <string>
#include <vector>

#include "tools/contentgen/FileSet.h"

namespace contentgen {

// Eye height above the feet in each player stance (Stance: Crouch 1, Stand 2, Prone 3); cover at a
// hide point rises to this height less kCoverBelowEye.
float StanceEyeHeight(int stance);
constexpr float kCoverBelowEye = 0.3f;
// Head height above the feet of a target in each posture (Posture: Stand 1, Crouch 2, Prone 3).
float PostureHeadHeight(int posture);

// The scene kinds in chapter order: levels 1-10 are played in the first, 11-20 in the second, ...
const std::vector<std::string>& ChapterKinds();

void AddLevels(FileSet& files);

}  // namespace contentgen
