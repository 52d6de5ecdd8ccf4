#include "game/models/DataUIAirdrop.h"

namespace game {

void DataUIAirdrop::ClearAirDrop()
{
    m_AirAnimTime = 0.0f;
    m_IsShowAirDrop = false;
}

void DataUIAirdrop::SaveUAV() {}

}  // namespace game
