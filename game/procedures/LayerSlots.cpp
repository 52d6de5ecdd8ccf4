#include "game/procedures/LayerSlots.h"

#include <utility>

#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/services/InterstitialScheduler.h"

namespace game {

void LayerSlots::Fill()
{
    // The interstitial request waits on the game's timers, in real time.
    InterstitialScheduler::Instance().SetRealTimeDelay([](float seconds, std::function<void()> action) {
        if (TimerComponent* timers = GameManager::Timer())
            timers->AddTimer(seconds, std::move(action), nullptr, false, /*useRealTime=*/true);
    });
}

void LayerSlots::Empty() { InterstitialScheduler::Instance().SetRealTimeDelay({}); }

}  // namespace game
