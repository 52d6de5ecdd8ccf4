/*
 * Tries the gun's unlock form first and, when no serial comes back, stores the unlock itself and
 * fires the event that announces it, so the caller need not check whether the form opened.
 */
#include "game/ui/menu/GunUnlockPopUp.h"

#include <any>
#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

void GunUnlockPopUp::OpenOrUnlock(const void* sender, int gunId, std::string_view who, std::string_view source)
{
    const auto serial =
        UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIUnlockGunForm, std::vector<std::any>{gunId, true});
    if (!serial) {
        GameLog::LogWarning("{}: the gun unlock pop-up did not open; gun {} unlocked here", who, gunId);
        // The gun model component is preferred; DataUnlock is written directly only when that
        // component is absent.
        if (GunModelComponent* models = GameManager::GunModel()) {
            models->UnlockGun(0, gunId);
        } else if (DataUnlock* unlock = GetDataManager<DataUnlock>()) {
            unlock->SetGunUnlock(gunId);
        }
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(sender, ItemUnlockEventArgs::Create(gunId, UnlockType::Gun, true));
    }
    // Outside the fallback branch, so each call reports the unlock once, whichever way it went.
    AnalyticsEvents::Instance().GunUnlock(gunId, source);
}

}  // namespace game
