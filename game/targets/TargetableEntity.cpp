/*
 * Carries a pooled target through its shows. OnInit resolves the outline components from the
 * stored object references; OnShow takes the row from the show data, starts a new kill list and
 * sets the outlines up. The three damage entries funnel into ApplyDamage, which calls Die when
 * health runs out; Die reports the death once and then runs the handlers. OnHide drops what
 * belongs to that show, so the next one starts from its own data.
 */
#include "game/targets/TargetableEntity.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTarget.h"
#include "game/services/AnalyticsEvents.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/TargetHitPart.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/framework/data/DataComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

namespace {

// Keeps one weak reference per path, in the order of the field, so readers must check Get() for an
// object that has gone since.
std::vector<eng::WeakRef<eng::GameObject>> FindAll(const eng::ComponentFields& f, const char* key,
                                                   const eng::SceneBuildContext& context)
{
    std::vector<eng::WeakRef<eng::GameObject>> found;
    for (const std::string& path : f.Texts(key)) {
        eng::GameObject* go = context.FindObject(path);
        if (go == nullptr) eng::ComponentFields::Fail(key, "names no object \"" + path + "\" of the file");
        found.emplace_back(go);
    }
    return found;
}

// Empty text counts as blank, since all_of holds on an empty range. The unsigned char matters:
// isspace is undefined for negative values, which a plain char can hold for non-ASCII text.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Null while there is no data component, so callers check it before asking for the current level.
const DataLevel* Level()
{
    const fw::DataComponent* data = GameManager::Data();
    return data != nullptr ? data->Get<DataLevel>() : nullptr;
}

}  // namespace

TargetableEntity::TargetableEntity(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

TargetableEntity::TargetableEntity(eng::GameObject& owner, const nlohmann::json& fields,
                                   const eng::SceneBuildContext& context)
    : ExtendedEntityLogic(owner)
{
    ReadTargetFields(eng::ComponentFields(fields, {"m_Outline_SkinRenderer", "m_HitTip"}), context);
}

TargetableEntity::~TargetableEntity() = default;

void TargetableEntity::ReadTargetFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    m_OutlineObjects = FindAll(fields, "m_Outline_SkinRenderer", context);
    m_HitTip = FindAll(fields, "m_HitTip", context);
}

// Clearing first lets OnInit and Show both run this without doubling entries.
void TargetableEntity::ResolveOutlines()
{
    // The highlights are components of other objects of the file, made after this one.
    m_Outline_SkinRenderer.clear();
    // An object that is gone or carries no highlight is skipped, so the result can be shorter than
    // the stored list.
    for (const auto& object : m_OutlineObjects)
        if (eng::GameObject* go = object.Get())
            if (auto* outline = go->GetComponent<OutlineHighlight>()) m_Outline_SkinRenderer.push_back(outline);
    for (TargetHitPart* part : gameObject().GetComponentsInChildren<TargetHitPart>(true)) part->ResolveOutline();
}

std::vector<eng::Transform*> TargetableEntity::HitTips() const
{
    std::vector<eng::Transform*> points;
    for (const auto& object : m_HitTip)
        if (eng::GameObject* go = object.Get()) points.push_back(&go->transform());
    return points;
}

void TargetableEntity::Show(int entityId, const TargetInfo& info, const eng::Vec3& position)
{
    // Without the entity component OnInit may not have run yet; a difference in size shows the
    // outlines are still unresolved.
    if (m_OutlineObjects.size() != m_Outline_SkinRenderer.size()) ResolveOutlines();
    // Set before OnShow, whose error message already reads EntityId().
    m_DirectId = entityId;
    std::shared_ptr<EntityShowData> data(TargetEntityData::Create(&info, position, eng::Quat{1.0f, 0.0f, 0.0f, 0.0f},
                                                                  nullptr, info.GetTargetType(), false, nullptr,
                                                                  Posture{}, nullptr, nullptr, nullptr));
    OnShow(std::any(std::move(data)));
    // Health comes last because the base OnShow leaves it alone; a reused instance would otherwise
    // keep the 0 of its last death.
    m_Health = info.Health();
}

