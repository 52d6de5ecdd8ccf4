/*
 * Joins an instantiated object tree to its logic and passes the life-cycle calls on to it. The new
 * id and logic type are stored before the logic's show hook runs, so the hook reads them already.
 */
#include "platform/framework/entity/Entity.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/EntityLogic.h"

namespace fw {

Entity::Entity(std::string assetName, EntityGroup& group, eng::GameObject& root, EntityLogic& logic)
    : m_AssetName(std::move(assetName)), m_Group(&group), m_Root(&root), m_Logic(&logic), m_LogicType(typeid(void))
{
    m_Logic->m_Entity = this;
}

Entity::~Entity()
{
    // Once the root is gone the logic is not touched either.
    if (eng::GameObject* root = m_Root.Get()) {
        m_Logic->m_Entity = nullptr;
        root->engine().Destroy(*root);
    }
}

void Entity::OnInit(const std::any& userData) { m_Logic->OnInit(userData); }

void Entity::OnShow(int id, std::type_index logicType, const std::any& userData)
{
    m_Id = id;
    m_LogicType = logicType;
    m_Logic->OnShow(userData);
}

void Entity::OnHide(bool isShutdown, const std::any& userData) { m_Logic->OnHide(isShutdown, userData); }

void Entity::OnRecycle()
{
    m_Logic->OnRecycle();
    // Reset after the hook, which can still read the id of the show that ended.
    m_Id = 0;
}

}  // namespace fw
