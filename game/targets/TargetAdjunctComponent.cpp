/*
 * Keeps one entry per marked point and lends each a pooled widget to draw its icon. ShowIndicator
 * and HideIndicator add and remove entries, and LateUpdate places the widgets of those that
 * remain. The entries watch their points weakly, so the public show and hide calls and the frame
 * update first clear out points whose objects are gone. Widgets are reached through WidgetOf,
 * which checks the pool before touching an item.
 */
#include "game/targets/TargetAdjunctComponent.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/PhaseProcedure.h"
#include "game/targets/IndicatorPoolObject.h"
#include "game/targets/TargetIndicateUI.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/ObjectPoolComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"

namespace game {

TargetAdjunctComponent::TargetAdjunctComponent(eng::GameObject& owner)
    : eng::Behaviour(owner), m_IndicateUI(TargetIndicateUI::CreateTemplate())
{}

TargetAdjunctComponent::~TargetAdjunctComponent() = default;

void TargetAdjunctComponent::Start() { Bind(); }

void TargetAdjunctComponent::Bind()
{
    // Start and GetIndicator both come here, so an indicator may be asked for before Start. The
    // flag is set at the first call, whatever that call finds, and the lookups are not repeated.
    if (m_Bound) return;
    m_Bound = true;
    if (fw::UIComponent* ui = GameManager::UI()) {
        m_Root = ui->TargetAdjunctInstanceRoot();
        m_Canvas = ui->UICanvas();
    }
    // The clamp matters because a negative int turns into a huge std::size_t: a maximum of -1
    // becomes a capacity of 0 here.
    if (fw::ObjectPoolComponent* pools = GameManager::ObjectPool())
        pools->CreateSingleSpawnObjectPool<IndicatorPoolObject>(
            POOL_NAME, static_cast<std::size_t>(std::max(0, m_InstancePoolMax)));
}

fw::ObjectPool<IndicatorPoolObject>* TargetAdjunctComponent::Pool() const
{
    const fw::ObjectPoolComponent* pools = GameManager::ObjectPool();
    return pools ? pools->GetObjectPool<IndicatorPoolObject>(POOL_NAME) : nullptr;
}

// Item is a raw pointer that the pool may have dropped, so Contains is asked before it is
// dereferenced. Null covers an entry without an item, a missing pool and an item no longer kept.
TargetIndicateUI* TargetAdjunctComponent::WidgetOf(const Indicated& entry) const
{
    const fw::ObjectPool<IndicatorPoolObject>* pool = Pool();
    return entry.Item && pool && pool->Contains(entry.Item) ? entry.Item->Widget() : nullptr;
}

void TargetAdjunctComponent::SetShootCamera(eng::Camera* camera) { m_ShootCamera = camera; }

std::size_t TargetAdjunctComponent::PooledCount() const
{
    const fw::ObjectPool<IndicatorPoolObject>* pool = Pool();
    return pool ? pool->Count() : 0;
}

IndicatorPoolObject* TargetAdjunctComponent::GetIndicator()
{
    Bind();
    fw::ObjectPool<IndicatorPoolObject>* pool = Pool();
    if (!pool) return nullptr;
    // A spawned item is reused only while its widget exists; otherwise a new widget is cloned from
    // the template under the interface root and registered with the pool.
    if (IndicatorPoolObject* item = pool->Spawn(); item && item->Widget()) return item;
    ui::Node* root = m_Root.Get();
    if (!root) return nullptr;
    ui::Node& node = m_IndicateUI->CloneInto(*root);
    node.Transform().SetLocalScale(1.0f);
    TargetIndicateUI* widget = node.GetComponent<TargetIndicateUI>();
    if (!widget) return nullptr;
    return &pool->Register(std::make_unique<IndicatorPoolObject>(*widget), true);
}

void TargetAdjunctComponent::Release(Indicated& entry)
{
    if (TargetIndicateUI* widget = WidgetOf(entry)) {
        widget->Hide();
        // Pool() needs no null test here, since WidgetOf gives a widget only when the pool exists
        // and holds the item.
        Pool()->Unspawn(entry.Item);
    }
    entry.Item = nullptr;
}

void TargetAdjunctComponent::DropGone()
{
    // Widgets go back before the entries are erased, because the entry holds the pointer needed to
    // return its item.
    for (Indicated& entry : m_Indicated)
        if (entry.Point.Expired()) Release(entry);
    std::erase_if(m_Indicated, [](const Indicated& i) { return i.Point.Expired(); });
}

void TargetAdjunctComponent::ShowIndicator(eng::Transform& point, bool isHuman)
{
    DropGone();
    auto it = std::find_if(m_Indicated.begin(), m_Indicated.end(),
                           [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject(); });
    if (it == m_Indicated.end()) {
        // The entry is stored even when GetIndicator gives null. HasIndicator then answers true
        // while IndicatorOf answers null, and later shows find this entry instead of asking for
        // another widget.
        m_Indicated.push_back({&point.gameObject(), isHuman, GetIndicator()});
        it = std::prev(m_Indicated.end());
    }
    // A repeated show reuses the entry but may change its kind: a point shown as human and then as
    // non-human keeps its widget and swaps the icon.
    it->IsHuman = isHuman;
    if (TargetIndicateUI* widget = WidgetOf(*it)) widget->Show(point, isHuman);
}

void TargetAdjunctComponent::HideIndicator(eng::Transform& point)
{
    DropGone();
    for (Indicated& entry : m_Indicated)
        if (entry.Point.Get() == &point.gameObject()) Release(entry);
    std::erase_if(m_Indicated, [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject(); });
}

bool TargetAdjunctComponent::HasIndicator(const eng::Transform& point) const
{
    return std::any_of(m_Indicated.begin(), m_Indicated.end(),
                       [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject(); });
}

bool TargetAdjunctComponent::IsHumanIndicator(const eng::Transform& point) const
{
    return std::any_of(m_Indicated.begin(), m_Indicated.end(),
                       [&point](const Indicated& i) { return i.Point.Get() == &point.gameObject() && i.IsHuman; });
}

TargetIndicateUI* TargetAdjunctComponent::IndicatorOf(const eng::Transform& point) const
{
    for (const Indicated& i : m_Indicated)
        if (i.Point.Get() == &point.gameObject()) return WidgetOf(i);
    return nullptr;
}

void TargetAdjunctComponent::LateUpdate()
{
    DropGone();
    if (m_Indicated.empty()) return;
    // Outside the level procedure the entries and widgets are kept and merely not moved, so
    // placing resumes without a new ShowIndicator.
    if (!PhaseProcedure::IsCurrent(GamePhase::Level)) return;
    const ui::Canvas* canvas = m_Canvas.Get();
    if (!canvas) return;
    for (const Indicated& entry : m_Indicated)
        if (TargetIndicateUI* widget = WidgetOf(entry)) widget->UpdatePosition(*canvas, m_ShootCamera.Get());
}

void TargetAdjunctComponent::OnDestroy()
{
    // When the pool has already gone, WidgetOf gives null and Release just clears the pointer.
    for (Indicated& entry : m_Indicated) Release(entry);
    m_Indicated.clear();
}

}  // namespace game
