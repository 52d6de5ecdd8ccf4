#include "game/level/CameraRig.h"

#include "game/data/progress/LevelData.h"
#include "game/frame/events/OpenShootCameraEventArgs.h"
#include "game/frame/events/ScopeAnimationEventArgs.h"
#include "game/frame/events/ShootCameraClosedEventArgs.h"
#include "game/frame/events/ShootCameraInputEventArgs.h"
#include "game/core/GameManager.h"
#include "game/level/LevelSession.h"
#include "game/models/DataGM.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"

namespace game {

CameraRig::CameraRig(eng::GameObject& owner) : eng::Behaviour(owner) {}

CameraRig::CameraRig(eng::GameObject& owner, const nlohmann::json& /*fields*/) : eng::Behaviour(owner) {}

CameraRig::~CameraRig() { Unsubscribe(); }

void CameraRig::SetupForLevel(LevelSession& session)
{
    Quit();
    m_Session = &session;
    m_IsPaused = false;
    m_IsShootCameraOn = false;
    m_IsInputStopped = false;
    m_GunDragLerp = DEFAULT_GUN_DRAG_LERP;
    m_ShootFarClipPlane = 0.0f;
    m_IsNightVision = false;
    RefreshSensitivity();
    if (const LevelData* level = session.Level()) {
        m_IsNightVision = level->GetIsNight() > 0;
        if (const SceneData* scene = level->GetSceneData())
            m_ShootFarClipPlane = static_cast<float>(scene->GetShootFarClipPlane());
    }
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(events->Subscribe<OpenShootCameraEventArgs>(
        [this](const void*, const OpenShootCameraEventArgs&) { m_IsShootCameraOn = true; }));
    m_Subscriptions.push_back(events->Subscribe<ShootCameraClosedEventArgs>(
        [this](const void*, const ShootCameraClosedEventArgs&) { m_IsShootCameraOn = false; }));
    m_Subscriptions.push_back(events->Subscribe<ShootCameraInputEventArgs>(
        [this](const void*, const ShootCameraInputEventArgs& e) { m_IsInputStopped = e.InputStopped(); }));
}

void CameraRig::Quit()
{
    Unsubscribe();
    m_Session = nullptr;
    m_IsPaused = false;
    m_IsShootCameraOn = false;
}

void CameraRig::Pause() { m_IsPaused = true; }

void CameraRig::Resume() { m_IsPaused = false; }

void CameraRig::Restart()
{
    m_IsPaused = false;
    m_IsShootCameraOn = false;
    m_IsInputStopped = false;
}

void CameraRig::Unsubscribe()
{
    // The registry is emptied before the objects go at shut-down; then there is nothing to withdraw.
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const fw::SubscriptionId id : m_Subscriptions) events->Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

void CameraRig::RefreshSensitivity()
{
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const SniperSensitivity* current = player != nullptr ? player->CurSniperSensitivity() : nullptr;
    if (current != nullptr) {
        m_Sensitivity = *current;
    } else {
        m_Sensitivity.reset();
    }
}

void CameraRig::RefreshGunDragLerp()
{
    if (const DataGM* gm = GetDataManager<DataGM>()) m_GunDragLerp = gm->GunDragLerp();
}

void CameraRig::StartOpening(eng::Transform* /*player*/) { m_IsOpening = true; }

void CameraRig::MoveToNextArea(eng::Transform* /*player*/) { m_IsOpening = true; }

void CameraRig::OnAreaReached()
{
    m_IsOpening = false;
    SettleInArea();
}

void CameraRig::SettleInArea()
{
    m_LookatPoint = m_TempLookAt;
    if (m_IsOpening) return;
    if (DataLevel* level = GetDataManager<DataLevel>()) level->MoveCameraFinish();
}

void CameraRig::SetScope(bool normal) { m_IsShootCameraOn = !normal; }

void CameraRig::StartLook()
{
    m_IsLookInput = true;
    m_IsSway = true;
}

void CameraRig::StopLook()
{
    m_IsLookInput = false;
    m_IsSway = false;
}

void CameraRig::PlayRecoil()
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, ScopeAnimationEventArgs::Create());
}

void CameraRig::FaceFirstTarget() {}

void CameraRig::ResetFov() {}

void CameraRig::SetFollowCamera(bool /*on*/) {}

void CameraRig::SetTempLookAt(eng::Transform* lookAt) { m_TempLookAt = lookAt; }

void CameraRig::RestoreLookPoint() { m_LookatPoint = m_TempLookAt; }

bool CameraRig::IsShootLayer(int layer) { return eng::Layers::IsLayerInMask(eng::Layers::kTargetMask, layer); }

}  // namespace game
