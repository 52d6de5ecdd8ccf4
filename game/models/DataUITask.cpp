#include "game/models/DataUITask.h"

namespace game {

void DataUITask::SaveAssignment() {}

}  // namespace game
