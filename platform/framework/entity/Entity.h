#pragma once
#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/WeakRef.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace fw {

class EntityGroup;
class EntityLogic;

// One entity instance of the entity component: the instantiated prefab, its logic, and where it
// stands now: serial id and logic type of the current show, group, parent and attached children.
// The id changes at every show of the instance.
class Entity {
public:
    Entity(std::string assetName, EntityGroup& group, eng::GameObject& root, EntityLogic& logic);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    // Destroys the instance's objects.
    ~Entity();

    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return m_AssetName; }
    EntityGroup& GetEntityGroup() const { return *m_Group; }
    // The logic type the current show asked for (the logic may derive from it).
    std::type_index LogicType() const { return m_LogicType; }
    // The instance's root object; null once it has been destroyed.
    eng::GameObject* Handle() const { return m_Root.Get(); }
    EntityLogic& Logic() const { return *m_Logic; }
    template <class T>
    T* LogicAs() const
    {
        return dynamic_cast<T*>(m_Logic);
    }

    Entity* Parent() const { return m_Parent; }
    const std::vector<Entity*>& Children() const { return m_Children; }

private:
    friend class EntityComponent;

    void OnInit(const std::any& userData);
    void OnShow(int id, std::type_index logicType, const std::any& userData);
    void OnHide(bool isShutdown, const std::any& userData);
    void OnRecycle();

    std::string m_AssetName;
    EntityGroup* m_Group;
    eng::WeakRef<eng::GameObject> m_Root;
    EntityLogic* m_Logic;
    int m_Id = 0;
    std::type_index m_LogicType;
    Entity* m_Parent = nullptr;
    std::vector<Entity*> m_Children;
};

}  // namespace fw
