#pragma once
// The base of everything the player can shoot. The level shows it with a TargetEntityData; it keeps
// the target's health and the kill kinds its death is credited with, dies once per show and then
// tells the level, analytics and the battle HUD, and switches the target's outlines and hit tips.
// The kinds of target override the virtual operations; the target model reaches them as live targets.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"
#include "game/targets/KillKind.h"
#include "game/models/LiveTarget.h"
#include "game/models/TargetInfo.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace eng {
class ComponentFields;
class SceneBuildContext;
class Transform;
struct RaycastHit;
}  // namespace eng

namespace game {

class OutlineHighlight;
class TargetEntityData;
class TargetHitPart;

class TargetableEntity : public ExtendedEntityLogic, public IPausable, public LiveTarget {
public:
    static constexpr const char* TypeName = "TargetableEntity";
    using DeathHandler = std::function<void(TargetableEntity&)>;

    explicit TargetableEntity(eng::GameObject& owner);
    // "m_Outline_SkinRenderer" (objects carrying the highlights) and "m_HitTip" (points), by path.
    TargetableEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~TargetableEntity() override;

    // A show outside the entity component, for models checked on their own: the same show steps
    // with a target show data of the row at the position, under this id, then full health as every
    // kind sets it.
    void Show(int entityId, const TargetInfo& info, const eng::Vec3& position);

    // The id of the current show.
    int EntityId() const override;
    eng::Vec3 Position() const override;
    void SetPosition(const eng::Vec3& position);

    // The show data of the current show; null before the first show and after a hide.
    const TargetEntityData* TargetData() const { return m_TargetData; }
    // The show's row; null before the first show and after a hide.
    const TargetInfo* GetTargetInfo() const override { return m_TargetInfo; }
    TargetType GetTargetType() const;

    float Health() const { return m_Health; }
    void SetHealth(float health) { m_Health = health; }
    bool IsDead() const { return m_Health <= 0.0f; }
    // This damage takes the target to 0 or below.
    bool WouldKill(float damage) const { return damage >= m_Health; }
    bool DeathHandled() const { return m_DeathHandled; }
    bool ReportsToHud() const { return m_ReportsToHud; }
    bool IsPaused() const { return m_IsPaused; }

    // A fresh list at every show; the killed event carries the list itself.
    const std::vector<KillKind>& KillKinds() const { return *m_KillKinds; }
    const std::shared_ptr<std::vector<KillKind>>& KillKindList() const { return m_KillKinds; }
    // Each kind is kept once.
    void AddKillKind(KillKind kind) override;
    // Run by every Die, in the order added; emptied on hide.
    void AddDeathHandler(DeathHandler handler);

    // Damage of a collapse or a scene interaction, from no point in particular.
    void TakeBlastDamage(float damage) override;
    // Damage of an explosion at a point; kinds read it for their fall direction.
    void TakeDamageFrom(float damage, const eng::Vec3& from) override;
    // Damage of the player's shot; kinds read the hit's point, normal and collider.
    virtual void TakeBulletDamage(float damage, const eng::RaycastHit& hit);
    // The once-per-show part runs at the first call only; the death handlers at every call.
    virtual void Die();
    // A dead target takes nothing; health reaching 0 or below is set to 0 and dies.
    virtual void ApplyDamage(float damage);
    void SetScopeOpen(bool open) override;
    void ShowHitTips(bool isHuman) override;
    void Pause() override;
    // Whether this hit alone finishes the target; none when the collider carries no part.
    virtual bool RegisterHitPart(TargetHitPart* part);
    void Resume() override;
    virtual void ReportKill();

    void HideHitTips() override;
    void HideHitTip(eng::Transform& point);
    // The highlights react at their next refresh.
    void SetAimHighlight(bool aimed) override;
    void InitOutlines();

    // The editor lists, resolved once the instance is set up.
    const std::vector<OutlineHighlight*>& Outlines() const { return m_Outline_SkinRenderer; }
    std::vector<eng::Transform*> HitTips() const;

protected:
    // For kinds with fields of their own: reads this base's fields from fields that list them.
    void ReadTargetFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context);

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // Remaining health; 0 or less is dead. Every kind sets it right after the base show.
    float m_Health = 0.0f;

private:
    void ResolveOutlines();

    const TargetEntityData* m_TargetData = nullptr;
    const TargetInfo* m_TargetInfo = nullptr;
    std::vector<eng::WeakRef<eng::GameObject>> m_OutlineObjects;
    std::vector<OutlineHighlight*> m_Outline_SkinRenderer;
    std::vector<eng::WeakRef<eng::GameObject>> m_HitTip;
    bool m_DeathHandled = false;
    bool m_ReportsToHud = false;
    bool m_IsPaused = false;
    std::shared_ptr<std::vector<KillKind>> m_KillKinds = std::make_shared<std::vector<KillKind>>();
    std::vector<DeathHandler> m_DeathHandlers;
    // The id of a show outside the entity component.
    int m_DirectId = 0;
};

}  // namespace game
