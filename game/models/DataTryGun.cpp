#include "game/models/DataTryGun.h"

namespace game {

void DataTryGun::SaveBattleTryGun() {}

}  // namespace game
