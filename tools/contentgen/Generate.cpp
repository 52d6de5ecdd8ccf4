#include "tools/contentgen/Generate.h"

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/Sprites.h"

namespace contentgen {

FileSet GenerateAll() {
    FileSet files;
    AddSounds(files);
    AddSprites(files);
    return files;
}

}  // namespace contentgen
