#include "game/models/DataUIAirdrop.h"

namespace game {

void DataUIAirdrop::SaveUAV() {}

}  // namespace game
