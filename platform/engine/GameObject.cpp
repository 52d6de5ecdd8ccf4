/*
 * Implements the active and enabled state of objects and behaviours and the removal of single
 * components. State changes go to the Engine, which decides which behaviours hear OnEnable or
 * OnDisable. DestroyComponent only marks; the engine later calls RemovePendingComponents to free
 * what was marked.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"

namespace eng {

namespace {
// Objects and components draw from one counter starting at 1, so an object and a component do not
// share an id. Relaxed order is enough because only uniqueness matters.
int NextInstanceId()
{
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

GameObject::GameObject(Engine& engine, std::string name, std::string scene)
    : m_Engine(engine),
      m_InstanceId(NextInstanceId()),
      m_Name(std::move(name)),
      m_Scene(std::move(scene)),
      m_Transform(*this)
{}

GameObject::~GameObject()
{
    // References to the object and its components read as empty while the components come apart.
    ExpireToken();
    for (auto& c : m_Components) c->ExpireToken();
}

bool GameObject::ActiveInHierarchy() const
{
    // One inactive ancestor is enough for false, though the child's own m_Active stays set and
    // counts again once that ancestor is reactivated.
    for (const Transform* t = &m_Transform; t; t = t->Parent())
        if (!t->gameObject().m_Active) return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (m_Active == active) return;
    m_Active = active;
    Transform::NoteChange();
    m_Engine.RefreshEnabled(*this);
}

void GameObject::OnComponentAdded(Component& c)
{
    if (auto* b = dynamic_cast<Behaviour*>(&c)) m_Engine.RegisterBehaviour(*b);
}

void GameObject::CollectInChildren(bool includeInactive, const std::function<void(Component&)>& take) const
{
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : m_Components) take(*c);
    for (const Transform* child : m_Transform.Children()) child->gameObject().CollectInChildren(includeInactive, take);
}

void GameObject::DestroyComponent(Component& c)
{
    // A component of another object, or one already marked, is ignored.
    if (&c.gameObject() != this || c.m_DestroyPending) return;
    c.m_DestroyPending = true;
    m_Engine.MarkComponentDestroyed();
}

void GameObject::RemovePendingComponents()
{
    // Expires every marked token before any component is freed, so a destructor that looks up
    // another marked component finds its reference empty.
    for (auto& c : m_Components)
        if (c->m_DestroyPending) c->ExpireToken();
    std::erase_if(m_Components, [](const std::unique_ptr<Component>& c) { return c->m_DestroyPending; });
}

Component::Component(GameObject& owner) : m_Owner(owner), m_InstanceId(NextInstanceId()) {}

Transform& Component::transform() const { return m_Owner.transform(); }

void Behaviour::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    gameObject().engine().RefreshEnabled(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return m_Enabled && !m_Destroyed && gameObject().ActiveInHierarchy(); }

}  // namespace eng
