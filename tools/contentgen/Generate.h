#pragma once
// The whole of the generated content, in memory.
#include "tools/contentgen/FileSet.h"

namespace contentgen {

FileSet GenerateAll();

}  // namespace contentgen
