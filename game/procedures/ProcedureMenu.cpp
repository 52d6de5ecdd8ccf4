/*
 * Runs the menu phase around one flag, MENU_REINIT_FLAG, that tells a full arrival from a return
 * after the gun-resource check. OnInit and LevelMain set it, and OnEnter acts on it and clears it.
 * During the phase, OnUpdate opens the main form once the guns are ready, while a level-load event
 * stores the scene id and asks for the change. The next update then leaves, and OnLeave tears the
 * menu down for that road only.
 */
#include "game/procedures/ProcedureMenu.h"

#include <utility>

#include "game/data/progress/LevelData.h"
#include "game/events/LoadLevelEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureCheckGunResources.h"
#include "game/core/ProcedureFlags.h"
#include "game/procedures/ProcedureLoadingScene.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUINotice.h"
#include "game/models/DataUITask.h"
#include "game/ui/menu/MainUIController.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

ProcedureMenu::ProcedureMenu() : m_MainUI(std::make_unique<MainUIController>()) {}
// Defined here because unique_ptr needs the complete MainUIController to delete it, and the header
// only forward-declares that class.
ProcedureMenu::~ProcedureMenu() = default;

void ProcedureMenu::OnInit(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnInit(owner);
    if (DataLevel* level = GetDataManager<DataLevel>()) level->SetGameType(LevelResult::None);
    // Without a cancelled check on record, a later return from the gun-resource procedures counts
    // as ready unless the flag has been set since.
    ProcedureFlags::Set(ProcedureFlags::GUN_RES_CANCELLED_FLAG, false);
    // The first entry does the full set-up.
    ProcedureFlags::Set(ProcedureFlags::MENU_REINIT_FLAG, true);
}

void ProcedureMenu::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureMenu entered");
    m_ProcedureOwner = &owner;
    m_ChangeScene = false;
    if (ProcedureFlags::Get(ProcedureFlags::MENU_REINIT_FLAG)) {
        InitEnterForm();
    } else if (GunModelComponent* gunModel = GameManager::GunModel()) {
        // Back from the gun-resource procedures: the gun model component finishes its request.
        if (ProcedureFlags::Get(ProcedureFlags::GUN_RES_CANCELLED_FLAG)) {
            gunModel->InvokeGunResCancel();
        } else {
            gunModel->InvokeGunResReady();
        }
    }
    ProcedureFlags::Set(ProcedureFlags::MENU_REINIT_FLAG, false);
    // The list is emptied before the actions run, so an action that calls CallWhenEntered queues
    // for the next entry and does not change the list being walked.
    for (const auto& action : std::exchange(m_OnEntered, {})) action(*this);
}

// The level-load subscription is made before the guns are prepared, because PrepareMenuGuns is
// handed a callback that may leave for the gun-resource check. Guns that are ready open the
// navigator at once; otherwise OpenMainForm keeps trying each frame.
void ProcedureMenu::InitEnterForm()
{
    GunModelComponent* gunModel = GameManager::GunModel();
    if (gunModel != nullptr && gunModel->IsMenuGunReady()) m_MainUI->Activate();
    SubscribeLoadLevel();
    if (DataTryGun* tryGun = GetDataManager<DataTryGun>()) tryGun->ResetBattleTryGunIdId();
    if (DataUINotice* notice = GetDataManager<DataUINotice>()) notice->RegisterNotice();
    if (DataUITask* tasks = GetDataManager<DataUITask>()) tasks->SetAssignmentCount(TaskType::LoginTask);
    if (gunModel != nullptr) gunModel->PrepareMenuGuns([this] { ChangeProcedureCheckGunRes(); });
}

void ProcedureMenu::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    // Tested first, so the navigator is not activated again in the frame that leaves the menu.
    if (m_ChangeScene) {
        ChangeState<ProcedureLoadingScene>(owner);
        return;
    }
    OpenMainForm();
}

