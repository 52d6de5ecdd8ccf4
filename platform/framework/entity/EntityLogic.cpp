/*
 * Supplies the default hooks: OnShow and OnHide switch the availability flag and the game object
 * together, the others do nothing. An override of either that skips the base leaves both
 * unchanged.
 */
#include "platform/framework/entity/EntityLogic.h"

#include "platform/engine/GameObject.h"
#include "platform/framework/entity/Entity.h"

namespace fw {

EntityLogic::~EntityLogic() = default;

int EntityLogic::Id() const { return m_Entity != nullptr ? m_Entity->Id() : 0; }

void EntityLogic::OnInit(const std::any&) {}

void EntityLogic::OnRecycle() {}

void EntityLogic::OnShow(const std::any&)
{
    // Set before activation, so code that runs because the object became active already reads
    // Available() as true.
    m_Available = true;
    gameObject().SetActive(true);
}

void EntityLogic::OnHide(bool, const std::any&)
{
    m_Available = false;
    gameObject().SetActive(false);
}

void EntityLogic::OnAttached(EntityLogic&, eng::Transform&, const std::any&) {}

void EntityLogic::OnDetached(EntityLogic&, const std::any&) {}

void EntityLogic::OnAttachTo(EntityLogic&, eng::Transform&, const std::any&) {}

void EntityLogic::OnDetachFrom(EntityLogic&, const std::any&) {}

void EntityLogic::OnUpdate(float, float) {}

}  // namespace fw