// The framework's id wins; the direct id counts only while no entity is attached.
int TargetableEntity::EntityId() const { return GetEntity() != nullptr ? GetEntityId() : m_DirectId; }

eng::Vec3 TargetableEntity::Position() const { return transform().Position(); }

void TargetableEntity::SetPosition(const eng::Vec3& position) { transform().SetPosition(position); }

// The show data decides before the row; after a hide both are null and the answer is None.
TargetType TargetableEntity::GetTargetType() const
{
    if (m_TargetData != nullptr) return m_TargetData->GetTargetType();
    return m_TargetInfo != nullptr ? m_TargetInfo->GetTargetType() : TargetType::None;
}

void TargetableEntity::OnInit(const std::any& userData)
{
    ExtendedEntityLogic::OnInit(userData);
    ResolveOutlines();
}

void TargetableEntity::OnShow(const std::any& userData)
{
    // The base goes first, since the cast below reads m_EntityData.
    ExtendedEntityLogic::OnShow(userData);
    m_DeathHandled = false;
    m_TargetData = dynamic_cast<const TargetEntityData*>(m_EntityData.get());
    if (m_EntityData && m_TargetData == nullptr)
        GameLog::LogError("target entity {} was shown without target data", EntityId());
    m_TargetInfo = m_TargetData != nullptr ? m_TargetData->GetTargetInfo() : nullptr;
    // A new list rather than a cleared one: the killed event of the last show may still share the
    // old list.
    m_KillKinds = std::make_shared<std::vector<KillKind>>();
    InitOutlines();
    SetScopeOpen(false);
    // Needs both a pass target and a visible icon name; an icon of two spaces counts as none.
    m_ReportsToHud = m_TargetInfo != nullptr && m_TargetInfo->IsPassTarget() && !IsBlank(m_TargetInfo->UIIcon());
}

void TargetableEntity::OnHide(bool isShutdown, const std::any& userData)
{
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    // A level tween or a delayed show left running would act on the pooled instance.
    for (OutlineHighlight* outline : m_Outline_SkinRenderer) outline->Stop();
    // Handlers belong to one show; kept, they would run at the death of the next target using this
    // instance.
    m_DeathHandlers.clear();
    // The row belongs to the target model, which may reload while the instance waits in its pool.
    m_TargetData = nullptr;
    m_TargetInfo = nullptr;
}

void TargetableEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ExtendedEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    for (OutlineHighlight* outline : m_Outline_SkinRenderer) outline->Refresh();
}

void TargetableEntity::InitOutlines()
{
    // A missing model, session or level row counts as day.
    const DataLevel* level = Level();
    const LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    const bool isNight = session != nullptr && session->Level() != nullptr && session->Level()->GetIsNight() > 0;
    for (OutlineHighlight* outline : m_Outline_SkinRenderer) outline->Init(isNight, 0.0f);
}

void TargetableEntity::AddKillKind(KillKind kind)
{
    if (std::find(m_KillKinds->begin(), m_KillKinds->end(), kind) == m_KillKinds->end()) m_KillKinds->push_back(kind);
}

void TargetableEntity::AddDeathHandler(DeathHandler handler) { m_DeathHandlers.push_back(std::move(handler)); }

// The base ignores where damage comes from. All three entries go through the virtual ApplyDamage,
// so a kind that overrides it covers them together.
void TargetableEntity::TakeBlastDamage(float damage) { ApplyDamage(damage); }

void TargetableEntity::TakeDamageFrom(float damage, const eng::Vec3& /*from*/) { ApplyDamage(damage); }

void TargetableEntity::TakeBulletDamage(float damage, const eng::RaycastHit& /*hit*/) { ApplyDamage(damage); }

