#pragma once
// A contact sheet of the content for the docs: every figure, machine and prop, every gun fully
// fitted, and a strip of the UI sprites, drawn by the generator's own rasteriser.
#include "tools/contentgen/FileSet.h"

namespace contentgen {

Bytes ContactSheet(const FileSet& files);

}  // namespace contentgen