void ProcedureMenu::OpenMainForm()
{
    if (ProcedureFlags::Get(ProcedureFlags::MENU_REINIT_FLAG)) return;
    const GunModelComponent* gunModel = GameManager::GunModel();
    // Reached on every menu frame once the guns are ready, so Activate must bear being called
    // repeatedly.
    if (gunModel != nullptr && gunModel->IsMenuGunReady()) m_MainUI->Activate();
}

// Both views are checked before anything is stored, so a bad request leaves the player in the
// menu. If two requests arrive before the next update, the later scene id replaces the earlier
// one.
void ProcedureMenu::OnLoadLevel(const LoadLevelEventArgs& e)
{
    const LevelData* level = e.LevelInfo();
    if (level == nullptr) {
        GameLog::LogError("ProcedureMenu: a level was asked for without its level view");
        return;
    }
    const SceneData* scene = level->GetSceneData();
    if (scene == nullptr) {
        GameLog::LogError("ProcedureMenu: level {} names scene {}, which has no scene view", level->GetDRLevel().Id(),
                          level->GetDRLevel().SceneId());
        return;
    }
    if (m_ProcedureOwner != nullptr) m_ProcedureOwner->SetData<int>(ProcedureFlags::SCENE_ID, scene->GetId());
    m_ChangeScene = true;
}

void ProcedureMenu::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    fw::ProcedureBase::OnLeave(owner, isShutdown);
    if (isShutdown) {
        UnsubscribeLoadLevel();
        return;
    }
    // Torn down only when the menu is really left for a level. Going to the gun-resource
    // procedures keeps everything, also on the first entry (when the battle-start flag is still
    // set), so the level-load subscription survives the detour and a battle can always start.
    if (m_ChangeScene) LevelMain();
}

void ProcedureMenu::LevelMain()
{
    // Whoever asked for the level, the return from it does the full set-up again.
    ProcedureFlags::Set(ProcedureFlags::MENU_REINIT_FLAG, true);
    SoundExtension::StopMusic(*GameManager::Sound());
    m_MainUI->Deactivate();
    // Cancels every timer of the shared component, not just the menu's, so a timer that must
    // outlive the menu cannot be started there.
    GameManager::Timer()->CancelAllTimers();
    UnsubscribeLoadLevel();
}

// Answers ready at once when there is nothing to look for: in editor resource mode, in package
// mode, or with the mode unspecified, which is also the value used without a resource component.
// Any other mode goes to the check procedure, and the answer is then given by OnEnter on the way
// back.
void ProcedureMenu::ChangeProcedureCheckGunRes()
{
    const fw::BaseComponent* base = GameManager::Base();
    const fw::ResourceComponent* resources = GameManager::Resource();
    const fw::ResourceMode mode = resources != nullptr ? resources->GetResourceMode() : fw::ResourceMode::Unspecified;
    const bool allPresent = (base != nullptr && base->EditorResourceMode()) || mode == fw::ResourceMode::Unspecified ||
                            mode == fw::ResourceMode::Package;
    if (allPresent || m_ProcedureOwner == nullptr) {
        GameManager::GunModel()->InvokeGunResReady();
        return;
    }
    ChangeState<ProcedureCheckGunResources>(*m_ProcedureOwner);
}

void ProcedureMenu::SubscribeLoadLevel()
{
    fw::EventComponent* events = GameManager::Event();
    // Keeps one subscription at a time: a second one would handle each load event twice, and its
    // predecessor's id would be lost.
    if (events == nullptr || m_LoadLevelSubscription.IsValid()) return;
    m_LoadLevelSubscription =
        events->Subscribe<LoadLevelEventArgs>([this](const void*, const LoadLevelEventArgs& e) { OnLoadLevel(e); });
}

void ProcedureMenu::UnsubscribeLoadLevel()
{
    GameManager::Event()->Unsubscribe(m_LoadLevelSubscription);
    // An emptied id is what lets SubscribeLoadLevel subscribe again on the next full arrival.
    m_LoadLevelSubscription = {};
}

}  // namespace game
