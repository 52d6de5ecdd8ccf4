#pragma once
// Machines and props with their named parts (hit parts, loose pieces, seats, follow and explode
// points), their clips and animators; the effects, bullets, shadow projector, camera-effect
// materials and the kill-cam.
#include <string>
#include <utility>
#include <vector>

#include "tools/contentgen/FileSet.h"
#include "tools/contentgen/Gltf.h"
#include "tools/contentgen/PrefabJson.h"

namespace contentgen {

void AddMachines(FileSet& files);
// The machines and props, for pictures.
std::vector<std::pair<std::string, Model>> MachineModels();

// The props a level scene places: "Tower", "Tent", "Containers", "BoatDebris", "Cloud".
std::vector<std::string> PropNames();
// A prop as an object of a scene file: named after the last part of `path`, its slash path from the
// file's root (its set piece names its bodies, points and trigger below it), its set piece bound to
// `wave` (0 for none). The caller gives it its "position" and "rotation"; the model it draws is the
// one AddMachines writes. Throws std::invalid_argument for an unknown prop.
Json PropObject(const std::string& prop, const std::string& path, int wave);

}  // namespace contentgen
