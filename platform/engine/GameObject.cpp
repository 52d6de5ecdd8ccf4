#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name, std::string scene)
    : m_Engine(engine), m_Name(std::move(name)), m_Scene(std::move(scene)), m_Transform(*this)
{
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const
{
    for (const Transform* t = &m_Transform; t; t = t->Parent())
        if (!t->gameObject().m_Active) return false;
    return true;
}

void GameObject::OnComponentAdded(Component& c)
{
    if (auto* b = dynamic_cast<Behaviour*>(&c)) m_Engine.RegisterBehaviour(*b);
}

Transform& Component::transform() const { return m_Owner.transform(); }

bool Behaviour::IsActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && gameObject().ActiveInHierarchy();
}

}  // namespace eng
