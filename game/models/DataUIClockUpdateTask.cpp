#include "game/models/DataUIClockUpdateTask.h"

namespace game {

void DataUIClockUpdateTask::SaveTimeTask() {}

}  // namespace game
