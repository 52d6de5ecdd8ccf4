#include "game/models/DataUIRemark.h"

namespace game {

void DataUIRemark::SaveRemark() {}

}  // namespace game
