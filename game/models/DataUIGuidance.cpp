#include "game/models/DataUIGuidance.h"

namespace game {

void DataUIGuidance::SaveLoadStage() {}

}  // namespace game
