#pragma once
// Loads, assembles and shows gun and hero models in levels and menus. So far the part the
// start-up relies on: the menu's readiness, and the hand-shake with the menu procedure when gun
// resources may have to be fetched first. Models and pictures come with the showcase.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/level/GunBuildInfo.h"

#include "platform/engine/Component.h"

namespace game {

class DataPlayer;
class DataGamePrefs;
class DataUnlock;
class DataInstrumen;
class ProcedureMenu;

class GunModelComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;

    // When the preload ends: caches emptied, the managers bound, the menu not ready.
    void InitCaches();
    // At a menu entry: remembers the menu procedure; until the menu guns are ready, registers
    // what they need and asks the menu for a gun-resource check, whose ready answer loads them.
    void PrepareMenuGuns(ProcedureMenu& menu);
    // The menu's answers to a gun-resource check: run the kept callback, if any. It stays kept.
    void InvokeGunResReady();
    void InvokeGunResCancel();
    // Loads a build's gun with its parts ahead of showing it; none: the callback runs at once. Until
    // the gun models can be loaded, a build and its callback wait here as a request.
    void PreloadGunBuild(const GunBuildInfo* build, std::function<void()> callback);
    struct PreloadRequest {
        GunBuildInfo Build;
        std::function<void()> Callback;
    };
    const std::vector<PreloadRequest>& PendingPreloads() const { return m_PendingPreloads; }

    // The showroom and the menu guns have loaded; the main menu opens only from then on.
    bool IsMenuGunReady() const { return m_IsMenuGunReady; }
    // Some gun, in id order, has reached its activation level but is still locked; false before
    // the gun-show level.
    bool FindActivatableGun();

private:
    void RequestGunResourceCheck(std::function<void()> onReady, std::function<void()> onCancel);
    // Ready once every pending menu resource has loaded.
    void CheckMenuGunsReady();

    ProcedureMenu* m_MenuProcedure = nullptr;
    std::function<void()> m_OnGunResReady;
    std::function<void()> m_OnGunResCancel;
    // Menu resource name -> loaded.
    std::map<std::string, bool, std::less<>> m_MenuFlags;
    bool m_IsMenuGunReady = false;
    std::vector<PreloadRequest> m_PendingPreloads;
    DataPlayer* m_DataPlayer = nullptr;
    DataGamePrefs* m_DataGamePrefs = nullptr;
    DataUnlock* m_DataUnlock = nullptr;
    DataInstrumen* m_DataInstrumen = nullptr;
};

}  // namespace game
