#pragma once
// The navigation meshes of the written scenes, baked beside each scene file, so a level starts
// without building one.
#include <filesystem>
#include <string>

namespace contentgen {

// Loads every scene under `root`/scenes with the game's component types, as the game loads it,
// and writes the mesh of each of its walkable surfaces next to it. False and a message on a fault.
bool BakeNavigation(const std::filesystem::path& root, std::string& error);

}  // namespace contentgen
