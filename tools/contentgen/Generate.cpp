/*
 * Runs six builders in turn on one shared FileSet and returns it; a name added twice makes FileSet
 * throw and ends the run.
 */
#include "tools/contentgen/Generate.h"

#include "tools/contentgen/Audio.h"
#include "tools/contentgen/Figures.h"
#include "tools/contentgen/Guns.h"
#include "tools/contentgen/Levels.h"
#include "tools/contentgen/Machines.h"
#include "tools/contentgen/Sprites.h"

namespace contentgen {

FileSet GenerateAll()
{
    FileSet files;
    AddSounds(files);
    AddSprites(files);
    AddFigures(files);
    AddGuns(files);
    AddMachines(files);
    AddLevels(files);
    return files;
}

}  // namespace contentgen
