#pragma once
#include <any>

#include "platform/engine/Component.h"

namespace eng {
class Transform;
}

namespace fw {

class Entity;

// What an entity does: a component on the root of the entity's prefab, driven by the entity
// component's hooks. One logic belongs to one instance for the instance's whole life; a hidden
// instance waits in its group's pool, so OnInit runs once and OnShow at every show. Derived logics
// call the base hook first.
class EntityLogic : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;
    ~EntityLogic() override;

    // The entity this logic belongs to; null until its instance is first shown.
    Entity* GetEntity() const { return m_Entity; }
    // The serial id of the current show (0 before the first).
    int Id() const;
    // Between OnShow and OnHide.
    bool Available() const { return m_Available; }

protected:
    friend class Entity;
    friend class EntityComponent;

    // Hooks, in the order of the entity logic's slots.
    virtual void OnInit(const std::any& userData);
    virtual void OnRecycle();
    // The base shows the object.
    virtual void OnShow(const std::any& userData);
    // The base hides the object.
    virtual void OnHide(bool isShutdown, const std::any& userData);
    // A child entity was attached to this one, under `parentTransform`.
    virtual void OnAttached(EntityLogic& childEntity, eng::Transform& parentTransform, const std::any& userData);
    virtual void OnDetached(EntityLogic& childEntity, const std::any& userData);
    // This entity was attached to a parent entity, under `parentTransform`.
    virtual void OnAttachTo(EntityLogic& parentEntity, eng::Transform& parentTransform, const std::any& userData);
    virtual void OnDetachFrom(EntityLogic& parentEntity, const std::any& userData);
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds);

private:
    Entity* m_Entity = nullptr;
    bool m_Available = false;
};

}  // namespace fw
