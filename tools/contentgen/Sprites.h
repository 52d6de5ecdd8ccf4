#pragma once
// The forms' UI sprites named in the game's sprite header, with their slice sidecars.
#include "tools/contentgen/Canvas.h"

namespace contentgen {

void AddSprites(FileSet& files);

}  // namespace contentgen
