#include "game/models/DataUIAddCoin.h"

namespace game {

void DataUIAddCoin::SaveGetCoin() {}

}  // namespace game
