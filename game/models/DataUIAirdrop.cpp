#include "game/models/DataUIAirdrop.h"

#include "game/frame/events/AirdropTimeoutEventArgs.h"
#include "game/core/GameManager.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void DataUIAirdrop::ClearAirDrop()
{
    m_AirAnimTime = 0.0f;
    m_IsShowAirDrop = false;
}

void DataUIAirdrop::TimerOutUAV()
{
    ClearAirDrop();
    m_IsShowAirDrop = true;
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, AirdropTimeoutEventArgs::Create());
}

void DataUIAirdrop::SaveUAV() {}

}  // namespace game
