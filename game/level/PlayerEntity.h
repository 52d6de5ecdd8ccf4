#pragma once
// The sniper the player controls: an animated figure on a navigation-mesh agent, shown by the
// level controller at the level's start point with the battle's gun in his hand. A small state
// machine (idle, stance change, move, aim) walks or crawls him from one area's hide point to the
// next when the level orders the move; the clips carry him (root motion) while the agent turns
// him along its path, so he walks round cover rather than through it. Arriving at a hide point he
// fires PlayerMoveToNewAreaFinishEventArgs, which lets the area start. In an area reached by
// helicopter he rides the carrier instead of walking.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/Stance.h"
#include "game/targets/CarrierType.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"
#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/framework/procedure/Fsm.h"

namespace eng {
class NavAgent;
class SceneBuildContext;
class RenderTarget;
class SkinnedMeshRenderer;
class Transform;
}  // namespace eng

namespace fw {
class Entity;
class EventArgs;
}  // namespace fw

namespace game {

class BattleGunEntity;
class BattleGunEntityData;
class DataLevel;
class IKController;
class ProjectorShadow;

// The move order the level gives the player.
enum class PlayerAction : int { None = 0, Idle = 1, Run = 2 };

class PlayerEntity final : public ExtendedEntityLogic,
                           public IPausable,
                           public eng::RootMotionHandler,
                           public eng::AnimationEventHandler {
public:
    static constexpr const char* TypeName = "PlayerEntity";
    // Metres per second of the agent once a move's stance is known.
    static constexpr float MOVE_SPEED = 2.5f;
    // Where the player sits in the carrier helicopter, in its local space.
    static constexpr eng::Vec3 CARRIER_SEAT{-0.1f, -1.1f, -0.45f};
    // The asset of the shadow the player casts (the level's target shadow is the same asset).
    static constexpr const char* SHADOW_ASSET = "prefabs/level/ProjectorShadow.json";

    explicit PlayerEntity(eng::GameObject& owner);
    // Fields: "gunPoint" (path of the hand point), "skinRenderers" (paths of the skinned renderers).
    PlayerEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~PlayerEntity() override;

    // IPausable: the agent and the animator stop where they are, and go on from there.
    void Pause() override;
    void Resume() override;
    bool IsPaused() const { return m_IsPaused; }

    // The hero skin's picture on every skinned renderer of the figure.
    void SetSkinTexture(const std::string& textureAsset);
    void FreezeAnimator(bool freeze);

    // Reads the current area of the session: where the next hide point is and how to get there.
    void OnAreaChange();
    // The level orders the move on: a Run order, unless this is the first area or one reached by
    // helicopter.
    void OnAreaStart();

    // The gun in his hand once built (null before, and after the hide); the level aims it and
    // lends it to the kill-cam.
    eng::GameObject* BattleGunObject() const { return m_GunObject.Get(); }
    BattleGunEntity* BattleGun() const;
    // The gun back in the hand with the pose it was spawned with (after the kill-cam had it).
    void ReturnGunToHand();
    eng::Transform* GunPoint() const;
    ProjectorShadow* Shadow() const;
    // The carrier helicopter's entity id in a helicopter area, else 0.
    int CarrierId() const { return m_CarrierId; }

    // For the level and the checks.
    Stance PassStance() const { return m_PassAreaType; }
    Stance BlindageStance() const { return m_BlindageType; }
    Stance NextBlindageStance() const { return m_NextBlindageType; }
    CarrierType Carrier() const { return m_CarrierType; }
    const eng::Vec3& NextPoint() const { return m_NextPoint; }
    float MoveSpeed() const { return m_MoveSpeed; }
    PlayerAction Action() const { return m_Action; }
    bool IsFirstArea() const { return m_IsFirstArea; }
    bool IsVaulting() const { return m_Vault; }
    bool UseRootMotion() const { return m_RootMotion; }
    // The name of the state the machine is in, empty when it is not running.
    std::string CurrentStateName() const;
    fw::Fsm<PlayerEntity>* GetFsm() const { return m_Fsm; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnRootMotion(eng::Animator& animator, const eng::RootMotion& motion) override;
    void OnAnimationEvent(std::string_view name) override;

private:
    friend class PlayerIdleState;
    friend class PlayerStanceChangeState;
    friend class PlayerMoveState;
    friend class PlayerAimState;

    void CreateFsm();
    void DestroyFsm();
    void LoadGun();
    void OnGunReady();
    void ShowCarrier();
    void OnCarrierShown(fw::Entity& carrier);
    void LoadShadow();
    void OnShadowLoaded(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void UnloadShadow();
    void ApplyMoveSpeed();
    void SetRootMotion(bool on);
    // The point with its height on the ground under it: the navigation mesh the agent walks
    // floats up to two of its cells above the roofs and land it was built from, and the feet
    // (and the shadow the light throws from them) belong on what is drawn.
    eng::Vec3 OnGround(const eng::Vec3& point) const;

    eng::WeakRef<eng::GameObject> m_GunPoint;
    std::vector<eng::WeakRef<eng::SkinnedMeshRenderer>> m_skin_renderer;
    eng::WeakRef<eng::NavAgent> m_Agent;
    eng::WeakRef<eng::Animator> m_Animator;
    eng::WeakRef<IKController> m_IK;
    DataLevel* m_DataLevel = nullptr;
    fw::Fsm<PlayerEntity>* m_Fsm = nullptr;  // owned by the framework's state machines
    eng::WeakRef<eng::GameObject> m_GunObject;
    eng::Vec3 m_GunLocalPosition{0.0f};
    eng::Quat m_GunLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    eng::WeakRef<eng::GameObject> m_ShadowObject;
    bool m_Vault = false;
    Stance m_PassAreaType = Stance::None;
    Stance m_BlindageType = Stance::None;
    Stance m_NextBlindageType = Stance::None;
    CarrierType m_CarrierType = CarrierType::None;
    eng::Vec3 m_NextPoint{0.0f};
    float m_MoveSpeed = 0.0f;
    PlayerAction m_Action = PlayerAction::None;
    PlayerAction m_PreviousAction = PlayerAction::None;
    bool m_IsFirstArea = false;
    TransformRef m_HidePoint;
    TransformRef m_NextHidePoint;
    bool m_RootMotion = false;
    bool m_IsPaused = false;
    bool m_LoggedNonePass = false;
    int m_CarrierId = 0;
};

}  // namespace game