void TargetableEntity::ApplyDamage(float damage)
{
    // Also stops damage before the first health is set, as health starts at 0.
    if (m_Health <= 0.0f) return;
    m_Health -= damage;
    if (m_Health <= 0.0f) {
        // With 30 health, 50 damage gives -20, stored as 0 before Die so that handlers read a dead
        // target with no negative health.
        m_Health = 0.0f;
        Die();
    }
}

void TargetableEntity::Die()
{
    if (!m_DeathHandled) {
        // Set before anything is fired, so a Die called again from a listener skips the reports.
        m_DeathHandled = true;
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(this, HideTargetEntityEventArgs::Create(EntityId()));
        HideHitTips();
        ReportKill();
    }
    // A handler may add another (a kind chaining its own death): run those added so far.
    const std::size_t count = m_DeathHandlers.size();
    // The count is fixed up front: if the first of two handlers adds a third, that one waits for
    // the next Die. The second bound covers a handler that empties the list, as a hide does.
    for (std::size_t i = 0; i < count && i < m_DeathHandlers.size(); ++i) {
        // Called through a copy, because adding a handler can reallocate the vector and destroy
        // the function while it runs.
        DeathHandler handler = m_DeathHandlers[i];
        handler(*this);
    }
}

void TargetableEntity::ReportKill()
{
    // A death nobody credited counts as Normal; this must precede the reports, which both read the
    // list.
    if (m_KillKinds->empty()) m_KillKinds->push_back(KillKind::Normal);
    const TargetType type = GetTargetType();
    const DataLevel* level = Level();
    const LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    const fw::DataComponent* data = GameManager::Data();
    const DataTarget* targets = data != nullptr ? data->Get<DataTarget>() : nullptr;
    const TargetInfo* row = targets != nullptr ? targets->GetTargetInfo(type) : nullptr;
    // The name comes from the model's row, then the show's row, then the number itself: kind 18
    // without a row is reported as "18".
    if (row == nullptr) row = m_TargetInfo;
    const std::string name = row != nullptr ? row->GetTargetTypeName() : std::to_string(static_cast<int>(type));
    AnalyticsEvents& analytics = AnalyticsEvents::Instance();
    analytics.ClearTarget(name, session != nullptr ? session->LastAimTime() : 0.0, *m_KillKinds);
    analytics.GetSessionData().AddKilledTarget(type);
    // Shares the list instead of copying it, so a kind added later in this show also appears in
    // the event's list.
    if (m_ReportsToHud)
        if (fw::EventComponent* events = GameManager::Event())
            events->Fire(this, TargetKilledEventArgs::Create(type, m_KillKinds));
}

void TargetableEntity::SetScopeOpen(bool open)
{
    for (OutlineHighlight* outline : m_Outline_SkinRenderer) outline->SetHighlight(open);
}

void TargetableEntity::ShowHitTips(bool isHuman)
{
    TargetAdjunctComponent* adjunct = GameManager::TargetAdjunct();
    if (adjunct == nullptr) return;
    for (eng::Transform* point : HitTips()) adjunct->ShowIndicator(*point, isHuman);
}

void TargetableEntity::HideHitTips()
{
    for (eng::Transform* point : HitTips()) HideHitTip(*point);
}

void TargetableEntity::HideHitTip(eng::Transform& point)
{
    if (TargetAdjunctComponent* adjunct = GameManager::TargetAdjunct()) adjunct->HideIndicator(point);
}

void TargetableEntity::SetAimHighlight(bool aimed)
{
    // Only sets the flag; OnUpdate's Refresh call comes later.
    for (OutlineHighlight* outline : m_Outline_SkinRenderer) outline->IsAim = aimed;
}

// Only a flag: OnUpdate here keeps refreshing outlines, and the states check IsPaused themselves.
void TargetableEntity::Pause() { m_IsPaused = true; }

void TargetableEntity::Resume() { m_IsPaused = false; }

// The base tracks no parts, so no single hit finishes the target by this route.
bool TargetableEntity::RegisterHitPart(TargetHitPart* /*part*/) { return false; }

}  // namespace game
