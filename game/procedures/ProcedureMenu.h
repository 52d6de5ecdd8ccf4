#pragma once
#include <functional>
// The phase in the menus. Owns the menu navigator for the whole run, prepares the menu whenever
// the player arrives from the preload or from a level, lets the gun model component check for
// missing gun resources, turns the level-load event into the change to the scene loading, and
// tears the menu down when a battle starts.
#include <memory>
#include <vector>

#include "platform/framework/events/EventComponent.h"
#include "game/core/PhaseProcedure.h"

namespace game {

class LoadLevelEventArgs;
class MainUIController;

class ProcedureMenu : public PhaseProcedure {
public:
    ProcedureMenu();
    ~ProcedureMenu() override;

    GamePhase Phase() const override { return GamePhase::Menu; }

    // The navigator every menu form opens further forms through.
    MainUIController& MainUI() const { return *m_MainUI; }

    // The full menu set-up of an arrival from the preload or from a level.
    void InitEnterForm();
    // Activates the navigator once the menu's guns are ready.
    void OpenMainForm();
    // The level model asked for a level: its scene id goes to the scene loading, next frame.
    void OnLoadLevel(const LoadLevelEventArgs& e);
    // The menu is left for a level.
    void LevelMain();
    // The gun model component asks for missing gun resources to be looked for.
    void ChangeProcedureCheckGunRes();
    // Runs the action once, at the end of the menu's next entry; actions run in the order given.
    void CallWhenEntered(std::function<void(ProcedureMenu&)> action) { m_OnEntered.push_back(std::move(action)); }

protected:
    void OnInit(fw::ProcedureOwner& owner) override;
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void SubscribeLoadLevel();
    void UnsubscribeLoadLevel();

    std::unique_ptr<MainUIController> m_MainUI;
    fw::ProcedureOwner* m_ProcedureOwner = nullptr;
    bool m_ChangeScene = false;
    fw::SubscriptionId m_LoadLevelSubscription;
    std::vector<std::function<void(ProcedureMenu&)>> m_OnEntered;
};

}  // namespace game
