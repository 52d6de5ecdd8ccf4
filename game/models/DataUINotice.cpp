#include "game/models/DataUINotice.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"

namespace game {

void DataUINotice::RegisterNotice()
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    // One check is enough however often the menu is entered.
    if (auto running = m_NoticeTimer.lock()) running->Cancel();
    m_NoticeTimer = timers->AddTimer(GetNoticeTime(), [this] {
        InspectShowNotice();
        ++m_NoticeTimes;
    }, nullptr, true);
}

}  // namespace game
