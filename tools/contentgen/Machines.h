#pragma once
// Machines and props with their named parts (hit parts, loose pieces, seats, follow and explode
// points), their clips and animators; the effects, bullets, shadow projector, camera-effect
// materials and the kill-cam.
#include <string>
#include <utility>
#include <vector>

#include "tools/contentgen/FileSet.h"
#include "tools/contentgen/Gltf.h"

namespace contentgen {

void AddMachines(FileSet& files);
// The machines and props, for pictures.
std::vector<std::pair<std::string, Model>> MachineModels();

}  // namespace contentgen
