#include "game/models/DataUIOnlineBox.h"

namespace game {

void DataUIOnlineBox::SaveOnlineBox() {}

}  // namespace game
