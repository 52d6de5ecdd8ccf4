#pragma once
// The fourteen gun bodies with their slots, muzzle, hand point and round and shell templates;
// one model, prefab and icon per part model path; the guns' clips and animator; the shop
// pictures of each gun fully fitted.
#include "tools/contentgen/FileSet.h"
#include "tools/contentgen/Gltf.h"

namespace contentgen {

void AddGuns(FileSet& files);
// A gun body with its standard parts mounted, for pictures.
Model FittedGun(int id);

}  // namespace contentgen
