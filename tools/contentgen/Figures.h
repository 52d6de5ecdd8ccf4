#pragma once
// The humanoid figures: one skeleton whose first eleven joints are the ragdoll bones in body-part
// order, the armed men, the hostage, the player with six skins and the hero showcases; every clip
// in one shared file and the three animators that play them.
#include <string>
#include <vector>

#include "tools/contentgen/FileSet.h"
#include "tools/contentgen/Gltf.h"

namespace contentgen {

Model HumanSkeleton();
std::vector<std::string> RagdollBoneNames();
void AddFigures(FileSet& files);
// Every figure in its own colours and rest pose, for pictures.
std::vector<std::pair<std::string, Model>> FigureModels();

}  // namespace contentgen
